#pragma once

#include "engine/Localization/Writing.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A text as it is shown: valid UTF-8 of a bounded length, with the current digits and without tags.
class ShownText {
public:
    /// A longer text is cut here and ends in an ellipsis, so that none can stall a frame.
    static constexpr std::size_t MaxSourceBytes = 8000;

    ShownText(std::string_view source, bool isLiteral, const Writing& writing);

    const std::string& Bytes() const { return bytes; }
    char32_t CharacterAt(std::size_t index) const;
    bool IsBold(std::size_t index) const { return origins[index].isBold; }

    /// Where in the source the byte at `index`, or the end, came from.
    std::size_t SourceIndex(std::size_t index) const { return origins[index].sourceIndex; }

    bool IsRightToLeft() const { return isRightToLeft; }

private:
    struct Origin {
        std::size_t sourceIndex = 0;
        bool isBold = false;
    };

    bool TakeTag(std::string_view& rest);
    void Show(char32_t character);
    void Append(char32_t character);

    std::string bytes;
    std::vector<Origin> origins;
    Origin current;
    bool replacesDigits;
    bool hasRightToLeftLetters = false;
    bool isRightToLeft = false;
};

} // namespace Engine
