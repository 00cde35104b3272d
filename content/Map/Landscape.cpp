#include "content/Map/Landscape.h"

#include "content/Kit/Pictures.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

// Points are measured from the landscape's bottom left.
namespace Content {

using namespace Kit;

namespace {

constexpr float StoneSpacing = 228;
constexpr float Verge = 440;

/// The open ground of the picture.
constexpr float GroundBottom = 110;
constexpr float GroundTop = 740;

class Dice {
public:
    explicit Dice(unsigned seed) : engine(seed) {}

    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(engine); }
    int UpTo(int high) { return std::uniform_int_distribution(1, high)(engine); }

private:
    std::mt19937 engine;
};

/// Swings from the near side of the ground to the far side and back, until the path is about that long.
void Wind(Spline& path, float length, Dice& dice) {
    std::vector<Vector2> bends{{Verge, 400}};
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

void AddRoad(Node land, const std::string& sheet, const std::vector<Vector2>& points) {
    for (std::size_t index = 1; index < points.size(); ++index) {
        const Vector2 step = points[index] - points[index - 1];
        const Node piece = Stand(land, sheet + "path-segment", points[index] - step / 2.0f, Anchor::Center);
        piece.Object().GetTransform().SetLocalAngle(glm::degrees(std::atan2(step.y, step.x)));
    }
}

struct PropKind {
    const char* name;
    int varieties;
    Vector2 footPivot;

    /// Of the circle that it fills, which stands on its foot.
    float radius;

    /// How far apart, on average, places are tried for it.
    float interval;
};

constexpr PropKind LargeProps{"large", 3, {0.5f, 24.0f / 260}, 110, 130};
constexpr PropKind SmallProps{"small", 4, {0.5f, 20.0f / 120}, 50, 110};

struct Prop {
    const PropKind* kind;
    Vector2 foot;

    Vector2 Middle() const { return foot + Vector2(0, kind->radius * 0.8f); }
    bool Touches(Vector2 point, float radius) const { return glm::distance(Middle(), point) < kind->radius + radius; }
};

/// Tries places at random, and keeps those that are clear of the road and of each other.
void Scatter(std::vector<Prop>& props, const PropKind& kind, const std::vector<Vector2>& road, Dice& dice) {
    constexpr float RoadClearance = 100;
    const int tries = static_cast<int>((road.back().x + Verge) / kind.interval);
    for (int attempt = 0; attempt < tries; ++attempt) {
        const Prop prop{&kind, {static_cast<float>(attempt) * kind.interval, dice.Between(GroundBottom, GroundTop)}};
        const auto isInTheWay = [&](Vector2 point) { return prop.Touches(point, RoadClearance); };
        const auto isTooNear = [&](const Prop& other) { return prop.Touches(other.Middle(), other.kind->radius + 30); };
        if (std::ranges::none_of(road, isInTheWay) && std::ranges::none_of(props, isTooNear))
            props.push_back(prop);
    }
}

void AddProps(Node land, const std::string& sheet, const std::vector<Vector2>& road, Dice& dice) {
    std::vector<Prop> props;
    Scatter(props, LargeProps, road, dice);
    Scatter(props, SmallProps, road, dice);
    std::ranges::sort(props, std::greater(), [](const Prop& prop) { return prop.foot.y; });
    for (const auto& [kind, foot] : props)
        Stand(land, fmt::format("{}{}-{}", sheet, kind->name, dice.UpTo(kind->varieties)), foot, kind->footPivot);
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
    AddRoad(land.Child("Road"), sheet, road);
    AddProps(land.Child("Props"), sheet, road, dice);
    content.Fit(UI::Fit::None).Width(road.back().x + Verge);
    return path;
}

} // namespace Content
