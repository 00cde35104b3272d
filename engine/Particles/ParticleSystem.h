#pragma once

#include "engine/Graphics/Renderer.h"
#include "engine/Physics/Collider2D.h"

namespace Engine {

/// Each particle draws its own value from between the two.
struct Spread {
    float min = 0;
    float max = min;
};

/// How particles are born and how they move. Lengths are in world units and grow with the emitter's scale; angles are
/// in degrees anticlockwise from the emitter's x axis; times are in seconds of game time.
struct ParticleStyle {
    /// Each particle shows one of them, about its centre.
    std::vector<Sprite> sprites;
    Color color;

    /// How many are born at once when a round begins, and how many a second while it lasts.
    int burst = 0;
    float rate = 0;
    float duration = 1;

    /// How far from the emitter they are born, in the direction in which they fly.
    Spread distance;
    Spread direction{0, 360};
    Spread speed;
    Spread lifetime{1};
    Spread angle;
    Spread spin;
    Spread scale{1};

    /// Pulls down, or up if it is negative.
    float gravity = 0;

    /// How quickly the air slows them: at 1, speed falls to about a third in a second.
    float drag = 0;

    /// Over its life a particle's scale goes from the first of these times its own to the second.
    float startGrowth = 1;
    float endGrowth = 1;

    /// The last part of its life, in which a particle fades away.
    float fade = 0.3f;
};

struct Particle {
    Sprite sprite;
    Vector2 position{0};
    Vector2 velocity{0};
    float angle = 0;
    float spin = 0;
    float scale = 1;
    float age = 0;
    float lifetime = 1;
    bool isInTrigger = false;
};

/// Emits particles in rounds. Once born they move in the world, wherever the emitter goes. Disabling it removes them.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleStyle style = {}) : style(std::move(style)) {}

    ParticleStyle style;

    /// Whether a new round begins when one ends.
    bool loop = false;

    /// Whether it plays each time it is enabled.
    bool playOnAwake = true;

    /// The areas that particles are watched entering.
    std::vector<Ref<Collider2D>> triggers;

    /// Begins a round with the next update.
    void Play() { roundTime = 0; }

    bool IsEmitting() const { return roundTime.has_value(); }
    const std::vector<Particle>& Particles() const { return particles; }

    /// Emitted in each frame in which particles enter a trigger.
    const Signal<>& Triggered() const { return triggered; }

    /// The particles that entered a trigger in this frame.
    const std::vector<Particle>& EnteringParticles() const { return entering; }

    void Draw(DrawList& list, const Affine& worldToScreen) const override;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void DrawRepertoire(DrawList& list, const Affine& worldToScreen) const override;

private:
    void Move(float seconds);
    void AdvanceRound(float seconds);
    void Emit(int count);
    Particle NewParticle(const Affine& toWorld) const;
    void WatchTriggers();

    std::vector<Particle> particles;
    std::vector<Particle> entering;
    Signal<> triggered;
    std::optional<float> roundTime;

    /// The part of a particle that the rate has earned and that is yet to be born.
    float owed = 0;
};

} // namespace Engine
