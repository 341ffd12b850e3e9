// The skills: every column is one that the battle can read, and every ability is put to use.
#include <limits>
#include <set>

#include "client/util/format.h"
#include "game/battle/rules/skill_kinds.h"
#include "game/core/constants/game_const.h"
#include "tests/content/shipped_content.h"

namespace {

using Skills = ShippedContent;

// A faster bullet can jump the 40 units of its hit test in a frame of 50 ms.
constexpr int kFastestStraightBullet = 700;
// IncludeTheRowsThatTheBattleKnowsByName looks this row up by its id and holds it to AttackType 4.
constexpr int kHighArcSkill = 4100085;

// The length of fields is also the exact number of fields that the column must hold, so "ifff"
// asks for four, the first of them an integer.
struct Form {
  const char* column;
  // A letter a field: i an integer, f any number.
  std::string_view fields;
};

// This list serves two tests: each column in it must parse in every row, and at least one skill
// must have it set. ShielDdestroyEffect is checked apart, since its number of fields depends on
// its first one.
constexpr Form kForms[] = {
    {"AttributeDerate", "ii"},
    {"CallType", "i"},
    {"CartridgeAddAttack", "i"},
    {"CartridgeAddBurn", "fi"},
    {"DeathExplosion", "ii"},
    {"EnemyDeathAddAttack", "i"},
    {"FriendlyDamage", "i"},
    {"FriendlyDeathAddAttack", "i"},
    {"Frost", "fff"},
    {"FrostAddAttack", "i"},
    {"HitBurn", "fi"},
    {"KillTrigger", "i"},
    {"MustHit", "i"},
    {"NotBeTargeted", "i"},
    {"OperateTransmit", "i"},
    {"PerpetualAttack", "ii"},
    {"ProbabilityFreeze", "ifff"},
    {"ProbabilityStun", "ifff"},
    {"RaceAddAttack", "ii"},
    {"RaceDerate", "i"},
    {"RepelDistance", "i"},
    {"SelfRangeDamage", "i"},
    {"SkillPriority", "i"},
    {"StorageAddAttack", "i"},
    {"SubsistAddAttack", "ii"},
    {"Swallow", "iiiiii"},
    {"Unmatched", "ii"},
};

// The columns that give a unit an ability of which its description must tell.
constexpr std::string_view kAbilities[] = {
    "AttributeDerate",
    "BeReborn",
    "Call",
    "CartridgeAddAttack",
    "CartridgeAddBurn",
    "Counterattack",
    "DeathCall",
    "DeathExplosion",
    "EnemyDeathAddAttack",
    "FriendlyDamage",
    "FriendlyDeathAddAttack",
    "Frost",
    "FrostAddAttack",
    "HabitusAddAttack",
    "HitBurn",
    "ImmunityDizzy",
    "KillTrigger",
    "LgnoreShield",
    "MustHit",
    "NotBeTargeted",
    "OperateTransmit",
    "PerpetualAttack",
    "ProbabilityFreeze",
    "ProbabilityStun",
    "RaceAddAttack",
    "RaceDerate",
    "RepelDistance",
    "RoadHarm",
    "SelfRangeDamage",
    "Shield",
    "ShielDdestroyEffect",
    "SkillPriority",
    "StorageAddAttack",
    "SubsistAddAttack",
    "Swallow",
    "Unmatched",
};

// The type of the column decides what counts as having the ability: a text must be set, a flag
// must be true, and of numbers at least one must be above zero. So the list 0, 0, 5 is an ability,
// while 0, 0, 0 is none.
bool HasAbility(const SkillLevelCfg& skill, std::string_view column) {
  if (const auto* text = skill.FindMember<std::string>(column)) return IsSet(*text);
  if (const auto* flag = skill.FindMember<bool>(column)) return *flag;
  return std::ranges::any_of(Cell(&skill, column).ints(), [](int value) { return value > 0; });
}

// The number of fields must match exactly before any is parsed, which keeps form[i] within the
// form. The fields 12 and 1.5 fit "if", but a third field after them would not.
bool Fits(const Fields& fields, std::string_view form) {
  if (fields.size() != std::ssize(form)) return false;
  for (int i = 0; i < fields.size(); ++i) {
    const bool parses =
        form[i] == 'i' ? TryParseInt(fields.Text(i)).has_value() : TryParseFloat(fields.Text(i)).has_value();
    if (!parses) return false;
  }
  return true;
}

void ExpectForm(const Cell& cell, std::string_view form) {
  cell.Expect(cell.text() == "NULL" || Fits(Fields(cell.text()), form),
              fmt::format("NULL or the fields '{}', not '{}'", form, cell.text()));
}

// CallType decides how Call is read: under "3" it is the id of one plant, otherwise a list of
// entries that each hold a zombie's id and a time.
void ExpectCalls(const SkillLevelCfg& skill) {
  const Cell call(&skill, "Call");
  if (skill.CallType == "3") {
    call.ExpectRow<HeroCfg>(Fields(skill.Call).Int(0));
    return;
  }
  for (const Fields& entry : Entries(skill.Call)) {
    // The time is read only once the entry is known to have two fields that parse.
    call.Expect(Fits(entry, "if") && entry.Float(1) > 0, "entries of a zombie and seconds");
    call.ExpectRow<MonsterCfg>(entry.Int(0));
  }
}

// Checks the columns that depend on one another, so a change of AttackType can make a row fail
// whose other columns stay as they were.
void ExpectWorkingAttack(const SkillLevelCfg& skill) {
  Cell(&skill, "AttackType").ExpectBetween(1, 6);
  Cell(&skill, "LaunchInterval").Expect(skill.AttackType == 1 || skill.LaunchInterval > 0, "a cool-down");
  // A skill that repels needs a BulletSpeed too, even if it shows no bullet.
  const bool flies = (skill.AttackType == 2 || skill.AttackType == 4) && IsSet(skill.BulletModel);
  if (flies || IsSet(skill.RepelDistance)) {
    // Only AttackType 2 has an upper limit: 700 units a second make 35 in a frame of 50 ms, which
    // is less than the 40 of the hit test. For the rest any speed from 1 up will do.
    const int fastest = skill.AttackType == 2 ? kFastestStraightBullet : std::numeric_limits<int>::max();
    Cell(&skill, "BulletSpeed").ExpectBetween(1, fastest);
  }
  for (const char* column : {"BulletSound", "HitSound"}) {
    const Cell sound(&skill, column);
    sound.Expect(sound.text() == "NULL" || ParseEnum<CommonSoundType>(sound.text()), "a CommonSoundType");
  }
}

template <class Condition>
bool SomeSkill(Condition condition) {
  return GameDataMgr::GetOneByCondition<SkillLevelCfg>(condition) != nullptr;
}

TEST_F(Skills, HaveColumnsThatParse) {
  for (const auto* skill : Rows<SkillLevelCfg>()) {
    for (const Form& form : kForms) ExpectForm(Cell(skill, form.column), form.fields);
    // A first field of 2 calls for three fields, any other for two. An unset column passes either
    // way, because ExpectForm takes NULL before it looks at the form.
    ExpectForm(Cell(skill, "ShielDdestroyEffect"),
               Fields(skill->ShielDdestroyEffect).Int(0) == 2 ? "iii" : "ii");
    Cell(skill, "HabitusAddAttack").Expect(skill->HabitusAddAttack.size() == 3, "a bonus for each body size");
    ExpectWorkingAttack(*skill);
  }
}

TEST_F(Skills, NameOnlyWhatExists) {
  for (const auto* skill : Rows<SkillLevelCfg>()) {
    Cell(skill, "Describe").ExpectRows<Describe>();
    // Unlike the columns around it, this one may also name no row at all.
    Cell(skill, "DeathCall").ExpectRowsOrNone<HeroCfg>();
    Cell(skill, "SkillPriority").ExpectRows<SkillLevelCfg>();
    Cell(skill, "KillTrigger").ExpectRows<SkillLevelCfg>();
    ExpectCalls(*skill);
    // Only the first field is a race, and an unset column has none to look up.
    if (IsSet(skill->RaceAddAttack)) {
      const int race = Fields(skill->RaceAddAttack).Int(0);
      Cell(skill, "RaceAddAttack")
          .Expect(!Rows(&HeroCfg::RaceType, race).empty(), "a race that some plant has");
    }
  }
}

TEST_F(Skills, TellOfEveryAbility) {
  for (const auto* skill : Rows<SkillLevelCfg>()) {
    std::set<std::string> told;
    for (const int line : skill->Describe) {
      // A line without a row is passed over here, since NameOnlyWhatExists already reports it.
      if (const auto* row = GameDataMgr::GetDataById<Describe>(line)) told.insert(row->FieldName);
    }
    for (const std::string_view column : kAbilities) {
      if (!HasAbility(*skill, column)) continue;
      // The check goes one way: an ability must be told of, but a description may also have lines
      // for other columns.
      Cell(skill, column).Expect(told.contains(std::string(column)), "a line of the description for it");
    }
  }
}

// Looks at the table as a whole, where the tests above look at each row: a kind or column that no
// skill uses any more fails here.
TEST_F(Skills, UseEveryAttackKindAndAbility) {
  for (int kind = 1; kind <= 6; ++kind) {
    EXPECT_FALSE(Rows(&SkillLevelCfg::AttackType, kind).empty()) << "no skill has the AttackType " << kind;
  }
  for (const Form& form : kForms) {
    EXPECT_TRUE(SomeSkill([&](const SkillLevelCfg& skill) {
      return IsSet(Cell(&skill, form.column).text());
    })) << "no skill has "
        << form.column;
  }
  // These columns hold numbers, so being in use means a first value above zero and not a text that
  // is set.
  for (const char* column :
       {"BeReborn", "Counterattack", "DeathCall", "LgnoreShield", "RoadHarm", "Shield"}) {
    EXPECT_TRUE(SomeSkill([&](const SkillLevelCfg& skill) { return Cell(&skill, column).ints()[0] > 0; }))
        << "no skill has " << column;
  }
  for (const int harm : {HarmKind::kSplash, HarmKind::kPierce, HarmKind::kScatter}) {
    EXPECT_FALSE(Rows(&SkillLevelCfg::HarmType, harm).empty()) << "no skill has the HarmType " << harm;
  }
  EXPECT_TRUE(SomeSkill([](const SkillLevelCfg& skill) { return skill.HabitusAddAttack != IntList(3); }));
  EXPECT_TRUE(SomeSkill([](const SkillLevelCfg& skill) { return skill.ImmunityDizzy; }));
  EXPECT_TRUE(SomeSkill([](const SkillLevelCfg& skill) { return IsSet(skill.ShielDdestroyEffect); }));
}

TEST_F(Skills, IncludeTheRowsThatTheBattleKnowsByName) {
  EXPECT_TRUE(SomeSkill(
      [](const SkillLevelCfg& skill) { return Fields(skill.SkillPriority).Int(0) == kChompSkill; }));
  EXPECT_EQ(GameDataMgr::Require<SkillLevelCfg>(kHighArcSkill).AttackType, 4);
  // The name is compared letter for letter and must go with AttackType 3, so renaming the skill in
  // the table fails here.
  EXPECT_TRUE(SomeSkill(
      [](const SkillLevelCfg& skill) { return skill.SkillName == "Corn missile" && skill.AttackType == 3; }));
}

}  // namespace
