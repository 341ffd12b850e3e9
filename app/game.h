// One run of Hedgerow, from the start scene on. Whoever owns it feeds it input and time, and has it drawn.
#pragma once

#include <string>

#include "app/ad_card.h"
#include "engine/device/input.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

class Renderer;

class Game {
 public:
  // Fails, naming the file, when the package is damaged or the save cannot be opened.
  Game(const std::string& dataFolder, Vec2 windowSize);

  void Feed(const InputEvent& event);
  // While an ad shows, only the ad moves on.
  void Step(float seconds);
  void Draw(Renderer& renderer);

 private:
  World _world;
  AdCard _adCard;
  DrawList _drawList;
};
