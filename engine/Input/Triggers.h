#pragma once

#include "engine/Input/PointerHandlers.h"
#include "engine/Reactive/Subject.h"

namespace Engine {

/// The presses on its object as streams, which complete when the object is destroyed.
class PointerTrigger : public Component, public IPressHandler {
public:
    Observable<PointerEvent> Presses() const { return presses.AsObservable(); }
    Observable<PointerEvent> Clicks() const { return clicks.AsObservable(); }

private:
    void OnPointerDown(const PointerEvent& event) override { presses.OnNext(event); }
    void OnPointerClick(const PointerEvent& event) override { clicks.OnNext(event); }

    void OnDestroy() override {
        presses.OnCompleted();
        clicks.OnCompleted();
    }

    Subject<PointerEvent> presses;
    Subject<PointerEvent> clicks;
};

/// The same for drags. It is a component apart, since an object that takes drags keeps them from a scroll view above.
class DragTrigger : public Component, public IDragHandler {
public:
    Observable<PointerEvent> Beginnings() const { return beginnings.AsObservable(); }
    Observable<PointerEvent> Ends() const { return ends.AsObservable(); }

private:
    void OnBeginDrag(const PointerEvent& event) override { beginnings.OnNext(event); }
    void OnEndDrag(const PointerEvent& event) override { ends.OnNext(event); }

    void OnDestroy() override {
        beginnings.OnCompleted();
        ends.OnCompleted();
    }

    Subject<PointerEvent> beginnings;
    Subject<PointerEvent> ends;
};

} // namespace Engine
