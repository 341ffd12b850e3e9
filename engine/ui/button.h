// A control that reports taps on its object's rectangle.
#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/pressable.h"

class Button : public Pressable {
 public:
  Signal<> onClick;

 protected:
  void Tapped() override { onClick.Invoke(); }
};
