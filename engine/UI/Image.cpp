/*
 * Draws a sprite, or a plain fill if there is none, into a rectangle in one of several modes. A
 * partial fill narrows the list's clip around the whole drawing, so the modes need not know of it.
 * Modes that cut the sprite up use a brush that works in the sprite's own units and leaves the
 * scaling to the transform.
 */
#include "engine/UI/Image.h"

#include <array>

namespace Engine::UI {
namespace {

/// Lays a sprite on a rectangle of the sprite's own scale, which is what decides how finely it is rasterised.
struct SpriteBrush {
    SpriteBrush(DrawList& list, const Sprite& sprite, const Rect& rect, const Affine& toScreen, float scale, Color tint)
        : list(list),
          sprite(sprite),
          target{rect.min / scale, rect.max / scale},
          toScreen(toScreen * Affine{{scale, 0}, {0, scale}}),
          tint(tint) {}

    // A 100 by 50 sprite covering 100 by 100 has scale 2 and a target of 50 by 50, so half its
    // width is cut away, on the sides that the alignment leaves out.
    void Crop(Vector2 alignment) const { Add(Aligned(target.Size(), sprite.Bounds(), alignment), target); }

    void Slice(const Insets& borders) const {
        const auto cuts = [&](const Rect& outer) {
            // The same borders are taken off the sprite and the target, so corners keep their size
            // while edges and middle stretch. Four cuts along each axis make three cells.
            const Rect inner = borders.Inside(outer);
            return std::array{outer.min, inner.min, inner.max, outer.max};
        };
        const auto from = cuts(sprite.Bounds());
        const auto to = cuts(target);
        for (std::size_t row = 0; row < 3; ++row)
            for (std::size_t column = 0; column < 3; ++column)
                Add(Cell(from, column, row), Cell(to, column, row));
    }

    void Tile() const {
        const Rect bounds = sprite.Bounds();
        // Rounded up, so the last row and column may be partial: a target 250 wide with tiles of
        // 100 takes three, the last cut to 50 rather than squeezed.
        const glm::ivec2 count = glm::ceil(target.Size() / bounds.Size());
        for (int row = 0; row < count.y; ++row) {
            for (int column = 0; column < count.x; ++column) {
                const Vector2 corner = target.min + bounds.Size() * Vector2(column, row);
                const Rect tile = target.Intersection({corner, corner + bounds.Size()});
                Add({bounds.min, bounds.min + tile.Size()}, tile);
            }
        }
    }

    static Rect Cell(const std::array<Vector2, 4>& cuts, std::size_t column, std::size_t row) {
        return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
    }

    void Add(const Rect& part, const Rect& onto) const { list.AddPart(sprite, part, onto, toScreen, tint); }

    DrawList& list;
    const Sprite& sprite;
    Rect target;
    Affine toScreen;
    Color tint;
};

float ScaleToFit(Vector2 size, Vector2 room) {
    // For 100 by 50 in 300 by 100 the ratios are 3 and 2: fitting takes 2, covering 3.
    return std::min(room.x / size.x, room.y / size.y);
}

float ScaleToCover(Vector2 size, Vector2 room) {
    return std::max(room.x / size.x, room.y / size.y);
}

} // namespace

Image::Image(Sprite sprite, ImageMode mode) : mode(mode), sprite(std::move(sprite)) {
    // Overrides the default of `Graphic`, which lets the pointer through.
    blocksPointer = true;
}

Image::Image(Sprite sprite, const Insets& borders) : Image(std::move(sprite), ImageMode::Sliced) {
    this->borders = borders;
}

void Image::SetSprite(Sprite value) {
    // Setting the same sprite again must not cost a new layout.
    if (value == sprite)
        return;
    sprite = std::move(value);
    ContentChanged();
}

void Image::Draw(DrawList& list, const Rect& rect, const Affine& toScreen, Color tint) const {
    if (rect.IsEmpty() || fillAmount <= 0)
        return;
    const Rect clip = list.Clip();
    if (fillAmount < 1)
        list.SetClip(clip.Intersection(toScreen.Bounds(FilledPart(rect))));
    DrawWhole(list, rect, toScreen, tint);
    // Restored, or whatever is drawn next would be cut to the filled part.
    list.SetClip(clip);
}

Vector2 Image::Measure(std::optional<float> width) const {
    const Vector2 size = sprite ? sprite.Size() * spriteScale : Vector2(0);
    // At a width of 200, a 100 by 50 sprite asks for 200 by 100. Only `sprite` is measured, so an
    // override does not alter the layout.
    return sprite && width && mode == ImageMode::KeepAspect ? size * (*width / size.x) : size;
}

Rect Image::FilledPart(const Rect& rect) const {
    // An origin off the centre sideways fills along x, any other along y. A quarter of 200 by 40
    // from the left is 50 by 40.
    const bool isHorizontal = fillOrigin.x != Anchor::Center.x;
    return Aligned(rect.Size() * (isHorizontal ? Vector2(fillAmount, 1) : Vector2(1, fillAmount)), rect, fillOrigin);
}

void Image::DrawWhole(DrawList& list, const Rect& rect, const Affine& toScreen, Color tint) const {
    const Sprite& shown = overrideSprite ? overrideSprite : sprite;
    if (!shown) {
        list.Fill(rect, toScreen, tint);
        return;
    }
    const Vector2 size = shown.Size();
    const auto brush = [&](float scale) { return SpriteBrush(list, shown, rect, toScreen, scale, tint); };
    switch (mode) {
    case ImageMode::Stretch: list.Add(shown, rect, toScreen, tint); break;
    case ImageMode::KeepAspect:
        list.Add(shown, Aligned(size * ScaleToFit(size, rect.Size()), rect, alignment), toScreen, tint);
        break;
    case ImageMode::Cover: brush(ScaleToCover(size, rect.Size())).Crop(alignment); break;
    // Borders totalling 40 in a width of 20 bring the scale down to 0.5. The minimum of 1 avoids
    // dividing by zero where there are no borders.
    case ImageMode::Sliced:
        // Borders that do not fit shrink together, so that corners stay round.
        brush(std::min(spriteScale, ScaleToFit(glm::max(borders.Total(), 1.0f), rect.Size()))).Slice(borders);
        break;
    case ImageMode::Tiled: brush(spriteScale).Tile(); break;
    }
}

} // namespace Engine::UI
