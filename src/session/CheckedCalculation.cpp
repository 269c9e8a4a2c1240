/*
 * Calculates design cases, one at a time or side by side, and reports each outcome as a session
 * result. CalculateChecked screens the requested components with the completeness and range
 * checks, then passes the rest to CalculateDesignCases. That function runs CalculateDesignCase for
 * each case through RunInParallel, and CalculateChecked sorts the outcomes into calculated,
 * skipped or cancelled. std::bad_alloc is never turned into a result; it propagates.
 */
#include "session/CheckedCalculation.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <new>
#include <utility>

namespace vek {

namespace {

TSessionResult Failure(TSessionError error, std::string messageKey = {}, std::string reason = {}) {
  return TSessionResult{error, std::move(messageKey), std::move(reason), {}};
}

}  // namespace

TSessionResult CalculateDesignCase(TVek& vek) {
  try {
    vek.CalculateDB();
    // An empty result table means the search found no variant; the case is then not assigned.
    if (TVek::IsVekModelResultDBEmpty(vek.GetVEKModelResultDB())) {
      return Failure(TSessionError::NoVariant, "UnknowErrorInCalculation", "CalcError: 1");
    }
    vek.SetState(TVEKSignal::ASSIGN);
  } catch (const std::bad_alloc&) {
    // Let through so CalculateDesignCases can stop beginning further cases and rethrow it once all
    // have ended.
    throw;
  } catch (const std::exception& error) {
    // The engine stops at its first error; its text is all there is to say.
    return Failure(TSessionError::CalculationFailed, {}, error.what());
  }
  return {};
}

std::vector<TSessionResult> CalculateDesignCases(const std::vector<TVek*>& cases,
                                                 const TProgress& progress,
                                                 std::chrono::milliseconds interval) {
  // A null entry is not calculated; its slot keeps the default result, Error None.
  std::vector<TSessionResult> results(cases.size());
  // Which tasks began: a cancelled run leaves the others untouched, while the finished
  // ones keep their results.
  std::vector<char> began(cases.size(), 0);
  std::vector<std::exception_ptr> failures;
  // Once memory has run out the others are not begun: each failure kept alive would take
  // from the little memory left for the report.
  std::atomic<bool> outOfMemory{false};
  try {
    failures = RunInParallel(
        cases.size(),
        [&](std::size_t k) {
          if (outOfMemory) {
            return;
          }
          // began holds char rather than bool because vector<bool> packs flags into shared words,
          // so tasks setting neighbouring flags at once would race.
          began[k] = 1;
          if (cases[k] != nullptr) {
            try {
              results[k] = CalculateDesignCase(*cases[k]);
            } catch (const std::bad_alloc&) {
              outOfMemory = true;
              throw;
            }
          }
        },
        progress, interval);
  } catch (const ECancelled&) {
    // Only cases that never began answer Cancelled; a begun case keeps its slot as its task left
    // it.
    for (std::size_t k = 0; k < cases.size(); ++k) {
      if (cases[k] != nullptr && began[k] == 0) {
        results[k] = Failure(TSessionError::Cancelled);
      }
    }
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) {
      std::rethrow_exception(failure);  // only running out of memory gets here
    }
  }
  return results;
}

TCalculateAllResult CalculateChecked(TVekProject& project, const std::vector<int>& indices,
                                     const TProgress& progress, std::chrono::milliseconds interval,
                                     const TMissingInputsOf& missingOf) {
  TCalculateAllResult outcome;
  const auto& components = project.GetVekComponentList();
  // skip appends a record holding the index and its position mark, and returns it so the caller
  // can fill in the reason.
  const auto skip = [&](int index) -> TSkippedComponent& {
    TSkippedComponent& skipped = outcome.Skipped.emplace_back();
    skipped.Index = index;
    skipped.Position = components[static_cast<std::size_t>(index)]->GetPosition();
    return skipped;
  };
  std::vector<int> pending;
  std::vector<TVek*> cases;
  for (const int index : indices) {
    TVek* vek = components[static_cast<std::size_t>(index)]->GetVek();
    // Calculated or caseless components are passed over silently; they are listed neither as
    // calculated nor as skipped.
    if (vek == nullptr || vek->GetState() != TVEKState::DEFAULT) {
      continue;
    }
    std::vector<TVekMissingInput> missing =
        missingOf ? missingOf(index, *vek) : MissingInputs(*vek);
    if (!missing.empty()) {
      TSkippedComponent& skipped = skip(index);
      skipped.Error = TSessionError::InputsMissing;
      skipped.Missing = std::move(missing);
    } else if (std::vector<TVekInputOutOfRange> outside = InputsOutOfRange(*vek);
               !outside.empty()) {
      TSkippedComponent& skipped = skip(index);
      skipped.Error = TSessionError::InputsOutOfRange;
      skipped.OutOfRange = std::move(outside);
    } else {
      // pending and cases grow together, so results[k] below belongs to the component pending[k].
      pending.push_back(index);
      cases.push_back(vek);
    }
  }
  const std::vector<TSessionResult> results = CalculateDesignCases(cases, progress, interval);
  for (std::size_t k = 0; k < pending.size(); ++k) {
    switch (results[k].Error) {
      case TSessionError::None:
        outcome.Calculated.push_back(pending[k]);
        break;
      case TSessionError::Cancelled:
        outcome.Cancelled = true;
        break;
      // Any other error, such as NoVariant or CalculationFailed, is recorded as skipped with the
      // engine's Reason.
      default: {
        TSkippedComponent& skipped = skip(pending[k]);
        skipped.Error = results[k].Error;
        skipped.Reason = results[k].Reason;
        break;
      }
    }
  }
  // The engine's failures join the list in project order.
  std::stable_sort(
      outcome.Skipped.begin(), outcome.Skipped.end(),
      [](const TSkippedComponent& a, const TSkippedComponent& b) { return a.Index < b.Index; });
  // Example: take indices 0 to 3, where 1 lacks inputs, 3 is out of range and 2 fails in the
  // engine. Skipped reads 1, 3, 2 before the sort and 1, 2, 3 here.
  return outcome;
}

}  // namespace vek
