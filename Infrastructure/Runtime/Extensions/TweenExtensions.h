#pragma once

#include "core/Prelude.h"
#include "engine/Animation/Spline.h"
#include "engine/Animation/Tween.h"

namespace Vastrum::Infrastructure::Extensions {

namespace AsyncTaskExtensions {

/// Completes when the tween ends or is killed. Cancelling kills it.
Task<> ToAsyncTask(Tween tween, CancellationToken token = {});

} // namespace AsyncTaskExtensions

namespace TweenExtension {

/// Moves the target along the spline, between two fractions of its length.
Tween Spline(Transform& target, Engine::Spline& spline, float startValue, float endValue, Seconds duration);

} // namespace TweenExtension
} // namespace Vastrum::Infrastructure::Extensions
