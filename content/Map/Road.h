#pragma once

#include "engine/UI/Graphic.h"

namespace Content {

/// A road through points of its object's space, laid from overlapping round-ended pieces over a darker verge.
class Road final : public Engine::UI::Graphic {
public:
    /// The points must be nearer to each other than a piece is long.
    Road(Engine::Sprite piece, const std::vector<Engine::Vector2>& points);

private:
    void Draw(Engine::DrawList& list, const Engine::Rect& rect, const Engine::Affine& toScreen,
              Engine::Color tint) const override;
    Engine::Rect DrawnArea(const Engine::Rect&) const override { return area; }
    void Lay(Engine::DrawList& list, const Engine::Affine& toScreen, Engine::Vector2 size, Engine::Color tint) const;

    Engine::Sprite piece;
    std::vector<Engine::Affine> places;
    Engine::Rect area;
};

} // namespace Content
