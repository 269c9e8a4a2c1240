/*
 * Gathers the cover-sheet texts and one summary entry per project component, in list order. Each
 * component gets a full print-out built to obtain its calculation document's request. A single
 * TVekPrintOut is reused by moving its component index. A component whose build fails keeps the
 * dash placeholders, is marked failed and carries a reason but no request; DocumentCount counts
 * only entries with a request, so such rows appear in the summary alone.
 */
#include "documents/ProjectCalculation.h"

#include "core/Release.h"
#include "engine/Vek.h"
#include "engine/VekResult.h"
#include "language/Language.h"

namespace vek {
namespace {

// Shown where a component without a result has no value.
constexpr const char* kNoValue = "–";
constexpr const char* kAdminModeMark = " admin-mode";

// "3.1.3  Structural safety C": the section number and the title, as the document names it.
std::string DecisiveText(const std::string& key) {
  // An empty key, or one the language table cannot translate, shows the dash. Otherwise the part
  // before the first underscore leads: "3.1.3_structural_safety_posC" gives "3.1.3", two spaces,
  // then its title.
  const std::string title = Language().PrintL(key);
  if (key.empty() || title == kTranslationNotFound) {
    return kNoValue;
  }
  return key.substr(0, key.find('_')) + "  " + title;
}

}  // namespace

std::size_t TProjectCalculation::DocumentCount() const {
  std::size_t count = 0;
  for (const TProjectCalculationEntry& entry : Entries) {
    count += entry.Request.empty() ? 0 : 1;
  }
  return count;
}

TProjectCalculation BuildProjectCalculation(const TVekProject& project,
                                            const TPrintContext& context,
                                            const TNoResultReason& reason) {
  TProjectCalculation binder;
  binder.Language = Language().PrintL("LShortCut");
  binder.Project = project.GetProject();
  binder.Company = project.GetCompany();
  binder.Address = project.GetCompanyAddress();
  binder.Reviser = project.GetCompanyReviser();
  // An injected Today clock takes precedence over the system date.
  binder.Date = context.Today ? context.Today() : TodayShortDate();
  binder.Version = Language().PrintL("RFooterSoftwareVersion", {kReleaseVersion});
  // The admin mark is added only to the binder's version line. Each component document is built
  // with the plain release version.
  if (context.Settings != nullptr && context.Settings->GetSetttings().IsPassword) {
    binder.Version += kAdminModeMark;
  }

  TVekPrintOut full(nullptr, TVEKPrintType::FULL_PRINT, &project, -1, context);
  const TVekProject::TVekComponentList& components = project.GetVekComponentList();
  for (std::size_t i = 0; i < components.size(); ++i) {
    const TVekComponent& component = *components[i];
    TProjectCalculationEntry entry;
    entry.Position = component.GetPosition();
    entry.Component = component.GetComponent();
    entry.Quantity = std::to_string(component.GetQuantity());
    entry.Anchor = entry.Utilisation = entry.Decisive = kNoValue;
    entry.Failed = true;

    full.SetVekComponentIndex(static_cast<int>(i));
    const TRenderDataStatus status = full.CreateRenderServiceData();
    if (!status.Ok()) {
      // The caller's reason replaces the generic text only when the result is missing and the
      // reason is not empty. A missing proof always shows its own message.
      const std::string known = reason ? reason(i) : std::string();
      entry.Status =
          status.Error == TRenderDataError::NO_RESULT && !known.empty() ? known : status.Message();
      binder.Entries.push_back(std::move(entry));
      continue;
    }
    const TVek& vek = *component.GetVek();
    const TVEKResult result = vek.GetSelectedVEKResult();
    entry.Anchor = ShownVariantKey(vek.GetAssignedVek());
    entry.Utilisation = TVekPrintOut::RS(result.MaxWorkload, 2) + " %";
    entry.Decisive = DecisiveText(result.DecisiveProof);
    entry.Status = Language().PrintL(result.IsAllProof ? "RPass" : "RFail");
    entry.Failed = !result.IsAllProof;
    entry.Request = full.GetRenderData();
    binder.Entries.push_back(std::move(entry));
  }
  return binder;
}

}  // namespace vek
