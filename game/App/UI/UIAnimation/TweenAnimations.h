#pragma once

#include "engine/Animation/Ease.h"
#include "engine/Skeleton/Components/SkeletonGraphic.h"
#include "game/App/UI/UIAnimation/AnimationComponent.h"

// A run ends at once if the target is gone. Setting up and resetting need it.
namespace Ondrel::MirrowfenGame {

/// What the two fades share: all but where the alpha is.
class FadeAnimation : public IAnimation {
public:
    float from = 0;
    float to = 1;
    Seconds duration = 200ms;

    void SetupInitialState() final;
    Task<> RunAnimation(CancellationToken token) final;
    void ResetToStartUpState() final { SetAlpha(initialAlpha); }

private:
    /// Null while there is nothing to fade.
    virtual Object* Faded() const = 0;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) const = 0;

    float initialAlpha = 0;
};

class CanvasGroupFadeAnimation final : public FadeAnimation {
public:
    Ref<UI::CanvasGroup> target;

private:
    Object* Faded() const override { return target.Get(); }
    float Alpha() const override { return target->Alpha(); }
    void SetAlpha(float alpha) const override { target->SetAlpha(alpha); }
};

class SkeletonGraphicFadeAnimation final : public FadeAnimation {
public:
    Ref<SkeletonGraphic> target;

private:
    Object* Faded() const override { return target && target->IsValid() ? target.Get() : nullptr; }
    float Alpha() const override { return target->GetSkeleton().color.a; }
    void SetAlpha(float alpha) const override { target->GetSkeleton().color.a = alpha; }
};

class TransformScaleAnimation final : public IAnimation {
public:
    Ref<Transform> target;
    Vector3 from{0};
    Vector3 to{1};
    Seconds duration = 200ms;
    Ease ease = Ease::OutBack;

    void SetupInitialState() override;
    Task<> RunAnimation(CancellationToken token) override;
    void ResetToStartUpState() override { target->SetLocalScale(initialScale); }

private:
    Vector3 initialScale{0};
};

} // namespace Ondrel::MirrowfenGame
