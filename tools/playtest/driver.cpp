/*
 * Runs the game one frame at a time and plays it by pointer. A path is looked up among the live
 * screens, checked to be visible and reduced to a point; Point feeds that point to the game and
 * steps a frame, so that the input takes effect. Waits, taps and drags all pass time through Step,
 * which reads the captured log after its frame and fails on an error, so a failure surfaces at the
 * frame that caused it. Drawing stands apart: a display is made only when a picture is first
 * wanted.
 */
#include "tools/playtest/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "client/util/format.h"
#include "client/windows/ui_manager.h"
#include "engine/device/clock.h"
#include "engine/device/random.h"
#include "engine/device/window.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace {

constexpr int kDragFrames = 12;
// The pointer rests before it lets go, so that a dragged list does not fly on.
constexpr int kRestFrames = 6;

std::string MakeTemporaryFolder() {
  std::string path = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
  // mkdtemp writes the name it chose over the six X's in place, so `path` must be a buffer of its
  // own.
  if (!mkdtemp(path.data())) Fail("cannot make {}", path);
  return path;
}

// Rounds to the nearest whole frame, so anything under half a frame is no frame at all.
int64_t FramesIn(double seconds) { return std::llround(seconds / World::kFrameTime); }

int64_t UnixNow() { return std::chrono::system_clock::to_time_t(Clock::Now()); }

std::vector<GameObject*> AllScreens() {
  std::vector<GameObject*> screens;
  // Before the UI exists there are simply no screens, so a wait can poll from the very first
  // frame.
  if (!UIManager::IsValid()) return screens;
  for (const Ref<GameObject>& layer : UIManager::Instance().Layers()) {
    for (const auto& screen : layer->children()) screens.push_back(screen.get());
  }
  return screens;
}

// `step` is a name, or "name[index]".
Ref<GameObject> FindChild(GameObject& parent, std::string_view step) {
  const size_t bracket = step.find('[');
  if (bracket == std::string_view::npos || !step.ends_with(']')) return parent.Find(step);
  // For "row[2]" the bracket is at 3, so one character from position 4 is parsed, giving 2.
  int index = ParseInt(step.substr(bracket + 1, step.size() - bracket - 2));
  for (const auto& child : parent.children()) {
    // The name is compared first, so that the index counts down only on children of that name: 2,
    // 1, then 0 at the third.
    if (child->name() == step.substr(0, bracket) && index-- == 0) return child.get();
  }
  return {};
}

// Cuts the first step off `path` itself: "UIHome/m_btnSign" yields "UIHome" and leaves
// "m_btnSign". The last step has no slash after it, so the length to remove is capped and the path
// ends up empty.
std::string_view TakeStep(std::string_view& path) {
  const std::string_view step = path.substr(0, path.find('/'));
  path.remove_prefix(std::min(step.size() + 1, path.size()));
  return step;
}

Ref<GameObject> FindVisible(std::string_view path) {
  const Ref<GameObject> object = Driver::Find(path);
  if (!object) Fail("there is no {}", path);
  if (!Ui::IsVisible(object)) Fail("{} is not visible", path);
  return object;
}

// In the order of the tree, those that show something.
std::vector<Ref<Text>> ShownTexts(std::string_view path) {
  std::vector<Ref<Text>> shown;
  for (const Ref<Text>& text : FindVisible(path)->GetComponentsInChildren<Text>()) {
    if (!text->text().empty() && Ui::IsVisible(text->gameObject())) shown.push_back(text);
  }
  return shown;
}

}  // namespace

struct Driver::Display {
  explicit Display(const Options& options)
      : window({.width = options.width, .height = options.height, .offscreen = true}), renderer(window) {}

  Window window;
  Renderer renderer;
};

// Ownership is settled from the folder as given, before a temporary one is filled in. This relies
// on _options being declared ahead of _ownsDataFolder.
Driver::Driver(DriverOptions options)
    : _options(std::move(options)), _ownsDataFolder(_options.dataDir.empty()) {
  if (_ownsDataFolder) _options.dataDir = MakeTemporaryFolder();
  try {
    Start();
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so a temporary folder
    // would stay behind without this.
    CleanUp();
    throw;
  }
}

Driver::~Driver() { CleanUp(); }

void Driver::CleanUp() {
  // The game ends before its folder is removed from under it. Errors of the removal are dropped,
  // since this also runs in the destructor.
  _game.reset();
  std::error_code ignored;
  if (_ownsDataFolder) std::filesystem::remove_all(_options.dataDir, ignored);
}

// Runs for the first start and for each restart, so whatever Quit has stored in _options is
// applied here.
void Driver::Start() {
  _game.emplace(_options.dataDir, Vec2(_options.width, _options.height));
  Random::SetSeed(_options.seed);
  Clock::Set(std::chrono::system_clock::from_time_t(_options.now.value_or(UnixNow())));
  ScreenCapture::SetFolder(_options.captureDir);
  Ads::Local().SetMode(_options.ads);
}

void Driver::Quit() {
  if (!_game) return;
  // Clock and seed are kept for the next Start, so that a restart carries on from them. The log is
  // read only after the game is gone, so that errors logged while it ends count too.
  _options.now = UnixNow();
  _options.seed = Random::NextSeed();
  _game.reset();
  CheckLog();
}

void Driver::Restart(int64_t secondsLater) {
  Quit();
  // After an earlier Quit the call above returns at once, and the time stored then is used: a run
  // that ended at 1000 and restarts 60 seconds later begins at 1060.
  _options.now = _options.now.value() + secondsLater;
  Start();
}

void Driver::Step() {
  const Action step = [this] { _game->Step(World::kFrameTime); };
  // The log is checked outside the hook, so a measurement covers the game's frame alone.
  aroundStep ? aroundStep(step) : step();
  CheckLog();
}

// Sorts the whole batch before failing, so that warnings logged beside an error are still there
// for TakeLog, and several errors make one message.
void Driver::CheckLog() {
  std::vector<std::string> errors;
  for (Log::Entry& entry : _capture.Take()) {
    if (entry.level == Log::Level::Error) {
      errors.push_back(std::move(entry.message));
    } else {
      _log.push_back(std::move(entry));
    }
  }
  if (!errors.empty()) Fail("the game logged: {}", fmt::join(errors, "; "));
}

std::vector<Log::Entry> Driver::TakeLog() { return std::exchange(_log, {}); }

void Driver::Wait(double seconds) {
  for (int64_t frames = FramesIn(seconds); frames > 0; --frames) Step();
}

bool Driver::WaitFor(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before each frame and once more after the last: three frames allow
  // four tests. With zero seconds it is tested once and no frame passes.
  for (int64_t frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Driver::Until(std::string_view path, double seconds) {
  if (!WaitFor([path] { return IsVisible(path); }, seconds)) {
    Fail("{} did not show within {} s; shown are {}", path, seconds, fmt::join(Screens(), " "));
  }
}

void Driver::Gone(std::string_view path, double seconds) {
  if (!WaitFor([path] { return !IsVisible(path); }, seconds))
    Fail("{} still shows after {} s", path, seconds);
}

Ref<GameObject> Driver::Find(std::string_view path) {
  const std::vector<GameObject*> screens = AllScreens();
  const auto screen = std::ranges::find(screens, TakeStep(path), &GameObject::name);
  // A step that is not found leaves `found` empty and ends the descent.
  Ref<GameObject> found = screen == screens.end() ? nullptr : *screen;
  while (found && !path.empty()) found = FindChild(*found, TakeStep(path));
  return found;
}

bool Driver::IsVisible(std::string_view path) {
  const Ref<GameObject> object = Find(path);
  return object && Ui::IsVisible(object);
}

Vec2 Driver::CentreOf(Ref<GameObject> object) {
  const std::optional<Rect> visible = Ui::VisibleRect(object);
  if (!visible) Fail("{} is not visible", object->path());
  const Vec2 centre = object->worldBounds().center();
  // A row from 0 to 100 of which only 60 to 100 is in view has its centre, 50, hidden; the point
  // is then 80.
  return visible->Contains(centre) ? centre : visible->center();
}

Vec2 Driver::CentreOf(std::string_view path) { return CentreOf(FindVisible(path)); }

std::string Driver::TextOf(std::string_view path) {
  std::string line;
  for (const Ref<Text>& text : ShownTexts(path)) line += (line.empty() ? "" : " ") + StripTags(text->text());
  // A text may hold line breaks of its own; they become spaces to keep the result on one line.
  std::ranges::replace(line, '\n', ' ');
  return line;
}

std::vector<std::string> Driver::LinesOf(std::string_view path) {
  std::vector<std::string> lines;
  for (const Ref<Text>& text : ShownTexts(path))
    std::ranges::move(text->layout().lines(), std::back_inserter(lines));
  return lines;
}

std::vector<std::string> Driver::Screens() {
  std::vector<std::string> names;
  for (const GameObject* screen : AllScreens()) {
    if (screen->activeSelf()) names.push_back(screen->name());
  }
  return names;
}

// Each phase gets a frame of its own, so the game never sees a press and its release together.
void Driver::Point(PointerPhase phase, Vec2 point) {
  _game->Feed(PointerInput{.phase = phase, .position = Ui::WorldToPixel(point)});
  Step();
}

void Driver::Tap(Vec2 point) {
  Point(PointerPhase::Down, point);
  Point(PointerPhase::Up, point);
  // A screen that the tap asks for is loaded in the next frame.
  Step();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Point(PointerPhase::Down, from);
  for (int frame = 1; frame <= kDragFrames + kRestFrames; ++frame) {
    // Halfway at frame 6 and at the end by frame 12; the cap then holds the pointer still for the
    // 6 resting frames.
    Point(PointerPhase::Move, glm::mix(from, to, std::min(1.0F, static_cast<float>(frame) / kDragFrames)));
  }
  Point(PointerPhase::Up, to);
  Step();
}

void Driver::Draw() {
  // Kept once made, across restarts too, so a run without pictures never needs a renderer.
  if (!_display) _display = std::make_unique<Display>(_options);
  _game->Draw(_display->renderer);
  _display->renderer.Finish();
}

TextureCosts Driver::textureCosts() const {
  return _display ? _display->renderer.textureCosts() : TextureCosts{};
}

void Driver::Shot(const std::string& file) {
  // Must come before the capture, as it also creates the display on first use.
  Draw();
  _display->renderer.Capture(file);
  // Drawing does not go through Step, so errors it logs are looked for here.
  CheckLog();
}
