/*
 * Builds a skill's description from the Describe rows that its config lists. GetFinalSkillDesc
 * walks the ids, GetSkillDescItem picks a way to fill each line by the name of the column it
 * describes, and the finished lines are joined as clauses. The helpers come in two kinds: those
 * that translate the format first, and those that expect it translated already. Mixing them up
 * either translates a text twice or shows a bare term.
 */
#include "game/core/rules/skill_text.h"

#include "client/util/static_string_helper.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/constants/game_const.h"
#include "game/core/data/fields.h"
#include "game/core/data/lookup.h"
#include "game/core/texts/number_text.h"
#include "game/core/texts/string_constant.h"

namespace HotFix::helper::GameHelper {
namespace {

using StaticStringHelper::GetValue;

// The columns whose lines take the column's number, and those that take its fields in order.
constexpr auto kNumberColumns = std::to_array<std::string_view>({"RoadHarm", "Counterattack", "BeReborn"});
// GetSkillDescItem dereferences the member it finds by these names, so a name added here must be a
// text member of SkillLevelCfg, and one added to the list above an int member.
constexpr auto kFieldColumns = std::to_array<std::string_view>(
    {"SelfRangeDamage", "ProbabilityStun", "EnemyDeathAddAttack", "Frost", "SubsistAddAttack",
     "RepelDistance", "FriendlyDeathAddAttack", "CartridgeAddBurn", "Unmatched", "CartridgeAddAttack",
     "DeathExplosion", "HitBurn"});

std::string RaceBonusText(std::string_view desc, const Fields& bonus) {
  // The column counts races from 1 and the key list from 0: a 3 in the table picks index 2.
  const int race = bonus.Int(0) - 1;
  if (!HasIndex(GameConst::RaceTypeKeys, race)) Fail("there is no race {}", bonus.Text(0));
  return Format(GetValue(desc), StringConstant::Get(GameConst::RaceTypeKeys[race]),
                NumberText::Shown(bonus.Text(1)));
}

// A plant that swallows may do so by the first other skill on its priority list.
const SkillLevelCfg* SwallowSkillOf(const SkillLevelCfg& conf) {
  // A swallow of the skill's own wins, and the priority list is not read.
  if (IsSet(conf.Swallow)) return &conf;
  // The skill's own id is taken out before the first is picked. For skill 7, both "7,9" and "9,7"
  // lead to 9. Only that one candidate is looked at, even when a later one could swallow.
  IntList others = Fields(conf.SkillPriority).Ints();
  if (const auto self = std::ranges::find(others, conf.id); self != others.end()) others.erase(self);
  return others.empty() ? nullptr : GameDataMgr::GetDataById<SkillLevelCfg>(others.front());
}

std::string SwallowText(std::string_view desc, const SkillLevelCfg& conf) {
  constexpr int kBonusField = 4;
  constexpr int kLastField = 5;
  const SkillLevelCfg* skill = SwallowSkillOf(conf);
  if (!skill || !IsSet(skill->Swallow)) return {};
  // The order of the indexes is the order of the values: field 5 comes first in the format, and
  // field 4 second.
  return GetSkillFormatDescIndex(desc, skill->Swallow, {kLastField, kBonusField});
}

}  // namespace

std::string GetFinalSkillDesc(const SkillLevelCfg* conf) {
  if (!conf) return {};
  std::vector<std::string> lines;
  // Lines keep the order of the Describe column, so the table decides how the sentence runs.
  for (const int descId : conf->Describe) lines.push_back(GetSkillDescItem(descId, *conf));
  return NumberText::Clauses(lines);
}

std::string GetSkillDescItem(int descId, const SkillLevelCfg& conf) {
  const auto& line = GameDataMgr::Require<Describe>(descId);
  const std::string& column = line.FieldName;
  const std::string& desc = line.describe;
  if (Contains(kNumberColumns, column))
    return GetSkillFormatDescSingle(desc, ToText(*conf.FindMember<int>(column)));
  if (Contains(kFieldColumns, column)) return GetSkillFormatDesc(desc, *conf.FindMember<std::string>(column));
  if (column == "FrostAddAttack")
    return GetSkillFormatDescSingle(desc, NumberText::Shown(conf.FrostAddAttack));
  if (column == "RaceAddAttack") return RaceBonusText(desc, Fields(conf.RaceAddAttack));
  if (column == "HabitusAddAttack") return GetSkillFormatDescHabitusAddAttack(desc, conf.HabitusAddAttack);
  if (column == "DeathCall") return GetSkillFormatDescDeathCall(desc, conf.DeathCall);
  if (column == "Swallow") return SwallowText(desc, conf);
  // A line whose column matches nothing above is plain text, translated and shown without values.
  return GetValue(desc);
}

std::string GetSkillFormatDesc(std::string_view desc, std::string_view param) {
  std::vector<std::string> values;
  for (const std::string_view field : Fields(param).Texts()) values.push_back(NumberText::Shown(field));
  // Translation has to happen here, because GetSkillFormatDescNormal fills the text as it is
  // given.
  return GetSkillFormatDescNormal(GetValue(desc), values);
}

std::string GetSkillFormatDescIndex(std::string_view desc, std::string_view param, const IntList& index) {
  std::vector<std::string> values;
  for (const int field : index) values.push_back(NumberText::Shown(Fields(param).Text(field)));
  return FormatTexts(GetValue(desc), values);
}

std::string GetSkillFormatDescSingle(std::string_view desc, std::string_view param) {
  return Format(GetValue(desc), param);
}

std::string GetSkillFormatDescHabitusAddAttack(std::string_view desc, const IntList& bonuses) {
  std::vector<std::string> bodies;
  int bonus = 0;
  // The key list bounds the loop, not the bonuses. With bonuses 0, 20, 20 the second and third
  // body names are listed with 20.
  for (int body = 0; HasIndex(GameConst::BodyTypeKeys, body); ++body) {
    if (ValueAt(bonuses, body) <= 0) continue;
    bodies.push_back(StringConstant::Get(GameConst::BodyTypeKeys[body]));
    // The format has room for one number, so the last positive bonus stands for all: 0, 10, 20
    // shows 20. With no positive bonus the list is empty and the number 0.
    bonus = bonuses[body];
  }
  return Format(GetValue(desc), NumberText::Listed(bodies), bonus);
}

std::string GetSkillFormatDescDeathCall(std::string_view desc, int callId) {
  return GetSkillFormatDescSingle(desc, GameDataMgr::Require<HeroCfg>(callId).Name);
}

std::string GetSkillFormatDescSingle(std::string_view desc, std::string_view param1,
                                     std::string_view param2) {
  return Format(desc, param1, param2);
}

std::string GetSkillFormatDescNormal(std::string_view desc, const std::vector<std::string>& strings) {
  return FormatTexts(desc, strings);
}

}  // namespace HotFix::helper::GameHelper
