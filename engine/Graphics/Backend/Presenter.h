#pragma once

#include "engine/Graphics/Backend/Mesh.h"
#include "engine/Graphics/Backend/RasterCache.h"

namespace Engine {

/// Draws draw lists with OpenGL, at the size of the current `Screen`.
class Presenter {
public:
    /// Raises a `DisplayError` when the window cannot have OpenGL.
    explicit Presenter(SDL_Window& window);

    /// Into the renderer's target, which is the window unless the caller has set another.
    void Draw(const DrawList& list);

    /// Whether drawing the same list again would give a sharper picture.
    bool CanSharpen() const { return cache.HasMadeDo(); }

    /// Of the last list drawn.
    int DrawCallCount() const { return mesh.DrawCallCount(); }

    SDL_Renderer& Target() { return *renderer; }
    RasterCache& Cache() { return cache; }

private:
    Owned<SDL_Renderer> renderer;
    RasterCache cache;
    Mesh mesh;
};

} // namespace Engine
