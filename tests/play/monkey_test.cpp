#include "tools/playtest/monkey.h"

#include "game/core/constants/game_const.h"
#include "tests/play/menu_test.h"

namespace {

using AdMode = LocalAdNetwork::Mode;

// The levels won, and what becomes of an ad.
class Monkey : public MenuTest, public testing::WithParamInterface<std::tuple<int, AdMode>> {
 protected:
  // A player who has something of everything to spend.
  static Save Veteran(int levelsWon) {
    PropsModel props;
    PlantModel plants;
    props.PropMap = {{PropsId::Gold, levelsWon * 2000}, {PropsId::Diamond, levelsWon * 200}};
    for (int card = 1; card <= 10; ++card) {
      props.PropMap[52001000 + card] = levelsWon;
      props.PropMap[11003 + card] = 4;
      if (card <= levelsWon / 3) plants.PlantLevel[110000 + card] = levelsWon / 4;
    }
    Save save = WithStars(levelsWon * 3);
    save["PropsModel"] = props.ToJson();
    save["PlantModel"] = plants.ToJson();
    return save;
  }
};

TEST_P(Monkey, BreaksNothing) {
  const auto [levelsWon, ads] = GetParam();
  DriverOptions options;
  options.ads = ads;
  // A longer shake: --gtest_shuffle --gtest_repeat=N gives every round a seed of its own.
  options.seed = GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1;
  options.seed =
      options.seed * 1000 + static_cast<decltype(options.seed)>(levelsWon * 10 + static_cast<int>(ads));
  Start(levelsWon == 0 ? Save{{"RoleModel", "{}"}} : Veteran(levelsWon), options);
  RunMonkey(play(), 1500);
}

INSTANTIATE_TEST_SUITE_P(SavesAndAds, Monkey,
                         testing::Combine(testing::Values(0, 18, 40),
                                          testing::Values(AdMode::Watch, AdMode::Skip, AdMode::None)));

}  // namespace
