/*
 * Builds the short effects of the field: the burst in which a grumkin vanishes, a thud and a trail
 * of sparks. Burst and thud are made in advance as inactive objects that hold particles, a sound
 * and a camera jolt, and switching the object on sets them all off together. The skull is a
 * template which the burst's spawner is given, and it removes itself when its life is over. The
 * looks come from small functions that each return a ParticleStyle.
 */
#include "content/Field/Effects.h"

#include "Infrastructure/Runtime/App/Camera/CameraShaker.h"
#include "engine/Animation/Tween.h"
#include "engine/Particles/ParticleSystem.h"
#include "game/App/UI/UIAnimation/TweenLocalScaleOneByOneFromZeroToOne.h"
#include "game/Enemies/ExplosionSkullSpawner.h"
#include "game/Environment/FloatingEffect.h"

namespace Content {

using namespace World;

namespace {

/// Destroys its object this long after it has first been switched on.
class Lifespan : public Component {
public:
    explicit Lifespan(Seconds length) : length(length) {}

private:
    // The countdown begins when the object is created in an active scene tree, so under an
    // inactive effect it waits until that effect is switched on.
    void OnCreated() override { Destroy(Owner(), length); }

    Seconds length;
};

/// Rocks a picture from side to side, and fades it away in the last part of its life.
class Ghost : public Component {
public:
    // Short, so that a skull has gone before the next problem can be answered, and never seems to stand for a mistake.
    static constexpr Seconds Life = 750ms;

private:
    static constexpr float RockDegrees = 12;
    // The time of one swing from side to side. A life of 750 ms holds three of them.
    static constexpr Seconds RockTime = 250ms;
    static constexpr Seconds FadeTime = 350ms;

    void OnStart() override {
        auto& picture = Owner().Get<SpriteRenderer>();
        const auto rock = [this](float angle) { GetTransform().SetLocalAngle(angle); };
        const auto fade = [&picture](float alpha) { picture.color.a = alpha; };
        Tween::To(
            *this, [] { return -RockDegrees; }, rock, RockDegrees, RockTime)
            .SetEase(Ease::InOutSine)
            .Loop(LoopType::Yoyo);
        // Starts at 750 - 350 = 400 ms and reaches zero at 750 ms, just as the skull's Lifespan
        // ends.
        Tween::To(picture, [] { return 1.0f; }, fade, 0.0f, FadeTime).SetDelay(Life - FadeTime);
    }
};

/// It springs out of the puff as that thins.
void BuildSkull(SceneObject& root) {
    // Two nested objects keep the motions apart: the outer one is raised and scaled, the inner one
    // is rocked by Ghost. The root stays where it was put.
    SceneObject& rising = Place(root, "Rising");
    SceneObject& picture = Place(rising, "Picture");
    AddPicture(picture, "effects#skull", Order::Effects + 1);
    picture.Add<Ghost>();

    auto& floating = root.Add<FloatingEffect>();
    floating.target = rising.GetTransform();
    // Above the tallest grumkin's middle this still clears the problem.
    floating.height = 0.9f;
    // The value is a length of time, the skull's whole life, and not a rate.
    floating.speed = Ghost::Life;

    auto& springing = root.Add<Ondrel::MirrowfenGame::Tasks::TweenLocalScaleOneByOneFromZeroToOne>();
    springing.transforms = {rising.GetTransform()};
    // The spring ends at 80 + 320 = 400 ms, the moment at which Ghost begins to fade the picture.
    // A change to either time has to keep the two in step.
    springing.delayInSeconds = 80ms;
    springing.durationInSeconds = 320ms;
    // On the root, so that the rising object and the picture go with it.
    root.Add<Lifespan>(Ghost::Life);
}

// An id may be repeated, and the list keeps the repeats. That weights the mix: with leaf, leaf and
// leaf-autumn, an even draw gives two green leaves to one autumn leaf.
std::vector<Sprite> EffectSprites(std::initializer_list<std::string> ids) {
    std::vector<Sprite> sprites;
    for (const std::string& id : ids)
        sprites.push_back(Sprite::Load("effects#" + id));
    return sprites;
}

// Each call adds a further particle system to the object, so one effect can layer several styles.
// They share one sorting order, just below the skull's.
void AddParticles(SceneObject& object, ParticleStyle style) {
    object.Add<ParticleSystem>(std::move(style)).sortingOrder = Order::Effects;
}

// The shaker gets an object of its own, because its Lifespan destroys the object it sits on. On
// the effect itself it would take the particles and the sound with it after a fraction of a
// second.
void AddJolt(SceneObject& parent, Seconds duration) {
    SceneObject& jolt = parent.AddChild("Jolt");
    jolt.Add<Vastrum::Timeline::Skeleton::CameraShaker>();
    jolt.Add<Lifespan>(duration);
}

// A single large sprite that is gone after 0.16 s, well before the puff, whose clouds last at
// least 0.45 s.
ParticleStyle Flash() {
    return {.sprites = EffectSprites({"flash"}),
            .burst = 1,
            .lifetime = {0.16f},
            .scale = {1.9f},
            .startGrowth = 0.7f,
            .fade = 0.4f};
}

/// Large enough from the first frame to stand where the grumkin stood.
ParticleStyle Puff() {
    return {.sprites = EffectSprites({"puff"}),
            .burst = 12,
            .distance = {0.3f, 0.8f},
            .speed = {1.5f, 4},
            .lifetime = {0.45f, 0.7f},
            .angle = {-30, 30},
            .spin = {-60, 60},
            .scale = {0.9f, 1.3f},
            .gravity = -1,
            .drag = 5,
            .endGrowth = 0.1f,
            .fade = 0.1f};
}

// Thrown up from the middle of the tallest grumkin, no scrap may reach the problem over the field. A burst is over
// within 0.8 s, so that what is left of it never stands beside the verdict on the next answer.

ParticleStyle FallingLeaves() {
    // The directions span 240 degrees around 90, which is straight up, so most leaves fly upwards
    // and some go out to the sides and slightly down. Strong drag soon slows them, and gravity
    // brings them down.
    return {.sprites = EffectSprites({"leaf", "leaf", "leaf-autumn"}),
            .burst = 26,
            .distance = {0.2f, 0.7f},
            .direction = {-30, 210},
            .speed = {4, 8},
            .lifetime = {0.6f, 0.8f},
            .angle = {0, 360},
            .spin = {-260, 260},
            .scale = {0.7f, 1.1f},
            .gravity = 5,
            .drag = 3.6f};
}

// Negative gravity makes the bubbles drift upwards, where leaves and confetti fall.
ParticleStyle RisingBubbles() {
    return {.sprites = EffectSprites({"bubble"}),
            .burst = 24,
            .distance = {0.2f, 0.6f},
            .speed = {2, 5},
            .lifetime = {0.5f, 0.8f},
            .scale = {0.45f, 1.2f},
            .gravity = -1.2f,
            .drag = 4,
            .startGrowth = 0.8f,
            .fade = 0.35f};
}

// Six of the seven entries are confetti, so an even draw gives about one streamer in seven. The
// fan is 200 degrees wide around straight up, narrower than that of the leaves.
ParticleStyle ThrownConfetti() {
    return {.sprites = EffectSprites({"confetti-berry", "confetti-berry", "confetti-sky", "confetti-sky",
                                      "confetti-sun", "confetti-sun", "streamer"}),
            .burst = 40,
            .distance = {0.1f, 0.6f},
            .direction = {-10, 190},
            .speed = {5, 11},
            .lifetime = {0.6f, 0.8f},
            .angle = {0, 360},
            .spin = {-480, 480},
            .scale = {0.9f, 1.3f},
            .gravity = 7,
            .drag = 4};
}

// There is no default case, so that a compiler can warn when a new kind of burst is left out. The
// last return is reached only by a value outside the enumeration and gives an empty style.
ParticleStyle ScrapsOf(Burst burst) {
    switch (burst) {
    case Burst::Leaves: return FallingLeaves();
    case Burst::Bubbles: return RisingBubbles();
    case Burst::Confetti: return ThrownConfetti();
    }
    return {};
}

// A narrow fan of 16 degrees around the direction. The thud uses 10 and 170, thus 2 to 18 and 162
// to 178, which are mirror images: two low clouds that fly apart.
ParticleStyle Dust(float direction) {
    return {.sprites = EffectSprites({"puff"}),
            .burst = 4,
            .distance = {0.5f, 0.9f},
            .direction = {direction - 8, direction + 8},
            .speed = {1.5f, 4.5f},
            .lifetime = {0.4f, 0.6f},
            .spin = {-90, 90},
            .scale = {0.35f, 0.55f},
            .gravity = -1,
            .drag = 4,
            .endGrowth = 0.2f};
}

} // namespace

// The caller gets the effect switched off and has to activate it when the grumkin bursts.
SceneObject& AddBurst(SceneObject& parent, Burst burst, Vector2 center) {
    SceneObject& effect = Place(parent, "Burst", center);
    // Comes before the parts are added. On an active object the sound would play and the jolt's
    // 180 ms would run out while the scene is still being built.
    effect.SetActive(false);
    AddParticles(effect, ScrapsOf(burst));
    AddParticles(effect, Puff());
    AddParticles(effect, Flash());
    effect.Add<ExplosionSkullSpawner>().skull = Template("Skull", BuildSkull);
    AddSound(effect, "burst").playsOnEnable = true;
    AddJolt(effect, 180ms);
    return effect;
}

// Made inactive for the same reason as a burst, and likewise returned for the caller to switch on.
SceneObject& AddThud(SceneObject& parent) {
    SceneObject& effect = Place(parent, "Thud", {-0.3f, 0.05f});
    effect.SetActive(false);
    AddParticles(effect, Dust(10));
    AddParticles(effect, Dust(170));
    AudioSource& sound = AddSound(effect, "step-1");
    sound.playsOnEnable = true;
    // Plays the ordinary footstep lower, so that it sounds heavy.
    sound.pitch = 0.7f;
    AddJolt(effect, 220ms);
    return effect;
}

// Works on the given object itself and leaves its active state alone. At 90 sparks a second that
// live 0.18 to 0.3 s, some 16 to 27 are in sight at a time.
void AddSparkTrail(SceneObject& object, Seconds duration) {
    AddParticles(object, {.sprites = EffectSprites({"spark"}),
                          .rate = 90,
                          .duration = duration.count(),
                          .distance = {0, 0.2f},
                          .speed = {0.2f, 1.2f},
                          .lifetime = {0.18f, 0.3f},
                          .spin = {-200, 200},
                          .scale = {0.5f, 1},
                          .gravity = 2,
                          .endGrowth = 0.2f});
}

} // namespace Content
