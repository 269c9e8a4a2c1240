#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "documents/DocumentRows.h"
#include "documents/ReportTemplate.h"
#include "project/VekProject.h"
#include "settings/VekSettings.h"

namespace vek {

enum class TVEKPrintType { FULL_PRINT, PARTS_LIST_PRINT, TENDER_TEXT_PRINT };

// What a build reads from the program run, afresh each time.
struct TPrintContext {
  // The settings of the run (not owned); its admin flag marks the footer's version line.
  // None: no admin mode.
  const TVEKSettingsStore* Settings = nullptr;
  // The day of printing as a short date text; empty: today by the system clock.
  std::function<std::string()> Today;
};

// Today by the system clock in the short date format of the regional settings.
std::string TodayShortDate();

// Why the calculation document's data could not be built.
enum class TRenderDataError {
  NONE,
  NO_RESULT,      // no component at the index, or it has no selected result
  MISSING_PROOF,  // the selected result's proof table lacks a key the document shows
};

struct TRenderDataStatus {
  TRenderDataError Error = TRenderDataError::NONE;
  std::string Key;  // the missing proof key

  bool Ok() const { return Error == TRenderDataError::NONE; }
  // The text for the user, in the current language where the language has one.
  std::string Message() const;
};

// Builds one kind of document: fills its template's variables and the rows its dataset
// serves. Owns the rows; neither the template, the dataset nor the project.
class TVekPrintOut {
 public:
  TVekPrintOut(TReportTemplate* frxReport, TVEKPrintType printType, const TVekProject* vekProject,
               int vekComponentIndex, TPrintContext context = {});
  // The dataset's events point at this object; they serve no rows once it is gone.
  ~TVekPrintOut();
  TVekPrintOut(const TVekPrintOut&) = delete;
  TVekPrintOut& operator=(const TVekPrintOut&) = delete;

  void SetVekProject(const TVekProject* vekProject) { FVekProject = vekProject; }
  void SetVekComponentIndex(int vekComponentIndex) { FVekComponentIndex = vekComponentIndex; }
  // Binds the dataset to this print-out, replacing whatever events it had.
  void SetFrxUserDataSet(TReportDataSet* frxUserDataSet);

  // Builds the calculation document's data of the component at the index for the document
  // service (compact JSON). On failure the data is left empty, never half built.
  TRenderDataStatus CreateRenderServiceData();
  // The document data last built for the document service.
  const std::string& GetRenderData() const { return FDocRenderData; }

  // Both do nothing unless template and project are set.
  void CreatePartsList();
  void CreateTenderText();

  // Number with Digit decimal places and the regional separator; 0 places (or fewer)
  // give a whole number.
  static std::string RS(double number, int digit);

  TVEKPrintType GetPrintType() const { return FPrintType; }
  int GetVekComponentIndex() const { return FVekComponentIndex; }
  const std::vector<TVEKPartsListItem>& GetPartsList() const { return FMasterPartsList; }
  const std::vector<TVEKTenderTextItem>& GetTenderText() const { return FMasterTenderText; }
  // The components the last parts list or tender text build could not order, in list
  // order.
  const std::vector<TMissingResult>& GetMissingResults() const { return FMissingResults; }

 private:
  bool IsReady() const { return FFrxReport != nullptr && FVekProject != nullptr; }
  void SetHeaderVariables();
  void SetFooterVariables();
  // Sets each variable to the text of the key of the same name.
  void SetTextVariables(std::initializer_list<const char*> keys);
  // Distinct anchors of the assigned results, in order of first appearance.
  std::vector<TVEKAnchor> CollectAnchors() const;
  void CollectMissingResults();

  void UserDataSetFirst() { FMasterIndex = 0; }
  void UserDataSetNext() { ++FMasterIndex; }
  void UserDataSetPrior() { --FMasterIndex; }
  bool UserDataSetCheckEOF() const;
  void UserDataSetGetValue(std::string_view field, std::string& value) const;

  TReportTemplate* FFrxReport;
  TReportDataSet* FFrxUserDataSet = nullptr;
  TVEKPrintType FPrintType;
  const TVekProject* FVekProject;
  int FVekComponentIndex;
  std::vector<TVEKPartsListItem> FMasterPartsList;
  std::vector<TVEKTenderTextItem> FMasterTenderText;
  std::vector<TMissingResult> FMissingResults;
  int FMasterIndex = 0;
  std::string FDocRenderData;
  TPrintContext FContext;
  // Shared with the events installed on the dataset; cleared when this object goes, so
  // that a dataset outliving its print-out serves no rows instead of a dangling object.
  std::shared_ptr<TVekPrintOut*> FSelf;
};

}  // namespace vek
