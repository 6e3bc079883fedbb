/*
 * Shows the stage in an SDL window and turns SDL's events into input for the game. Opening goes
 * from SDL's video to a hidden window, then a renderer, and ends by showing the window. The main
 * loop calls handleEvents() and then present(): the first converts pointer positions to stage
 * coordinates for Input, the second applies what the stage and Input ask for and paints. Both
 * directions rest on stageToPixels(), so a click lands on what is drawn under it.
 */
#include "runtime/device/Window.h"

#include <SDL_image.h>

#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "runtime/display/Stage.h"
#include "runtime/input/Input.h"
#include "runtime/raster/Surfaces.h"
#include "runtime/render/Renderer.h"
#include "runtime/text/TextEditor.h"
#include "runtime/text/TextField.h"

namespace runtime {
namespace {

/// Room on the screen for the window's title bar.
constexpr int kTitleBarHeight = 48;
constexpr double kSmallestScale = 0.4;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

/// Keeps SDL's video running. SDL turns SIGINT and SIGTERM into a quit event from here on.
struct SdlVideo {
    // SDL reads some hints, such as the first, while its video starts, so they are set before
    // SDL_Init. A constructor that throws gets no destructor call, which is why the refusal below
    // calls SDL_Quit itself.
    SdlVideo() {
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        // Keeps SDL from putting the software renderer's picture on the window through a GPU
        // renderer, which may be the emulated one that openRenderer() turned down.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("cannot open the display");
        // Without a display SDL falls back on drivers that show nothing, and the game would run unseen.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver named by a hint was chosen on purpose, so then even an unseen one is accepted.
        if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            SDL_Quit();
            throw std::runtime_error("cannot open the display");
        }
    }
    ~SdlVideo() { SDL_Quit(); }
};

// The scale is the largest that fits the usable screen below the title bar, held between 0.4 and
// 1. An area of 1000 by 800 on a screen of 1920 by 648 gives min(1.92, 600 / 800) = 0.75, so the
// window opens at 750 by 600.
SDL_Window* openWindow(const std::string& title, const Rect& area) {
    SDL_Rect room{0, 0, toInt(area.width), Stage::kHeight + kTitleBarHeight};
    SDL_GetDisplayUsableBounds(0, &room);
    const double fit = std::min(room.w / area.width, (room.h - kTitleBarHeight) / area.height);
    const auto sizeAt = [&area](double scale) { return PixelBox::nearest(Matrix::scaling(scale, scale).apply(area)); };
    const PixelBox size = sizeAt(std::clamp(fit, kSmallestScale, 1.0));
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width(), size.height(),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) fail("cannot open the window");
    SDL_SetWindowMinimumSize(window, sizeAt(kSmallestScale).width(), sizeAt(kSmallestScale).height());
    return window;
}

/// Whether the renderer's OpenGL is itself drawn by the processor, at many times the cost of our software road.
bool emulatesGpu(SDL_Renderer& renderer) {
    constexpr unsigned kGlRenderer = 0x1F01;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    if (!std::string_view(info.name).starts_with("opengl")) return false;
    // OpenGL answers only while a context is current, so this is asked of a renderer just created.
    // Without an answer the renderer is not counted as emulated.
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(kGlRenderer) : nullptr;
    const std::string_view device = name ? name : "";
    return device.starts_with("llvmpipe") || device.starts_with("softpipe");
}

SDL_Renderer* openRenderer(SDL_Window& window) {
    SdlOwned<SDL_Renderer> renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC));
    // A driver named by a hint is kept even when emulated. The refused renderer is destroyed
    // before the next is created, since SDL allows a window only one.
    if (renderer && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && emulatesGpu(*renderer)) renderer.reset();
    if (!renderer) renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) fail("cannot draw in the window");
    return renderer.release();
}

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_MENU:
        case SDLK_APPLICATION: return Key::Menu;
        case SDLK_AC_HOME: return Key::Home;
        case SDLK_AC_BACK:
        case SDLK_ESCAPE: return Key::Back;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::LineStart;
        case SDLK_END: return Key::LineEnd;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        default: return std::nullopt;
    }
}

/// Takes over a text that SDL has allocated.
std::string take(char* text) {
    // Frees the text after it has been copied into the result, or if that copy throws. Null
    // becomes an empty text.
    const std::unique_ptr<char, void (*)(void*)> owned(text, SDL_free);
    return text ? text : "";
}

}  // namespace

struct Window::Parts {
    Parts(const std::string& title, const Rect& area) : window(openWindow(title, area)) {}

    // Members are built in this order and destroyed in reverse: the renderer must go before its
    // window, and the window before SDL quits.
    SdlVideo video;
    SdlOwned<SDL_Window> window;
    SdlOwned<SDL_Renderer> sdl{openRenderer(*window)};
    Renderer renderer{*sdl};
    SdlOwned<SDL_Cursor> hand{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
};

Window::Window(const std::string& title, double stageMargin)
    : parts_(std::make_unique<Parts>(title, Stage::areaWithMargin(stageMargin))) {
    // SDL2 may switch text input on with its video; here it is on only while a field has the
    // focus, which followFocus() sees to.
    SDL_StopTextInput();
    SDL_ShowWindow(parts_->window.get());
}

Window::~Window() = default;

void Window::setIcon(const std::string& path) {
    if (const SdlOwned<SDL_Surface> icon{IMG_Load(path.c_str())}) SDL_SetWindowIcon(parts_->window.get(), icon.get());
}

void Window::reportScreenSize() const {
    // The stage's own size stands if SDL cannot read the mode, and a negative index, SDL's sign of
    // failure, becomes display 0.
    SDL_DisplayMode mode{.w = Stage::kWidth, .h = Stage::kHeight};
    SDL_GetDesktopDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(parts_->window.get())), &mode);
    Stage::instance().fullScreenWidth = mode.w;
    Stage::instance().fullScreenHeight = mode.h;
}

// ShowAll keeps the proportions and centres the picture; otherwise the area is stretched over the
// whole output. With an area of 800 by 600 and an output of 1920 by 1080 the scale is min(2.4,
// 1.8) = 1.8, the view 1440 by 1080 and its left edge at 240.
Matrix Window::stageToPixels() const {
    PixelBox output;
    SDL_GetRendererOutputSize(parts_->sdl.get(), &output.right, &output.bottom);
    const Rect area = Stage::instance().shownArea();
    Rect view = output.area();
    if (Stage::instance().scaleMode == Stage::ScaleMode::ShowAll) {
        const double scale = std::min(view.width / area.width, view.height / area.height);
        view.width = area.width * scale;
        view.height = area.height * scale;
        view.x = std::floor((output.width() - view.width) / 2);
        view.y = std::floor((output.height() - view.height) / 2);
    }
    return Matrix::fitting(area, view);
}

// SDL gives mouse positions in window points, which on a high-density screen are larger than
// pixels: with 1600 pixels over 800 points, pixel 600 becomes point 300.
Matrix Window::stageToPoints() const {
    PixelBox pixels;
    PixelBox points;
    SDL_GetRendererOutputSize(parts_->sdl.get(), &pixels.right, &pixels.bottom);
    SDL_GetWindowSize(parts_->window.get(), &points.right, &points.bottom);
    return stageToPixels().then(Matrix::fitting(pixels.area(), points.area()));
}

// The half aims at the middle of the point rather than its corner. A mapping without an inverse
// leaves the position unconverted.
Point Window::toStage(int x, int y) const {
    return stageToPoints().inverse().value_or(Matrix()).apply(Point{x + 0.5, y + 0.5});
}

// SDL counts whole milliseconds and may wake up to one early.
void Window::waitForEvents(double milliseconds) { SDL_WaitEventTimeout(nullptr, toInt(std::ceil(milliseconds)) + 1); }

void Window::handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

// SDL reports the first finger on a touch screen as the mouse.
void Window::handle(const SDL_Event& event) {
    Input& input = Input::instance();
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: handleWindowEvent(event); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: parts_->renderer.forgetTextures(); break;
        case SDL_MOUSEMOTION: input.move(toStage(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleButton(event); break;
        case SDL_MOUSEWHEEL: input.wheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN: handleKey(event); break;
        case SDL_TEXTINPUT: input.type(event.text.text); break;
        case SDL_TEXTEDITING: input.compose(event.edit.text); break;
        // Long compositions arrive this way, in a text that SDL allocated and the receiver must
        // free.
        case SDL_TEXTEDITING_EXT: input.compose(take(event.editExt.text)); break;
        default: break;
    }
}

void Window::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            parts_->renderer.invalidate();
            Stage::instance().resized.emit();
            break;
        case SDL_WINDOWEVENT_EXPOSED: parts_->renderer.invalidate(); break;
        case SDL_WINDOWEVENT_LEAVE: Input::instance().leave(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: setActive(false); break;
        default: break;
    }
}

void Window::handleButton(const SDL_Event& event) {
    Input& input = Input::instance();
    const SDL_MouseButtonEvent& button = event.button;
    const Point point = toStage(button.x, button.y);
    if (button.button == SDL_BUTTON_RIGHT && button.state == SDL_PRESSED) {
        Stage::instance().contextMenuRequested.emit(point);
    }
    if (button.button != SDL_BUTTON_LEFT) return;
    if (button.state == SDL_PRESSED) {
        input.press(point);
        // present() does this too, but here text input is already on when the next event in the
        // queue is handled.
        followFocus();
        return;
    }
    input.release(point);
    // A lifted finger no longer points at anything, unlike a mouse after its release.
    if (button.which == SDL_TOUCH_MOUSEID) input.leave();
}

void Window::handleKey(const SDL_Event& event) {
    const SDL_Keysym& pressed = event.key.keysym;
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) {
        Input::instance().type(take(SDL_GetClipboardText()));
    } else if (pressed.sym == SDLK_c && (pressed.mod & KMOD_CTRL)) {
        Input::instance().copyRequested.emit();
    } else if (const auto key = keyOf(pressed.sym)) {
        Input::instance().key(*key);
    }
}

void Window::setActive(bool active) {
    // The new state is stored before listeners run, and a repeated focus event emits nothing.
    if (std::exchange(active_, active) != active) Stage::instance().activeChanged.emit(active);
}

void Window::followFocus() {
    const auto field = Input::instance().focus();
    if (!field) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    // The caret goes from the field's coordinates to the stage's and on to window points, so that
    // an input method can open its list beside it.
    const Matrix toPoints = field->globalMatrix().then(stageToPoints());
    const PixelBox caret = PixelBox::nearest(toPoints.apply(field->editor()->caretBox()));
    const SDL_Rect area{caret.left, caret.top, caret.width(), caret.height()};
    SDL_SetTextInputRect(&area);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void Window::present() {
    const Stage& stage = Stage::instance();
    // exchange() stores the wish and returns the state applied before, so the window is changed
    // only when the two differ. The call below already reads the new value.
    if (std::exchange(fullScreen_, stage.fullScreen) != stage.fullScreen) {
        SDL_SetWindowFullscreen(parts_->window.get(), fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    if (const bool hand = Input::instance().showsHand(); std::exchange(showsHand_, hand) != hand) {
        SDL_SetCursor(hand ? parts_->hand.get() : SDL_GetDefaultCursor());
    }
    followFocus();

    parts_->renderer.setSmoothing(stage.quality != Stage::Quality::Low);
    if (parts_->renderer.paint(stage.drawAll(), stageToPixels())) SDL_RenderPresent(parts_->sdl.get());
}

// While this is true the main loop does not wait for events, even when the scheduler has nothing
// due.
bool Window::wantsAnotherFrame() const { return parts_->renderer.provisional(); }

}  // namespace runtime
