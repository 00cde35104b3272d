#pragma once

#include "core/Prelude.h"
#include "engine/Base/Approximately.h"

#include <span>

namespace Vastrum::Timeline {

/// Decides between clips whose values cannot be blended, such as texts and pictures.
template <class Input>
class ClipContest {
public:
    explicit ClipContest(std::span<Input> inputs) {
        for (const Input& input : inputs) {
            if (input.weight > GreatestWeight())
                heaviest = &input;
            totalWeight += input.weight;
            contenders += Approximately(input.weight, 0) ? 0 : 1;
        }
    }

    /// The first of the heaviest inputs, or null if none has any weight.
    const Input* Heaviest() const { return heaviest; }

    /// The weight that the clips leave to the value that the target has without them.
    float DefaultWeight() const { return 1 - totalWeight; }

    /// A clip that stands alone beats the default however light it is.
    bool DefaultWins() const { return contenders != 1 && DefaultWeight() > GreatestWeight(); }

private:
    float GreatestWeight() const { return heaviest ? heaviest->weight : 0; }

    const Input* heaviest = nullptr;
    float totalWeight = 0;
    int contenders = 0;
};

} // namespace Vastrum::Timeline
