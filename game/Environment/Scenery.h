#pragma once

#include "core/Prelude.h"
#include "engine/Scene/SceneObject.h"

namespace Ondrel::MF::KeltorMath {

/// Shows one of its children, drawn at random. They are the states of a `StateMachine` on its object.
class Environments : public Component {
private:
    void OnStart() override;
};

/// Carries something across the sky, over and over.
class SkyTraveller : public Component {
public:
    Ref<Transform> endPosition;

    /// How long one pass takes, whatever the distance.
    Seconds moveSpeed{0};

    /// Sets out within two seconds. Every pass begins where the traveller then is.
    void Fly(const CancellationToken& cancellationToken) const;

private:
    void OnStart() override { Fly(DestroyToken()); }

    virtual Transform& Traveller() const = 0;
};

class Raven : public SkyTraveller {
public:
    Ref<Transform> raven;

private:
    Transform& Traveller() const override { return *raven; }
};

class Cloud : public SkyTraveller {
public:
    Ref<Transform> cloud;

private:
    Transform& Traveller() const override { return *cloud; }
};

} // namespace Ondrel::MF::KeltorMath
