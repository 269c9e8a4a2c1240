/*
 * Sets the process-wide language and admin mode for a command and opens a project file in a
 * session, turning refusals into messages on the error stream. OpenProject prints through
 * Language(), so its messages follow whichever dictionary SetLanguage installed last.
 */
#include "CliCommon.h"

#include "CalculateComponents.h"

#include <memory>

#include "language/DictionaryEnglish.h"
#include "language/DictionaryGerman.h"
#include "language/Language.h"

namespace vek {

void SetLanguage(const std::string& language) {
  // Only the exact string "en" selects English. Anything else, including an empty string or "EN",
  // selects German.
  if (language == "en") {
    Language().SetDictionary(std::make_shared<TDictionaryEnglish>());
  } else {
    Language().SetDictionary(std::make_shared<TDictionaryGerman>());
  }
}

void SetAdminMode(TVEKSettingsStore& settings, bool admin) {
  // Read, change and write back: every other setting keeps its stored value, and only IsPassword
  // follows the admin flag.
  TVEKSettings current = settings.GetSetttings();
  current.IsPassword = admin;
  settings.SetSettings(current);
}

bool OpenProject(TVekSession& session, const std::string& fileName, std::ostream& err,
                 const TCliTexts& texts) {
  const TSessionResult result = session.Open(fileName, ProgressLine(&err, texts));
  if (result.Error == TSessionError::LoadFailed) {
    err << Language().PrintL(result.MessageKey) << "\n"
        << fileName << ": " << result.Reason << "\n";
    return false;
  }
  // Both refusals return false after reporting, while a file opened with renamed entries is
  // reported and still returns true.
  if (result.Error == TSessionError::AdminOnlyProject) {
    err << Language().PrintL(result.MessageKey) << "\n" << fileName << "\n";
    return false;
  }
  if (!session.OpenRenamed().empty()) {
    err << fileName << ": " << OpenRenamedText(session.OpenRenamed(), "\n") << "\n";
  }
  return true;
}

}  // namespace vek
