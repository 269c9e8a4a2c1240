/*
 * Test helpers for the document tests: a template view that reads back a build's variables, a
 * builder that turns component setups into a project, and a guard for the global decimal
 * separator. MakeProject gives each setup its own TVek. It attaches a selected result only when
 * the setup has an anchor spec, and adds the components in setup order. TSeparatorScope puts its
 * separator into the regional settings on construction and restores the earlier one on
 * destruction, so a test must keep the scope alive for as long as its checks depend on the
 * separator.
 */
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/RegionalSettings.h"
#include "documents/DocumentRows.h"
#include "documents/VariableTemplate.h"
#include "engine/VekResult.h"
#include "project/VekProject.h"

namespace vek {

// Rows in failure messages as their texts.
inline void PrintTo(const TVEKPartsListItem& row, std::ostream* out) {
  *out << "{" << row.Number << "|" << row.Position << "|" << row.CountVek << "|" << row.Unit << "|"
       << row.Vek << "}";
}

namespace test {

// The variables a build set; "<unset>" for one it did not.
class TFakeTemplate : public TVariableTemplate {
 public:
  // A variable set to an empty text comes back empty, not as "<unset>", so the two cases stay
  // apart.
  std::string Text(std::string_view name) const {
    const std::string* value = Variable(name);
    return value != nullptr ? *value : "<unset>";
  }
};

// The anchor of an assigned result.
struct TAnchorSpec {
  TVEKAnchorVersion Version = TVEKAnchorVersion::NORMAL;
  bool Adjustable = false;
  // Defaults describe a fixed, normal size-3 anchor, 550 long with E 40; a setup changes only what
  // its test varies.
  int Model = 3;
  double Length = 550;
  double E = 40;
};

struct TComponentSetup {
  std::string Position;
  int Quantity = 1;
  // Quantity is passed on unchanged to the component's constructor.
  std::optional<TAnchorSpec> Anchor;  // none: no result
};

inline std::unique_ptr<TVekProject> MakeProject(const std::vector<TComponentSetup>& setups) {
  auto project = std::make_unique<TVekProject>();
  for (const TComponentSetup& setup : setups) {
    auto vek = std::make_unique<TVek>();
    if (setup.Anchor) {
      TVEKResult result;
      result.Model = setup.Anchor->Model;
      // Model 9 is shown under the alias "SK"; any other model is shown under its number, e.g. 3
      // becomes "3".
      result.ModelAlias = setup.Anchor->Model == 9 ? "SK" : std::to_string(setup.Anchor->Model);
      result.Length = setup.Anchor->Length;
      result.E_ = setup.Anchor->E;
      result.AnchorVersion = setup.Anchor->Version;
      result.IsModalityAdjustable = setup.Anchor->Adjustable;
      // The description is built from the fields just set, so it must come after them.
      result.Description =
          FormatVariantDescription(result.AnchorVersion, result.IsModalityAdjustable,
                                   result.ModelAlias, result.Length, result.E_);
      vek->SetSelectedVEKResult(result);
    }
    // Every component gets the same second text, "Wand".
    auto component =
        std::make_unique<TVekComponent>(std::move(vek), setup.Position, "Wand", setup.Quantity);
    project->AddVekComponent(component);
  }
  return project;
}

// Sets the decimal separator for the scope and restores the previous one.
class TSeparatorScope {
 public:
  // std::exchange stores the new separator in the global settings and returns the old one in the
  // same step; that old value becomes FPrevious.
  explicit TSeparatorScope(std::string separator)
      : FPrevious(std::exchange(RegionalSettings().DecimalSeparator, std::move(separator))) {}
  ~TSeparatorScope() { RegionalSettings().DecimalSeparator = FPrevious; }
  // Copying is deleted so each swap is undone exactly once; a copy would restore a second time.
  TSeparatorScope(const TSeparatorScope&) = delete;
  TSeparatorScope& operator=(const TSeparatorScope&) = delete;

 private:
  std::string FPrevious;
};

}  // namespace test
}  // namespace vek
