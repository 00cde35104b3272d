#pragma once

#include <array>

/// The catalogue keys of the scenes, which are also their names. Keys that the game's code asks for are declared there.
namespace Content::Keys {

inline constexpr const char* StartUp = "StartUp";
inline constexpr const char* Home = "Home";
inline constexpr const char* ParentsSection = "ParentsSection";
inline constexpr const char* LevelsMap = "LevelsMap";
inline constexpr const char* BetaClub = "BetaClub";

inline constexpr const char* MeadowLevel = "Level.Meadow";
inline constexpr const char* OrchardLevel = "Level.Orchard";
inline constexpr const char* MarshLevel = "Level.Marsh";
inline constexpr const char* SnowLevel = "Level.Snow";
inline constexpr std::array Levels{MeadowLevel, OrchardLevel, MarshLevel, SnowLevel};

inline constexpr const char* DevelopmentMenu = "Development.Menu";
inline constexpr const char* RemoteSettings = "Development.RemoteSettings";
inline constexpr const char* HangTest = "Development.HangTest";
inline constexpr const char* GeneratorBench = "Development.GeneratorBench";
inline constexpr const char* Laboratory = "Development.Laboratory";

} // namespace Content::Keys
