/*
 * Sets up a plant's kind, attributes and figure, and changes them on a merge, a death call or a
 * loss of hit points. The attributes are set at once, while the figure loads in its own time, so
 * _conf can run ahead of _shownConf. InitAttribute starts from the level's row and its base skill,
 * adds the talents, and then sets up what the skill asks for: thresholds, manual fire, aura and
 * priority skill.
 */
#include "game/battle/units/item_plant.h"

#include "game/battle/rules/battle_helper.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/constants/game_const.h"
#include "game/core/data/fields.h"
#include "game/core/data/lookup.h"
#include "game/core/helpers/sound_helper.h"
#include "game/core/rules/plants.h"

namespace Assets::Interface::item {

namespace {

constexpr float kAuraPeriod = 1;
// Of the hit points.
constexpr float kBatteredBelow = 0.75F;
constexpr float kWreckedBelow = 0.5F;

}  // namespace

void ItemPlant::ScriptGenerator() {
  Bind(m_skeletonPlant, "m_skeletonPlant");
  Bind(m_goChoose, "m_goChoose");
  Bind(m_imgReady, "m_imgReady");
  // Taken before a figure is scaled. LoadHeroSkeleton multiplies this value and not the current
  // scale, so repeated changes of kind don't add up.
  _originalScale = m_skeletonPlant->object().localScale();
}

void ItemPlant::Refresh(const HeroCfg& conf, int level) {
  // First, since a copy that has never been active has not bound its children.
  object().SetActive(true);
  IsDead = false;
  _conf = &conf;
  Level = level == 0 ? 1 : level;
  LoadHeroSkeleton();
  InitAttribute();
}

void ItemPlant::Change2TargetHero(int targetId) {
  // GetHeroId gives the new kind from here on, while the old figure shows until the light effect
  // is over and the new one has loaded.
  _conf = &GameDataMgr::Require<HeroCfg>(targetId);
  SoundHelper::Play(CommonSoundType::Synthesis1);
  PlaySyncLightEffect();
}

void ItemPlant::DoDeathCallAction() {
  DeathCall = true;
  // The heir is looked up through the dying kind's skill, so this has to come before Refresh
  // replaces it. Refresh then revives the plant in place.
  const auto& heir = GameDataMgr::Require<HeroCfg>(baseSkill().DeathCall);
  Refresh(heir, GameHelper::GetPlantLevel(heir.id));
}

void ItemPlant::SelectHero(Ref<ItemPlant> item) { m_goChoose->SetActive(item.get() == this); }

const HeroCfg& ItemPlant::GetHeroConf() const {
  if (!_conf) Fail("{} is no kind of plant yet", object().path());
  return *_conf;
}

bool ItemPlant::IsPassAddHurt() const { return IsSet(baseSkill().CartridgeAddAttack); }

int ItemPlant::GetHarmType() const { return (_currentCstSkill ? *_currentCstSkill : baseSkill()).HarmType; }

float ItemPlant::GetInBornAddAttribute(InBornType type) const { return ValueOf(_inBornAttrs, type); }

const HeroLevel& ItemPlant::LevelRow() const {
  const HeroLevel* row = GameDataMgr::GetHeroLevel(GetHeroId(), Level);
  if (!row) Fail("the plant {} has no level {}", GetHeroId(), Level);
  return *row;
}

void ItemPlant::ResetSkillToBase() { _skillConf = &GameDataMgr::Require<SkillLevelCfg>(LevelRow().SkillID); }

void ItemPlant::InitAttribute() {
  // Comes first, because the steps below read _skillConf.
  ResetSkillToBase();
  const HeroLevel& row = LevelRow();
  Attack = static_cast<float>(row.Attack);
  MaxHp = static_cast<float>(row.MaxHp);
  Bonus = row.Crit;
  BonusHurt = row.CritDam;
  Dodge = row.Dodge;
  AddTalents();
  // After the talents, so that the plant starts with the raised maximum.
  CurrentHp = MaxHp;
  // Each of these also undoes what an earlier kind had.
  InitThresholds();
  InitManualFire();
  InitAura();
  InitPriSkill();
}

// Life goes straight into MaxHp: 200 with a talent of 10 becomes 220. For Attack only the gain is
// stored, so 50 with 10 keeps Attack at 50 and notes 5. InitAttribute reloads the row first, which
// keeps a second call from stacking the gain.
void ItemPlant::AddTalents() {
  const auto talent = GameHelper::GetInBornAddAttributeValue;
  MaxHp = BattleHelper::PercentOf(MaxHp, 100 + talent(InBornType::Life));
  _inBornAttrs[InBornType::Attack] = BattleHelper::PercentOf(Attack, talent(InBornType::Attack));
  for (const InBornType type : {InBornType::Bonus, InBornType::BonusHurt, InBornType::Dodge}) {
    _inBornAttrs[type] = static_cast<float>(talent(type));
  }
}

void ItemPlant::InitThresholds() {
  _wudiHpRate.clear();
  const Fields unmatched(_skillConf->Unmatched);
  const int step = unmatched.Int(0);
  if (step <= 0) return;
  // A step of 25 gives the keys 25, 50 and 75, each with the same second field. The full 100 is
  // never a key.
  for (int index = 1; index < 100 / step; ++index)
    _wudiHpRate[index * step] = static_cast<float>(unmatched.Int(1));
}

void ItemPlant::InitManualFire() {
  EndWaitForTap();
  _shootTime = 0;
  if (!IsSet(_skillConf->OperateTransmit)) return;
  const Ref<Button> button = GetComponent<Button>();
  button->SetEnabled(true);
  AddButtonClick(button, [this] { OnPlantShootClick(); });
}

void ItemPlant::InitAura() {
  // Without this, a refreshed plant would keep its former aura running beside the new one.
  _selfRageAttackTimer.Cancel();
  if (!IsSet(_skillConf->SelfRangeDamage)) return;
  _selfRageAttackTimer = Timer::Every(this, kAuraPeriod, [this] { ExecuteSelfRageAttack(); });
}

void ItemPlant::InitPriSkill() {
  const Fields priority(_skillConf->SkillPriority);
  _skillConfPri = priority.empty() ? nullptr : &GameDataMgr::Require<SkillLevelCfg>(priority.Int(0));
}

Task<> ItemPlant::LoadHeroSkeleton() {
  // Kept in a local, since a merge can change _conf during the load. _shownConf and the scale must
  // match the figure that was asked for.
  const HeroCfg* conf = _conf;
  const bool loaded = co_await LoadFigure(conf->Model);
  if (!loaded) co_return;
  _shownConf = conf;
  // An attack that was running went with the earlier figure.
  _currentCstSkill = nullptr;
  m_skeletonPlant->Play("idle", true);
  m_skeletonPlant->object().SetLocalScale(conf->ModelScale > 0 ? _originalScale * conf->ModelScale : Vec2(1));
}

Task<> ItemPlant::PlaySyncLightEffect() {
  const Ref<GameObject> prefab = co_await _assetLoader->LoadAssetAsync<GameObject>("prefab_synLight");
  if (prefab) {
    const Ref<GameObject> light = SceneUtil::CreateGameObject(prefab, gameObject());
    const Ref<SkeletonView> view = light->GetComponent<SkeletonView>();
    if (view->data()) co_await view->Play(GameConst::ANIMATION_NAME, false);
    Destroy(light);
  }
  // Runs even if the light is missing, as the merge still needs its new figure. A plant that died
  // meanwhile gets none.
  if (!IsDead) LoadHeroSkeleton();
}

void ItemPlant::UpdateUnMatchSkinByHp() {
  if (!IsSet(baseSkill().Unmatched) || m_skeletonPlant->skinCount() < 2) return;
  const float rate = CurrentHp / MaxHp;
  // At 0.6 of its hit points the plant wears skin_2, at 0.4 skin_3. From 0.75 up the skin is left
  // as it is.
  if (rate < kBatteredBelow) m_skeletonPlant->SetSkin(rate < kWreckedBelow ? "skin_3" : "skin_2");
}

void ItemPlant::OnDied() {
  // With no shown kind the plant can't attack, and a burst under way is stopped with its timer.
  _shownConf = nullptr;
  _createBulletTimer.Cancel();
  _trapTimeMap.clear();
  EndWaitForTap();
}

}  // namespace Assets::Interface::item
