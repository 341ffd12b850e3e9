// Every sprite, figure, animation, event, skin and clip that a table, a template or the code names is there.
#include <set>

#include "engine/animation/skeleton_data.h"
#include "engine/assets/audio_source.h"
#include "engine/assets/package.h"
#include "engine/assets/sprite.h"
#include "engine/ui/skeleton_view.h"
#include "game/battle/rules/skill_kinds.h"
#include "game/core/constants/game_const.h"
#include "game/core/helpers/level_helper.h"
#include "game/core/rules/equipment.h"
#include "game/widgets/equip_look.h"
#include "tests/content/shipped_content.h"

namespace {

using Art = ShippedContent;
using Names = std::initializer_list<std::string_view>;

// A figure and whoever asks for it. One that is missing is one failure, whatever else is expected of it.
class Figure {
 public:
  // Reports a missing figure here, once; the expectations below then hold without looking further.
  Figure(std::string user, AssetPtr<SkeletonData> data, std::string_view name)
      : _user(std::move(user)), _data(std::move(data)) {
    if (!_data) ADD_FAILURE() << _user << ": there is no figure " << name;
  }

  // The asset is called after the figure with a suffix: "effect_die" is loaded as
  // "effect_die_SkeletonData".
  static Figure Named(std::string_view name, std::string user = "the code") {
    const std::string asset = fmt::format("{}_SkeletonData", name);
    return {std::move(user), Packages::Default().LoadSync<SkeletonData>(asset).As<SkeletonData>(), name};
  }
  static Figure Of(const Cell& cell) { return Named(cell.text(), cell.place()); }

  // The one that the template's object at `path` shows.
  static Figure In(std::string_view templateName, std::string_view path = "") {
    const Ref<GameObject> root = Packages::Default().LoadSync<GameObject>(templateName).As<GameObject>();
    // An empty path means the root itself. A missing template, object or view each ends as null
    // data, so the constructor reports them in the same way.
    const Ref<GameObject> object = root && !path.empty() ? root->Find(path) : root;
    const Ref<SkeletonView> view = object ? object->GetComponent<SkeletonView>() : nullptr;
    return {std::string(templateName), view ? view->data() : nullptr, fmt::format("at '{}'", path)};
  }

  void ExpectAnimations(Names names) const {
    // The result isn't needed: Find itself reports an animation that is missing.
    for (const std::string_view name : names) Find(name);
  }

  // A plant, a zombie or a level's mascot with several looks is put into the first one.
  void ExpectFirstSkinIfSeveral() const {
    // A figure with a single skin passes whatever that skin is called.
    if (_data && _data->skins.size() > 1) Expect(_data->HasSkin("skin_1"), "the skin", "skin_1");
  }

  void ExpectSkins(Names names) const {
    for (const std::string_view name : names) Expect(!_data || _data->HasSkin(name), "the skin", name);
  }

  // Each such event is a shot, a call or a popup, so there must be just one. With no name, any event counts.
  void ExpectOneEvent(std::string_view animation, std::string_view name = "") const {
    // If the animation is missing, Find has already reported it, so the check on events passes
    // rather than add a second failure.
    const SkeletonData::Animation* found = Find(animation);
    const auto counts = [name](const SkeletonData::Event& event) {
      return name.empty() || event.name == name;
    };
    // None and two are both failures. For example, two "attack" events in one animation would mean
    // two shots from one attack.
    Expect(!found || std::ranges::count_if(found->events, counts) == 1,
           fmt::format("exactly one event '{}' in", name), animation);
  }

  // A plant or the hero starts no attack while one is showing, and a zombie's next blow cuts the last one
  // off.
  void ExpectWithinInterval(std::string_view animation, const SkillLevelCfg& skill) const {
    const SkeletonData::Animation* found = Find(animation);
    // A duration equal to the interval still fits.
    Expect(!found || found->duration <= skill.LaunchInterval,
           fmt::format("at most the {} s of the skill {} for", skill.LaunchInterval, skill.id), animation);
  }

 private:
  // Returns null both for a missing figure and for a missing animation, but reports only the
  // second, as the constructor has dealt with the first.
  const SkeletonData::Animation* Find(std::string_view name) const {
    const SkeletonData::Animation* found = _data ? _data->FindAnimation(name) : nullptr;
    Expect(!_data || found, "the animation", name);
    return found;
  }

  // The message reads the figure's name from its data, so callers must pass true whenever there is
  // no data. That is why their conditions begin with a test for it.
  void Expect(bool holds, std::string_view what, std::string_view name) const {
    if (!holds) ADD_FAILURE() << fmt::format("{}: expected {} '{}' of {}", _user, what, name, _data->name);
  }

  std::string _user;
  AssetPtr<SkeletonData> _data;
};

// False also when the atlas itself can't be loaded, so callers need no check of their own for
// that.
bool HasSprite(std::string_view atlasName, std::string_view name) {
  const auto atlas = Packages::Default().LoadSync<SpriteAtlas>(atlasName).As<SpriteAtlas>();
  return atlas && atlas->GetSprite(name);
}

void ExpectSprite(const Cell& cell, std::string_view atlas, std::string_view name) {
  cell.Expect(HasSprite(atlas, name), fmt::format("the sprite {} in {}", name, atlas));
}

void ExpectSprite(const Cell& cell, std::string_view atlas) { ExpectSprite(cell, atlas, cell.text()); }

// The frames that are named after the number in the cell.
void ExpectFrames(const Cell& cell, Names formats) {
  // The patterns are known only at run time, hence fmt::runtime. With 3 in the cell,
  // "zw_zd_kp{}_1" asks for "zw_zd_kp3_1". The cell must hold at least one number.
  for (const std::string_view format : formats)
    ExpectSprite(cell, AtlasConstant::QualityFrame, fmt::format(fmt::runtime(format), cell.ints().front()));
}

const SkillLevelCfg& Skill(int id) { return GameDataMgr::Require<SkillLevelCfg>(id); }

// Its own at every level, and those that they prefer or switch to.
std::set<int> SkillsOf(const HeroCfg& plant) {
  // A set, since several levels may share a skill, which is then checked once.
  std::set<int> skills;
  for (const auto* level : Rows(&HeroLevel::HeroId, plant.id)) {
    const SkillLevelCfg& own = Skill(level->SkillID);
    // Takes the first number of each of the two columns. A level with skill 101 that prefers 102
    // and switches to none adds 101, 102 and 0.
    skills.insert({own.id, Fields(own.SkillPriority).Int(0), Fields(own.KillTrigger).Int(0)});
  }
  // Zero stands for no skill and must go, because the caller looks up a row for each id that is
  // left.
  skills.erase(0);
  return skills;
}

void ExpectWalker(const Figure& figure, const SkillLevelCfg& skill) {
  figure.ExpectAnimations({"idle", "move", "die"});
  figure.ExpectWithinInterval("attack", skill);
  // A zombie without a shield needs just the first set of animations; one with a shield needs the
  // second set as well, and its second attack is held to the same interval.
  if (skill.Shield <= 0) return;
  figure.ExpectAnimations({"switch", "move2", "die2"});
  figure.ExpectWithinInterval("attack2", skill);
}

// A view takes up its template's skin and animation at first use, and fails on one that its figure lacks.
void ExpectFiguresToStart(const GameObject& object) {
  if (const Ref<SkeletonView> view = object.GetComponent<SkeletonView>()) {
    // The skin isn't used; asking for it makes the view take up its settings now, so that a bad
    // one fails here, under the object's path.
    EXPECT_NO_THROW(view->skin()) << object.path();
  }
  for (int child = 0; child < object.childCount(); ++child) ExpectFiguresToStart(*object.GetChild(child));
}

// The shares of its width and of its height that the picture in a sprite takes up.
Vec2 InkShare(const Sprite& sprite, const Pixels& page) {
  // Turns the sprite's share of the page into pixels, from first up to but not including end.
  const glm::ivec2 first(sprite.uv.min * sprite.texture->size());
  const glm::ivec2 end(sprite.uv.max * sprite.texture->size());
  // Starts inside out, with the least corner at the end and the greatest at the start, so the
  // first visible pixel sets both. A sprite with none keeps it that way and gets a share of -1,
  // which fails the check.
  Rect ink{end, first};
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      // A pixel takes four bytes, and the fourth is its alpha; zero there means that nothing is
      // drawn.
      if (page[4 * (y * sprite.texture->width() + x) + 3] == 0) continue;
      ink = {glm::min(ink.min, Vec2(x, y)), glm::max(ink.max, Vec2(x, y))};
    }
  }
  return ink.size() / Vec2(end - first);
}

TEST_F(Art, PlantsFillTheirCards) {
  constexpr float kLeastShare = 0.6F;
  const auto atlas = Packages::Default().LoadSync<SpriteAtlas>(AtlasConstant::HeroDraw).As<SpriteAtlas>();
  // Sprites of one atlas may share a texture, so each decoded page is kept and used again.
  std::map<const Texture*, Pixels> pages;
  for (const auto* plant : Rows<HeroCfg>()) {
    const AssetPtr<Sprite> still = atlas->GetSprite(plant->Model);
    // Stops the test here, because the sprite is dereferenced next.
    ASSERT_TRUE(still) << plant->Model;
    Pixels& page = pages[still->texture.get()];
    if (page.empty()) page = still->texture->Decode();
    const Vec2 share = InkShare(*still, page);
    // The smaller share decides: 0.9 of the width and 0.5 of the height fails.
    EXPECT_GE(std::min(share.x, share.y), kLeastShare) << plant->Model;
  }
}

// Each row must be told from the others by its own figure.
template <class Row>
void ExpectOwnFigures(std::string Row::*column, std::string_view columnName) {
  std::map<std::string, int> owners;
  for (const Row* row : Rows<Row>()) {
    // emplace leaves an existing entry alone, so the owner remains the first row with that figure.
    // If rows 1 and 4 share one, row 4 is reported as having that of 1.
    const auto [owner, isNew] = owners.emplace(row->*column, row->id);
    Cell(row, columnName).Expect(isNew, fmt::format("a figure of its own, not that of {}", owner->second));
  }
}

TEST_F(Art, PlantsHaveFiguresThatFitTheirSkills) {
  ExpectOwnFigures(&HeroCfg::Model, "Model");
  for (const auto* plant : Rows<HeroCfg>()) {
    ExpectSprite(Cell(plant, "Model"), AtlasConstant::HeroDraw);
    ExpectFrames(Cell(plant, "Quality"), {"zw_zd_kp{}_1", "zw_zd_kp{}_2", "zw_ty_pz{}"});

    const Figure figure = Figure::Of(Cell(plant, "Model"));
    figure.ExpectAnimations({"idle"});
    figure.ExpectFirstSkinIfSeveral();
    // Takes in the skills of every level, since a plant keeps one figure throughout and it has to
    // serve them all.
    for (const int id : SkillsOf(*plant)) {
      const SkillLevelCfg& skill = Skill(id);
      if (IsSet(skill.Unmatched)) figure.ExpectSkins({"skin_1", "skin_2", "skin_3"});
      // A skill that doesn't attack needs no attack animation, though the skins above still apply
      // to it.
      if (skill.AttackType == AttackKind::kNone) continue;
      // The chomp skill plays "attack2", so that is the animation that must hold the event and fit
      // the interval.
      const char* attack = id == kChompSkill ? "attack2" : "attack";
      figure.ExpectOneEvent(attack, "attack");
      figure.ExpectWithinInterval(attack, skill);
    }
  }
}

TEST_F(Art, ZombiesHaveFiguresThatFitTheirSkills) {
  ExpectOwnFigures(&MonsterCfg::ModelID, "ModelID");
  for (const auto* zombie : Rows<MonsterCfg>()) {
    ExpectSprite(Cell(zombie, "ModelID"), AtlasConstant::ZombieDraw);

    const Figure figure = Figure::Of(Cell(zombie, "ModelID"));
    figure.ExpectFirstSkinIfSeveral();
    // Ids from kFirstBall on are numbered from 1: the first gives "ani1_1" and "ani1_2". Lower ids
    // come out at zero or less and are checked as walkers, so a new zombie that walks needs an id
    // below kFirstBall.
    if (const int ball = zombie->id - kFirstBall + 1; ball > 0) {
      figure.ExpectAnimations({fmt::format("ani{}_1", ball), fmt::format("ani{}_2", ball)});
    } else {
      ExpectWalker(figure, Skill(zombie->SkillID));
    }
    if (zombie->id == kThrower) {
      figure.ExpectOneEvent("call", "call");
      figure.ExpectSkins({"skin_1", "skin_2"});
    } else if (zombie->id == kSummoner) {
      // Each of the three has to carry its own "call" event.
      for (const char* call : {"attack1", "attack2", "attack3"}) figure.ExpectOneEvent(call, "call");
    }
  }
}

TEST_F(Art, ShotsHaveBulletsAndHits) {
  for (const auto* skill : Rows<SkillLevelCfg>()) {
    // Either column may be empty without the other. EffectName matters only when there is an
    // effect to play it.
    if (IsSet(skill->BulletModel)) ExpectSprite(Cell(skill, "BulletModel"), AtlasConstant::Bullet);
    if (IsSet(skill->BulletEffect))
      Figure::Of(Cell(skill, "BulletEffect")).ExpectAnimations({skill->EffectName});
  }
}

TEST_F(Art, TheHeroCanHoldAndUseEveryWeapon) {
  const Figure inBattle = Figure::In("prefab_item_daifu");
  // This second figure, in the equipment window, must have the skins but isn't asked for the
  // attack animations.
  const Figure inShed = Figure::In("UIEquip", "root/left/equipShow/m_skeletonHero");
  inBattle.ExpectAnimations({"idle"});
  inShed.ExpectSkins({"unarmed"});
  for (const auto* weapon : Rows(&EquipCfg::Type, 1)) {
    const EquipLook::Weapon* look = EquipLook::WeaponOfKind(EquipLook::WeaponKind(*weapon));
    // Expect also returns whether it held. An unknown kind is reported once and skipped, because
    // look is dereferenced below.
    if (!Cell(weapon, "SkillID").Expect(look != nullptr, "a known kind of weapon")) continue;
    for (const Figure& hero : {inBattle, inShed}) hero.ExpectSkins({look->skin});
    // No event name is given, so the animation must have exactly one event of any name.
    inBattle.ExpectOneEvent(look->animation);
    inBattle.ExpectWithinInterval(look->animation, Skill(weapon->SkillID));
  }
}

TEST_F(Art, ItemsHaveIconsAndFrames) {
  for (const auto* item : Rows<ItemCfg>()) {
    // The atlas comes from the row itself, so a wrong bundleName shows up as a missing sprite.
    ExpectSprite(Cell(item, "Icon"), "atlas_" + item->bundleName);
    ExpectFrames(Cell(item, "Quality"), {"zw_zb_zbk{}_1", "zw_zb_zbk{}_2", "zw_ty_pz{}"});
    // Items tied to a hero also need a picture of their type: type 3 asks for "item_type_3".
    if (item->HeroID != 0)
      ExpectSprite(Cell(item, "type"), AtlasConstant::Text, fmt::format("item_type_{}", item->type));
  }
  for (const auto* piece : Rows<EquipCfg>()) {
    ExpectSprite(Cell(piece, "Icon"), AtlasConstant::Equip);
    ExpectSprite(Cell(piece, "BottomFrame"), AtlasConstant::QualityFrame);
    // A list of rewards names the frame after the grade itself.
    ExpectFrames(Cell(piece, "Quality"), {"zw_zb_zbk{}_1"});
  }
  // The icons are numbered from 1, so the last one, kEquipAttrCount, is included.
  for (int attribute = 1; attribute <= GameHelper::kEquipAttrCount; ++attribute) {
    const std::string icon = fmt::format("zw_zb_zb_tb{}", attribute);
    EXPECT_TRUE(HasSprite(AtlasConstant::Common, icon)) << icon;
  }
  // These two names are fixed and are checked whatever rows the tables hold.
  EXPECT_TRUE(HasSprite(AtlasConstant::Text, "item_type_1"));
  EXPECT_TRUE(HasSprite(AtlasConstant::QualityFrame, "zw_zb_zbk"));
}

TEST_F(Art, TalentsHaveBothIconsAndAnEffect) {
  const Figure effect = Figure::Named("effect_talent");
  for (const auto* talent : Rows<NewInbornCfg>()) {
    // An icon "a" needs both "a" and "a_2".
    for (const char* suffix : {"", "_2"})
      ExpectSprite(Cell(talent, "Icon"), AtlasConstant::Common, talent->Icon + suffix);
    // The effect's animation is named by the number of the talent's type, so a new type needs a
    // new animation.
    effect.ExpectAnimations({std::to_string(talent->Type)});
  }
  Figure::In("item_inboren", "m_btnRateActive/m_skeletonMulti").ExpectAnimations({"1", "2"});
}

TEST_F(Art, TheMapHasItsPagesAndMascots) {
  // Pages count from 0 and pictures from 1, so page 0 needs "map_1" in "atlas_map_1". The first
  // page without levels ends the count.
  for (int page = 0; !LevelHelper::GetLevelListByMapIndex(page).empty(); ++page) {
    const std::string picture = fmt::format("map_{}", page + 1);
    EXPECT_TRUE(HasSprite("atlas_" + picture, picture)) << picture;
  }
  for (const auto* level : Rows<LevelCfg>()) {
    const Figure mascot = Figure::Of(Cell(level, "MonsterIcon"));
    mascot.ExpectAnimations({"idle"});
    mascot.ExpectFirstSkinIfSeveral();
  }
}

TEST_F(Art, EffectsHaveWhatTheCodePlays) {
  Figure::Named("effect_die").ExpectAnimations({GameConst::ANIMATION_NAME});
  Figure::Named("effect_die2").ExpectAnimations({"boom"});
  Figure::In("prefab_synLight").ExpectAnimations({GameConst::ANIMATION_NAME});
  Figure::In("UIEquipSyn", "root/left/equipSyn/m_goTarget/m_skeletonSync").ExpectAnimations({"ani1"});
  for (const char* path : {"obj1/m_skeleton1", "obj2/m_skeleton2"}) {
    const Figure reveal = Figure::In("UIPlantLottery", path);
    reveal.ExpectAnimations({"ani1"});
    // The second animation must hold one "start" event; the first is only required to exist.
    reveal.ExpectOneEvent("ani2", "start");
  }
}

// A unit shows the mark of an effect on it only if its template has the child of that name.
TEST_F(Art, UnitsHaveTheMarksOfWhatCanBefallThem) {
  const auto hasMark = [](std::string_view templateName, BuffType effect) {
    const Ref<GameObject> root = Packages::Default().LoadSync<GameObject>(templateName).As<GameObject>();
    // at() throws for an effect without an entry, so each effect in kCauses must have one in
    // Buff2Obj.
    return root && root->Find(GameConst::Buff2Obj.at(effect));
  };
  // Zombies must have the mark of each entry, while plants, below, need just those that some skill
  // can put on them.
  for (const auto& [effect, mark] : GameConst::Buff2Obj)
    EXPECT_TRUE(hasMark("prefab_zombie", effect)) << "prefab_zombie has no '" << mark << "'";

  struct Cause {
    const char* column;
    BuffType effect;
  };
  // Pairs a column of the skill table with the effect that a value in it causes. A new column that
  // affects plants has to be added here to be checked.
  constexpr Cause kCauses[] = {{"Frost", BuffType::Frost},
                               {"HitBurn", BuffType::Burn},
                               {"ProbabilityStun", BuffType::Dizzy},
                               {"ProbabilityFreeze", BuffType::Freeze}};
  // Zombies hit plants, and so does a plant that harms its friends.
  std::vector<const SkillLevelCfg*> hittingPlants = GameDataMgr::GetListByCondition<SkillLevelCfg>(
      [](const SkillLevelCfg& skill) { return IsSet(skill.FriendlyDamage); });
  for (const auto* zombie : Rows<MonsterCfg>()) hittingPlants.push_back(&Skill(zombie->SkillID));
  for (const auto* skill : hittingPlants) {
    for (const Cause& cause : kCauses) {
      const Cell cell(skill, cause.column);
      // An empty or unset cell causes no effect, so it asks for no mark.
      if (IsSet(cell.text()))
        cell.Expect(hasMark("prefab_item_plant", cause.effect),
                    fmt::format("prefab_item_plant to have '{}'", GameConst::Buff2Obj.at(cause.effect)));
    }
  }
}

// A template that names a missing sprite, figure or clip does not load.
TEST_F(Art, TemplatesLoadAndTheirFiguresStart) {
  // Goes through the manifest rather than a list of names, so a new template is covered without a
  // change here.
  for (const auto& [name, asset] : Packages::Default().manifest().assets) {
    if (asset.kind != Template::kKind) continue;
    const Ref<GameObject> root = Packages::Default().LoadSync<GameObject>(name).As<GameObject>();
    EXPECT_TRUE(root) << "the template " << name;
    // A template that didn't load has been reported just above and has no figures to start.
    if (root) ExpectFiguresToStart(*root);
  }
}

TEST_F(Art, SoundsHaveClips) {
  for (const auto* sound : Rows<SoundCfg>()) {
    // The table holds the name without its prefix: "rain" asks for the clip "sound_rain".
    const std::string clip = "sound_" + sound->sound;
    const auto loaded = Packages::Default().LoadSync<AudioClip>(clip).As<AudioClip>();
    Cell(sound, "sound").Expect(loaded != nullptr, "the clip " + clip);
  }
}

}  // namespace
