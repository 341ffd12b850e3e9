// Pops its object each time that is shown, when the template field transitionType is 'common'.
#pragma once

#include "engine/scene/game_object.h"

enum class PanelTransitionType { None, Common };

class PanelTransition : public Component {
 public:
  // `soundCtrl` has no effect.
  static void CommonMoveEffect(Ref<GameObject> go, bool soundCtrl, Action callback);
  void CommonMoveEffect(bool soundCtrl, Action callback) const {
    CommonMoveEffect(gameObject(), soundCtrl, std::move(callback));
  }

  void DeclareFields(FieldList& fields) override;

 protected:
  void Enabled() override;

 private:
  PanelTransitionType _transitionType = PanelTransitionType::None;
};
