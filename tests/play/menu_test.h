// What the tests of the screens around the home map share.
#pragma once

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/skeleton_view.h"
#include "engine/ui/text.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/data/item_pair.h"
#include "game/core/models/game_mgr.h"
#include "game/core/rules/items.h"
#include "game/core/rules/plants.h"
#include "tests/support/play_test.h"

class MenuTest : public PlayTest {
 protected:
  static constexpr const char* kTip = "UITool/m_goTip(Clone)";
  static constexpr const char* kGoldText = "UITop/root/gold/goldBg/m_textGoldNum";

  // A save whose levels have been won in order, for `stars` in all.
  static Save WithStars(int stars) {
    DungeonModel dungeon;
    for (; stars > 0; stars -= 3)
      dungeon.StarMap[dungeon.CurrentId++] = {1, stars > 1 ? 1 : 0, stars > 2 ? 1 : 0};
    return {{"DungeonModel", dungeon.ToJson()}};
  }

  static int64_t Owned(int item) { return ModelOf<PropsModel>().GetPropCount(item); }
  static bool Shows(std::string_view path) { return Driver::IsVisible(path); }
  static std::string SpriteOf(std::string_view path) {
    return Driver::Find(path)->GetComponent<Image>()->sprite->name;
  }

  // Every text that shows under `object` fits its place at a size that can be read.
  static void ExpectLegible(const GameObject& object, float scale = 1) {
    constexpr float kSmallestText = 20;
    if (!object.activeSelf()) return;
    scale *= object.localScale().y;
    if (const Ref<Text> text = object.GetComponent<Text>()) {
      EXPECT_TRUE(text->layout().fits()) << text->text();
      EXPECT_GE(text->layout().fontSize() * scale, kSmallestText) << text->text();
    }
    for (int child = 0; child < object.childCount(); ++child) ExpectLegible(*object.GetChild(child), scale);
  }

  // Where a figure is drawn, on the screen.
  static Rect FigureBounds(std::string_view path) {
    const Ref<GameObject> figure = Driver::Find(path);
    return figure->worldTransform().Bounds(figure->GetComponent<SkeletonView>()->Bounds());
  }

  // A plant's figure in front of a quality wreath stays under the wreath's stars, which stand on its ring
  // from 0.33 of its width above its centre, and within the ring, 0.41 to each side. It is looked at through
  // the whole of its idle.
  void ExpectUnderTheStars(std::string_view figure, std::string_view wreath) {
    const Rect ring = Driver::Find(wreath)->worldBounds();
    for (int moment = 0; moment < 8; ++moment) {
      const Rect drawn = FigureBounds(figure);
      EXPECT_LE(drawn.max.y, ring.center().y + 0.33F * ring.width()) << figure;
      EXPECT_LE(drawn.max.x, ring.center().x + 0.41F * ring.width()) << figure;
      EXPECT_GE(drawn.min.x, ring.center().x - 0.41F * ring.width()) << figure;
      play().Wait(0.25);
    }
  }

  // Taps, and lets what follows play out.
  void Press(std::string_view path) {
    play().Tap(path);
    play().Wait(1);
  }

  // How many there were.
  int CloseAwards() {
    int count = 0;
    for (; Shows("UIAward") && count < kMostAwards; ++count) {
      play().Tap(Vec2(-640, -350));
      play().Wait(1);
    }
    return count;
  }

 private:
  static constexpr int kMostAwards = 50;
};
