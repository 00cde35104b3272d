/*
 * Builds two backdrops for each landscape asked for, one of them mirrored, as states of one state
 * machine. A backdrop consists of four still layers, two banks of drifting clouds and a dresser.
 * The props at the gate and the burrow are shared by all backdrops, so on entering a state its
 * dresser gives them that landscape's light and snow.
 */
#include "content/Field/Landscapes.h"

#include "core/StateManagment/StateMachine.h"
#include "game/Environment/Scenery.h"
#include "game/Environment/SkyParallaxEffects.h"

#include <fmt/core.h>

namespace Content {

using namespace World;

namespace {

using Ondrel::Core::StateManagment::State;
using Ondrel::Core::StateManagment::StateMachine;

struct LandscapeLook {
    std::string sheet;
    // A landscape that leaves out a tint or light, as the meadow does, gets a default-constructed
    // Color.
    Color cloudTint;
    Color light;
    bool isSnowy = false;
};

// Each backdrop has its own dresser, but all of them hold references to the same props. So
// entering a state must set every prop, the snow caps that are to be hidden included, or the look
// of the state before would linger.
class PropDresser : public Component, public Ondrel::Core::StateManagment::IStateEnterHandler {
public:
    PropDresser(LandscapeLook look, LandscapeProps props) : look(std::move(look)), props(std::move(props)) {}

    void OnEnterState() override {
        for (const Ref<SpriteRenderer>& prop : props.lit)
            prop->color = look.light;
        for (const Ref<SpriteRenderer>& cap : props.snowCaps)
            cap->SetEnabled(look.isSnowy);
    }

private:
    LandscapeLook look;
    LandscapeProps props;
};

LandscapeLook LookOf(Landscape landscape) {
    switch (landscape) {
    case Landscape::Meadow: return {.sheet = "meadow"};
    case Landscape::Orchard:
        return {.sheet = "orchard", .cloudTint = Color::Hex(0xFFF0DC), .light = Color::Hex(0xFFEBCF)};
    case Landscape::Marsh: return {.sheet = "marsh", .cloudTint = Color::Hex(0xC9A8E0), .light = Color::Hex(0xC4B8E8)};
    case Landscape::Snow: return {.sheet = "snow", .light = Color::Hex(0xE8EEFF), .isSnowy = true};
    }
    return {};
}

struct CloudSpot {
    const char* picture;
    Vector2 position;
};

/// Clouds that drift together.
struct CloudBank {
    std::array<CloudSpot, 3> clouds;
    float scale;
    Seconds timePerRepeat;
};

/// A bank repeats at this distance, and drifts by just as much in a pass, so the start of the next pass never shows.
constexpr float CloudRepeat = 28;

/// Clouds are too far away for a shaking camera to move them much.
constexpr float CloudParallax = 0.8f;

constexpr std::array CloudBanks{
    CloudBank{{{{"cloud-3", {-9.5f, 4.3f}}, {"cloud-2", {-0.5f, 4.1f}}, {"cloud-1", {8, 4.6f}}}}, 0.6f, 280s},
    CloudBank{{{{"cloud-1", {-6, 6}}, {"cloud-3", {5.5f, 5.6f}}, {"cloud-2", {12.5f, 6.3f}}}}, 1, 150s},
};

void AddCloudBank(SceneObject& backdrop, const CloudBank& bank, Color tint) {
    SceneObject& drifting = Place(backdrop, "Clouds");
    auto& wind = drifting.Add<Ondrel::MF::KeltorMath::Cloud>();
    wind.cloud = drifting.GetTransform();
    wind.endPosition = Place(backdrop, "CloudsEnd", {-CloudRepeat, 0}).GetTransform();
    wind.moveSpeed = bank.timePerRepeat;

    // The wind moves the outer object and the parallax sits on this inner one, so that neither has
    // to share a transform with the other.
    SceneObject& pictures = Place(drifting, "Pictures");
    pictures.Add<SkyParallaxEffects>().followSpeedCoefficient = CloudParallax;
    // In a pass the bank drifts from 0 to -28. A cloud at 8 has a copy at 36, which ends the pass
    // at 8, just where the first one stands when the next pass starts. The copies on either side
    // keep the view filled meanwhile.
    for (const float repeat : {-CloudRepeat, 0.0f, CloudRepeat, 2 * CloudRepeat})
        for (const auto& [picture, position] : bank.clouds) {
            SceneObject& cloud = Place(pictures, picture, position + Vector2{repeat, 0}, bank.scale);
            AddPicture(cloud, std::string("backdrops/props#") + picture, Order::Clouds).color = tint;
        }
}

void AddLayers(SceneObject& backdrop, const std::string& sheet, bool isMirrored) {
    // The upper left corner of the backdrop, or the upper right one when mirrored: x is -12.8 or
    // 12.8, and y is 10.8 - 3.45 = 7.35. That leaves the lower edge at -3.45, with the path at
    // height 0.
    const Vector2 sheetOrigin{BackdropSize.x / (isMirrored ? 2 : -2), BackdropSize.y - PathHeight};
    for (const std::string_view layer : {"sky", "far", "near", "ground"}) {
        SpriteRenderer& picture =
            AddPicture(Place(backdrop, std::string(layer), sheetOrigin), fmt::format("backdrops/{}#{}", sheet, layer),
                       layer == "sky" ? Order::Sky : Order::Land);
        // The layers hang from the corner worked out above, so the centring that AddPicture gives
        // must go.
        picture.pivot.reset();
        picture.flipX = isMirrored;
    }
}

State& AddBackdrop(SceneObject& root, const LandscapeLook& look, const LandscapeProps& props, bool isMirrored) {
    SceneObject& backdrop = Place(root, isMirrored ? look.sheet + ", mirrored" : look.sheet);
    AddLayers(backdrop, look.sheet, isMirrored);
    for (const CloudBank& bank : CloudBanks)
        AddCloudBank(backdrop, bank, look.cloudTint);
    // The dresser handles the entering of a state, so it goes on the same object as the State.
    backdrop.Add<PropDresser>(look, props);
    return backdrop.Add<State>();
}

} // namespace

void BuildLandscapes(SceneObject& root, const std::vector<Landscape>& landscapes, const LandscapeProps& props) {
    auto& machine = root.Add<StateMachine>();
    // Each round overwrites the initial state, so the last landscape's unmirrored backdrop is what
    // remains: for meadow and snow, the plain snow one. With an empty list it stays unset.
    for (const Landscape landscape : landscapes)
        for (const bool isMirrored : {true, false})
            machine.initialState = AddBackdrop(root, LookOf(landscape), props, isMirrored);
    root.Add<Ondrel::MF::KeltorMath::Environments>();
}

} // namespace Content
