/*
 * Turns the list of row classes into an array of RowType and has GameDataMgr load each one.
 */
#include "game/core/config/game_data_loader.h"

#include <array>

#include "game/core/config/game_data_mgr.h"

namespace {

template <class... Rows>
constexpr std::array<RowType, sizeof...(Rows)> kTypesOf{RowType::Of<Rows>()...};

}  // namespace

// The span's length is fixed, so a class added to the list without raising DataCount does not
// compile.
std::span<const RowType, GameDataLoader::DataCount> GameDataLoader::tables() {
  return kTypesOf<BattlePassCfg, SoundCfg, Describe, DrawCardCfg, DrawCardLibraryCfg, Drop, EquipCfg,
                  GuideCfg, HeroCfg, HeroLevel, HeroSynthesis, InbornCfg, InbornMultipleCfg, ItemCfg,
                  LevelCfg, LevelConfiguration, LoginRewards, MonsterCfg, NewInbornCfg, ParamsCfg,
                  SkillLevelCfg, SystemUnlock>;
}

void GameDataLoader::Load() {
  for (const RowType& type : tables()) GameDataMgr::Instance().LoadOneConfig(type);
}
