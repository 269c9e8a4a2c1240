/*
 * Turns the result of writing an output file into a message in the current language. Refusals
 * named by TOutputFault map straight to a dictionary key. A SYSTEM fault goes through SystemKey,
 * which picks a key for the errno values a user can act on and otherwise falls back to the C
 * library's strerror text. The two Fill functions supply every key either switch can return, in
 * both languages.
 */
#include "language/OutputFaultText.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "language/Language.h"

namespace vek {
namespace {

// The operating system's errors that a user can act on get the program's language; any
// other is shown as the system words it.
std::string_view SystemKey(int error) {
  // Errors that mean the same to the user share a key. EACCES and EPERM both give OutputNoAccess,
  // and ENOENT and ENOTDIR both report a missing folder. EISDIR reuses OutputIsFolder, so a folder
  // refused by the system reads the same as the IS_FOLDER refusal.
  switch (error) {
    case ENOSPC:
      return "OutputNoSpace";
    case EDQUOT:
      return "OutputQuota";
    case EACCES:
    case EPERM:
      return "OutputNoAccess";
    case EROFS:
      return "OutputReadOnly";
    case ENOENT:
    case ENOTDIR:
      return "OutputNoFolder";
    case EISDIR:
      return "OutputIsFolder";
    default:
      // An empty view means "no key of ours"; OutputFaultText then uses strerror instead.
      return {};
  }
}

}  // namespace

std::string OutputFaultText(const TOutputResult& result) {
  // Each refusal returns its own key. Only SYSTEM leaves the switch, to be explained through the
  // saved errno below.
  switch (result.Fault) {
    // A result without a fault has no text.
    case TOutputFault::NONE:
      return {};
    case TOutputFault::IS_INPUT:
      return Language().PrintL("OutputIsInput");
    case TOutputFault::IS_FOLDER:
      return Language().PrintL("OutputIsFolder");
    case TOutputFault::IS_DEVICE:
      return Language().PrintL("OutputIsDevice");
    case TOutputFault::IS_FIFO:
      return Language().PrintL("OutputIsFifo");
    case TOutputFault::NOT_REGULAR:
      return Language().PrintL("OutputNotRegular");
    case TOutputFault::SYSTEM:
      break;
  }
  const std::string_view key = SystemKey(result.Errno);
  // For errno EIO, SystemKey answers empty, so the text is strerror(EIO). That text comes from the
  // C library and follows its locale rather than the program's language.
  return key.empty() ? std::string(std::strerror(result.Errno)) : Language().PrintL(key);
}

// Every key that OutputFaultText and SystemKey can return is filled here and in the English table;
// ten keys in each.
void FillOutputFaultTextsGerman(TDictionaryMap& dictionary) {
  FillDictionary(dictionary,
                 {
                     {"OutputIsInput", "Es ist die Datei, die gelesen wird."},
                     {"OutputIsFolder", "Es ist ein Ordner."},
                     {"OutputIsDevice", "Es ist ein Gerät."},
                     {"OutputIsFifo", "Es ist eine benannte Pipe (FIFO)."},
                     {"OutputNotRegular", "Es ist keine gewöhnliche Datei."},
                     {"OutputNoSpace", "Auf dem Datenträger ist kein Speicherplatz mehr frei."},
                     {"OutputQuota", "Das Speicherkontingent ist erschöpft."},
                     {"OutputNoAccess", "Keine Berechtigung."},
                     {"OutputReadOnly", "Das Dateisystem ist schreibgeschützt."},
                     {"OutputNoFolder", "Der Ordner existiert nicht."},
                 });
}

void FillOutputFaultTextsEnglish(TDictionaryMap& dictionary) {
  FillDictionary(dictionary, {
                                 {"OutputIsInput", "It is the file that is read."},
                                 {"OutputIsFolder", "It is a folder."},
                                 {"OutputIsDevice", "It is a device."},
                                 {"OutputIsFifo", "It is a named pipe (FIFO)."},
                                 {"OutputNotRegular", "It is no regular file."},
                                 {"OutputNoSpace", "No space left on device."},
                                 {"OutputQuota", "Disk quota exceeded."},
                                 {"OutputNoAccess", "Permission denied."},
                                 {"OutputReadOnly", "Read-only file system."},
                                 {"OutputNoFolder", "The folder does not exist."},
                             });
}

}  // namespace vek
