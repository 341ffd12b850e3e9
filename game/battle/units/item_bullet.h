// One shot of a plant or the hero. It flies, deals its hits, shows its effect and removes itself. It stands
// still in a pause and goes when the battle ends.
#pragma once

#include <optional>

#include "engine/ui/skeleton_view.h"
#include "game/battle/lane.h"
#include "game/core/config/unit_rows.h"
#include "game/widgets/item_base.h"

namespace Assets::Interface::item {

class ItemBullet : public ItemBase {
 public:
  // In the bullet layer, at `muzzle` of the shooter's own space.
  static Ref<ItemBullet> Create(BattleLogic& logic, BattleActor& shooter, const SkillLevelCfg& skill,
                                Vec2 muzzle);
  void Init(Ref<BattleActor> src, Ref<BattleActor> target, const SkillLevelCfg& skill, bool lineBullet);

  // The ways of a shot. Each takes on the skill's sprite; all but the first two need a Target.

  // Right, until it meets a zombie.
  void FlyStraight(float chargeTime);
  // Only for show: it hits nothing.
  void Slide(float distance);
  // In a line to the target's middle.
  void FlyAtTarget();
  // In an arc, with a splash. Without a target it removes itself.
  void DoThrow2Target();
  // Falls from the sky, with a wider splash.
  void DoImpactCorn();
  // A beam from where it is.
  void StretchToTarget();
  // A bolt from the sky.
  void StrikeTarget();
  // No sprite: the ground heaves around the target.
  void Erupt();

  // The callback runs once the sprite is set, and not for a missing one.
  void ChangeSprite(std::string model, Action callback = {});
  // Plays the skill's effect in place of the sprite and then removes the bullet.
  Task<> ChangeSkeleton(Action callback = {});
  // The same with the sound of the hit; a beam or a bolt stays and flickers.
  Task<> LoadHitEffect(Action callback = {});

  void Update(float deltaTime) override;

  // Src for a plant's shot, Daifu for the hero's.
  Ref<BattleActor> Src;
  Ref<ItemDaifu> Daifu;
  Ref<BattleActor> Target;
  const SkillLevelCfg* SkillConf = nullptr;
  float ShootTime = 0;
  float Speed = 0;
  bool LineBullet = false;
  bool IsDone = false;
  bool Pause = false;

 protected:
  void ScriptGenerator() override;
  void Enabled() override;
  void Started() override;
  void Disabled() override;

 private:
  template <class Subscribe>
  void Listen(Subscribe subscribe);
  void OnBattleEnd() { Destroy(gameObject()); }
  void OnBattlePause();
  void OnBattleContinue();

  void CheckHit();
  void Hit(BattleActor& zombie);
  void Splash(int cells);
  void SowPlant();
  float FlightTime() const;
  // Makes it a ray that reaches out from its origin, with the effect at `impact`.
  void Discharge(Vec2 size, Vec2 impact);
  void Flicker();
  void HideSprite();
  Task<> PlayEffectAndGo(Action callback);

  Ref<BattleLogic> _logic;
  // Until its first hit test: where the shooter stands.
  std::optional<float> _firedFrom;
  bool _ray = false;
  Ref<Image> _image;
  Ref<SkeletonView> m_skeleton;
};

}  // namespace Assets::Interface::item
