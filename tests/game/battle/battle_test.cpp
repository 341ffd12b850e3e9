/*
 * Turns a Stage into a running fight. Its kinds become JSON tables, while figures and templates
 * built in code go into the default package under the names by which they are later loaded.
 * Prepare must come first, as it starts the run and builds the board; then Place fills cells,
 * Fight hands the plants to the battle logic, and Spawn adds zombies to the fight under way.
 */
#include "tests/game/battle/battle_test.h"

#include <fmt/format.h>

#include "client/components.h"
#include "engine/ui/engine.h"
#include "game/widgets/lists/ui_go_list.h"

namespace {

constexpr int kLevel = 610001;

// Own members follow the usual ones, so a key can occur twice: "AttackType": 1 and later
// "AttackType": 2. The overrides count on the reader keeping the later value.
std::string Row(std::string_view usual, std::string_view own) {
  return fmt::format("{{{}{}{}}}", usual, own.empty() ? "" : ",", own);
}

// Collects rows by table name and joins them into JSON arrays at the end. The generated tables
// replace those of the same name in `stage.more`, which therefore serves only for others, such as
// EquipCfg.
Tables TablesOf(const Stage& stage) {
  std::map<std::string_view, std::vector<std::string>> rows;
  const auto addSkill = [&](const Kind& kind, int attackType) {
    const auto usual =
        fmt::format(R"("id": {}, "AttackType": {}, "LaunchInterval": 1, "Scope": 1, "Attribute": 1,
                                      "BulletZoom": 1, "EffectName": "hit")",
                    kind.id, attackType);
    rows["SkillLevelCfg"].push_back(Row(usual, kind.skill));
  };
  for (const Kind& kind : stage.plants) {
    addSkill(kind, 1);
    rows["HeroCfg"].push_back(Row(fmt::format(R"("id": {}, "Model": "body")", kind.id), kind.columns));
    // Only these two levels have rows, so a test cannot bring a plant to any other. Level 10 is
    // the one that a sown plant gets.
    for (const int level : {1, 10}) {
      const auto usual = fmt::format(
          R"("HeroId": {0}, "SkillID": {0}, "Level": {1}, "Attack": 100, "MaxHp": 1000)", kind.id, level);
      rows["HeroLevel"].push_back(Row(usual, kind.columns));
    }
  }
  for (const Kind& kind : stage.zombies) {
    addSkill(kind, 6);
    const auto usual = fmt::format(
        R"("id": {0}, "SkillID": {0}, "ModelID": "body", "Attack": 10, "MaxHp": 1000, "HabitusType": 1)",
        kind.id);
    rows["MonsterCfg"].push_back(Row(usual, kind.columns));
  }
  // The id is kLevel written out inside the raw string, so the two must change together.
  rows["LevelCfg"].push_back(
      Row(R"("id": 610001, "LevelConfiguration": [1], "Interval": 20, "MonsterInterval": 3600,
                                    "HpMultiple": 1, "AttackMultiple": 1)",
          stage.level));
  Tables tables = stage.more;
  tables["LevelConfiguration"] = stage.waves;
  for (const auto& [name, list] : rows) tables[name] = fmt::format("[{}]", fmt::join(list, ","));
  return tables;
}

// `animations` are names, each with the name of its event if it has one.
void PutFigure(const std::string& name, const std::map<std::string, std::string>& animations,
               std::vector<std::string> skins = {}) {
  const auto data = std::make_shared<SkeletonData>();
  data->name = name;
  data->bones = {{.name = "body"}};
  data->parts = {{.rect = {{-50, 0}, {50, 160}}}};
  data->skins = std::move(skins);
  for (const auto& [animation, event] : animations) {
    SkeletonData::Animation& added = data->animations.emplace_back();
    added.name = animation;
    added.duration = 0.5F;
    // The tests' waiting times rest on this: a blow or shot comes 0.25 s after its animation
    // starts, and the animation ends at 0.5 s.
    if (!event.empty()) added.events = {{0.25F, event}};
    // Scales the only bone, and with it the width of 100, to 60.
    if (animation == "switch") added.tracks = {{0, SkeletonData::ScaleX, {{0, 0.6F}}}};
  }
  Packages::Default().Put(name + "_SkeletonData", data);
}

void PutFigures() {
  std::map<std::string, std::string> body{
      {"attack", "attack"},    {"attack2", "attack"},       {"attack1", "call"},        {"call", "call"},
      {"attack_gun1", "shot"}, {"attack_grenade1", "shot"}, {"attack_grenade3", "shot"}};
  // Indexing is enough to add the name with an empty event, which PutFigure leaves out.
  for (const char* name : {"idle", "move", "move2", "switch", "die", "die2", "ani1_1", "ani1_2"}) body[name];
  PutFigure("body", body, {"skin_1", "skin_2", "skin_3", "weapon1", "weapon3", "weapon5"});
  PutFigure("lump", {{"idle", ""}});
  PutFigure("effect", {{"hit", ""}, {"animation", ""}});
  PutFigure("effect_die", {{"animation", ""}});
  PutFigure("effect_die2", {{"boom", ""}});
  Sprite shot;
  shot.name = "shot";
  shot.size = {30, 20};
  Packages::Default().Put(AtlasConstant::Bullet, std::make_shared<SpriteAtlas>(std::vector{shot}));
}

void PutTemplate(const std::string& name, std::string_view components,
                 const std::vector<std::string>& children = {}) {
  const std::string json = fmt::format(R"({{"name": "{}", "components": {{{}}}, "children": [{}]}})", name,
                                       components, fmt::join(children, ","));
  // Finds the figures that a template mentions by asset name, such as "body_SkeletonData". They
  // have to be in the package by then, which is why Prepare puts the figures before the templates.
  const auto figure = [](std::string_view, std::string_view asset) {
    return Packages::Default().LoadSync<SkeletonData>(asset).As<SkeletonData>();
  };
  Packages::Default().Put(name, Template::Parse(name, json, figure));
}

// Children start inactive, so a test that finds a mark shown knows that the game's code turned it
// on.
std::string Hidden(std::string_view name, std::string_view component = "Image") {
  return fmt::format(R"({{"name": "{}", "active": false, "components": {{"{}": {{}}}}}})", name, component);
}

void PutTemplates() {
  // The templates below name components as text, so the types are registered before any template
  // is parsed.
  RegisterEngine();
  RegisterClientComponents();
  ComponentRegistry::RegisterAll<ItemPlant, ItemZombie>();
  PutTemplate("prefab_zombie", R"("ItemZombie": {})",
              {Hidden("m_skeleton", "SkeletonView"), Hidden("frost"), Hidden("burn"), Hidden("dizzy"),
               Hidden("freeze"), Hidden("paralysis")});
  PutTemplate("prefab_item_plant", R"("ItemPlant": {}, "DragHandler": {}, "Button": {})",
              {Hidden("m_skeletonPlant", "SkeletonView"), Hidden("m_goChoose"), Hidden("m_imgReady"),
               Hidden("burn")});
  // Has no ItemDaifu of its own; the test that needs the hero adds it to the instance.
  PutTemplate(
      "prefab_item_daifu", R"("SkeletonView": {"figure": "body_SkeletonData"})",
      {Hidden("m_goHit"), fmt::format(R"({{"name": "zw_zb_rxt1", "children": [{}]}})", Hidden("m_imgFill"))});
  PutTemplate("prefab_bullet", R"("Image": {})", {Hidden("m_skeleton", "SkeletonView")});
  PutTemplate("prefab_synLight", R"("SkeletonView": {"figure": "effect_SkeletonData"})");
  PutTemplate("prefab_dodge", "");
}

}  // namespace

// May be called repeatedly within one test, as the loops over cases do. Each call starts a new
// run, so the plants of the last one are dropped before anything is built.
void BattleTest::Prepare(const Stage& stage) {
  NewRun();
  plants.clear();
  InstallBlankScreens<UIGameOver, UIGetResource, UIZombieTip>();
  ClientProxy::panelLayerDelegate().emplace_back([](TypeHandle) { return 3; });
  Start(TablesOf(stage));
  PutFigures();
  PutTemplates();
  ModelOf<BattleModel>().LevelId = kLevel;
  for (const Kind& kind : stage.zombies) ModelOf<DungeonModel>().KnowMonster.push_back(kind.id);

  _board = GameObject::Create("board");
  GameObject::Create("zombieLine", GameObject::Create("zombieLayer", _board));
  GameObject::Create("bullets", _board)->SetSize({1334, 0});
  const Ref<GameObject> cells = GameObject::Create("cells", _board);
  cells->SetLocalPosition({0, 55});
  for (int index = 0; index < Lane::kCells; ++index) {
    const Ref<GameObject> cell = GameObject::Create("cell", cells);
    cell->SetSize({Lane::kCellWidth, 150});
    cell->SetLocalPosition({CellX(index), 0});
  }
  cells->AddComponent<UIGoList>();
  // Goes on last, when the layers and cells under the board are complete.
  logic = _board->AddComponent<BattleLogic>();
}

// The id must be among the stage's plants, since HeroCfg has rows for those alone. A second plant
// in the same cell takes over the entry in `plants`.
Ref<ItemPlant> BattleTest::Place(int cell, int id) {
  const auto prefab = Packages::Default().LoadSync<GameObject>("prefab_item_plant").As<GameObject>();
  plants[cell] =
      SceneUtil::CreateGameObject(prefab, _board->Child("cells")->GetChild(cell))->GetComponent<ItemPlant>();
  plants[cell]->Refresh(GameDataMgr::Require<HeroCfg>(id), 0);
  return plants[cell];
}

// Plants to be in the fight from its start must be placed before this. The short run at the end
// counts as battle time, so a test's own waiting begins 0.05 s into the fight.
void BattleTest::Fight() {
  logic->Init(plants, GameDataMgr::Require<LevelCfg>(kLevel), _board->Child("bullets"));
  logic->ShowRepel = true;
  logic->StartFight();
  Run(0.05);
}

// Waiting steps the whole world, so the fight goes on for zombies spawned earlier. The id must be
// among the stage's zombies, whose rows make up MonsterCfg.
Ref<ItemZombie> BattleTest::Spawn(float x, int id) {
  const Ref<ItemZombie> zombie = logic->CreateZombie(id, {x, 0});
  logic->AddMonsterIntoBattle(zombie);
  while (zombie->status() == ZombieStatus::Init) world->Step();
  return zombie;
}
