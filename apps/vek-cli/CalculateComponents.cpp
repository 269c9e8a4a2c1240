/*
 * Turns the result of the session's calculate-all into one optional message per component, and
 * supplies the progress callback used while it runs. CalculateProject sizes the message list by
 * the project's component count and runs CalculateAll with a ProgressLine callback. It then writes
 * SkippedText into the entry at each skipped component's Index. Components that were not skipped
 * keep an empty entry.
 */
#include "CalculateComponents.h"

#include "engine/VekInputTable.h"

namespace vek {

namespace {

// The separator goes only between parts: {"a","b"} with ", " gives "a, b". An empty vector gives
// "".
std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  for (const std::string& part : parts) {
    text += text.empty() ? part : separator + part;
  }
  return text;
}

}  // namespace

std::string SkippedText(const TSkippedComponent& skipped, const TCliTexts& texts) {
  switch (skipped.Error) {
    case TSessionError::InputsMissing: {
      std::vector<std::string> names;
      for (const TVekMissingInput& input : skipped.Missing) {
        names.emplace_back(input.Name);
      }
      return texts.MissingInputs + Join(names, ", ");
    }
    case TSessionError::InputsOutOfRange: {
      std::vector<std::string> lines;
      for (const TVekInputOutOfRange& input : skipped.OutOfRange) {
        lines.push_back(std::string(texts.InputWord) + " \"" + std::string(input.Name) + "\"" +
                        (input.SizeIndex > 0 ? "[" + std::to_string(input.SizeIndex) + "]" : "") +
                        " = " + StoredValueText(input.Value) + " " + texts.LiesOutside + " " +
                        StoredValueText(input.Min) + " \u2026 " + StoredValueText(input.Max));
      }
      return Join(lines, "; ");
    }
    case TSessionError::NoVariant:
      return texts.NoVariant;
    // Every other error kind falls back to the CalculationFailed text followed by the engine's
    // reason.
    default:
      return texts.CalculationFailed + skipped.Reason;
  }
}

TProgress ProgressLine(std::ostream* progress, const TCliTexts& texts) {
  if (progress == nullptr) {
    return {};
  }
  // The lambda keeps texts by reference, so the TCliTexts must outlive the calculation. It flushes
  // after each line so progress shows while the work runs, and it always answers true.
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
  const std::size_t count =
      session.GetProject() != nullptr ? session.GetProject()->GetVekComponentList().size() : 0;
  std::vector<std::optional<std::string>> errors(count);
  const TCalculateAllResult outcome =
      CalculateAll(session, ProgressLine(progress, texts), interval);
  for (const TSkippedComponent& skipped : outcome.Skipped) {
    // Index is used directly as the position in errors, which was sized from the same component
    // list.
    errors[static_cast<std::size_t>(skipped.Index)] = SkippedText(skipped, texts);
  }
  return errors;
}

}  // namespace vek
