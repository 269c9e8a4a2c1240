#pragma once

#include <ostream>
#include <string>

#include "CliTexts.h"
#include "session/VekSession.h"
#include "settings/VekSettings.h"

// Steps the commands of vek-cli share.
namespace vek {

// Writes the message and the usage on err; answers kExitUsageError.
int UsageError(std::ostream& err, const std::string& message);

// The language of texts and messages: "en" English, anything else German.
void SetLanguage(const std::string& language);

// The admin option of the command line is the admin mode of the settings.
void SetAdminMode(TVEKSettingsStore& settings, bool admin);

// Opens the file in the session as the window does, in admin mode or outside it, with the
// progress lines of a long recalculation on err; reports a refused file on err and answers
// false then. Running out of memory propagates.
bool OpenProject(TVekSession& session, const std::string& fileName, std::ostream& err,
                 const TCliTexts& texts);

}  // namespace vek
