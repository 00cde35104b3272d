/*
 * Renders a draw list through a hidden OpenGL window into a texture of the screen's size and reads
 * the pixels back. It follows the current `Screen` at each call, so the size may change between
 * pictures.
 */
#include "engine/Graphics/Backend/Offscreen.h"

#include "engine/Device/Screen.h"
#include "engine/Graphics/Backend/Sdl.h"

namespace Engine {
namespace {

Owned<SDL_Window> MakeHiddenWindow() {
    if (!SDL_GetCurrentVideoDriver()) {
        // Without this hint SDL would catch an interrupt and turn it into a quit event instead of
        // letting it end the process.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_VideoInit("offscreen");
    }
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    return {Made(window, "draw off screen"), SDL_DestroyWindow};
}

} // namespace

// The window is declared before the presenter, so it outlives the renderer made for it.
Offscreen::Offscreen() : window(MakeHiddenWindow()), presenter(*window) {}

// A hidden window cannot be resized reliably, so the picture goes to a texture.
std::vector<std::uint32_t> Offscreen::Draw(const DrawList& list) {
    const Screen& screen = Screen::Current();
    SDL_Renderer* renderer = &presenter.Target();
    const Owned<SDL_Texture> target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, screen.width, screen.height),
        SDL_DestroyTexture);
    SDL_SetRenderTarget(renderer, Made(target.get(), "draw off screen"));
    presenter.Draw(list);

    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(screen.width) * screen.height);
    const int rowBytes = screen.width * static_cast<int>(sizeof(std::uint32_t));
    // This reads the current target, so it must run before the texture is destroyed on return.
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), rowBytes);
    return pixels;
}

} // namespace Engine
