/*
 * Compares the plant's level now with the one just below it. The level is read when the screen
 * opens and not passed in, so the rise must be stored by then. Each line of figures pairs a
 * labelled old value with a bare new one.
 */
#include "game/screens/plants/ui_upgrade.h"

#include "game/core/config/game_data_mgr.h"
#include "game/core/helpers/sound_helper.h"
#include "game/core/rules/plants.h"
#include "game/core/texts/string_constant.h"
#include "game/widgets/plant_look.h"

namespace Assets::Interface {
namespace {

// All zeros for the level before an unlock, which has no row.
HeroLevel FiguresAt(int plantId, int level) {
  // Returned as a copy, so that the caller treats a missing row and a real one alike.
  const HeroLevel* row = GameDataMgr::GetHeroLevel(plantId, level);
  return row ? *row : HeroLevel();
}

std::string Labelled(LangKey label, int value) {
  return Format("{0}: {1}", StringConstant::Get(label), value);
}

}  // namespace

void UIUpgrade::ScriptGenerator() {
  Bind(m_btnMask, "m_btnMask");
  Bind(m_skeleton, "root/levelUp/node/show/m_skeleton");
  Bind(m_textName, "root/levelUp/node/m_textName");
  Bind(m_textLv1, "root/levelUp/node/New Node/m_textLv1");
  Bind(m_textLv2, "root/levelUp/node/New Node/m_textLv2");
  Bind(m_textType1, "root/levelUp/node/valueChange/1/m_textType1");
  Bind(m_textTarget1, "root/levelUp/node/valueChange/1/m_textTarget1");
  Bind(m_textType2, "root/levelUp/node/valueChange/2/m_textType2");
  Bind(m_textTarget2, "root/levelUp/node/valueChange/2/m_textTarget2");

  m_btnMask->onClick.AddListener(this, [this] { OnClickMaskBtn(); });
}

void UIUpgrade::OnShow() {
  // Only the pointer is kept, so the row must outlive the screen's use of it.
  _conf = GetArgs<const HeroCfg*>(0);
  CommonMoveEffect(false, {});
  SoundHelper::Play(CommonSoundType::Upgradation);
  UpdateBaseInfo();
}

void UIUpgrade::UpdateBaseInfo() {
  LoadSkeleton();
  const int level = GameHelper::GetPlantLevel(_conf->id);
  SceneUtil::SetText(m_textName, PlantLook::ColouredName(*_conf));
  SceneUtil::SetText(m_textLv1, PlantLook::Level(level - 1));
  SceneUtil::SetText(m_textLv2, PlantLook::Level(level));

  // After an unlock the level is 1, so before is all zeros: a plant with 120 health shows 0 beside
  // the label and 120 as the target.
  const HeroLevel before = FiguresAt(_conf->id, level - 1);
  const HeroLevel after = FiguresAt(_conf->id, level);
  SceneUtil::SetText(m_textType1, Labelled(LangKey::AttrHp, before.MaxHp));
  SceneUtil::SetText(m_textTarget1, after.MaxHp);
  SceneUtil::SetText(m_textType2, Labelled(LangKey::AttrAttack, before.AttackDisplay));
  SceneUtil::SetText(m_textTarget2, after.AttackDisplay);
}

void UIUpgrade::LoadSkeleton() {
  // Stops a load left from an earlier showing, which could otherwise set its figure over this one.
  _figureLoad.Cancel();
  _figureLoad = PlantLook::ShowFigure(m_skeleton, _assetLoader.get(), _conf->Model);
}

}  // namespace Assets::Interface
