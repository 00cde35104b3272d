#pragma once

#include "engine/Base/Color.h"
#include "engine/Base/Geometry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace Engine {

/// How a value goes from one key frame to the next.
enum class KeyEasing { Linear, In, Out, Smooth, Back, Hold };

/// Key frames in order of time, kept as one flat row of numbers: each frame's time, then its value.
class CurveKeys {
public:
    bool IsEmpty() const { return easings.empty(); }
    std::size_t FrameCount() const { return easings.size(); }

    /// One of the numbers of the row. An index outside it raises an `ArgumentOutOfRangeError`.
    float Number(int index) const;

    /// Sets the easing on the way from this frame to the next.
    void SetEasing(int frame, KeyEasing easing);

protected:
    /// A moment between two frames, given by where their values start in the row.
    struct Between {
        std::size_t from;
        std::size_t to;
        float fraction;
    };

    Between Locate(float time, std::size_t valueSize) const;

    std::vector<float> numbers;
    std::vector<KeyEasing> easings;
};

/// The key frames of a number, a vector or a colour.
template <class Value>
class Keys : public CurveKeys {
public:
    /// Adds a frame, which must not be earlier than the last.
    void Add(float time, Value value, KeyEasing easing = KeyEasing::Linear) {
        const auto parts = std::bit_cast<Numbers>(value);
        numbers.push_back(time);
        numbers.insert(numbers.end(), parts.begin(), parts.end());
        easings.push_back(easing);
    }

    /// Writes the value at `time`. Without frames it leaves the value as it is.
    void Sample(float time, Value& value) const {
        if (IsEmpty())
            return;
        const Between moment = Locate(time, ValueSize);
        value = Lerp(ValueAt(moment.from), ValueAt(moment.to), moment.fraction);
    }

private:
    static constexpr std::size_t NumberSize = sizeof(float);
    static constexpr std::size_t ValueSize = sizeof(Value) / NumberSize;
    using Numbers = std::array<float, ValueSize>;

    Value ValueAt(std::size_t start) const {
        Numbers parts;
        std::copy_n(&numbers[start], ValueSize, parts.begin());
        return std::bit_cast<Value>(parts);
    }
};

using RotationKeys = Keys<float>;
using TranslationKeys = Keys<Vector2>;

} // namespace Engine
