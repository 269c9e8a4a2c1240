#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ParallelFor.h"
#include "project/JSONVekProject.h"
#include "project/VekProject.h"
#include "session/CheckedCalculation.h"
#include "session/InputCompleteness.h"
#include "session/SessionResult.h"
#include "settings/VekSettings.h"

namespace vek {

// The open project without a window: the project, its selected component, the file name
// and whether there are changes to save, with the commands on them. A command answers
// what went wrong as a value and asks nothing; the save question, file dialogs and
// message boxes are the caller's. Running out of memory throws std::bad_alloc.
//
// Every change of the project raises the save flag; a new or opened project and a
// successful save clear it. Changes made to the selected design case from outside (an
// input typed in, a dialog) are reported with MarkChanged.
class TVekSession {
 public:
  // The settings live longer than the session; an applied project sets them, and their
  // admin flag decides whether an admin-only project opens.
  explicit TVekSession(TVEKSettingsStore& settings);

  const TVekProject* GetProject() const { return FProject.get(); }
  TVekProject* GetProject() { return FProject.get(); }
  // -1 without a project or in a project without components.
  int GetSelectedIndex() const { return FSelectedIndex; }
  TVekComponent* SelectedComponent() const;
  TVek* SelectedVek() const;
  // The file the project was opened from or last saved to; empty for a new project.
  const std::filesystem::path& GetFileName() const { return FFileName; }
  bool IsChangeForSave() const { return FIsChangeForSave; }
  void MarkChanged() { FIsChangeForSave = true; }

  // Runs on the selected design case before it is saved or copied, so that what is
  // still only on screen reaches it (the window writes its settings and panels there).
  void SetWriteInputs(std::function<void(TVek&)> writeInputs);

  // A new project (today's date, the default name, the user's name as reviser) with one
  // default component; no file name, nothing to save.
  void New();
  // Takes a project as the open one, the last component selected, under a file name
  // (empty: none); nothing to save.
  void ApplyProject(std::unique_ptr<TVekProject> project, std::filesystem::path fileName = {});
  // Reads a project file and calculates anew the components stored as assigned, each
  // through the completeness and range checks first, as calculate-all does; a component
  // they refuse, or the engine, opens uncalculated with its values and is named in
  // OpenSkipped, and the stored variant stays chosen where the fresh results hold it. A
  // file that cannot be read, or one outside the admin mode that needs it (Reason: the
  // first such position), leaves the open project as it was and calculates nothing. The
  // recalculation reports its progress as RunInParallel does; when progress answers
  // false, the open ends as Cancelled and the open project stays as it was. A component
  // whose mark an earlier one of the file holds opens under a new mark (OpenRenamed), and
  // the save flag is raised so that saving writes it.
  TSessionResult Open(const std::filesystem::path& fileName, const TProgress& progress = {},
                      std::chrono::milliseconds interval = std::chrono::milliseconds(1000));
  // The components of the last opened project that opening left uncalculated, and why.
  const std::vector<TSkippedComponent>& OpenSkipped() const { return FOpenSkipped; }
  // The components of the last opened project that opened under a new mark.
  const std::vector<TRenamedPosition>& OpenRenamed() const { return FOpenRenamed; }
  // Writes under the file name; NoFileName when there is none.
  TSessionResult Save();
  // Writes under exactly this name, which becomes the file name. A failure keeps the
  // previous file name and the save flag.
  TSessionResult SaveAs(const std::filesystem::path& fileName);

  // Adds a copy of the selected design case (a default one without a selection) as a
  // new component with the proposed position mark, and selects it.
  TSessionResult Add();
  // Deletes the selected component, never the last one, and selects the last.
  TSessionResult Delete();
  TSessionResult Select(int index);
  // Takes over the selected component's mark (without the blanks around it), name and
  // quantity text at once. A mark that is another component's is refused and nothing
  // changes; a quantity that is not a whole number of at least 1 becomes 1.
  TSessionResult CommitComponentEdits(const std::string& position, const std::string& name,
                                      std::string_view quantityText);

  // Calculates the selected uncalculated case and assigns its default variant; the
  // check says which inputs are missing. A case with a stored input outside its range
  // is refused as it is, never brought into range.
  TSessionResult Calculate();
  TSessionResult Calculate(const TInputCheck& check);
  // Calculates these components side by side, each as Calculate does once its inputs
  // have been checked, and assigns their default variants; the selection stays. Answers
  // per index, in the given order; progress is reported as RunInParallel does. When it
  // cancels, the components that had begun keep their results and the others answer
  // Cancelled, unchanged. Running out of memory throws std::bad_alloc once all have ended.
  std::vector<TSessionResult> CalculateComponents(
      const std::vector<int>& indices, const TProgress& progress = {},
      std::chrono::milliseconds interval = std::chrono::milliseconds(1000));
  // Assigns another variant of the selected, assigned case; its own key changes nothing.
  TSessionResult Assign(const std::string& key);

 private:
  void WriteInputsOfSelected();
  TSessionResult WriteFile(const std::filesystem::path& fileName);

  TVEKSettingsStore& FSettings;
  std::unique_ptr<TVekProject> FProject;
  int FSelectedIndex = -1;
  std::filesystem::path FFileName;
  bool FIsChangeForSave = false;
  std::function<void(TVek&)> FWriteInputs;
  std::vector<TSkippedComponent> FOpenSkipped;
  std::vector<TRenamedPosition> FOpenRenamed;
};

// The components that opened under a new mark as the user reads them: the "OpenRenamed"
// heading, then per component its stored mark (quoted, its blanks visible) and its new
// one, joined by lineBreak; empty when there are none.
std::string OpenRenamedText(const std::vector<TRenamedPosition>& renamed,
                            std::string_view lineBreak);

// The name save as writes: the chosen one with ".vek" appended unless it ends with it.
std::filesystem::path ProjectFileName(const std::string& chosenName);

}  // namespace vek
