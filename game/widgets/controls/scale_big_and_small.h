// Pulses its object to draw the eye. Hiding the object between two pulses ends that for good.
#pragma once

#include "engine/scene/game_object.h"

class ScaleBigAndSmall : public Component {
 public:
  Task<> BeginAnimation();

 protected:
  void Started() override { BeginAnimation(); }
  void Destroyed() override;
};
