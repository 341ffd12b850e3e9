// Describes a skill to the player, filling each line's format from the skill's own columns.
#pragma once

#include <string>

#include "client/util/format.h"
#include "game/core/config/unit_rows.h"
#include "game/core/namespaces.h"
#include "game/core/texts/number_text.h"

namespace HotFix::helper::GameHelper {

// Every line, as clauses of one sentence in the player's language; "" for no skill.
std::string GetFinalSkillDesc(const SkillLevelCfg* conf);
std::string GetSkillDescItem(int descId, const SkillLevelCfg& conf);

// These translate `desc` and fill it with:

// the fields of `param`;
std::string GetSkillFormatDesc(std::string_view desc, std::string_view param);
// the fields of `param` at `index`;
std::string GetSkillFormatDescIndex(std::string_view desc, std::string_view param, const IntList& index);
// `param` as a whole;
std::string GetSkillFormatDescSingle(std::string_view desc, std::string_view param);
// the body sizes that have a bonus, and the last such bonus;
std::string GetSkillFormatDescHabitusAddAttack(std::string_view desc, const IntList& bonuses);
// the name of a plant.
std::string GetSkillFormatDescDeathCall(std::string_view desc, int callId);

// These fill `desc` as it stands.

std::string GetSkillFormatDescSingle(std::string_view desc, std::string_view param1, std::string_view param2);
std::string GetSkillFormatDescNormal(std::string_view desc, const std::vector<std::string>& strings);

template <class Number>
std::string GetSkillFormatDesc(std::string_view desc, const std::vector<Number>& numbers) {
  std::vector<std::string> texts;
  texts.reserve(numbers.size());
  for (const Number number : numbers) texts.push_back(NumberText::Shown(ToText(number)));
  return FormatTexts(desc, texts);
}

}  // namespace HotFix::helper::GameHelper
