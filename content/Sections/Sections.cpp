/*
 * Turns one table of designs into the section assets of the catalogue. EnterSections registers a
 * function for each row, and MakeSection builds the asset when that function is called. A row's id
 * ties everything together: asset key, title, curriculum, tile picture and the lookup in HueOf.
 * Its position counts as well, since it decides the landscape that the section starts from.
 */
#include "content/Sections/Sections.h"

#include "content/Keys.h"
#include "engine/Base/Single.h"
#include "game/Configuration/Sections/LevelsConfigs.h"
#include "game/Configuration/Sections/SectionAsset.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/Curriculum.h"

namespace Content {

using namespace Engine;
using namespace Ondrel::KeltorMath;

namespace {

struct SectionDesign {
    /// Also names the tile's picture and the title.
    std::string_view id;
    Tone hue;
    // A function rather than a finished config, so that the table can be constexpr and a config is
    // made only along with its asset.
    std::shared_ptr<const ISectionLevelsConfig> (*makeLevels)();
};

// Gives every config type a maker of the same signature, so that all of them fit the table.
template <class Table>
std::shared_ptr<const ISectionLevelsConfig> MakeLevels() {
    return std::make_shared<Table>();
}

// Moving a row changes the landscapes of each section whose index shifts. An id may stand here
// only once, as HueOf looks for a single match.
constexpr std::array SectionDesigns{
    SectionDesign{"Addition20", Tone::Leaf, MakeLevels<AdditionTo20LevelsConfig>},
    SectionDesign{"Subtraction20", Tone::Sky, MakeLevels<SubtractionTo20LevelsConfig>},
    SectionDesign{"Mixed20", Tone::Sun, MakeLevels<MixedTo20LevelsConfig>},
    SectionDesign{"Addition100.Learning", Tone::Leaf, MakeLevels<AdditionTo100LearningLevelsConfig>},
    SectionDesign{"Addition100.Practice", Tone::Leaf, MakeLevels<AdditionTo100PracticeLevelsConfig>},
    SectionDesign{"Subtraction100.Learning", Tone::Sky, MakeLevels<SubtractionTo100LearningLevelsConfig>},
    SectionDesign{"Subtraction100.Practice", Tone::Sky, MakeLevels<SubtractionTo100PracticeLevelsConfig>},
    SectionDesign{"Mixed100.1", Tone::Sun, MakeLevels<MixedTo100_1LevelsConfig>},
    SectionDesign{"Multiplication100.Learning", Tone::Tangerine, MakeLevels<MultiplicationLearningLevelsConfig>},
    SectionDesign{"Multiplication100.Practice", Tone::Tangerine, MakeLevels<MultiplicationPracticeLevelsConfig>},
    SectionDesign{"Division", Tone::Teal, MakeLevels<DivisionLevelsConfig>},
    SectionDesign{"Mixed100.2", Tone::Sun, MakeLevels<MixedTo100_2LevelsConfig>},
    SectionDesign{"Mixed1000", Tone::Sun, MakeLevels<MixedTo1000LevelsConfig>},
    SectionDesign{"Fractions", Tone::Berry, MakeLevels<FractionLevelsConfig>},
    SectionDesign{"Powers", Tone::Plum, MakeLevels<ExponentiationLevelsConfig>},
};

/// The landscape changes every few levels, and neighbouring sections set out from different ones.
Ondrel::AssetReferenceScene SceneOfLevel(std::size_t sectionIndex, int levelIndex) {
    constexpr std::size_t LevelsInOneLandscape = 3;
    // For section index 2, level index 7 gives 2 + 7 / 3 = 4 in whole numbers. The remainder below
    // starts over at the first landscape when the list runs out.
    const std::size_t landscape = sectionIndex + static_cast<std::size_t>(levelIndex) / LevelsInOneLandscape;
    return Ondrel::AssetReferenceScene(Keys::Levels[landscape % Keys::Levels.size()]);
}

std::shared_ptr<SectionAsset> MakeSection(std::size_t index) {
    const SectionDesign& design = SectionDesigns[index];
    const std::string id(design.id);
    // The id "Powers" gives the key "section.Powers", which serves for both titles.
    const LocalizedString title{"section." + id};
    SectionAsset asset{
        .id = id,
        .mapTitle = title,
        .levelsMapTitle = title,
        .mapSceneReference = Ondrel::AssetReferenceScene(Keys::LevelsMap),
        .problemGeneratorConfig = Problems::Curriculum::Find({id}).config,
        .levelsConfig = design.makeLevels(),
    };
    for (int level = 0; level < asset.numberOfLevels; ++level)
        asset.levels.push_back(SceneOfLevel(index, level));
    return std::make_shared<SectionAsset>(std::move(asset));
}

} // namespace

void EnterSections() {
    for (std::size_t index = 0; index < SectionDesigns.size(); ++index) {
        const std::string key = "Section." + std::string(SectionDesigns[index].id);
        // The index is captured by value, since the function may be called after the loop has
        // ended.
        Catalogue::Add<SectionAsset>(key, [index] { return MakeSection(index); }, {SectionAsset::Label});
    }
}

Tone HueOf(const SectionId& sectionId) {
    return Single(SectionDesigns, [&](const SectionDesign& design) { return design.id == sectionId.id; }).hue;
}

// Goes by the id alone and does not consult the table, so "Division" loads "ui/tiles#Division".
Sprite TilePictureOf(const SectionId& sectionId) {
    return Sprite::Load("ui/tiles#" + sectionId.id);
}

} // namespace Content
