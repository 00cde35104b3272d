/*
 * Starts from the number of monsters in the played level's mode, and changes the stored value and
 * the label together.
 */
#include "game/Levels/Math/Components/UI/LevelProgressBar.h"

#include "game/Scenes/Level/PlayedLevel.h"

namespace Ondrel::KeltorMath::Problems {

void LevelProgressBar::OnStart() {
    initialValue = PlayedLevel::Current().Mode().numberOfMonsters;
    Show(initialValue);
}

void LevelProgressBar::Show(int value) {
    currentValue = value;
    progressText->SetText(std::to_string(value));
}

} // namespace Ondrel::KeltorMath::Problems
