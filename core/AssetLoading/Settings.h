#pragma once

#include "core/AssetLoading/AssetResourcesLoader.h"
#include "engine/Device/Application.h"

#include <string>
#include <string_view>
#include <typeinfo>

namespace Prassel {

enum class SettingsUsage { RuntimeProject, EditorProject, EditorUser };

/// Says where the asset of a settings class is kept.
struct SettingsAttribute {
    explicit SettingsAttribute(SettingsUsage usage, std::string_view displayPath = {}, std::string filename = {});

    SettingsUsage usage;

    /// Where an editor lists the asset, if it does.
    std::string displayPath;

    /// Empty for the name of the class.
    std::string filename;
};

namespace Detail {

std::string SettingsPath(SettingsUsage usage);
std::string SettingsKey(const SettingsAttribute& attribute, const std::type_info& type);
std::string ProjectFolderName();

} // namespace Detail

/// The base of a class `T` of authored settings. `T` has a static `SettingsAttribute` named `Attribute`.
template <class T>
class Settings {
public:
    /// A group of values inside a settings asset.
    struct SubSettings {
        virtual ~SubSettings() = default;
        virtual void OnValidate() {}
    };

    virtual ~Settings() = default;

    static std::string GetSettingsPath() { return Detail::SettingsPath(T::Attribute.usage); }
    static std::string GetProjectFolderName() { return Detail::ProjectFolderName(); }

    /// Enters the asset in the catalogue, under the key that `Load` asks for.
    static void AddToCatalogue(std::function<T()> make) {
        Engine::Catalogue::Add<T>(Key(), [make] {
            auto settings = std::make_shared<T>(make());
            if (Engine::Application::Current().isEditor)
                settings->OnValidate();
            return settings;
        });
    }

    static Engine::Task<std::shared_ptr<T>> Load(Engine::CancellationToken cancellationToken) {
        Ondrel::Core::AssetLoading::AssetResourcesLoader loader;
        co_return co_await loader.LoadResource<T>(Key(), cancellationToken);
    }

    /// Runs in an editor, once the values are set.
    virtual void OnValidate() {}

private:
    static std::string Key() { return Detail::SettingsKey(T::Attribute, typeid(T)); }

    Settings() = default;
    friend T;
};

} // namespace Prassel
