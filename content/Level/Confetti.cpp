/*
 * Draws a burst of confetti without simulating it. The constructor fixes the scraps' random traits
 * once, enabling notes the time, and drawing works out each position afresh from the time passed
 * since then. No state changes between frames, so a skipped frame does no harm, and enabling it
 * again replays the same burst.
 */
#include "content/Level/Confetti.h"

#include "engine/Async/FrameLoop.h"

#include <array>
#include <random>

namespace Content {

using namespace Engine;

namespace {

constexpr int NumberOfScraps = 140;
constexpr std::array ScrapPictures{"effects#confetti-berry", "effects#confetti-sky", "effects#confetti-sun",
                                   "effects#streamer",       "effects#spark",        "effects#leaf"};

/// How quickly the air stops a scrap, and how widely it then swings, as a fraction of the width.
constexpr float AirDrag = 4;
constexpr float Swing = 0.012f;

} // namespace

Confetti::Confetti() {
    // A generator of its own, so that mere decoration does not shift the draws of a seeded game.
    std::minstd_rand dice;
    const auto between = [&](float min, float max) { return std::uniform_real_distribution(min, max)(dice); };
    for (int index = 0; index < NumberOfScraps; ++index) {
        // Scraps start at the left or right edge with equal chance. The apex is measured inwards
        // from there: a draw of 0.3 gives 0.3 from the left and 0.7 from the right.
        const float muzzle = between(0, 1) < 0.5f ? 0 : 1;
        scraps.push_back({.sprite = Sprite::Load(ScrapPictures.at(index % ScrapPictures.size())),
                          .muzzle = muzzle,
                          .apex = {std::abs(muzzle - between(0, 0.55f)), between(0.5f, 1.5f)},
                          .delay = Seconds(between(0, 0.5f)),
                          .fall = between(0.16f, 0.3f),
                          .spin = between(-300, 300),
                          .scale = between(0.6f, 1)});
    }
}

void Confetti::OnEnable() {
    firedAt = Time::Now();
}

void Confetti::Draw(DrawList& list, const Rect& rect, const Affine& toScreen, Color tint) const {
    for (const Scrap& scrap : scraps) {
        const float age = Seconds(Time::Now() - firedAt - scrap.delay).count();
        const float angle = scrap.spin * age;
        // The climb is fast and then eases off: 63 percent of the way after a quarter of a second,
        // 98 percent after one.
        const Vector2 flight = Lerp(Vector2(scrap.muzzle, 0), scrap.apex, 1 - std::exp(-AirDrag * age));
        // The swing follows the spin's angle, so a scrap sways once for each full turn.
        const Vector2 place = flight + Vector2(Swing * std::sin(glm::radians(angle)), -scrap.fall * age);
        // Skips scraps still waiting for their delay, and those that have sunk a tenth of the
        // height below the bottom.
        if (age < 0 || place.y < -0.1f)
            continue;
        const Affine pose = Affine::From(rect.min + rect.Size() * place, angle, Vector2(scrap.scale));
        // Shifts the sprite's centre to the origin first, so that it turns about its middle.
        list.Add(scrap.sprite, toScreen * pose * Affine{.origin = -scrap.sprite.Bounds().Center()}, tint);
    }
}

} // namespace Content
