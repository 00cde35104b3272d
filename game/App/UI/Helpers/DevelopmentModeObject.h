#pragma once

#include "core/Hosting/GameHost.h"
#include "engine/Scene/SceneObject.h"

/// Shows an object in every build but a production one.
class DevelopmentModeObject final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> developmentObject;

private:
    void OnStart() override {
        using namespace Ondrel::Core;
        const ReleaseType releaseType = GameHost::Instance().GetBuildInfo().releaseType;
        developmentObject->SetActive(ReleaseTypeExtensions::SupportDevelopmentMode(releaseType));
    }
};
