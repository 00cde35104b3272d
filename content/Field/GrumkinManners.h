#pragma once

#include "content/Field/World.h"

namespace Content {

/// What a grumkin does besides walking: it picks a coat, hops in from out of sight, and idles once it has arrived.
class GrumkinManners : public Component {
public:
    /// On a child, where it is to stand after the hop.
    Ref<SkeletonAnimation> figure;

private:
    void OnCreated() override;

    void HopIn() const;
};

} // namespace Content
