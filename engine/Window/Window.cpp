/*
 * Owns the SDL window and stands between it and the game. HandleEvents first carries out what the
 * game asked for through Screen and Input, then empties SDL's queue into input, quit requests and
 * signals. Show composes a frame and draws it only if it differs from the last one or a redraw is
 * due. MeasureScreen keeps the shared Screen up to date and gives the scale by which mouse
 * positions are translated.
 */
#include "engine/Window/Window.h"

#include "engine/Base/Log.h"
#include "engine/Device/Application.h"
#include "engine/Device/Screen.h"
#include "engine/Graphics/Backend/Sdl.h"
#include "engine/Graphics/Frame.h"
#include "engine/Graphics/Preparation.h"
#include "engine/Input/Input.h"
#include "engine/Window/Display.h"
#include "engine/Window/InputTranslation.h"

namespace Engine {
namespace {

constexpr float IconSide = 128;

/// The desktop wants straight alpha.
void Unpremultiply(std::uint32_t& pixel) {
    const std::uint32_t alpha = pixel >> 24;
    // A premultiplied channel is at most alpha, so the quotient fits its byte. At alpha 128 a
    // channel of 64 becomes 64 * 255 / 128 = 127. The division by alpha is why a pixel with alpha
    // 0 is left as it is.
    const auto channel = [&](int shift) { return ((pixel >> shift & 0xFF) * 0xFF / alpha) << shift; };
    if (alpha != 0)
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
}

void SetIcon(SDL_Window& window, const Sprite& icon) {
    // The width alone fixes the scale: an icon 512 wide gives 128 / 512 = 0.25.
    Raster raster = Raster::Of(*icon.Source(), IconSide / icon.Size().x);
    std::ranges::for_each(raster.pixels, Unpremultiply);
    const int rowBytes = raster.size.x * static_cast<int>(sizeof(std::uint32_t));
    // The surface borrows the raster's pixels, so the raster has to outlive it. SDL copies the
    // icon, and both may go when this returns.
    const Owned<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(raster.pixels.data(), raster.size.x,
                                                                        raster.size.y, 0, rowBytes,
                                                                        SDL_PIXELFORMAT_ARGB8888),
                                     SDL_FreeSurface);
    SDL_SetWindowIcon(&window, surface.get());
}

/// Describes the window as the current `Screen`, and gives the pixels to one of its points.
float MeasureScreen(SDL_Window& window) {
    Screen& screen = Screen::Current();
    SDL_GetWindowSizeInPixels(&window, &screen.width, &screen.height);
    const int display = SDL_GetWindowDisplayIndex(&window);
    // The rate and the dpi keep their former values when SDL cannot tell them or gives 0.
    if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        screen.refreshRate = mode.refresh_rate;
    if (float dpi = 0; SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0)
        screen.dpi = dpi;
    int widthInPoints = 0;
    SDL_GetWindowSize(&window, &widthInPoints, nullptr);
    // A window 1280 points wide that has 2560 pixels across gives 2.
    return static_cast<float>(screen.width) / static_cast<float>(widthInPoints);
}

Uint32 FullScreenFlag(bool isFullScreen) {
    // This mode keeps the desktop's resolution. To SDL, 0 means windowed, both when a window is
    // made and when it is switched.
    return isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
}

Owned<SDL_Window> OpenWindow(const Program& program, const LaunchOptions& options) {
    // Comes first because it sets the hint for the video driver, which SDL reads when its video
    // starts.
    ConnectToDisplay(program.title);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* made = SDL_CreateWindow(program.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags | FullScreenFlag(options.isFullScreen));
    Owned<SDL_Window> window(Made(made, "open a window"), SDL_DestroyWindow);
    // The same lower limit as for --size.
    SDL_SetWindowMinimumSize(made, SmallestWindowSide, SmallestWindowSide);
    Log::Guarded([&] { SetIcon(*window, Sprite::Load(program.icon)); });
    return window;
}

void Announce(Signal<bool>& signal, bool value) {
    Log::Guarded([&] { signal.Emit(value); });
}

} // namespace

Window::Window(const Program& program, const LaunchOptions& options)
    : window(OpenWindow(program, options)),
      presenter(*window),
      rasterising(RasteriseInto(presenter.Cache())),
      pixelsPerPoint(MeasureScreen(*window)),
      isFullScreen(options.isFullScreen) {
    // The Screen and the member have to agree from the start, or the first FollowRequests would
    // switch the window.
    Screen::Current().fullScreen = isFullScreen;
    Screen::Current().fullScreenMode = isFullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed;
}

void Window::HandleEvents() {
    FollowRequests();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            Application::Current().Quit();
        else if (event.type == SDL_WINDOWEVENT)
            Handle(event.window);
        // A window event may be input as well: losing the focus emits focusChanged above and
        // cancels the pointer here. The scale is already the new one if the event changed it.
        if (std::optional<InputEvent> input = TranslateInput(event, pixelsPerPoint))
            Input::Current().Push(std::move(*input));
    }
}

bool Window::Show() {
    Frame::Compose(next);
    if (next == shown && !needsRedraw)
        return false;
    // After the swap, next holds the frame shown before, for the next Compose to fill anew.
    std::swap(shown, next);
    presenter.Draw(shown);
    SDL_RenderPresent(&presenter.Target());
    // While the presenter can still sharpen the picture, the next call draws even an unchanged
    // frame. It then gives true, so RunFrames does not count that frame as still.
    needsRedraw = presenter.CanSharpen();
    return true;
}

void Window::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
        // A move to another display can change the scale while the composed frame stays equal, so
        // the redraw is forced.
        pixelsPerPoint = MeasureScreen(*window);
        needsRedraw = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Announce(Application::Current().focusChanged, event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    // Minimising, hiding, restoring and showing all end up here. The state is read from the
    // window's flags and not from the event, so an unrelated event changes nothing.
    default: SetMinimised(SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
    }
}

void Window::SetMinimised(bool value) {
    // The exchange stores the new value and gives the old one, so the signal goes out only on a
    // change.
    if (std::exchange(isMinimised, value) != value)
        Announce(Application::Current().pauseChanged, value);
}

void Window::FollowRequests() {
    const Screen& screen = Screen::Current();
    // Acts only when the game has changed its wish since the last call.
    if (std::exchange(isFullScreen, screen.fullScreen) != screen.fullScreen)
        SDL_SetWindowFullscreen(window.get(), FullScreenFlag(isFullScreen));
    // SDL ignores these two while they change nothing.
    screen.sleepTimeout == SleepTimeout::NeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    // The wish is compared with SDL's own state, so input is started or stopped only when the two
    // differ.
    if (const bool wantsText = Input::Current().wantsText; wantsText != static_cast<bool>(SDL_IsTextInputActive()))
        wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
}

} // namespace Engine
