/*
 * Draws a frame in two passes: it first gathers the visible quads with their cached textures into
 * a mesh, then clears the target and draws the mesh.
 */
#include "engine/Graphics/Backend/Presenter.h"

#include "engine/Device/Screen.h"
#include "engine/Graphics/Backend/Sdl.h"

namespace Engine {
namespace {

/// SDL's own software renderer neither filters nor survives large quads, so nothing but OpenGL will do.
Owned<SDL_Renderer> MakeRenderer(SDL_Window& window) {
    // SDL reads these hints while it creates the renderer, so they come first.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    return {Made(renderer, "start OpenGL"), SDL_DestroyRenderer};
}

} // namespace

Presenter::Presenter(SDL_Window& window) : renderer(MakeRenderer(window)), cache(*renderer) {}

void Presenter::Draw(const DrawList& list) {
    // This may replace the atlas, so it must run before the mesh takes any texture pointers from
    // the cache.
    cache.BeginFrame();
    mesh.Clear(Screen::Current().Size());
    for (const Quad& quad : list.Quads())
        if (mesh.Shows(quad))
            mesh.Add(quad, cache.Find(quad));

    const SDL_Color background = ToPremultiplied(list.background);
    // The background is premultiplied yet painted opaque, so a translucent one looks as if laid
    // over black.
    SDL_SetRenderDrawColor(renderer.get(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
    mesh.Draw(*renderer);
}

} // namespace Engine
