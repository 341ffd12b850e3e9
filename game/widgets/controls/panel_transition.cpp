/*
 * Pops the component's own object on being enabled, provided its type is Common; the static
 * overload lets other code pop an object of its choice.
 */
#include "game/widgets/controls/panel_transition.h"

#include <array>

#include "client/widgets/pop_effect.h"

namespace {

// In the order of PanelTransitionType's enumerators.
constexpr std::array<std::string_view, 2> kTypeNames{"none", "common"};

}  // namespace

void PanelTransition::CommonMoveEffect(Ref<GameObject> go, bool /*soundCtrl*/, Action callback) {
  Pop(go, std::move(callback));
}

void PanelTransition::Enabled() {
  if (_transitionType == PanelTransitionType::Common) CommonMoveEffect(false, {});
}

void PanelTransition::DeclareFields(FieldList& fields) {
  Component::DeclareFields(fields);
  fields.Add("transitionType", _transitionType, kTypeNames);
}
