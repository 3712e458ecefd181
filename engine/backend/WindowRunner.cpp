#include "engine/backend/WindowRunner.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/backend/BrowserProbe.h"
#include "engine/backend/Painter.h"
#include "engine/backend/SdlRenderDevice.h"
#include "engine/backend/SdlSystemActions.h"
#include "engine/backend/Screenshot.h"
#include "engine/backend/SdlLibraries.h"
#include "engine/backend/WebSystemActions.h"
#include "engine/io/Log.h"
#include "engine/io/Portable.h"
#include "engine/io/UserDirs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/AppLifecycle.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"

namespace sky {
namespace {

// Caps the time one step may cover: after a stall of 200 ms the scene advances by 50 ms, so things
// move slowly for a moment instead of leaping.
constexpr float kLongestFrame = 1.0f / 20.0f;
constexpr int kMinSide = 90;
constexpr int kMaxSide = 8192;
// Set while the program's statics are made, before main: close enough to its start.
const std::chrono::steady_clock::time_point g_programStart = std::chrono::steady_clock::now();
constexpr size_t kStatsFramesKept = 1 << 16;  // about 18 minutes at 60 fps, reserved up front

double MsSinceStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_programStart).count();
}

/// The frame-time report printed at exit: costs in milliseconds, in the order they were made.
void PrintFrameStats(std::vector<double> p_costs, double p_firstFrameMs) {
  if (p_costs.empty()) {
    std::printf("frames: none drawn\n");
    return;
  }
  // Which frame was the worst says where to look: the first frames of a screen, or the play.
  const size_t worstFrame = static_cast<size_t>(std::max_element(p_costs.begin(), p_costs.end()) - p_costs.begin()) + 1;
  std::sort(p_costs.begin(), p_costs.end());
  const size_t n = p_costs.size();
  std::printf("frames: %zu; median %.2f ms, 99th percentile %.2f ms, worst %.2f ms (frame %zu); first frame %.0f ms after the program started\n",
              n, p_costs[n / 2], p_costs[std::min(n - 1, n * 99 / 100)], p_costs.back(), worstFrame, p_firstFrameMs);
}

/// The window, its renderer and what the loop keeps between events.
class Window {
 public:
  explicit Window(const WindowOptions& p_options) : _options(p_options) {}
  // The order matters: the painter draws with the renderer and the renderer belongs to the window,
  // so they go in that order, and video is released last. The null checks serve a window whose
  // Open gave up halfway.
  ~Window() {
    ClosePads();
    _painter.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    SdlLibraries::ReleaseVideo();
  }

  bool Open(std::string* p_error);
  int Run(Scene& p_scene);
  /// Before the first frame: the scene draws from now on and the frame clock starts.
  void Start(Scene& p_scene);
  /// One frame: the events, a step of the scene, its picture. False once the window has closed
  /// or the game asked to quit.
  bool Frame();
  /// After the last frame: the app quits, the scene stops drawing, the frame report is printed.
  void Finish();

 private:
  void HandleEvent(const SDL_Event& p_event);
  void HandleWindowEvent(const SDL_WindowEvent& p_event);
  void HandleKey(const SDL_KeyboardEvent& p_event);
  void LoseFocus();
  // Gamepads: every one plugged in is opened; all of them steer and press alike.
  void OpenPad(int p_index);
  void ClosePad(SDL_JoystickID p_id);
  void ClosePads();
  void HandlePadButton(const SDL_ControllerButtonEvent& p_event);
  void HandlePadAxis(const SDL_ControllerAxisEvent& p_event);
  void ApplyFullscreen();
  void TakeScreenshot(Scene& p_scene);
  /// Window coordinates (points) to the world, through the letterbox of the output pixels.
  Vec2 ToWorld(float p_x, float p_y) const;
  void PushPointer(PointerEvent::Type p_type, Vec2 p_world, Input::Device p_device) {
    Input::Instance().Push({p_type, p_world}, p_device);
  }
  void RefreshSize();

  WindowOptions _options;
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  std::unique_ptr<SdlRenderDevice> _device;
  std::unique_ptr<Painter> _painter;
  int _outputWidth = 0, _outputHeight = 0;
  int _windowWidth = 0, _windowHeight = 0;
  SDL_FingerID _finger = 0;
  bool _fingerDown = false;
  bool _vsync = false;
  bool _running = true;
  bool _screenshotWanted = false;
  std::vector<SDL_GameController*> _pads;
  Vec2 _stick{};
  Scene* _scene = nullptr;
  Uint64 _frequency = 1;
  Uint64 _last = 0;  // when the frame being made began
  std::vector<double> _costs;
  double _firstFrameMs = 0;
  double _openStartMs = 0, _openEndMs = 0;  // since the program started
  double _firstPicturesMs = 0, _firstLabelsMs = 0;
};

bool Window::Open(std::string* p_error) {
  // Fingers are handled as fingers; the mouse events SDL makes up from them would be a second touch.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  _openStartMs = MsSinceStart();
  if (!SdlLibraries::EnsureVideo(p_error)) return false;
  // Pads are a bonus: without the subsystem the game still plays with mouse and keys.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Info("window: no gamepads ({})", SDL_GetError());
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // The command line's --fullscreen, or the game's own setting (asked for while it booted).
  const bool fullscreen = _options.fullscreen || AppLifecycle::Instance().fullscreen();
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  AppLifecycle::Instance().SetFullscreen(fullscreen);
  _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _options.width,
                             _options.height, flags);
  if (!_window) {
    *p_error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(_window, kMinSide, kMinSide * 16 / 9);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!_renderer) {
    Log::Info("window: no accelerated renderer ({}); drawing in software", SDL_GetError());
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!_renderer) {
    *p_error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(_renderer, &info);
  _vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  Log::Info("window: {}x{} on the {} renderer{}", _options.width, _options.height, info.name, _vsync ? ", vsync" : "");
  _device = std::make_unique<SdlRenderDevice>(_renderer);
  _painter = std::make_unique<Painter>(*_device);
  RefreshSize();
  _openEndMs = MsSinceStart();
  return true;
}

void Window::RefreshSize() {
  SDL_GetRendererOutputSize(_renderer, &_outputWidth, &_outputHeight);
  SDL_GetWindowSize(_window, &_windowWidth, &_windowHeight);
  // The camera is given pixels, not points, to match what is drawn.
  Camera::SetScreenSize(_outputWidth, _outputHeight);
}

// Scales points to pixels first, then undoes the letterbox. In a window 400 points wide with 800
// pixels, a click at x = 100 is at pixel 200.
Vec2 Window::ToWorld(float p_x, float p_y) const {
  // High-DPI windows have more pixels than points.
  const float sx = _windowWidth > 0 ? static_cast<float>(_outputWidth) / _windowWidth : 1.0f;
  const float sy = _windowHeight > 0 ? static_cast<float>(_outputHeight) / _windowHeight : 1.0f;
  // Must be the same rectangle that Run paints into, or clicks would land beside what the player
  // sees.
  const ScreenRect picture = Letterbox(_outputWidth, _outputHeight, CameraView::kDefaultAspect);
  return Camera::MainView().ScreenToWorld({p_x * sx, p_y * sy}, picture);
}

void Window::HandleKey(const SDL_KeyboardEvent& p_event) {
  const bool down = p_event.type == SDL_KEYDOWN;
  if (down && p_event.keysym.sym == SDLK_F11 && !p_event.repeat) {
    // Changes only the setting; ApplyFullscreen switches the window once the events are drained.
    // Repeats are left out, so holding the key doesn't flip it back and forth.
    AppLifecycle::Instance().SetFullscreen(!AppLifecycle::Instance().fullscreen());
    return;
  }
  if (down && p_event.keysym.sym == SDLK_F12 && !p_event.repeat) {
    _screenshotWanted = true;  // after the frame is drawn, so it shows what the player sees
    return;
  }
  // Keys by SDL's name in lower case: "left", "a", "space", "escape", "return", ...
  std::string name = SDL_GetKeyName(p_event.keysym.sym);
  // SDL gives an empty name to keys it has no name for, and those are dropped.
  if (name.empty()) return;
  // The character goes through unsigned char because tolower is undefined for negative values,
  // which the bytes of a non-ASCII key name can be.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  Input::Instance().SetKey(name, down);
}

void Window::LoseFocus() {
  // Keys held and the touch are lost with the focus: nothing stays pressed.
  _fingerDown = false;
  Input::Instance().Clear();
  AppLifecycle::Instance().Report(AppEvent::FocusLost);
}

void Window::HandleWindowEvent(const SDL_WindowEvent& p_event) {
  switch (p_event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: RefreshSize(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: LoseFocus(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: AppLifecycle::Instance().Report(AppEvent::FocusGained); break;
    // A hidden browser tab keeps its focus but can't be seen or played: the game takes it as a focus loss.
    case SDL_WINDOWEVENT_HIDDEN:
      if constexpr (kInBrowser) LoseFocus();
      break;
    case SDL_WINDOWEVENT_SHOWN:
      if constexpr (kInBrowser) AppLifecycle::Instance().Report(AppEvent::FocusGained);
      break;
    case SDL_WINDOWEVENT_MINIMIZED: AppLifecycle::Instance().Report(AppEvent::Paused); break;
    case SDL_WINDOWEVENT_RESTORED:
      if (AppLifecycle::Instance().paused()) AppLifecycle::Instance().Report(AppEvent::Resumed);
      break;
    default: break;
  }
}

void Window::HandleEvent(const SDL_Event& p_event) {
  switch (p_event.type) {
    case SDL_QUIT: _running = false; break;
    case SDL_WINDOWEVENT: HandleWindowEvent(p_event.window); break;
    case SDL_APP_WILLENTERBACKGROUND: AppLifecycle::Instance().Report(AppEvent::Paused); break;
    case SDL_APP_DIDENTERFOREGROUND: AppLifecycle::Instance().Report(AppEvent::Resumed); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(p_event.key); break;
    case SDL_CONTROLLERDEVICEADDED: OpenPad(p_event.cdevice.which); break;
    // Here the number is the pad's instance id, whereas the added event above carries a device
    // index; the two are not interchangeable.
    case SDL_CONTROLLERDEVICEREMOVED: ClosePad(p_event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: HandlePadButton(p_event.cbutton); break;
    case SDL_CONTROLLERAXISMOTION: HandlePadAxis(p_event.caxis); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // While a finger is down the mouse is ignored, so that there is one pointer at a time. The
      // id check drops mouse events that SDL derives from touches.
      if (p_event.button.which == SDL_TOUCH_MOUSEID || p_event.button.button != SDL_BUTTON_LEFT || _fingerDown) break;
      PushPointer(p_event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up,
                  ToWorld(static_cast<float>(p_event.button.x), static_cast<float>(p_event.button.y)), Input::Device::Mouse);
      break;
    case SDL_MOUSEMOTION:
      if (p_event.motion.which == SDL_TOUCH_MOUSEID || _fingerDown) break;
      // A mouse that only moves says nothing about the input in use (a pad player nudges it).
      Input::Instance().Push({PointerEvent::Type::Move,
                              ToWorld(static_cast<float>(p_event.motion.x), static_cast<float>(p_event.motion.y))});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // One finger only: the first one down is the touch until it lifts.
      const SDL_TouchFingerEvent& f = p_event.tfinger;
      // A second finger is ignored from its press to its lift: its press stops here because one is
      // already down, and its later events fail the id test below.
      if (p_event.type == SDL_FINGERDOWN) {
        if (_fingerDown) break;
        _fingerDown = true;
        _finger = f.fingerId;
      } else if (!_fingerDown || f.fingerId != _finger) {
        break;
      }
      // SDL gives finger positions as fractions of the window from 0 to 1, so they are turned into
      // points first, which is what ToWorld expects.
      const Vec2 at = ToWorld(f.x * _windowWidth, f.y * _windowHeight);
      const auto type = p_event.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                        : p_event.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                       : PointerEvent::Type::Move;
      // Only the tracked finger gets this far, so its lift frees the place for the next press.
      if (type == PointerEvent::Type::Up) _fingerDown = false;
      PushPointer(type, at, Input::Device::Touch);
      break;
    }
    default: break;
  }
}

void Window::OpenPad(int p_index) {
  if (!SDL_IsGameController(p_index)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(p_index);
  if (!pad) {
    Log::Info("gamepad {}: cannot open ({})", p_index, SDL_GetError());
    return;
  }
  // The instance id stays with the pad while it is connected, unlike the index, which shifts as
  // devices come and go. ClosePad looks pads up by it.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  for (SDL_GameController* open : _pads)
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(open)) == id) {
      // SDL counts how often a pad is opened, so this close takes back only the second opening and
      // the entry in _pads stays valid.
      SDL_GameControllerClose(pad);  // reported twice (at start and as added): open once
      return;
    }
  _pads.push_back(pad);
  const char* name = SDL_GameControllerName(pad);
  Log::Info("gamepad: {}", name ? name : "unnamed");
}

void Window::ClosePad(SDL_JoystickID p_id) {
  for (auto it = _pads.begin(); it != _pads.end(); ++it) {
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) != p_id) continue;
    SDL_GameControllerClose(*it);
    _pads.erase(it);
    // The stick is shared, so it returns to the centre even if another pad is being steered; that
    // pad's next axis events set it again.
    _stick = {};
    Input::Instance().Clear();  // its held buttons and stick are gone with it
    AppLifecycle::Instance().Report(AppEvent::GamepadLost);
    // Leaves at once, because the erase has invalidated the iterator. An id that isn't in the list
    // changes nothing.
    return;
  }
}

// The pads are closed before their subsystem is shut down. The check covers a start where it was
// never brought up.
void Window::ClosePads() {
  for (SDL_GameController* pad : _pads) SDL_GameControllerClose(pad);
  _pads.clear();
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Window::HandlePadButton(const SDL_ControllerButtonEvent& p_event) {
  static constexpr std::pair<Uint8, const char*> kButtons[] = {
      {SDL_CONTROLLER_BUTTON_A, "a"},           {SDL_CONTROLLER_BUTTON_B, "b"},
      {SDL_CONTROLLER_BUTTON_X, "x"},           {SDL_CONTROLLER_BUTTON_Y, "y"},
      {SDL_CONTROLLER_BUTTON_START, "start"},   {SDL_CONTROLLER_BUTTON_BACK, "back"},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, "up"},    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down"},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "left"}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "right"},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "lb"}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "rb"},
  };
  // A button that isn't in the table matches nothing and is ignored.
  for (const auto& [button, name] : kButtons)
    if (button == p_event.button) Input::Instance().SetPadButton(name, p_event.state == SDL_PRESSED);
}

void Window::HandlePadAxis(const SDL_ControllerAxisEvent& p_event) {
  // Brings SDL's 16-bit range to about -1 to 1: 32767 becomes 1 and 16384 about 0.5.
  const float value = static_cast<float>(p_event.value) / 32767.0f;
  if (p_event.axis == SDL_CONTROLLER_AXIS_LEFTX) _stick.x = value;
  else if (p_event.axis == SDL_CONTROLLER_AXIS_LEFTY) _stick.y = -value;  // SDL's y points down
  else return;
  Input::Instance().SetPadStick(_stick);
}

// Called on every turn of the loop; it compares the setting with the window's real state and
// returns at once when they agree.
void Window::ApplyFullscreen() {
  const bool wanted = AppLifecycle::Instance().fullscreen();
  const bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (wanted == full) return;
  if (SDL_SetWindowFullscreen(_window, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Info("window: cannot switch fullscreen ({})", SDL_GetError());
    // Without this the two would go on differing, and the switch would be tried and logged again
    // on each frame.
    AppLifecycle::Instance().SetFullscreen(full);  // the setting shows what the window does
    return;
  }
  Log::Info("window: fullscreen {}", wanted ? "on" : "off");
}

void Window::TakeScreenshot(Scene& p_scene) {
  // Cleared first, so one key press makes one attempt even when saving fails.
  _screenshotWanted = false;
  const std::string folder = UserDirs::Pictures();
  std::error_code ignored;
  // The error code form doesn't throw, and a folder that already exists is no error.
  std::filesystem::create_directories(folder, ignored);
  const std::string file = ScreenshotFileName(folder, static_cast<long long>(std::time(nullptr)));
  std::string error;
  const bool saved = SaveScreenshot(p_scene, file, &error);
  if (saved) Log::Info("screenshot: {}", file);
  else Log::Error("screenshot: {}", error);
  // The callback hears of both outcomes: a path on success, an empty path with the error text on
  // failure.
  if (_options.onScreenshot) _options.onScreenshot(saved ? file : std::string(), error);
}

void Window::Start(Scene& p_scene) {
  _scene = &p_scene;
  p_scene.SetDrawing(true);
  _frequency = SDL_GetPerformanceFrequency();
  _last = SDL_GetPerformanceCounter();
  if (_options.stats) _costs.reserve(kStatsFramesKept);
}

bool Window::Frame() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  if (!_running || AppLifecycle::Instance().quitRequested()) return false;
  ApplyFullscreen();
  const Uint64 now = SDL_GetPerformanceCounter();
  const float delta = std::min(kLongestFrame, static_cast<float>(now - _last) / static_cast<float>(_frequency));
  _last = now;
  _scene->Step(delta);
  const ScreenRect picture = Letterbox(_outputWidth, _outputHeight, CameraView::kDefaultAspect);
  _painter->Paint(_scene->System<RenderSystem>().list(), Camera::MainView(), picture, Camera::MainBackground());
  SDL_RenderPresent(_renderer);
  // SDL rescales a finger's position to the renderer's viewport as the event is queued; with the
  // letterbox's viewport left set, touches between frames would land off by the bars.
  SDL_RenderSetViewport(_renderer, nullptr);
  if (_screenshotWanted) TakeScreenshot(*_scene);
  if (_options.stats) {
    // Present included: an accelerated renderer does its drawing there. With vsync on that
    // takes in the wait too (SDL_RENDER_VSYNC=0 turns it off for a measurement).
    const double ms = static_cast<double>(SDL_GetPerformanceCounter() - now) * 1000.0 / static_cast<double>(_frequency);
    if (_costs.empty()) {
      _firstFrameMs = MsSinceStart();
      _firstPicturesMs = _painter->textures().loadSeconds() * 1000.0;
      _firstLabelsMs = _painter->labels().setSeconds() * 1000.0;
    }
    if (_costs.size() < kStatsFramesKept) _costs.push_back(ms);
  }
  return true;
}

void Window::Finish() {
  AppLifecycle::Instance().Report(AppEvent::Quitting);
  _scene->SetDrawing(false);
  if (_options.stats) {
    PrintFrameStats(std::move(_costs), _firstFrameMs);
    // The boot step by step: the game and its scene (before the window), the window and its
    // renderer, then the first frame and what of it went to reading pictures and setting labels.
    std::printf("boot: scene built %.0f ms, window open %.0f ms, first frame %.0f ms (pictures %.0f ms, labels %.0f ms)\n",
                _openStartMs, _openEndMs - _openStartMs, _firstFrameMs - _openEndMs, _firstPicturesMs, _firstLabelsMs);
  }
}

int Window::Run(Scene& p_scene) {
  Start(p_scene);
  long frames = 0;
  while (Frame()) {
    if (!_vsync) {
      // Without vsync, don't spin: about 60 frames a second is plenty.
      const Uint64 spent = SDL_GetPerformanceCounter() - _last;
      const double left = 1.0 / 60.0 - static_cast<double>(spent) / static_cast<double>(_frequency);
      if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
    if (_options.frames >= 0 && ++frames >= _options.frames) break;
  }
  Finish();
  return 0;
}

#ifdef __EMSCRIPTEN__
/// In a browser the page calls a frame at each animation frame (that follows the display, as vsync
/// does) and the program's main never returns to its caller: the window lives as long as the page.
[[noreturn]] void RunInBrowser(Scene& p_scene, Window& p_window) {
  p_window.Start(p_scene);
  AnswerBrowserProbes(p_scene);
  emscripten_set_main_loop_arg(
      [](void* p_window) {
        if (!static_cast<Window*>(p_window)->Frame()) emscripten_cancel_main_loop();
      },
      &p_window, 0, 1);
  __builtin_unreachable();
}
#endif

}  // namespace

// Reads a size such as "540x960". The outputs are written only when the whole text is valid, so a
// caller's defaults survive a false.
bool WindowOptions::ParseSize(const std::string& p_text, int& p_width, int& p_height) {
  const size_t x = p_text.find('x');
  // Both sides of the x need at least one character: "x960" and "540x" are refused.
  if (x == std::string::npos || x == 0 || x + 1 >= p_text.size()) return false;
  char* end = nullptr;
  const long w = std::strtol(p_text.c_str(), &end, 10);
  // The first number must reach right up to the x, which refuses "54ax960".
  if (end != p_text.c_str() + x) return false;
  const long h = std::strtol(p_text.c_str() + x + 1, &end, 10);
  // Refuses anything left after the second number. A value too large for a long is clamped by
  // strtol and so fails the range test as well.
  if (*end != '\0' || w < kMinSide || h < kMinSide || w > kMaxSide || h > kMaxSide) return false;
  p_width = static_cast<int>(w);
  p_height = static_cast<int>(h);
  return true;
}

std::string ScreenshotFileName(const std::string& p_folder, long long p_unixSeconds) {
  const std::time_t when = static_cast<std::time_t>(p_unixSeconds);
  std::tm local{};
  localtime_r(&when, &local);
  // The stamp takes 19 characters and a terminator, which fits. Its parts run from year to second,
  // so files sort by time.
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
  std::string name = p_folder + "/skysplit_" + stamp;
  // Two shots in one second keep both.
  std::string file = name + ".png";
  // Tries _2, _3 and so on until a name is free. The name is only found here, not reserved; the
  // file appears when it is saved.
  for (int n = 2; std::filesystem::exists(file); ++n) file = name + "_" + std::to_string(n) + ".png";
  return file;
}

int RunWindowed(Scene& p_scene, const WindowOptions& p_options) {
#ifdef __EMSCRIPTEN__
  // Kept for the page's life: the browser's main loop calls it after this function has gone.
  auto& window = *new Window(p_options);
#else
  Window window(p_options);
#endif
  std::string error;
  if (!window.Open(&error)) {
    std::fprintf(stderr, "skysplit: %s\n", error.c_str());
    return 1;
  }
#ifdef __EMSCRIPTEN__
  // The browser shares through its share sheet (or the clipboard) and opens links in a tab.
  SystemActions::Install(std::make_unique<WebSystemActions>());
  RunInBrowser(p_scene, window);
#endif
  // The clipboard and the browser are the desktop's while the window is open.
  SystemActions::Install(std::make_unique<SdlSystemActions>());
  const int code = window.Run(p_scene);
  SystemActions::Install(nullptr);
  return code;
}

}  // namespace sky
