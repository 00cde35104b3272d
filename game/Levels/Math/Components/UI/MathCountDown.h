#pragma once

#include "core/Prelude.h"
#include "engine/UI/Label.h"

namespace Ondrel::KeltorMath::Problems {

/// Counts down to the first problem, one number a second. Its object also carries a `State`.
class MathCountDown : public Component {
public:
    Ref<UI::Label> textMesh;
    /// The first number. It is used up as the count goes.
    int countValue = 0;

    Task<> Run(CancellationToken cancellationToken);

    /// Emitted as each number appears.
    const Signal<>& Ticked() const { return ticked; }

private:
    Signal<> ticked;
};

} // namespace Ondrel::KeltorMath::Problems
