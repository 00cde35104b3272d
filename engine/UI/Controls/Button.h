#pragma once

#include "engine/Reactive/Subject.h"
#include "engine/UI/Controls/Selectable.h"

namespace Engine::UI {

class Button : public Selectable {
public:
    /// Completes when the button is destroyed.
    Observable<Unit> Clicks() const { return clicks.AsObservable(); }

    Subscription OnClick(std::function<void()> callback) const;

    /// Completes within the next click. It is cancelled by the token, and when the button is or has been destroyed.
    Task<> NextClick(const CancellationToken& token = {});

protected:
    void OnClicked(const PointerEvent&) override { clicks.OnNext({}); }
    void OnDestroy() override { clicks.OnCompleted(); }

private:
    Subject<> clicks;
};

/// The index of the button that is clicked first. It is cancelled as `NextClick` is.
Task<std::size_t> FirstClicked(const std::vector<Ref<Button>>& buttons, const CancellationToken& token = {});

} // namespace Engine::UI
