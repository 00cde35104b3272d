/*
 * Turns a stored count of completed levels into a selected level, and moves both on as levels are
 * completed. Each change of the count goes through `SetNumberOfCompletedLevels`, which saves at
 * once. The current and the previous selection are separate properties, so that completing a level
 * can move one and leave the other behind until `ResetPreviouslySelectedItemsState` brings them
 * together.
 */
#include "game/Configuration/Sections/Section.h"

#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"
#include "engine/Base/JsonNode.h"
#include "game/App/State/StoredValue.h"

#include <fmt/core.h>

#include <algorithm>

namespace Ondrel::KeltorMath {

namespace {

constexpr std::string_view CountMember = "NumberOfCompletedLevels";

} // namespace

// JSON without the count member gives a fresh state with no completed levels. Errors pass through
// to the caller, and `Load` runs this inside `ReadOrDefault`.
Section::State Section::State::LoadFromUserPreferences(std::string_view settingKey) {
    const std::string json = Player::StoredSettingsUtility::ReadEncryptedText(settingKey, State().ToJson());
    const std::optional<JsonNode> count = JsonNode::Parse(json, std::string(settingKey)).Find(CountMember);
    return count ? State{count->Integer()} : State();
}

std::string Section::State::ToJson() const {
    return fmt::format(R"({{"{}":{}}})", CountMember, numberOfCompletedLevels);
}

std::unique_ptr<Section> Section::Load(std::shared_ptr<const SectionAsset> asset) {
    const std::string key = SettingKeyFor(asset->Id());
    const State state = ReadOrDefault(State(), [&] { return State::LoadFromUserPreferences(key); });
    return std::make_unique<Section>(std::move(asset), state);
}

std::string Section::SettingKeyFor(const SectionId& id) {
    return "App.Sections." + id.ToString();
}

// Both selections read `config` through this half-built object, so `config` must stay declared
// ahead of them. A null asset throws before they are built.
Section::Section(std::shared_ptr<const SectionAsset> config, State state)
    : config(config ? std::move(config) : throw ArgumentNullError("config")),
      state(state),
      selectedLevel(LevelAfter(state.numberOfCompletedLevels)),
      previoslySelectedLevelId(LevelId(*this, 1)) {}

void Section::ResetSelectedLevelToDefault() {
    selectedLevel.SetValue(LevelAfter(NumberOfCompletedLevels()));
    previoslySelectedLevelId.SetValue(LevelId(*this, 1));
}

void Section::SelectFirstLevel() {
    SelectLevel(LevelId(*this, 1));
}

// The id is copied into the first property and moved into the second; the reverse order would
// leave the first with a moved-from id.
void Section::SelectLevel(LevelId levelId) {
    selectedLevel.SetValue(Level(levelId));
    previoslySelectedLevelId.SetValue(std::move(levelId));
}

void Section::ResetPreviouslySelectedItemsState() {
    previoslySelectedLevelId.SetValue(selectedLevel.Value().Id());
}

// With 10 levels completed, finishing level 3 again keeps the count at 10 but selects level 4.
void Section::MarkLevelAsCompleted(const LevelId& levelId) {
    if (NumberOfCompletedLevels() < levelId.Id())
        SetNumberOfCompletedLevels(levelId.Id());
    selectedLevel.SetValue(LevelAfter(levelId.Id()));
}

void Section::MarkCurrentLevelAsCompleted() {
    MarkLevelAsCompleted(selectedLevel.Value().Id());
}

void Section::SaveChangesInState() const {
    Player::StoredSettingsUtility::WriteEncryptedText(SettingKeyFor(Id()), state.ToJson());
    KeyValueStore::Current().Save();
}

void Section::SetNumberOfCompletedLevels(int count) {
    state.numberOfCompletedLevels = count;
    SaveChangesInState();
}

// Indexes count from 0, so the completed number is already the index of the next level: 7 gives
// index 7, which is level 8. In a section of 60, a count of 60 stays on level 60, and a negative
// count gives level 1.
Level Section::LevelAfter(int number) {
    // A stored count may be any number at all, so it is bounded before anything is added to it.
    const int index = std::max(0, std::min(number, NumberOfLevels() - 1));
    return Level(LevelId::FromIndex(index, *this));
}

} // namespace Ondrel::KeltorMath
