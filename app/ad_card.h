// The placeholder that stands where an ad would play. The game is held still under it, so it reads the
// pointer by itself.
#pragma once

#include "engine/device/input.h"
#include "engine/scene/game_object.h"

class AdCard {
 public:
  bool shown() const { return _shown; }

  // Follows the stand-in ad network.
  void Refresh();
  void Feed(const InputEvent& event);

 private:
  void SetShown(bool shown);

  Ref<GameObject> _card;
  bool _shown = false;
  bool _closePressed = false;
};
