#pragma once

#include "engine/Animation/Spline.h"
#include "engine/Scene/Template.h"
#include "engine/UI/LocalizedText.h"
#include "game/Configuration/Sections/Section.h"
#include "game/Scenes/LevelsMap/LevelsMapItem.h"

namespace Ondrel::KeltorMath {

/// Lays the levels of the selected section out along a path, and leads a pointer and the view to the selected one.
class LevelsMap final : public Component {
public:
    /// The viewport, and what moves in it. The pivots of both are on their left edges.
    Ref<UI::RectTransform> scrollView;
    Ref<UI::RectTransform> content;

    Ref<SceneObject> pointer;
    Ref<SceneObject> levelItemsContainer;
    Ref<Spline> mapPath;
    Ref<UI::LocalizedText> titleTextField;

    /// Optional.
    std::shared_ptr<const ILevelsMapItemTitleProvider> itemTitleProvider;

    /// For the levels that can be played, and for the rest. Both carry a `LevelsMapItem`.
    Template activeItemTemplate;
    Template inactiveItemTemplate;

private:
    void OnStart() override { Run(DestroyToken()).Forget(); }

    Task<> Run(CancellationToken token);
    void SetupContentLayoutFor(Section& section);
    void AddItem(const Template& itemTemplate, const LevelId& levelId, float splinePosition);
    Task<> MovePointerToActiveMapPoint(Section* section, CancellationToken token);
    Task<> WalkPointer(const LevelsMapItem& from, const LevelsMapItem& to, const CancellationToken& token) const;
    Task<> ScrollContentTo(const LevelsMapItem& item, bool withAnimation, const CancellationToken& token) const;
    const LevelsMapItem& ItemOf(const LevelId& levelId) const;

    std::vector<Ref<LevelsMapItem>> items;
};

} // namespace Ondrel::KeltorMath
