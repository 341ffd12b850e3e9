// Shows the frame rate near the top left corner of the screen.
#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

class ShowFPS : public Graphic {
 public:
  float fps() const { return f_Fps; }

  void Update(float deltaTime) override;
  void Draw(DrawList& list, const Affine& transform, Color tint) override;

  float f_UpdateInterval = 0.5F;
  float height = 30;  // Of the label's top edge, below the screen's.

 protected:
  void Started() override;

 private:
  double f_LastInterval = 0;
  int i_Frames = 0;
  float f_Fps = 0;
  TextStyle style;
};
