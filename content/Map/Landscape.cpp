#include "content/Map/Landscape.h"

#include "content/Kit/Pictures.h"
#include "content/Map/Road.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <random>

// Points are measured from the landscape's bottom left.
namespace Content {

using namespace Kit;

namespace {

constexpr float StoneSpacing = 228;

/// Beyond each end of the path.
constexpr float Verge = 520;

/// The open ground of the picture.
constexpr float GroundBottom = 110;
constexpr float GroundTop = 700;

class Dice {
public:
    explicit Dice(unsigned seed) : engine(seed) {}

    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(engine); }

private:
    std::mt19937 engine;
};

/// Swings from the near side of the ground to the far side and back, until the path is about that long.
void Wind(Spline& path, float length, Dice& dice) {
    std::vector<Vector2> bends{{Verge, 400}, {Verge + 440, 540}};
    for (bool isNear = true; path.Length() < length; isNear = !isNear) {
        const float y = isNear ? dice.Between(210, 320) : dice.Between(500, 630);
        bends.emplace_back(bends.back().x + dice.Between(400, 560), y);
        path.SetPoints(bends);
    }
}

/// Points along the path, about that far apart.
std::vector<Vector2> PointsAlong(const Spline& path, float spacing) {
    const int steps = static_cast<int>(path.Length() / spacing);
    std::vector<Vector2> points;
    for (int step = 0; step <= steps; ++step)
        points.push_back(path.LocalPointAt(static_cast<float>(step) / static_cast<float>(steps)));
    return points;
}

Node Stand(Node land, const std::string& picture, Vector2 point, Vector2 pivot) {
    const Node node = Picture(land, picture).At(Anchor::BottomLeft).Pivot(pivot);
    node.Rect().SetAnchoredPosition(point);
    return node;
}

struct Prop {
    enum Kind { Gate, Grumkin, Large, Small };

    Kind kind;

    /// Counts the props of its kind from the left, so that neighbours can be made to differ.
    int number;

    Vector2 foot;

    /// Of the circle that it fills, which stands on its foot.
    float radius;

    Vector2 Middle() const { return foot + Vector2(0, radius * 0.8f); }
    bool Touches(Vector2 point, float reach) const { return glm::distance(Middle(), point) < radius + reach; }
};

/// Finds places for the things that stand in the country, clear of the road and of each other.
class Plot {
public:
    Plot(std::vector<Vector2> road, Dice& dice) : road(std::move(road)), dice(dice) {}

    void Put(const Prop& prop) { props.push_back(prop); }

    /// About one in every `interval`, where there is room.
    void Scatter(Prop::Kind kind, float radius, float interval) {
        const int count = static_cast<int>((road.back().x + Verge) / interval);
        for (int index = 0; index < count; ++index)
            TryNear(kind, radius, (static_cast<float>(index) + dice.Between(0.3f, 1)) * interval);
    }

    std::vector<Prop> FromBackToFront() {
        std::ranges::sort(props, std::greater(), [](const Prop& prop) { return prop.foot.y; });
        return props;
    }

private:
    void TryNear(Prop::Kind kind, float radius, float x) {
        constexpr int Tries = 4;
        const bool isFirst = props.empty() || props.back().kind != kind;
        const int number = isFirst ? static_cast<int>(dice.Between(0, 60)) : props.back().number + 1;
        for (int attempt = 0; attempt < Tries; ++attempt)
            if (const Prop prop{kind, number, {x, dice.Between(GroundBottom, GroundTop)}, radius}; HasRoomFor(prop)) {
                props.push_back(prop);
                return;
            }
    }

    bool HasRoomFor(const Prop& prop) const {
        constexpr float RoadClearance = 105;
        constexpr Vector2 KeepersHead{0, 130};
        constexpr float Elbowroom = 30;
        const auto isInTheWay = [&](Vector2 point) {
            return prop.Touches(point, RoadClearance) || prop.Touches(point + KeepersHead, RoadClearance);
        };
        const auto isTooNear = [&](const Prop& other) {
            return prop.Touches(other.Middle(), other.radius + Elbowroom);
        };
        return std::ranges::none_of(road, isInTheWay) && std::ranges::none_of(props, isTooNear);
    }

    std::vector<Vector2> road;
    Dice& dice;
    std::vector<Prop> props;
};

/// Firm ground, since some countries are all water.
void AddFooting(Node land, const std::string& sheet, Vector2 foot, float width) {
    const Vector2 half{width / 2, 0};
    const Node footing = land.Child("Footing").Place(Anchor::BottomLeft, foot, {});
    footing.Add<Road>(Sprite::Load(sheet + "path-segment"),
                      std::vector{-half, -half / 2.0f, Vector2(0), half / 2.0f, half});
    footing.Object().GetTransform().SetLocalScale({1, 0.6f, 1});
}

void AddOnlooker(Node land, const std::string& sheet, const Prop& prop) {
    constexpr std::array Grumkins{"boulder", "fuzzball", "toadstool", "stilter", "jelly"};
    constexpr float RadiusAtFullSize = 160;
    const char* name = Grumkins.at(prop.number % Grumkins.size());

    AddFooting(land, sheet, prop.foot, prop.radius);
    Character(land, name, prop.radius / RadiusAtFullSize).At(Anchor::BottomLeft, prop.foot);
}

void AddProp(Node land, const std::string& sheet, const Prop& prop) {
    switch (prop.kind) {
    case Prop::Gate:
        AddFooting(land, sheet, prop.foot, 340);
        Stand(land, "backdrops/props#gate", prop.foot, {0.5f, 26.0f / 440}).Size({378, 396});
        return;
    case Prop::Grumkin: AddOnlooker(land, sheet, prop); return;
    case Prop::Large:
        Stand(land, fmt::format("{}large-{}", sheet, prop.number % 3 + 1), prop.foot, {0.5f, 24.0f / 260});
        return;
    case Prop::Small:
        Stand(land, fmt::format("{}small-{}", sheet, prop.number % 4 + 1), prop.foot, {0.5f, 20.0f / 120});
        return;
    }
}

/// The way leads from the garden gate, past trees and onlookers, to the biggest grumkin of all.
void AddScenery(Node land, const std::string& sheet, const std::vector<Vector2>& road, Dice& dice) {
    Plot plot(road, dice);
    plot.Put({Prop::Grumkin, 0, road.back() + Vector2(270, -20), 190});
    plot.Put({Prop::Gate, 0, road.front() + Vector2(-290, -10), 230});
    plot.Scatter(Prop::Grumkin, 85, 1500);
    plot.Scatter(Prop::Large, 110, 330);
    plot.Scatter(Prop::Small, 50, 190);
    for (const Prop& prop : plot.FromBackToFront())
        AddProp(land, sheet, prop);
}

} // namespace

Spline& AddLandscape(Node content, Tone hue, int numberOfStones, unsigned seed) {
    // The picture goes on beyond both ends, as far as a hand can pull the view.
    constexpr float Overscroll = 320;
    const Node country = content.Child("Country").Stretch(Insets::Symmetric(-Overscroll, 0));
    country.Add<UI::Image>(Sprite::Load("maps/" + NameOf(hue)), UI::ImageMode::Tiled);

    const Node land = content.Child("Land").Place(Anchor::BottomLeft, {}, {});
    auto& path = land.Add<Spline>();
    Dice dice(seed);
    Wind(path, StoneSpacing * static_cast<float>(numberOfStones - 1), dice);

    const std::string sheet = fmt::format("maps/{}-props#", NameOf(hue));
    const std::vector<Vector2> road = PointsAlong(path, 30);
    land.Child("Road").Add<Road>(Sprite::Load(sheet + "path-segment"), road);
    AddScenery(land.Child("Scenery"), sheet, road, dice);
    content.Fit(UI::Fit::None).Width(road.back().x + Verge);
    return path;
}

} // namespace Content
