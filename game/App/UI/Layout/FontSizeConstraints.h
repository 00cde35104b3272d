#pragma once

#include "engine/UI/Label.h"
#include "engine/UI/MathLabel.h"
#include "game/App/UI/Prelude.h"

namespace Vastrum::App::UI {

/// Keeps labels at the smallest size that any of them has needed. They never grow back.
class MinFontSizeConstraint final : public Component {
public:
    /// At least one.
    std::vector<Ref<Label>> textFields;

private:
    void OnUpdate() override;
};

/// Gives math labels the largest size at which all of them fit, anew whenever one of their texts changes.
class MathTextMinFontSizeConstraint final : public Component {
public:
    /// At least one. The size that the first has at the start is the largest that any will get.
    std::vector<Ref<MathLabel>> textFields;

private:
    void OnStart() override;
    Task<> Observe(CancellationToken token) const;
    std::vector<std::string> Texts() const;

    float initialFontSize = 0;
};

} // namespace Vastrum::App::UI
