// The process is killed at random moments while it buys, draws and collects.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/device/random.h"
#include "game/core/constants/game_const.h"
#include "game/core/rules/game_helper.h"
#include "tests/play/menu_test.h"
#include "tools/playtest/navigation.h"

namespace {

constexpr int kRadish = 110001;
constexpr int kRadishSeeds = 52001001;
constexpr int64_t kFortune = 100'000;
constexpr int kRounds = 2;
// Has to equal the number of deals in one round of Shop: two level-ups, two draws and one reward.
// The test may wait for as many as 2 * 5 = 10 announcements, and if Shop made fewer, the parent
// would block on the pipe while the child sits in pause.
constexpr int kDealsPerRound = 5;
constexpr int kKillsPerCase = 25;

using Bag = std::map<int, int64_t>;

const Bag kStartingBag{{PropsId::Gold, kFortune}, {PropsId::Diamond, kFortune}, {kRadishSeeds, kFortune}};

// Runs in the child, which calls `announce` just before each deal.
void Shop(Driver& driver, const Action& announce) {
  const auto press = [&](const std::string& path) {
    driver.Wait(1);
    driver.Tap(path);
  };
  // Announces before the tap and not after it, so that the kill can land ahead of the deal, in the
  // middle of it or once it is saved.
  const auto deal = [&](const std::string& path, double playOut) {
    driver.Wait(1);
    announce();
    driver.Tap(path);
    driver.Wait(playOut);
    if (Driver::IsVisible("UIUpgrade") || Driver::IsVisible("UIAward")) Navigation::LeaveFrontScreen(driver);
  };
  for (int round = 0; round < kRounds; ++round) {
    press("UIHome/m_btnLevelUp");
    for (int i = 0; i < 2; ++i) deal("UIPlantLevelUP/show/centerLabel/down/m_btnLevelUp", 1);
    Navigation::ReturnHome(driver);
    press("UIHome/m_btnLotter");
    press("UIPlantLottery/m_tab/equip");
    for (int i = 0; i < 2; ++i) deal("UIPlantLottery/obj2/m_goEquip/common/m_btnCommonEquip", 3);
    Navigation::ReturnHome(driver);
    press("UIHome/m_btnSummer");
    deal(fmt::format("UISummerFestival/root/m_gdList/view/content/item_summer_item(Clone)[{}]/m_goItem/"
                     "m_imgFrame/m_btnGain",
                     round),
         1);
    Navigation::ReturnHome(driver);
  }
}

class Killed : public MenuTest, public testing::WithParamInterface<int> {
 protected:
  // Leaves a rich player's save in the data folder, with no game running.
  void NewSave() {
    PropsModel props;
    // A free draw would add a piece that nobody paid for, and CheckLedger charges the full price
    // for each piece it finds.
    props.LotteryEquipFree = false;
    props.PropMap.insert(kStartingBag.begin(), kStartingBag.end());
    Save save = WithStars(12);
    save["PropsModel"] = props.ToJson();
    save["RoleModel"] = fmt::format(R"({{"GuideId":22,"LogoutTime":{}}})", kNoon);
    Start(save);
    // The parent's game must be closed before the fork, because the child starts its own on the
    // same data folder.
    play().Quit();
  }

  // Never returns into the test runner, or the forked copy would carry on with the remaining
  // tests. After its last deal the child sleeps in pause until it is killed; an exception is
  // printed here and ends in _exit, which skips the cleanup inherited from the parent.
  [[noreturn]] void PlayTheChild(int pipe) {
    try {
      play().Restart();
      Shop(play(), [pipe] { std::ignore = write(pipe, "!", 1); });
      pause();
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "%s\n", failure.what());
    }
    _exit(EXIT_FAILURE);
  }

  void KillAfter(int deals, std::chrono::microseconds delay) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) PlayTheChild(ends[1]);
    // While the parent held a write end of its own, read could not report the end of the pipe, and
    // a child that died early would leave the loop below waiting forever.
    close(ends[1]);
    // With deals at 3 this takes three bytes and stops, so the delay runs from just before the
    // third deal's tap.
    for (char byte = 0; deals > 0 && read(ends[0], &byte, 1) == 1;) --deals;
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    // Waiting makes sure that the child is gone before the caller restarts the game on the same
    // folder. A child that had already exited keeps its exit status, which the check below tells
    // apart from the kill.
    waitpid(child, &status, 0);
    close(ends[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself";
  }

  // Everything that the save says was bought has been paid for, and the reverse. Gives how many deals it
  // holds.
  static int CheckLedger() {
    // Replays the purchases on the starting bag and compares the result with the bag in the save.
    // A radish at level 3 has paid the prices of rows 1 and 2; with one piece drawn and one reward
    // claimed, the deals come to 2 + 1 + 1 = 4.
    Bag expected = kStartingBag;
    const int level = GameHelper::GetPlantLevel(kRadish);
    for (int from = 1; from < level; ++from) {
      const HeroLevel& price = *GameDataMgr::GetHeroLevel(kRadish, from);
      expected[PropsId::Gold] -= price.GoldConsume;
      expected[price.FragmentId] -= price.FragmentNum;
    }
    const auto& claimed = ModelOf<RoleModel>().GainPass;
    for (const int id : claimed) {
      const ItemPair reward = ItemPair::From(GameDataMgr::Require<BattlePassCfg>(id).Reward);
      expected[reward.id] += reward.count;
    }
    Bag held;
    int64_t pieces = 0;
    for (const auto& [item, count] : ModelOf<PropsModel>().PropMap)
      (GameHelper::IsEquip(item) ? pieces : held[item]) += count;
    expected[PropsId::Diamond] -= pieces * GameConst::LotteryEquipCost;
    EXPECT_EQ(held, expected);
    return static_cast<int>(level - 1 + pieces + std::ssize(claimed));
  }
};

TEST_P(Killed, TheSaveLoadsAndNoPaymentLacksWhatItBought) {
  RandomGenerator random(GetParam());
  int savedDeals = 0;
  // Stops at the first failure, so the save that caused it is not replaced by the next round's.
  for (int i = 0; i < kKillsPerCase && !HasFailure(); ++i) {
    NewSave();
    const int deals = random.Range(1, kRounds * kDealsPerRound + 1);
    KillAfter(deals, std::chrono::microseconds(random.Range(0, 10'000)));
    Restart();
    savedDeals += CheckLedger();
  }
  // An untouched save balances as well, with 0 deals, so without this check the test could pass
  // having proved nothing.
  EXPECT_GT(savedDeals, 0) << "every kill came before anything was saved";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Killed, testing::Range(0, 8));

}  // namespace
