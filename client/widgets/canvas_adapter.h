// Scales its canvas so that the whole reference resolution is in view, whatever the window's shape.
#pragma once

#include "engine/scene/component.h"

class CanvasAdapter : public Component {
 protected:
  void Created() override;

 private:
  void Adapt() const;
};
