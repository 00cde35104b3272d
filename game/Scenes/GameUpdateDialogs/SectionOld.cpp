/*
 * Reads a section's older save into three counts of completed levels, one for each complexity, and
 * answers questions about them. Loading goes from the section's id to its settings key, then to
 * decrypted JSON, and a failure on the way leaves all the counts at zero.
 */
#include "game/Scenes/GameUpdateDialogs/SectionOld.h"

#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"
#include "engine/Base/JsonNode.h"
#include "game/App/State/StoredValue.h"
#include "game/Configuration/Sections/Section.h"

namespace Ondrel::KeltorMath {

namespace {

int ReadOldCount(const JsonNode& section, std::string_view member) {
    const std::optional<JsonNode> complexity = section.Find(member);
    if (!complexity || complexity->IsNull())
        return 0;
    // It is misspelt in the saves too.
    const std::optional<JsonNode> count = complexity->Find("NumberOfCompoletedLevels");
    return count ? count->Integer() : 0;
}

SectionOld::State ReadOldState(const std::string& key) {
    const JsonNode section = JsonNode::Parse(Player::StoredSettingsUtility::ReadEncryptedText(key, "{}"), key);
    // The order must match the values of SectionComplexity, which index this array later. The text
    // "{}" has none of these members and gives three zeros.
    return {{ReadOldCount(section, "NormalState"), ReadOldCount(section, "HardcoreState"),
             ReadOldCount(section, "NightmareState")}};
}

} // namespace

SectionOld SectionOld::LoadById(std::string sectionId) {
    const SectionId id{std::move(sectionId)};
    return {id, ReadOrDefault(State(), [&] { return ReadOldState(SettingKeyFor(id)); })};
}

std::string SectionOld::SettingKeyFor(const SectionId& id) {
    // Sections of today use the same keys, so an old section and a present one with the same id
    // share a key.
    return Section::SettingKeyFor(id);
}

int SectionOld::GetNumberOfCompletedLevelsFor(SectionComplexity complexity) const {
    const auto index = static_cast<std::size_t>(complexity);
    // A negative value turns into a huge index in the cast, so this one test covers both ends.
    if (index >= state.numberOfCompletedLevels.size())
        throw NotSupportedError("There is no complexity " + EnumName(complexity) + ".");
    return state.numberOfCompletedLevels[index];
}

bool SectionOld::IsAllLevelsCompletedFor(SectionComplexity complexity) const {
    return GetNumberOfCompletedLevelsFor(complexity) == LevelsPerComplexity;
}

} // namespace Ondrel::KeltorMath
