/*
 * Pushes the value of a local variable into one property of a scene object. The base class owns
 * the subscription and hands the values on to `Apply`, so a concrete binding just adds its target
 * and says how a value is written there.
 */
#pragma once

#include "Infrastructure/Runtime/App/Variables/Local/LocalVariable.h"
#include "core/Components/BaseComponent.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Skeleton/Components/SkeletonAnimation.h"
#include "engine/UI/Element.h"

namespace Vastrum::Infrastructure::App::Variables::Bindings {

/// Applies a local variable's value on activation, and every change until deactivation.
template <class T>
class LocalVariableBinding : public Ondrel::Core::ReactiveBaseComponent {
public:
    Ref<Infrastructure::Variables::LocalVariable<T>> variable;

private:
    // First called from inside `OnActivate`, so the target of a binding must be set before
    // activation.
    virtual void Apply(T value) = 0;

    Task<> OnActivate() final {
        // `Subscribe` calls `Apply` before it returns, so the result waits in a local until the
        // check below. If a `BindActiveToLocalBoolVariable` targets its own object and the first
        // value is false, this component is already inactive when the next line runs.
        Subscription following = variable->Subscribe([this](T value) { Apply(value); });
        // The very first value may have switched this object off.
        if (IsActiveAndEnabled())
            Subscriptions().Add(std::move(following));
        return Task<>::Completed();
    }
};

class BindActiveToLocalBoolVariable : public LocalVariableBinding<bool> {
public:
    Ref<SceneObject> target;

private:
    void Apply(bool isActive) override { target->SetActive(isActive); }
};

class BindCanvasGroupAlphaToLocalVariable : public LocalVariableBinding<float> {
public:
    Ref<UI::CanvasGroup> target;

private:
    void Apply(float alpha) override { target->SetAlpha(alpha); }
};

class BindSkeletonAnimationColorAlphaChannelToLocalVariable : public LocalVariableBinding<float> {
public:
    Ref<SkeletonAnimation> skeletonAnimation;

private:
    // Writes into the live skeleton's colour, so red, green and blue stay as they are.
    void Apply(float alpha) override { skeletonAnimation->GetSkeleton().color.a = alpha; }
};

class BindSpriteColorAlphaChannelToLocalVariable : public LocalVariableBinding<float> {
public:
    Ref<SpriteRenderer> sprite;

private:
    void Apply(float alpha) override { sprite->color.a = alpha; }
};

} // namespace Vastrum::Infrastructure::App::Variables::Bindings
