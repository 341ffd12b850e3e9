/*
 * Opens an SDL window with an OpenGL ES 3 context, gathers its input and paces its frames. All
 * that the window owns sits in State, which the constructor fills step by step: hints, SDL's
 * video, window, context, then the input translator. StartSharingThread makes a second context
 * that shares the first one's textures and hands it to a thread. The other methods work on the
 * window in State, and WaitForNextFrame carries the time of one frame over to the next.
 */
#include "engine/device/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/base/log.h"
#include "engine/device/application.h"
#include "engine/device/input_translator.h"
#include "engine/device/owned.h"
#include "engine/device/sdl_subsystem.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kMinWidth = 320;
constexpr int kMinHeight = 180;

void SetHints(const WindowOptions& options) {
  // Takes back what an earlier offscreen window set here, so that a visible one can find a display
  // again. The override is needed because a plain hint gives way to an environment variable of the
  // same name.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // SDL turns an interrupt into a quit event, which nobody reads from an offscreen window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

// With no display, SDL settles of its own accord for a driver that shows nothing.
bool FellBackToNoDisplay() {
  // Needs video to be running: before that SDL has no driver to name, and a string_view cannot be
  // made from null. A driver asked for by hint or environment passes, even one that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && *asked);
}

SDL_Window* CreateWindow(const WindowOptions& options) {
  // SDL picks the window's pixel format as it creates it, so the attributes come first. They stay
  // set, and so also hold for the hidden surface and context that ShareContext makes. Batches are
  // painted in order, which needs no depth buffer.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  const Uint32 look = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          options.width, options.height, SDL_WINDOW_OPENGL | look);
}

// Mesa does not free its tables when a closing window unloads it, so every window would leak them anew.
void KeepDriverLoaded() {
  // Walks the dynamic linker's list of loaded libraries. RTLD_NOLOAD opens only what is already in
  // memory, and RTLD_NODELETE marks it to stay there; dlclose gives back the extra reference, but
  // the mark remains.
  for (const link_map* library = _r_debug.r_map; library; library = library->l_next) {
    if (void* handle = dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
  }
}

Vec2 Measure(SDL_Window* window, void (*query)(SDL_Window*, int*, int*)) {
  int width = 0;
  int height = 0;
  query(window, &width, &height);
  return {width, height};
}

void ApplySleepTimeout() {
  Application::sleepTimeout() == Application::kNeverSleep ? SDL_DisableScreenSaver()
                                                          : SDL_EnableScreenSaver();
}

// Members go in reverse order, so the context is deleted before the surface it was made on.
struct SharedContext {
  Owned<SDL_Window, SDL_DestroyWindow> surface;
  Owned<void, SDL_GL_DeleteContext> context;
};

// One that shares the window's, on a surface of its own, and current on no thread.
SharedContext ShareContext(SDL_Window* window, SDL_GLContext windowContext) {
  SharedContext shared;
  shared.surface.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
  if (!shared.surface) return {};
  // Sharing is with the context current on the calling thread, so that must be the window's. The
  // attribute is global to SDL and is cleared afterwards, or the context of a later window would
  // share too.
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
  shared.context.reset(SDL_GL_CreateContext(shared.surface.get()));
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  // A context is current on the thread that makes it.
  if (SDL_GL_MakeCurrent(window, windowContext) != 0)
    Fail("cannot draw on the window again: {}", SDL_GetError());
  return shared;
}

}  // namespace

// Destroyed from the bottom up: the context before its window, and SDL's video last, since both
// need it.
struct Window::State {
  SdlSubsystem video{SDL_INIT_VIDEO};
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<void, SDL_GL_DeleteContext> context;
  // Made once the window is, whose number it needs.
  std::optional<InputTranslator> input;
  SteadyClock::time_point frameStart = SteadyClock::now();
  SteadyClock::time_point frameDue = frameStart;
};

Window::Window(const WindowOptions& options) {
  SetHints(options);
  // Making State starts SDL's video, which reads the hints, so they have to be set by now. Where a
  // later step throws, State's members close whatever was already open.
  _state = std::make_unique<State>();
  if (!_state->video.running() || FellBackToNoDisplay()) throw NoDisplay();
  _state->window.reset(CreateWindow(options));
  if (!_state->window) Fail("cannot open a window: {}", SDL_GetError());
  _state->context.reset(SDL_GL_CreateContext(_state->window.get()));
  if (!_state->context) Fail("cannot draw with OpenGL ES 3: {}", SDL_GetError());
  _state->input.emplace(SDL_GetWindowID(_state->window.get()));
  // Comes after the context, since making that is what loads the driver's libraries.
  KeepDriverLoaded();
  if (options.offscreen) return;
  SDL_SetWindowMinimumSize(_state->window.get(), kMinWidth, kMinHeight);
  // Present then keeps to the display's refresh, besides the beat that WaitForNextFrame keeps.
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
}

// Defined here because the unique_ptr can only delete State where its type is complete.
Window::~Window() = default;

std::unique_ptr<SharedContextThread> Window::StartSharingThread(std::function<void()> work) const {
  SharedContext shared = ShareContext(_state->window.get(), _state->context.get());
  if (!shared.context) return nullptr;
  // Both are released to the thread object, which owns them from here on. If it is not running,
  // returning null destroys it.
  auto thread = std::make_unique<SharedContextThread>(shared.surface.release(), shared.context.release(),
                                                      std::move(work));
  return thread->running() ? std::move(thread) : nullptr;
}

void Window::SetIcon(int width, std::vector<uint8_t> rgba) {
  const int pitch = width * 4;
  // The height follows from the bytes: at a width of 64 a row takes 256, so 16384 bytes make 64
  // rows. The width must not be zero.
  const int height = static_cast<int>(rgba.size()) / pitch;
  // The surface borrows the bytes of `rgba`, which outlives it as a parameter. SDL keeps a copy of
  // its own for the icon.
  const Owned<SDL_Surface, SDL_FreeSurface> icon(
      SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(_state->window.get(), icon.get());
}

Vec2 Window::size() const { return Measure(_state->window.get(), SDL_GL_GetDrawableSize); }

std::vector<InputEvent> Window::PollEvents() {
  ApplySleepTimeout();
  std::vector<InputEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Renewed before each event, since the window may change size in between. SDL gives mouse
    // positions in window units, which differ from pixels on a dense display: 800 x 450 units may
    // be 1600 x 900 pixels.
    _state->input->SetWindowSize(Measure(_state->window.get(), SDL_GetWindowSize), size());
    if (const auto translated = _state->input->Translate(event)) events.push_back(*translated);
  }
  return events;
}

void Window::Present() { SDL_GL_SwapWindow(_state->window.get()); }

// Frames fall due on a steady beat, so oversleeping does not add up; a late frame moves the beat.
float Window::WaitForNextFrame() {
  const auto period = SteadyClock::duration(std::chrono::seconds(1)) / Application::targetFrameRate();
  // With a period of 20 ms and the last frame due at 100, a call at 110 sleeps until 120, and
  // waking at 121 still leaves the next due at 140. A call at 150 returns at once, and the beat
  // goes on from there to 170.
  _state->frameDue = std::max(_state->frameDue + period, SteadyClock::now());
  std::this_thread::sleep_until(_state->frameDue);
  // Measures from wake to wake, so the result covers both the frame's work and the sleep. The
  // first call counts from the making of State.
  const auto previous = std::exchange(_state->frameStart, SteadyClock::now());
  return std::chrono::duration<float>(_state->frameStart - previous).count();
}
