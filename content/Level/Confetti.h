#pragma once

#include "engine/UI/Graphic.h"

namespace Content {

/// Two volleys of confetti from the lower corners of its rectangle, fired when it is enabled, which then flutter down.
class Confetti final : public Engine::UI::Graphic {
public:
    Confetti();

private:
    struct Scrap {
        Engine::Sprite sprite;
        /// Where it leaves the bottom and where it comes to hang, as fractions of the rectangle.
        float muzzle;
        Engine::Vector2 apex;
        Engine::Seconds delay;
        /// Heights of the rectangle, and degrees, a second.
        float fall;
        float spin;
        float scale;
    };

    void OnEnable() override;
    void Draw(Engine::DrawList& list, const Engine::Rect& rect, const Engine::Affine& toScreen,
              Engine::Color tint) const override;

    std::vector<Scrap> scraps;
    std::chrono::duration<double> firedAt{0};
};

} // namespace Content
