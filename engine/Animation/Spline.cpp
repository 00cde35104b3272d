/*
 * Turns control points into a chain of short straight pieces, and looks up points and directions
 * by distance along it. SetPoints fills the samples with running distances, PieceAt searches them,
 * and LocalPointAt mixes between the two ends of the piece found. The world versions apply the
 * object's transform at each call, so they follow the object as it moves.
 */
#include "engine/Animation/Spline.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int SamplesPerSpan = 32;

/// The Catmull-Rom curve between the points `span` and `span + 1`; the end points stand in for missing neighbours.
Vector2 PointOnSpan(const std::vector<Vector2>& points, int span, float t) {
    const auto at = [&](int offset) {
        return points[std::clamp(span + offset, 0, static_cast<int>(points.size()) - 1)];
    };
    const Vector2 leaving = (at(1) - at(-1)) / 2.0f;
    const Vector2 arriving = (at(2) - at(0)) / 2.0f;
    // A cubic with the two tangents as end slopes. The arriving tangent of one span equals the
    // leaving tangent of the next, so the path has no corner where they meet.
    return glm::mix(at(0), at(1), t * t * (3 - 2 * t)) + t * (1 - t) * ((1 - t) * leaving - t * arriving);
}

} // namespace

void Spline::SetPoints(const std::vector<Vector2>& controlPoints) {
    if (controlPoints.size() < 2)
        throw ArgumentError("A path needs at least two points.", "controlPoints");
    samples = {{controlPoints.front()}};
    for (int span = 0; span + 1 < std::ssize(controlPoints); ++span) {
        // Step 0 is skipped because the previous sample already stands there. Three control points
        // give 1 + 2 * 32 = 65 samples.
        for (int step = 1; step <= SamplesPerSpan; ++step) {
            const Vector2 point = PointOnSpan(controlPoints, span, static_cast<float>(step) / SamplesPerSpan);
            samples.push_back({point, Length() + glm::distance(samples.back().point, point)});
        }
    }
}

Vector2 Spline::LocalPointAt(float fraction) const {
    const float distance = std::clamp(fraction, 0.0f, 1.0f) * Length();
    const std::size_t piece = PieceAt(distance);
    const Sample& from = samples[piece - 1];
    const Sample& to = samples[piece];
    const float length = to.distance - from.distance;
    // A piece can have no length, for example between equal control points, and must not be
    // divided by.
    return length > 0 ? glm::mix(from.point, to.point, (distance - from.distance) / length) : to.point;
}

Vector3 Spline::PointAt(float fraction) const {
    return {GetTransform().LocalToWorld().Point(LocalPointAt(fraction)), GetTransform().Position().z};
}

Vector3 Spline::DirectionAt(float fraction) const {
    const std::size_t piece = PieceAt(fraction * Length());
    const Vector2 step = GetTransform().LocalToWorld().Direction(samples[piece].point - samples[piece - 1].point);
    return {step == Vector2(0) ? step : glm::normalize(step), 0};
}

std::size_t Spline::PieceAt(float distance) const {
    // The search leaves out the first and last samples, so the result runs from 1 to the last
    // index. That makes piece - 1 valid and puts distances outside the path in the first or last
    // piece.
    return std::ranges::lower_bound(samples.begin() + 1, samples.end() - 1, distance, {}, &Sample::distance) -
           samples.begin();
}

} // namespace Engine
