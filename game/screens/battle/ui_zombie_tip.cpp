/*
 * Fills a card with one monster's name, body type, ratings, description and picture, then runs the
 * caller's Action when it closes. The battle button closes the panel like a back button, so
 * OnClose is the one place that runs the Action.
 */
#include "game/screens/battle/ui_zombie_tip.h"

#include "game/core/config/game_data_mgr.h"
#include "game/core/constants/game_const.h"
#include "game/core/texts/string_constant.h"

namespace Assets::Interface {
namespace {

std::string Rating(LangKey attribute, const std::string& display) {
  return StringConstant::Get(attribute) + "：" + display;
}

}  // namespace

void UIZombieTip::ScriptGenerator() {
  Bind(m_imgIcon, "root/m_imgIcon");
  Bind(m_textName, "root/node/m_textName");
  Bind(m_textHabitus, "root/node/m_textHabitus");
  Bind(m_textHp, "root/m_textHp");
  Bind(m_textAttack, "root/m_textAttack");
  Bind(m_textDesc, "root/m_textDesc");
  Bind(m_btnBattle, "root/m_btnBattle");
  m_btnBattle->onClick.AddListener(this, [this] { OnClickBattleBtn(); });
}

void UIZombieTip::OnShow() {
  CommonMoveEffect(true, {});
  _monsterId = GetArgs<int>(0);
  _callback = GetArgs<Action>(1);
  UpdateZombieInfo();
}

void UIZombieTip::OnClose() {
  // Taken out of the member before it runs, so one opening runs its Action at most once.
  if (const Action callback = std::exchange(_callback, {})) callback();
}

void UIZombieTip::UpdateZombieInfo() {
  const auto* conf = GameDataMgr::GetDataById<MonsterCfg>(_monsterId);
  // An unknown id leaves the texts and picture as they were. The callback is already stored by
  // then, so closing still runs it.
  if (!conf) return;
  SceneUtil::SetText(m_textDesc, conf->Desc);
  SceneUtil::SetText(m_textName, conf->Name);
  // HabitusType counts from 1 and the keys from 0, so type 1 reads entry 0. A row's type must lie
  // between 1 and the number of keys.
  SceneUtil::SetText(m_textHabitus,
                     "/" + StringConstant::Get(GameConst::BodyTypeKeys.at(conf->HabitusType - 1)));
  SceneUtil::SetText(m_textAttack, Rating(LangKey::AttrAttack, conf->AttackDisplay));
  SceneUtil::SetText(m_textHp, Rating(LangKey::AttrHp, conf->LifeDisplay));
  _assetLoader->SetSpriteAsync(m_imgIcon, AtlasConstant::ZombieDraw, conf->ModelID);
}

}  // namespace Assets::Interface
