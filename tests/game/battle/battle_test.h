// A lane with small tables and plain figures, on which a test stages its own fight.
#pragma once

#include "game/battle/battle_logic.h"
#include "game/battle/units/item_plant.h"
#include "game/battle/units/item_zombie.h"
#include "game/core/screens.h"
#include "tests/support/blank_screens.h"
#include "tests/support/game_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A blank screen that shows what it was opened with.
class OpenScreen : public BlankScreen {
 public:
  using BlankScreen::mArgs;
};

namespace Assets::Interface {
class UIGameOver : public OpenScreen {};
class UIGetResource : public OpenScreen {};
class UIZombieTip : public OpenScreen {};
}  // namespace Assets::Interface

// The ids that the battle knows are kept, since muzzles and habits go by them.
constexpr int kShooter = 110001;  // One muzzle, at (56, 10).
constexpr int kWall = 110002;     // None.
constexpr int kTriple = 110011;   // Three.
constexpr int kZombie = 310001;
constexpr int kOtherZombie = 310002;
constexpr int kThrower = 310012;
constexpr int kSummoner = 310013;
constexpr int kBall = 310015;

// Columns are JSON members without their braces. Unless they say otherwise, every unit has 1000 hit points; a
// plant has attack 100 and never uses it; a zombie is small, stands still, and strikes for 10 once a second.
struct Kind {
  int id;                 // Also that of its skill.
  std::string skill{};    // SkillLevelCfg.
  std::string columns{};  // HeroCfg and HeroLevel, or MonsterCfg.
};

struct Stage {
  std::vector<Kind> plants{{kWall}};
  std::vector<Kind> zombies{{kZombie}};
  // By default wave 1 alone, which keeps its zombie for an hour.
  std::string level{};
  std::string waves = R"([{"id": 1, "LittleMonsterID": 310001, "LittleMonsterNum": 1}])";
  Tables more{};
};

// Every animation takes 0.5 s, with any event in its middle. A figure is 100 wide, and 60 after its "switch".
class BattleTest : public GameFixture {
 protected:
  static constexpr float CellX(int index) { return -400 + Lane::kCellWidth * static_cast<float>(index); }

  // In a new run. Every zombie is known, and the tornado has been offered.
  void Prepare(const Stage& stage);
  Ref<ItemPlant> Place(int cell, int id);
  // Starts, and waits for the templates and the figures.
  void Fight();
  // Waits for its figure.
  Ref<ItemZombie> Spawn(float x, int id = kZombie);
  void Run(double seconds) { world->Run(seconds); }
  // With the attacker's own skill.
  static void Hit(Ref<BattleActor> from, Ref<BattleActor> on, float charge = 0) {
    on->BeAttacked(*from, from->baseSkill(), charge);
  }

  static float Lost(Ref<BattleActor> unit) { return unit->MaxHp - unit->CurrentHp; }
  static std::string Playing(Ref<BattleActor> unit) { return unit->GetSkeleton()->animation(); }
  static bool Shows(Ref<BattleActor> unit, std::string_view mark) {
    return unit->FindChild(mark)->activeSelf();
  }
  int Bullets() const { return logic->BulletLayer->childCount(); }
  // Empty unless it is shown.
  template <class Screen>
  static Ref<Screen> Shown() {
    return UIManager::Instance().IsWindowShow<Screen>() ? UIManager::Instance().GetWindow<Screen>()
                                                        : Ref<Screen>();
  }
  bool Won() const { return logic->End && Shown<UIGameOver>()->mArgs.Get<bool>(0); }

  Ref<BattleLogic> logic;
  PlantMap plants;

 private:
  Ref<GameObject> _board;
};
