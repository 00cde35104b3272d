/*
 * Works out where settings are stored and under which path they are displayed. The usage picks the
 * folder, and the given filename or else the type's short name completes the key: RuntimeProject
 * with "Audio" gives "Assets/Settings/RuntimeProject/Audio.asset".
 */
#include "core/AssetLoading/Settings.h"

#include "engine/Base/Files.h"
#include "engine/Base/Names.h"

#include <fmt/core.h>

namespace Prassel {

SettingsAttribute::SettingsAttribute(SettingsUsage usage, std::string_view displayPath, std::string filename)
    : usage(usage), filename(std::move(filename)) {
    // An empty path stays empty instead of becoming a bare prefix; "Ondrel/Build Info" for a
    // runtime project becomes "Project/Ondrel/Build Info".
    if (!displayPath.empty())
        this->displayPath =
            (usage == SettingsUsage::EditorUser ? "Preferences/" : "Project/") + std::string(displayPath);
}

std::string Detail::SettingsPath(SettingsUsage usage) {
    const std::string root = "Assets/Settings/";
    switch (usage) {
    case SettingsUsage::RuntimeProject: return root + "RuntimeProject/";
    case SettingsUsage::EditorProject: return root + "Editor/";
    case SettingsUsage::EditorUser: return root + "Editor/User/" + ProjectFolderName() + "/";
    }
    // Reached only by a value outside the three enumerators above.
    throw Engine::InvalidOperationError(fmt::format("{} is not a usage of settings.", Engine::EnumName(usage)));
}

std::string Detail::SettingsKey(const SettingsAttribute& attribute, const std::type_info& type) {
    const std::string filename = attribute.filename.empty() ? Engine::ShortTypeName(type) : attribute.filename;
    return SettingsPath(attribute.usage) + filename + ".asset";
}

std::string Detail::ProjectFolderName() {
    // Takes the name of the folder that contains the shipped assets, not its full path.
    return Engine::Files::Shipped("assets").parent_path().filename();
}

} // namespace Prassel
