/*
 * Moves the material, tolerance and length settings between a settings record and a design case
 * through one table of member pointers, whose index is the settings slot that engine inputs carry.
 * ForEachSettingsValue joins each slot to its input and hands the member to a visitor with its own
 * type, and TAccessOf picks the matching getter and setter from the input's access variant, so
 * reading and writing share one walk. CopyMaterialValuesToSettings and ApplyProjectToSettings
 * build on ReadSettingsFromVek and carry the three flags around it.
 */
#include "settings/VekSettings.h"

#include <iterator>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/VekInputTable.h"

namespace vek {

namespace {

// The values of the record, in its order; the input table names the input of each.
using TSettingsValue =
    std::variant<double TVEKSettings::*, bool TVEKSettings::*, TVEKL TVEKSettings::*>;
// The position of each member is its settings slot: the input whose SettingsSlot equals that
// position reads and writes it, so reordering this table changes which input each member belongs
// to.
constexpr TSettingsValue kSettingsValues[] = {
    &TVEKSettings::YSConcreteSteel,
    &TVEKSettings::YSSteel,
    &TVEKSettings::YSCastSteel,
    &TVEKSettings::YSSteelWeldedJoints,
    &TVEKSettings::YSRedf_ybk,
    &TVEKSettings::YSF_ytk,
    &TVEKSettings::TSSteel,
    &TVEKSettings::TSCastSteel,
    &TVEKSettings::FTBThrustBearingToFontEdge,
    &TVEKSettings::RTBL_l,
    &TVEKSettings::ZLStandard,
    &TVEKSettings::ZLBacklash,
    &TVEKSettings::F_t_,
    &TVEKSettings::LVek,
    &TVEKSettings::Lws,
};

// Chooses the alternative of an input's access variant for a member type; a type without a
// specialization does not compile.
template <class T>
struct TAccessOfValue;
template <>
struct TAccessOfValue<double> {
  using Type = TRealAccess;
};
template <>
struct TAccessOfValue<bool> {
  using Type = TBoolAccess;
};
template <>
struct TAccessOfValue<TVEKL> {
  using Type = TSizeLengthsAccess;
};
template <class T>
using TAccessOf = typename TAccessOfValue<T>::Type;

// Calls visit(input, value) for every settings value in the record's order, with the
// input it belongs to; the record is const or not as given.
template <class TSettings, class TVisit>
void ForEachSettingsValue(TSettings& settings, TVisit visit) {
  // Filled once per call; a slot at or past the table's size makes at() throw std::out_of_range,
  // and a later input with the same slot replaces an earlier one.
  std::vector<const TVekInput*> inputs(std::size(kSettingsValues), nullptr);
  for (const TVekInput& input : VekInputs()) {
    if (input.SettingsSlot >= 0) {
      inputs.at(static_cast<std::size_t>(input.SettingsSlot)) = &input;
    }
  }
  for (std::size_t slot = 0; slot < inputs.size(); ++slot) {
    // std::visit hands the member pointer as its own alternative, so the visitor gets a double,
    // bool or TVEKL reference, const when settings is const.
    std::visit([&](auto field) { visit(*inputs[slot], settings.*field); }, kSettingsValues[slot]);
  }
}

}  // namespace

void CopyMaterialValuesToSettings(TVEKSettingsStore& store, const TVek& vek, bool IsDefault) {
  // Read before anything is stored, so the flags below are the ones from before this call.
  const TVEKSettings current = store.GetSetttings();
  TVEKSettings settings;
  if (IsDefault) {
    settings.IsPassword = false;
    settings.IsInit = true;
    settings.IsExpander = true;
  } else {
    settings.IsPassword = current.IsPassword;
    settings.IsInit = current.IsInit;
    settings.IsExpander = current.IsExpander;
  }
  ReadSettingsFromVek(vek, settings);
  // The defaults are stored before the admin flag is raised again, so they keep IsPassword false;
  // with admin mode on and IsDefault set, the defaults hold false and the current settings true.
  if (IsDefault) {
    store.SetDefaultSettings(settings);
  }
  if (current.IsPassword) {
    settings.IsPassword = true;
  }
  store.SetSettings(settings);
}

void ReadSettingsFromVek(const TVek& vek, TVEKSettings& settings) {
  ForEachSettingsValue(settings, [&](const TVekInput& input, auto& value) {
    // std::get throws std::bad_variant_access when the input's access does not fit the member's
    // type.
    value = std::get<TAccessOf<std::decay_t<decltype(value)>>>(input.Access).Get(vek);
  });
}

bool HasSameValues(const TVEKSettings& a, const TVEKSettings& b) {
  // A copy of b with a's flags, so the defaulted comparison only sees values.
  TVEKSettings flagsOfA = b;
  flagsOfA.IsPassword = a.IsPassword;
  flagsOfA.IsInit = a.IsInit;
  flagsOfA.IsExpander = a.IsExpander;
  return flagsOfA == a;
}

void ApplyProjectToSettings(TVEKSettingsStore& store, const TVek& selectedVek) {
  // The defaults go first; the second call then takes its flags from the first one's result, so
  // after it IsInit and IsExpander are true and IsPassword is as before.
  const TVek defaults;
  CopyMaterialValuesToSettings(store, defaults, true);
  CopyMaterialValuesToSettings(store, selectedVek, false);
}

void WriteSettingsToVek(const TVEKSettings& settings, TVek& vek) {
  ForEachSettingsValue(settings, [&](const TVekInput& input, const auto& value) {
    // The record is const here, so each value is only passed to the setter.
    std::get<TAccessOf<std::decay_t<decltype(value)>>>(input.Access).Set(vek, value);
  });
}

}  // namespace vek
