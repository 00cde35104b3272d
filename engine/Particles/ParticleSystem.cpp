/*
 * Simulates and draws short-lived sprites. Each late update moves and ages the living particles,
 * lets the current round emit new ones, and then compares all of them with the trigger areas. A
 * round exists while roundTime has a value: Play sets it to 0, and AdvanceRound counts it up and
 * ends or restarts it. Particles are stored in world space, so Draw needs only the world-to-screen
 * transform.
 */
#include "engine/Particles/ParticleSystem.h"

#include "engine/Async/FrameLoop.h"
#include "engine/Base/ProcessWide.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <random>

namespace Engine {
namespace {

/// Particles have a generator of their own, so that mere decoration does not shift the draws of a seeded game.
struct ParticleDice : std::minstd_rand {};

float Pick(Spread spread) {
    return Lerp(spread.min, spread.max, std::uniform_real_distribution<float>()(ProcessWide<ParticleDice>()));
}

const Sprite& Pick(const std::vector<Sprite>& sprites) {
    // The list must not be empty, or this divides by zero; Emit sees to that.
    return sprites[ProcessWide<ParticleDice>()() % sprites.size()];
}

void AddCentered(DrawList& list, const Sprite& sprite, const Affine& toScreen, Color color) {
    // Moves the sprite's centre to the origin first, so that turning and scaling happen about the
    // centre.
    list.Add(sprite, toScreen * Affine{.origin = -sprite.Bounds().Center()}, color);
}

} // namespace

void ParticleSystem::Draw(DrawList& list, const Affine& worldToScreen) const {
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float scale = particle.scale * Lerp(style.startGrowth, style.endGrowth, life) / SpriteUnitsPerWorldUnit;
        Color color = style.color;
        // With a fade of 0.3, a particle at 0.85 of its life has 0.15 left and is drawn at half
        // its alpha. A fade of 0 skips this for a living particle, and with it the division.
        if (1 - life < style.fade)
            color.a *= (1 - life) / style.fade;
        AddCentered(list, particle.sprite,
                    worldToScreen * Affine::From(particle.position, particle.angle, Vector2{scale}), color);
    }
}

void ParticleSystem::DrawRepertoire(DrawList& list, const Affine& worldToScreen) const {
    // The greatest scale that the style's upper bounds give, whatever particles are alive now.
    const float scale = style.scale.max * std::max(style.startGrowth, style.endGrowth) / SpriteUnitsPerWorldUnit;
    const Affine toScreen = worldToScreen * GetTransform().LocalToWorld() * Affine::From({0, 0}, 0, Vector2{scale});
    for (const Sprite& sprite : style.sprites)
        AddCentered(list, sprite, toScreen, {});
}

void ParticleSystem::OnEnable() {
    if (playOnAwake)
        Play();
}

// Late, so that an emitter that hangs on a bone is already where this frame shows it.
void ParticleSystem::OnLateUpdate() {
    const float seconds = Time::Delta().count();
    // A step of zero would leave roundTime at 0, and AdvanceRound would emit the burst again in
    // the next frame.
    if (seconds <= 0)
        return;
    // Moving comes first, so that newborn particles are first shown where they were born, with
    // their age still 0. The triggers come last and see them too: one born inside an area counts
    // as entering it.
    Move(seconds);
    if (roundTime)
        AdvanceRound(seconds);
    WatchTriggers();
}

void ParticleSystem::OnDisable() {
    particles.clear();
    roundTime.reset();
}

void ParticleSystem::Move(float seconds) {
    const Vector2 fall{0, -style.gravity * GetTransform().LocalToWorld().GreatestScale() * seconds};
    // Exponential decay does not depend on the frame rate: two steps of half the length slow a
    // particle exactly as much as one whole step.
    const float slowing = std::exp(-style.drag * seconds);
    for (Particle& particle : particles) {
        const Vector2 before = std::exchange(particle.velocity, particle.velocity * slowing + fall);
        // The mean of the old and new velocity is exact under gravity alone. From rest, with
        // gravity 10 and a step of 0.1, velocity becomes -1 and the particle falls 0.05.
        particle.position += (before + particle.velocity) / 2.0f * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::AdvanceRound(float seconds) {
    // The exact comparison works because a round starts at a literal 0 and each step is positive,
    // so the burst comes once a round.
    if (*roundTime == 0)
        Emit(style.burst);
    // The step is cut to what is left of the round: at rate 10, with 0.05 seconds left, a step of
    // 0.1 earns 0.5 of a particle, not 1.
    owed += style.rate * std::min(seconds, style.duration - *roundTime);
    Emit(static_cast<int>(owed));
    // If 2.7 are owed, two are born and 0.7 is carried over. Otherwise a low rate at a high frame
    // rate would never emit.
    owed -= std::floor(owed);
    *roundTime += seconds;
    if (*roundTime >= style.duration)
        roundTime = loop ? std::optional(0.0f) : std::nullopt;
}

void ParticleSystem::Emit(int count) {
    for (; count > 0 && !style.sprites.empty(); --count)
        particles.push_back(NewParticle(GetTransform().LocalToWorld()));
}

Particle ParticleSystem::NewParticle(const Affine& toWorld) const {
    const float direction = glm::radians(Pick(style.direction));
    const Vector2 heading{std::cos(direction), std::sin(direction)};
    // Distance and speed share one heading, so a particle born away from the emitter flies
    // straight outwards.
    return {.sprite = Pick(style.sprites),
            .position = toWorld.Point(heading * Pick(style.distance)),
            .velocity = toWorld.Direction(heading * Pick(style.speed)),
            .angle = Pick(style.angle),
            .spin = Pick(style.spin),
            .scale = Pick(style.scale) * toWorld.GreatestScale(),
            .lifetime = Pick(style.lifetime)};
}

void ParticleSystem::WatchTriggers() {
    // Shapes are gathered once a frame rather than once for each particle. Empty references and
    // inactive colliders are left out.
    std::vector<Shape> areas;
    for (const Ref<Collider2D>& trigger : triggers)
        if (trigger && trigger->IsActiveAndEnabled())
            areas.push_back(trigger->WorldShape());
    entering.clear();
    for (Particle& particle : particles) {
        const bool isInside =
            std::ranges::any_of(areas, [&](const Shape& area) { return area.Contains(particle.position); });
        // One flag stands for all areas together, so passing from one into another that overlaps
        // it is no new entry. Only a change from outside to inside counts.
        if (!std::exchange(particle.isInTrigger, isInside) && isInside)
            entering.push_back(particle);
    }
    // Emitted once, after the list is complete, however many particles entered.
    if (!entering.empty())
        triggered.Emit();
}

} // namespace Engine
