/*
 * Brings a group of labels to one font size, the smallest that any of them shows. One component
 * does this on every update. The other waits for a text to change and first restores the starting
 * size, so that its labels can grow again.
 */
#include "game/App/UI/Layout/FontSizeConstraints.h"

#include "engine/Async/Waits.h"

#include <algorithm>

namespace Vastrum::App::UI {
namespace {

float ShownSize(const Label& label) {
    return label.FontSize();
}

// The set size times the fit scale: 40 at a scale of 0.5 shows as 20.
float ShownSize(const MathLabel& label) {
    return label.FontSize() * label.FitScale();
}

void SetFontSizes(const auto& fields, float size) {
    for (const auto& field : fields)
        field->SetFontSize(size);
}

void ShrinkToTheSmallest(const auto& fields) {
    float smallest = ShownSize(*fields.at(0));
    for (const auto& field : fields)
        smallest = std::min(smallest, ShownSize(*field));
    SetFontSizes(fields, smallest);
}

} // namespace

void MinFontSizeConstraint::OnUpdate() {
    ShrinkToTheSmallest(textFields);
}

void MathTextMinFontSizeConstraint::OnStart() {
    initialFontSize = textFields.at(0)->FontSize();
    Observe(DestroyToken()).Forget();
}

Task<> MathTextMinFontSizeConstraint::Observe(CancellationToken token) const {
    while (true) {
        co_await WaitUntil([this, before = Texts()] { return Texts() != before; }, token);
        SetFontSizes(textFields, initialFontSize);
        // The labels get a frame at the full size before their fit scales are read.
        co_await NextFrame(token);
        ShrinkToTheSmallest(textFields);
    }
}

std::vector<std::string> MathTextMinFontSizeConstraint::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(textFields.size());
    for (const Ref<MathLabel>& field : textFields)
        texts.push_back(field->Text());
    return texts;
}

} // namespace Vastrum::App::UI
