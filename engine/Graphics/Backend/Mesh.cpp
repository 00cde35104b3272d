/*
 * Turns quads into textured triangles that are already clipped, and groups neighbours with the
 * same texture and blending into runs. `Clear` has to come first, since its screen size is what
 * later quads are clipped to and flipped by. `Draw` then walks the runs and the vertices side by
 * side, so both must be added to in the same order.
 */
#include "engine/Graphics/Backend/Mesh.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

struct Corner {
    Vector2 onScreen;
    Vector2 inTexture;
};

/// A convex polygon. Each side of a clip rectangle can add one corner to a quad's four.
struct Polygon {
    // Four corners and one more from each of four cuts make eight, so there is room to spare.
    std::array<Corner, 12> corners;
    int count = 0;

    void Add(const Corner& corner) {
        if (count < std::ssize(corners))
            corners[count++] = corner;
    }

    /// What is left on the side of `limit` that `direction`, 1 or -1, points to along the axis.
    Polygon Cut(int axis, float limit, float direction) const {
        Polygon kept;
        for (int index = 0; index < count; ++index) {
            const Corner& from = corners[index];
            const Corner& to = corners[(index + 1) % count];
            // Depths are positive on the kept side, whichever way `direction` points.
            const float fromDepth = (from.onScreen[axis] - limit) * direction;
            const float toDepth = (to.onScreen[axis] - limit) * direction;
            if (fromDepth >= 0)
                kept.Add(from);
            // Only a side that truly crosses the limit gets a new corner; one that lies on the
            // limit was kept above and is not doubled. Depths of 3 and -1 cross at 3 / (3 + 1),
            // three quarters of the way.
            if (fromDepth * toDepth < 0)
                kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
        }
        return kept;
    }

    Polygon Inside(const Rect& clip) const {
        return Cut(0, clip.min.x, 1).Cut(0, clip.max.x, -1).Cut(1, clip.min.y, 1).Cut(1, clip.max.y, -1);
    }

    static Corner Between(const Corner& from, const Corner& to, float fraction) {
        return {from.onScreen + (to.onScreen - from.onScreen) * fraction,
                from.inTexture + (to.inTexture - from.inTexture) * fraction};
    }
};

Polygon PolygonOf(const Quad& quad, const Patch& patch, const Rect& area) {
    Polygon polygon;
    // The corners go around the edge, because `Cut` takes each pair of neighbours for a side.
    for (const Vector2 point : {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}}) {
        // Mixing is exact at both ends, so neighbouring slices meet without a crack.
        const Vector2 inTarget = glm::mix(quad.target.min, quad.target.max, (point - quad.part.min) / quad.part.Size());
        polygon.Add({quad.toScreen.Point(inTarget), patch.toTexture.Point(point)});
    }
    return polygon;
}

SDL_BlendMode PremultipliedBlending() {
    // The source factor is one because colours already carry their alpha; multiplying again would
    // darken soft edges.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

} // namespace

void Mesh::Clear(Vector2 screenSize) {
    screen = {{0, 0}, screenSize};
    vertices.clear();
    runs.clear();
}

bool Mesh::Shows(const Quad& quad) const {
    // This compares bounds, so a turned quad may pass and still be clipped to nothing later.
    return quad.toScreen.Bounds(quad.target).Overlaps(quad.clip.Intersection(screen));
}

// Without a GPU, blending is most of what a frame costs, so the solid band of a backdrop is drawn without it.
void Mesh::Add(const Quad& quad, const Patch& patch) {
    const Rect area = patch.area.Intersection(quad.part);
    const Rect solid = patch.opaque.Intersection(area);
    // A translucent tint lets the background through even where the picture is solid, so all of it
    // has to blend.
    if (solid.IsEmpty() || quad.tint.a < 1) {
        AddArea(quad, patch, area, false);
        return;
    }
    // The band is as wide as the picture, so only strips below and above it remain. With an area
    // from 0 to 10 and a band from 2 to 7, these are 0 to 2 and 7 to 10; an empty strip adds
    // nothing.
    AddArea(quad, patch, solid, true);
    AddArea(quad, patch, {area.min, {area.max.x, solid.min.y}}, false);
    AddArea(quad, patch, {{area.min.x, solid.max.y}, area.max}, false);
}

void Mesh::Draw(SDL_Renderer& renderer) const {
    const SDL_Vertex* first = vertices.data();
    for (const Run& run : runs) {
        SDL_SetTextureBlendMode(run.texture, run.isOpaque ? SDL_BLENDMODE_NONE : PremultipliedBlending());
        SDL_RenderGeometry(&renderer, run.texture, first, run.vertexCount, nullptr, 0);
        first += run.vertexCount;
    }
}

void Mesh::AddArea(const Quad& quad, const Patch& patch, const Rect& area, bool isOpaque) {
    if (area.IsEmpty())
        return;
    const Polygon polygon = PolygonOf(quad, patch, area).Inside(quad.clip.Intersection(screen));
    const SDL_Color color = ToPremultiplied(quad.tint);
    // The triangles fan out from corner 0: five corners give 0-1-2, 0-2-3 and 0-3-4. With fewer
    // than three corners left, no run is opened either.
    for (int last = 2; last < polygon.count; ++last) {
        for (const int index : {0, last - 1, last}) {
            const auto& [onScreen, inTexture] = polygon.corners[index];
            // The engine's y points up and the renderer's points down.
            vertices.push_back({{onScreen.x, screen.max.y - onScreen.y}, color, {inTexture.x, inTexture.y}});
        }
        RunFor(patch.texture.get(), isOpaque).vertexCount += 3;
    }
}

Mesh::Run& Mesh::RunFor(SDL_Texture* texture, bool isOpaque) {
    // Only the last run may grow, as later quads must cover earlier ones. Textures A, B, A
    // therefore take three runs.
    if (runs.empty() || runs.back().texture != texture || runs.back().isOpaque != isOpaque)
        runs.push_back({texture, isOpaque});
    return runs.back();
}

SDL_Color ToPremultiplied(Color color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const auto byte = [alpha](float channel) {
        // Full red at half alpha gives 0.5 * 255, rounded to 128, and the alpha byte comes out as
        // 128 too.
        return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * alpha * SDL_ALPHA_OPAQUE));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

} // namespace Engine
