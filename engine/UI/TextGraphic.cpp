/*
 * Drops the layout when the text or the writing changes, and passes the change on through
 * ContentChanged.
 */
#include "engine/UI/TextGraphic.h"

#include "engine/Localization/Writing.h"

namespace Engine::UI {

TextGraphic::TextGraphic(std::string text)
    : text(std::move(text)), followsWriting(Writing::Changed().Subscribe([this] { Invalidate(); })) {}

void TextGraphic::Invalidate() {
    laidOutIn.reset();
    ContentChanged();
}

} // namespace Engine::UI
