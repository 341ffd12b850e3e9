/*
 * Fills its labels once per showing from two int arguments, a plant id and a level, looking up the
 * plant's row first and then the row of that level.
 */
#include "game/screens/plants/ui_tedail.h"

#include "client/util/static_string_helper.h"
#include "game/core/config/game_data_mgr.h"
#include "game/widgets/plant_look.h"

namespace Assets::Interface {

void UITedail::ScriptGenerator() {
  Bind(m_textName, "root/m_textName");
  Bind(m_textCost, "root/summonCost/zw_zd_dk3/m_textCost");
  Bind(m_textType, "root/property/New Node/item/right/m_textType");
  Bind(m_textAttack, "root/property/New Node/item (1)/right/m_textAttack");
  Bind(m_textSpeed, "root/property/New Node/item (2)/right/m_textSpeed");
  Bind(m_textLife, "root/property/New Node/item (3)/right/m_textLife");
  Bind(m_btnBack, "root/m_btnBack");

  AddButtonClick(m_btnBack, &UITedail::OnClickBackBtn);
}

void UITedail::OnShow() {
  CommonMoveEffect(false, {});
  _conf = &GameDataMgr::Require<HeroCfg>(GetArgs<int>(0));
  // A level of 0, that of a locked plant, becomes 1, so the name and the figures are those of the
  // first level.
  const int level = std::max(GetArgs<int>(1), 1);
  SceneUtil::SetText(m_textCost, _conf->SummonCost);
  SceneUtil::SetText(m_textName, StaticStringHelper::GetValue(_conf->Name) + " " + PlantLook::Level(level));

  const HeroLevel* row = GameDataMgr::GetHeroLevel(_conf->id, level);
  // Name and cost need only the plant and are set by now. The figures need a row, so without one
  // the remaining labels stay as they were.
  if (!row) return;
  SceneUtil::SetText(m_textType, PlantLook::Race(*_conf));
  SceneUtil::SetText(m_textAttack, row->AttackDisplay);
  SceneUtil::SetText(m_textSpeed, PlantLook::Interval(*row));
  SceneUtil::SetText(m_textLife, row->MaxHp);
}

}  // namespace Assets::Interface
