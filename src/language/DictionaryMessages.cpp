/*
 * Supplies the German and English texts for the messages about opening a project, the calculate
 * command, network and file failures and the list exports. Each function hands its key/text pairs
 * to FillDictionary and then fills the refusal reasons of a project file into the same map. The
 * two tables hold the same twenty-six keys in the same order. Each key has the same number of %s
 * placeholders in both languages, so a caller's arguments fit either table.
 */
#include "language/DictionaryMessages.h"

namespace vek {

// Fills the German table. A key added or renamed here needs the same change in
// FillEnglishMessages, with the same count and order of %s placeholders.
void FillGermanMessages(TDictionaryMap& dictionary) {
  // Keys with placeholders take their values in the order the %s appear. OpenRenamedPosition and
  // ListExportAsk take two, ListExportWritten two, and ListExportNotWritten three.
  // AdminOnlyPosition, NetworkOtherError and FileOtherError take one each.
  FillDictionary(
      dictionary,
      {
          {"VekAlreadyCalculated", "Der VEK ist bereits berechnet."},
          {"OpenSkipped",
           "Diese Positionen wurden beim Öffnen nicht neu berechnet; ihre Werte sind "
           "erhalten:"},
          {"AdminOnlyPosition",
           "Position %s hat die Sondergröße oder eine Länge über 950 mm und braucht den "
           "Admin-Modus."},
          {"NetworkConnectionRefused", "Die Verbindung wurde abgelehnt."},
          {"NetworkHostNotFound", "Der Server wurde nicht gefunden."},
          {"NetworkConnectionClosed", "Der Server hat die Verbindung vorzeitig geschlossen."},
          {"NetworkTimeout", "Der Server hat nicht rechtzeitig geantwortet."},
          {"NetworkSecureConnection", "Die sichere Verbindung ist fehlgeschlagen."},
          {"NetworkOtherError", "Netzwerkfehler %s."},
          {"FileOpenError", "Die Datei kann nicht geöffnet werden."},
          {"FilePermissionsError", "Der Zugriff auf die Datei ist nicht erlaubt."},
          {"FileWriteError", "Die Datei kann nicht geschrieben werden."},
          {"FileResourceError", "Auf dem Datenträger ist nicht genug Platz."},
          {"FileOtherError", "Dateifehler %s."},
          {"NetworkNoWebAddress", "Die Adresse ist keine http(s)-Adresse."},
          {"OpenRenamed",
           "Diese Bauteile trugen die Position eines früheren und haben eine neue erhalten; "
           "beim Speichern wird sie geschrieben:"},
          {"OpenRenamedPosition", "Position %s heißt jetzt %s"},
          {"MItemHeadExportPartsListCsv", "Stückliste als CSV exportieren …"},
          {"MItemHeadExportPartsListXlsx", "Stückliste als Excel-Arbeitsmappe exportieren …"},
          {"MItemHeadExportTenderTextCsv", "Ausschreibungstexte als CSV exportieren …"},
          {"MItemHeadExportTenderTextXlsx",
           "Ausschreibungstexte als Excel-Arbeitsmappe exportieren …"},
          {"ListExportFilterCsv", "CSV-Datei (*.csv)"},
          {"ListExportFilterXlsx", "Excel-Arbeitsmappe (*.xlsx)"},
          {"ListExportAsk",
           "Positionen ohne Ergebnis, die in der Bestellung fehlen (%s):\n%s\n\nTrotzdem "
           "exportieren?"},
          {"ListExportWritten", "%s: als %s geschrieben. Die Datei liegt hier:"},
          {"ListExportNotWritten", "%s konnte nicht nach %s geschrieben werden: %s"},
      });
  // The refusal reasons are filled from here. A caller that fills the messages gets them too and
  // makes no second call.
  FillGermanFileReasons(dictionary);
}

// Fills the English counterpart of FillGermanMessages. Both must stay key for key alike, or one
// language would lack a text the other has.
void FillEnglishMessages(TDictionaryMap& dictionary) {
  // Same keys, same order and same placeholders as the German table. For example, "Position %s is
  // now %s" takes the old position first and the new one second, as "Position %s heißt jetzt %s"
  // does.
  FillDictionary(
      dictionary,
      {
          {"VekAlreadyCalculated", "Vek is already calculated"},
          {"OpenSkipped",
           "These positions were not calculated anew on opening; their values are kept:"},
          {"AdminOnlyPosition",
           "Position %s has the special size or a length above 950 mm and needs the admin "
           "mode."},
          {"NetworkConnectionRefused", "The connection was refused."},
          {"NetworkHostNotFound", "The server was not found."},
          {"NetworkConnectionClosed", "The server closed the connection early."},
          {"NetworkTimeout", "The server did not answer in time."},
          {"NetworkSecureConnection", "The secure connection failed."},
          {"NetworkOtherError", "Network error %s."},
          {"FileOpenError", "The file cannot be opened."},
          {"FilePermissionsError", "Access to the file is not permitted."},
          {"FileWriteError", "The file cannot be written."},
          {"FileResourceError", "There is not enough space on the disk."},
          {"FileOtherError", "File error %s."},
          {"NetworkNoWebAddress", "The address is not an http(s) address."},
          {"OpenRenamed",
           "These components carried the position of an earlier one and got a new one; saving "
           "writes it:"},
          {"OpenRenamedPosition", "Position %s is now %s"},
          {"MItemHeadExportPartsListCsv", "Export part list as CSV …"},
          {"MItemHeadExportPartsListXlsx", "Export part list as Excel workbook …"},
          {"MItemHeadExportTenderTextCsv", "Export tender texts as CSV …"},
          {"MItemHeadExportTenderTextXlsx", "Export tender texts as Excel workbook …"},
          {"ListExportFilterCsv", "CSV file (*.csv)"},
          {"ListExportFilterXlsx", "Excel workbook (*.xlsx)"},
          {"ListExportAsk",
           "Positions without a result, missing from the order (%s):\n%s\n\nExport anyway?"},
          {"ListExportWritten", "%s: written as %s. The file is here:"},
          {"ListExportNotWritten", "%s could not be written to %s: %s"},
      });
  // As in the German table, the file reasons follow the messages in the same map.
  FillEnglishFileReasons(dictionary);
}

}  // namespace vek
