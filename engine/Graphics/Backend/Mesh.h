#pragma once

#include "engine/Graphics/Backend/Textures.h"
#include "engine/Graphics/DrawList.h"

#include <SDL_render.h>

namespace Engine {

/// A frame's triangles, in runs that take one draw call each. Quads are clipped here, so a mask does not break a run.
class Mesh {
public:
    /// Starts afresh for a screen of this size.
    void Clear(Vector2 screenSize);

    /// Whether any of the quad can be on the screen.
    bool Shows(const Quad& quad) const;

    void Add(const Quad& quad, const Patch& patch);
    void Draw(SDL_Renderer& renderer) const;

    int DrawCallCount() const { return static_cast<int>(runs.size()); }

private:
    struct Run {
        SDL_Texture* texture;
        bool isOpaque;
        int vertexCount = 0;
    };

    void AddArea(const Quad& quad, const Patch& patch, const Rect& area, bool isOpaque);
    Run& RunFor(SDL_Texture* texture, bool isOpaque);

    Rect screen;
    std::vector<SDL_Vertex> vertices;
    std::vector<Run> runs;
};

/// The colour as the renderer takes it, premultiplied.
SDL_Color ToPremultiplied(Color color);

} // namespace Engine
