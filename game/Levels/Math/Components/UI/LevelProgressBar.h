#pragma once

#include "core/Prelude.h"
#include "engine/UI/Label.h"

namespace Ondrel::KeltorMath::Problems {

/// Shows how many monsters of the played level are still to be defeated.
class LevelProgressBar : public Component {
public:
    Ref<UI::Label> progressText;

    int InitialValue() const { return initialValue; }
    int CurrentValue() const { return currentValue; }
    void Decrease(int delta) { Show(currentValue - delta); }

private:
    void OnStart() override;
    void Show(int value);

    int initialValue = 0;
    int currentValue = 0;
};

} // namespace Ondrel::KeltorMath::Problems
