/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's event queue into pushes to
 * Input. PumpEvents drains the queue, and Handle passes finger and key events on to their own
 * methods. Pointer positions are converted with the pixel size that MeasureScreen last gave to
 * Screen, so the constructor ends by measuring and window events measure again. The Input
 * functions at the end go by the window of the current GL context instead of a Window.
 */
#include "engine/window.h"

#include <SDL.h>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/sanitizer_hooks.h"
#include "platform/device.h"

namespace spinwright {
namespace {

glm::ivec2 FittingSize(const WindowOptions& options) {
    if (options.width > 0 && options.height > 0) return {options.width, options.height};
    int height = 960;
    SDL_Rect desktop;
    if (!options.off_screen && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        // Rounding down to a multiple of 16 keeps the 9:16 width exact: a usable height of 1040
        // gives 936, then 928, and a window of 522 by 928. Without a desktop it is 540 by 960.
        height = std::min(height, desktop.h * 9 / 10 / 16 * 16);
    }
    return {height * 9 / 16, height};
}

Key ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        // SDL's codes for ASCII keys are the characters themselves, so they pass through; codes
        // outside that range become Other unless named above.
        default: return code > 0 && code < 128 ? Key{code} : Key::Other;
    }
}

}  // namespace

Window::Window(const WindowOptions& options) : off_screen_(options.off_screen) {
    // A constructor that throws never reaches the destructor, so a failure has to call Close
    // itself. The message is built first, while SDL's error text is still there.
    const auto require = [this](bool succeeded, const char* what) {
        if (succeeded) return;
        const std::string message = std::string(what) + "：" + SDL_GetError();
        Close();
        throw platform::StartupError(message);
    };
    if (options.off_screen) {
        // SDL_Init chooses the video driver, so the hints come before it; override priority also
        // beats the environment variables.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    require(SDL_Init(SDL_INIT_VIDEO) == 0, "无法打开显示器");
    // The hint is set when off screen or when the environment names a driver, and the check is
    // then skipped. The error is set by hand because SDL_Init has succeeded and left require no
    // reason to report.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // With no display SDL falls back to drawing nowhere, which would look like a hang.
        SDL_SetError("neither X11 nor Wayland answers");
        require(SDL_GetCurrentVideoDriver() != std::string_view("offscreen"), "无法打开显示器");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const glm::ivec2 size = FittingSize(options);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                               size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    require(window_, "无法打开 OpenGL ES 3 的窗口");
    context_ = SDL_GL_CreateContext(window_);
    require(context_, "无法启动 OpenGL ES 3");

    SDL_SetWindowMinimumSize(window_, 180, 320);
    SDL_GL_SetSwapInterval(options.off_screen ? 0 : 1);
    SDL_StopTextInput();
    MeasureScreen();
}

Window::~Window() {
    Close();
}

// Also runs for a half-built window, hence the two checks. The context goes before the window it
// was made for.
void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool Window::PumpEvents() {
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        open &= event.type != SDL_QUIT;
        Handle(event);
    }
    return open;
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

bool Window::SetSwapInterval(int interval) {
    return !off_screen_ && SDL_GL_SetSwapInterval(interval) == 0;
}

void Window::MeasureScreen() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    Screen::Resize(width, height);
    // The window may have moved to another display.
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // 0 stands for an unknown rate: off screen, after a failed query, or when SDL itself reports
    // none.
    refresh_rate_ = !off_screen_ && display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0
                        ? mode.refresh_rate
                        : 0;
}

// Mouse events count in window points, which can be fewer than the pixels. With 540 by 960 points
// over 1080 by 1920 pixels, (270, 100) becomes (540, 200) before Screen converts it.
Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    return Screen::FromWindow(Vec2(x, y) * Vec2(Screen::WindowPixels()) / Vec2(points));
}

// SDL reports the first finger as the mouse, and keeps the mouse captured while a button is held.
void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT: MeasureScreen(); break;
        case SDL_MOUSEMOTION:
            Input::Push(Input::PointerMove{ToScreen(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input::Push(Input::PointerButton{ToScreen(event.button.x, event.button.y),
                                             event.type == SDL_MOUSEBUTTONDOWN});
            break;
        case SDL_MOUSEWHEEL: Input::Push(Input::WheelTurn{event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event); break;
        case SDL_TEXTINPUT: Input::Push(Input::TypedText{event.text.text}); break;
        case SDL_TEXTEDITING: Input::Push(Input::ComposedText{event.edit.text}); break;
    }
}

float Window::FingerSpread() const {
    return fingers_.size() == 2 ? glm::distance(fingers_.begin()->second, fingers_.rbegin()->second) : 0;
}

void Window::HandleFinger(const SDL_Event& event) {
    // Taken before the map changes, so that a motion can send the difference: two fingers going
    // from 100 to 130 apart give a pinch of 30. The finger that doubles as the mouse is left out,
    // so three fingers give a count of 2.
    const float spread = FingerSpread();
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL gives finger positions as fractions of the window, so unlike ToScreen this needs no size
    // in points.
    fingers_[finger.fingerId] = Screen::FromWindow(Vec2(finger.x, finger.y) * Vec2(Screen::WindowPixels()));
    if (event.type == SDL_FINGERUP) fingers_.erase(finger.fingerId);
    Input::Push(Input::OtherFingers{.count = std::max(0, static_cast<int>(fingers_.size()) - 1),
                                    .pinch = event.type == SDL_FINGERMOTION ? FingerSpread() - spread : 0});
}

void Window::HandleKey(const SDL_Event& event) {
    const bool down = event.type == SDL_KEYDOWN;
    if (down && event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI))) {
        char* pasted = SDL_GetClipboardText();
        Input::Push(Input::TypedText{pasted});
        SDL_free(pasted);
        return;
    }
    Input::Push(Input::KeyChange{ToKey(event.key.keysym.sym), down});
}

namespace Input {

// Tells the input method where the field is. With 0.5 points to a pixel, a viewport 1080 pixels
// wide and a Screen width of 720, zoom is 0.75 and a field 200 wide takes 150 points.
void BeginTextEntry(Box2 field) {
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
        glm::ivec2 points;
        SDL_GetWindowSize(window, &points.x, &points.y);
        const Screen::PixelArea area = Screen::Viewport();
        const float points_per_pixel = 1.0f * points.x / Screen::WindowPixels().x;
        const float zoom = points_per_pixel * area.width / Screen::Width();
        const Vec2 corner = Vec2(area.x, area.y) * points_per_pixel + Vec2(field.min.x, field.max.y) * zoom;
        // SDL counts y down from the top, hence the field's upper edge, max.y, and the subtraction
        // from the window's height.
        const SDL_Rect beside{RoundToInt(corner.x), points.y - RoundToInt(corner.y),
                              RoundToInt(field.Size().x * zoom), RoundToInt(field.Size().y * zoom)};
        SDL_SetTextInputRect(&beside);
    }
    SDL_StartTextInput();
}

void EndTextEntry() {
    SDL_StopTextInput();
    Push(ComposedText{});
}

void SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

}  // namespace Input
}  // namespace spinwright
