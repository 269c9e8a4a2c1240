#include "CalculateComponents.h"

#include "core/StandardFnc.h"
#include "engine/VekInputTable.h"

namespace vek {

namespace {

bool IsUnset(double value) {
  return TStandardFnc::IsNullReal(value);
}

std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  for (const std::string& part : parts) {
    text += text.empty() ? part : separator + part;
  }
  return text;
}

}  // namespace

std::vector<std::string> MissingCalculationInputs(TVek& vek, const TCliTexts&) {
  if (!vek.GetW_International() && IsUnset(vek.GetQ_p())) {
    const double q_p =
        TVek::IdentifyQp(vek.GetWindZone(), vek.GetRegion(), vek.GetBuildingHeight());
    if (q_p != 0 && !IsUnset(q_p)) {
      vek.SetQ_p(q_p);
    }
  }
  return MissingInputNames(vek);
}

std::vector<std::string> InputsOutOfRangeTexts(const TVek& vek, const TCliTexts& texts) {
  std::vector<std::string> lines;
  for (const TVekInputOutOfRange& input : InputsOutOfRange(vek)) {
    std::string line = std::string(texts.InputWord) + " \"" + std::string(input.Name) + "\"";
    if (input.SizeIndex > 0) {
      line += "[" + std::to_string(input.SizeIndex) + "]";
    }
    line += " = " + StoredValueText(input.Value) + " " + texts.LiesOutside + " " +
            StoredValueText(input.Min) + " \u2026 " + StoredValueText(input.Max);
    lines.push_back(std::move(line));
  }
  return lines;
}

TProgress ProgressLine(std::ostream* progress, const TCliTexts& texts) {
  if (progress == nullptr) {
    return {};
  }
  return [progress, &texts](std::size_t done, std::size_t all) {
    *progress << "vek-cli: " << done << "/" << all << " " << texts.Progress << "\n";
    progress->flush();
    return true;
  };
}

std::vector<std::optional<std::string>> CalculateProject(TVekSession& session,
                                                         const TCliTexts& texts,
                                                         std::ostream* progress,
                                                         std::chrono::milliseconds interval) {
  const int count = session.GetProject() != nullptr
                        ? static_cast<int>(session.GetProject()->GetVekComponentList().size())
                        : 0;
  std::vector<std::optional<std::string>> errors(static_cast<std::size_t>(count));
  // The checks run in component order, since filling q_p changes a case; the
  // calculations of the cases that pass them then run side by side.
  std::vector<int> calculated;
  for (int index = 0; index < count; ++index) {
    session.Select(index);
    std::optional<std::string>& error = errors[static_cast<std::size_t>(index)];
    TVek* vek = session.SelectedVek();
    if (vek == nullptr) {
      error = texts.CalculationFailed;  // no design case to calculate
      continue;
    }
    if (vek->GetState() != TVEKState::DEFAULT) {
      continue;
    }
    // A stored input outside its range is refused rather than brought into it.
    if (const std::vector<std::string> outside = InputsOutOfRangeTexts(*vek, texts);
        !outside.empty()) {
      error = Join(outside, "; ");
    } else if (const std::vector<std::string> missing = MissingCalculationInputs(*vek, texts);
               !missing.empty()) {
      error = texts.MissingInputs + Join(missing, ", ");
    } else {
      calculated.push_back(index);
    }
  }
  const std::vector<TSessionResult> results =
      session.CalculateComponents(calculated, ProgressLine(progress, texts), interval);
  for (std::size_t k = 0; k < calculated.size(); ++k) {
    std::optional<std::string>& error = errors[static_cast<std::size_t>(calculated[k])];
    switch (results[k].Error) {
      case TSessionError::None:
      case TSessionError::AlreadyCalculated:
        break;
      case TSessionError::NoVariant:
        error = texts.NoVariant;
        break;
      default:
        error = texts.CalculationFailed + results[k].Reason;
        break;
    }
  }
  return errors;
}

}  // namespace vek
