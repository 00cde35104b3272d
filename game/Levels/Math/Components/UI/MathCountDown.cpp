/*
 * Shows each number growing from nothing to full size within a second, and signals it as it
 * appears. From 3 it shows 3, 2 and 1, but no 0.
 */
#include "game/Levels/Math/Components/UI/MathCountDown.h"

#include "Infrastructure/Runtime/Extensions/TweenExtensions.h"

namespace Ondrel::KeltorMath::Problems {

Task<> MathCountDown::Run(CancellationToken cancellationToken) {
    using Vastrum::Infrastructure::Extensions::AsyncTaskExtensions::ToAsyncTask;
    for (; countValue > 0 && !cancellationToken.IsCancelled(); --countValue) {
        // Shrunk before the text changes, so the new number does not flash up at full size.
        textMesh->GetTransform().SetLocalScale(Vector3(0));
        textMesh->SetText(std::to_string(countValue));
        ticked.Emit();
        co_await ToAsyncTask(Tween::Scale(textMesh->GetTransform(), 1, 1s), cancellationToken);
    }
}

} // namespace Ondrel::KeltorMath::Problems
