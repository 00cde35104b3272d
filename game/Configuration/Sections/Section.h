#pragma once

#include "game/Configuration/Sections/Level.h"
#include "game/Configuration/Sections/SectionAsset.h"

namespace Ondrel::KeltorMath {

/// A section with the player's progress in it. The count of completed levels is saved whenever it changes; which
/// level is selected is kept only in memory.
class Section {
public:
    /// The part that is stored.
    struct State {
        /// Raises an error for a stored text that cannot be read.
        static State LoadFromUserPreferences(std::string_view settingKey);

        std::string ToJson() const;

        /// A high-water mark: every level up to the one after it can be played.
        int numberOfCompletedLevels = 0;
    };

    /// Progress that cannot be read is reported and counts as none. It stays stored until new progress replaces it.
    static std::unique_ptr<Section> Load(std::shared_ptr<const SectionAsset> asset);
    static std::string SettingKeyFor(const SectionId& id);

    Section(std::shared_ptr<const SectionAsset> config, State state);
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;

    SectionId Id() const { return config->Id(); }
    const SectionAsset& Config() const { return *config; }
    const std::shared_ptr<const SectionAsset>& SharedConfig() const { return config; }
    const std::vector<AssetReferenceScene>& Levels() const { return config->levels; }
    int NumberOfLevels() const { return config->numberOfLevels; }
    int NumberOfCompletedLevels() const { return state.numberOfCompletedLevels; }
    bool IsAllLevelsCompleted() const { return NumberOfCompletedLevels() == NumberOfLevels(); }

    /// The level that the player is about to play, or has just played.
    const ReactiveProperty<Level>& SelectedLevel() const { return selectedLevel; }

    /// Where the map's pointer stands before it walks to the selected level.
    const ReactiveProperty<LevelId>& PrevioslySelectedLevelId() const { return previoslySelectedLevelId; }

    /// Selects the furthest level that can be played, with the first as the previous one.
    void ResetSelectedLevelToDefault();
    void SelectFirstLevel();
    void SelectLevel(LevelId levelId);
    void ResetPreviouslySelectedItemsState();

    /// Never lowers the count. Selects the level after this one, and leaves the previous selection.
    void MarkLevelAsCompleted(const LevelId& levelId);
    void MarkCurrentLevelAsCompleted();

    /// These two leave the selection as it is.
    void MarkAllLevelsAsCompleted() { SetNumberOfCompletedLevels(NumberOfLevels()); }
    void MarkAllLevelsAsIncompleted() { SetNumberOfCompletedLevels(0); }

    void SaveChangesInState() const;

    std::string ToString() const { return "Ondrel.KeltorMath.Section"; }

private:
    void SetNumberOfCompletedLevels(int count);
    Level LevelAfter(int number);

    std::shared_ptr<const SectionAsset> config;
    State state;
    ReactiveProperty<Level> selectedLevel;
    ReactiveProperty<LevelId> previoslySelectedLevelId;
};

} // namespace Ondrel::KeltorMath
