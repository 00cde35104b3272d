#pragma once

#include "core/Prelude.h"
#include "engine/Base/Clock.h"
#include "engine/UI/Label.h"

namespace Ondrel::KeltorMath::Problems {

/// The window at the end of a trial on the generator bench.
class ProblemTestResults final : public Component {
public:
    Ref<UI::Label> answers;
    Ref<UI::Label> minTime;
    Ref<UI::Label> maxTime;
    Ref<UI::Label> avgTime;
    Ref<UI::Label> totalTime;

    void SetResults(int correctAnswers, int totalAnswers, Ticks min, Ticks max, Ticks average, Ticks total) const;
};

} // namespace Ondrel::KeltorMath::Problems
