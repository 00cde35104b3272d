#pragma once

#include "core/System/Extensions/EnumerableExtensions.h"
#include "core/System/Random/Redraw.h"
#include "engine/Base/Random.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/ArithmeticProblem.h"

#include <optional>
#include <vector>

// The vocabulary of chance that the generators are written in. The order of their draws is part of their behaviour,
// so two draws never share a function call's argument list, where the compiler may order them as it likes.
namespace Ondrel::KeltorMath::Problems {

using Core::EnumerableExtensions::TakeAndRemoveRandomItem;
using Core::EnumerableExtensions::TakeRandomItem;
using Core::Random::DrawUntil;
using Core::Random::Redraw;
using Core::Random::RedrawWhile;

/// One draw from `low` to `high`, both included. An empty range gives `low`, and levels rely on that.
inline int Draw(int low, int high) {
    return Engine::Random::Range(low, high + 1);
}

inline int Draw(OperandRange range) {
    return Draw(range.low, range.high);
}

/// Draws from `low` to `high` until a value is accepted.
int DrawWhere(int low, int high, auto isAccepted) {
    return DrawUntil([=] { return Draw(low, high); }, isAccepted);
}

inline int DrawNotWholeTen(OperandRange range) {
    return DrawWhere(range.low, range.high, [](int value) { return OnesDigit(value) != 0; });
}

/// One draw from 0 to 1.
inline float Chance() {
    return Engine::Random::Value();
}

/// True when a `Chance` is above one half.
inline bool TossCoin() {
    return Chance() > 0.5f;
}

/// The first position when `TossCoin` is true.
inline SpecificOperandPosition DrawPosition() {
    return TossCoin() ? SpecificOperandPosition::First : SpecificOperandPosition::Second;
}

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
    return std::ranges::find(list, item) != list.end();
}

/// Appends the item unless one with the same key is there.
template <class T, class Key = std::identity>
void AddDistinct(std::vector<T>& list, const T& item, Key key = {}) {
    if (std::ranges::find(list, std::invoke(key, item), key) == list.end())
        list.push_back(item);
}

/// Adds distinct draws until the list holds `count` items.
template <class T, class Key = std::identity>
void FillDistinct(std::vector<T>& list, std::size_t count, auto draw, Key key = {}) {
    list.reserve(count);
    RedrawWhile([&] { return list.size() < count; }, [&] { AddDistinct<T>(list, draw(), key); });
}

/// A copy of the items that are accepted, in their order.
template <class T>
std::vector<T> Where(std::vector<T> list, auto isAccepted) {
    std::erase_if(list, std::not_fn(isAccepted));
    return list;
}

} // namespace Ondrel::KeltorMath::Problems
