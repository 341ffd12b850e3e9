// Plays the real game with no window, as a player would: it sees what is on the screen, and its pointer goes
// through the same hit test.
//
// A path is a screen's name and a child path, "UIHome/m_btnSign". Among children of one name, "row[2]" is the
// third. Every step fails when it cannot be done, and when the game logs an error.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/options.h"
#include "engine/device/ads.h"
#include "engine/render/texture.h"

struct DriverOptions : Options {
  uint64_t seed = 1;
  // Unix seconds at the start; the real time when there is none.
  std::optional<int64_t> now;
  LocalAdNetwork::Mode ads = LocalAdNetwork::Mode::Watch;
};

class Driver {
 public:
  static constexpr double kPatience = 10;

  // With no data folder it plays in a temporary one.
  explicit Driver(DriverOptions options = {});
  ~Driver();

  // Ends the run and waits for its save. Only Restart may follow.
  void Quit();
  // Quits, and starts the game again on the same save `secondsLater`.
  void Restart(int64_t secondsLater = 0);
  const std::string& dataFolder() const { return _options.dataDir; }

  void Step();
  void Wait(double seconds);
  // False when the time ran out.
  bool WaitFor(const std::function<bool()>& condition, double seconds = kPatience);
  void Until(std::string_view path, double seconds = kPatience);
  void Gone(std::string_view path, double seconds = kPatience);

  // Empty when there is no such object.
  static Ref<GameObject> Find(std::string_view path);
  static bool IsVisible(std::string_view path);
  // Of an object that must be visible; of its visible part, when its own centre is out of view.
  static Vec2 CentreOf(Ref<GameObject> object);
  static Vec2 CentreOf(std::string_view path);
  // The visible texts at and under `path`, without their tags, on one line.
  static std::string TextOf(std::string_view path);
  // The lines of those texts as they are laid out, at the size they are drawn, one for each line on screen.
  static std::vector<std::string> LinesOf(std::string_view path);
  // From the bottom up.
  static std::vector<std::string> Screens();

  // Points are canvas units from the screen's centre.
  void Tap(Vec2 point);
  void Tap(std::string_view path) { Tap(CentreOf(path)); }
  void Drag(Vec2 from, Vec2 to);
  void Drag(std::string_view from, std::string_view to) { Drag(CentreOf(from), CentreOf(to)); }
  void Point(PointerPhase phase, Vec2 point);
  void Feed(const InputEvent& event) { _game->Feed(event); }

  // Draws the frame off screen, and waits until it is whole.
  void Draw();
  void Shot(const std::string& file);
  // None before the first frame is drawn.
  TextureCosts textureCosts() const;

  // For measuring: when set, it is called for every frame, and must call `step`.
  std::function<void(const Action& step)> aroundStep;

  // What has been logged short of an error since the last call.
  std::vector<Log::Entry> TakeLog();

 private:
  struct Display;

  void Start();
  void CleanUp();
  void CheckLog();

  DriverOptions _options;
  bool _ownsDataFolder;
  Log::Capture _capture;
  std::vector<Log::Entry> _log;
  std::unique_ptr<Display> _display;
  std::optional<Game> _game;
};
