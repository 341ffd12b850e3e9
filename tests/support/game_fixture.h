// A running game core on small tables: a World with the models and controllers, and no screens of its own.
//
//   class Shop : public GameFixture {
//     void SetUp() override { Start({{"HeroCfg", R"([{"id": 110001, "SummonCost": 50}])"}}); }
//   };
//
// A test fails when it leaves anything in the log; take what it expects with log.Take().
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <optional>

#include "engine/assets/audio_source.h"
#include "engine/assets/package.h"
#include "engine/device/clock.h"
#include "engine/device/random.h"
#include "engine/scene/world.h"
#include "game/core/config/game_data_loader.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/game_event_id.h"
#include "game/core/models/game_mgr.h"
#include "tests/support/log_test.h"

// JSON by table name.
using Tables = std::map<std::string_view, std::string>;

class GameFixture : public LogTest {
 protected:
  // Noon, UTC.
  static constexpr int64_t kStartTime = 1'800'014'400;

  GameFixture() { NewRun(); }

  // Ends the run and begins one in which nothing has been started yet.
  void NewRun(int64_t unixSeconds = kStartTime) {
    world.reset();
    world.emplace();
    Clock::Set(Clock::TimePoint(std::chrono::seconds(unixSeconds)));
    Random::SetSeed(1);
  }

  // Stores the tables and loads the models. A table that is not given is empty, except that every sound is
  // there, as a silent clip named by its id ("sound_21").
  static void Start(Tables tables = {}) {
    tables.try_emplace("SoundCfg", PutSounds());
    for (const RowType& type : GameDataLoader::tables()) {
      const auto given = tables.extract(type.name);
      GameDataMgr::Instance().StoreTable(type, given ? given.mapped() : "[]");
    }
    for (const auto& unknown : tables) ADD_FAILURE() << "there is no table " << unknown.first;
    GameMgr::Instance().Init();
  }

  static void Give(int itemId, int64_t count) { ModelOf<PropsModel>().PropMap[itemId] += count; }
  static int64_t Held(int itemId) { return ModelOf<PropsModel>().GetPropCount(itemId); }

  std::optional<World> world;

 private:
  // Gives the table.
  static std::string PutSounds() {
    std::string rows;
    const auto put = [&](int id) {
      const std::string clip = fmt::format("sound_{}", id);
      Packages::Default().Put(clip, std::make_shared<AudioClip>(clip, ""));
      const bool music = id <= static_cast<int>(SceneSoundType::BgmBattle);
      rows += fmt::format(R"({0}{{"id": {1}, "sound": "{1}", "loop": {2:d}}})", rows.empty() ? '[' : ',', id,
                          music);
    };
    for (int id = 1; id <= static_cast<int>(CommonSoundType::Sound_Upgrade); ++id) put(id);
    put(static_cast<int>(CommonSoundType::BtnClick));
    return rows + "]";
  }
};

// Collects the sends of one event, with the arguments of each.
template <class... Args>
class EventLog : public Object {
 public:
  explicit EventLog(int eventId) { GameEvent::AddEventListener(eventId, {this, &EventLog::Hear}); }

  // Those since the last call.
  std::vector<std::tuple<Args...>> Take() { return std::exchange(_sends, {}); }

 private:
  void Hear(Args... args) { _sends.emplace_back(args...); }

  std::vector<std::tuple<Args...>> _sends;
};
