// Draws each line of the standard input into a cell of a picture, to judge faces and typesetting by eye.
// A line is a locale's code, a blank and a text; or else math markup, which starts with a backslash.

#include "engine/Device/Screen.h"
#include "engine/Graphics/Snapshot.h"
#include "engine/Localization/Writing.h"
#include "engine/Text/MathLayout.h"
#include "engine/Text/TextLayout.h"

#include <iostream>
#include <vector>

using namespace Engine;

namespace {

constexpr Vector2 CellSize{640, 180};
constexpr int Columns = 3;
constexpr float Gutter = 4;
constexpr float Padding = 14;
constexpr Color Night = Color::Hex(0x2B2F5B);
constexpr Color Cream = Color::Hex(0xFFF6E0);

Rect Inset(const Rect& rect, float margin) {
    return {rect.min + margin, rect.max - margin};
}

void DrawLine(DrawList& list, const std::string& line, const Rect& box) {
    if (line.starts_with('\\')) {
        MathLayout(line, 84, {}, box).Draw(list, {}, Cream);
        return;
    }
    const std::size_t blank = line.find(' ');
    Writing::SetLanguage(line.substr(0, blank));
    Writing::SetEasternArabicDigits(Writing::Current().IsIn("ar"));
    TextLayout(line.substr(blank + 1), {.minSize = 16, .wraps = true}, box).Draw(list, {}, Cream);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> lines;
    for (std::string line; argc == 2 && std::getline(std::cin, line);)
        lines.push_back(line);
    if (lines.empty()) {
        std::cerr << "usage: text-sheet PICTURE.png < LINES\n";
        return 2;
    }
    const int rows = (static_cast<int>(lines.size()) + Columns - 1) / Columns;
    Screen::Current().width = static_cast<int>(Columns * CellSize.x);
    Screen::Current().height = static_cast<int>(rows * CellSize.y);

    DrawList list;
    for (int i = 0; i < std::ssize(lines); ++i) {
        const Vector2 corner = Vector2(i % Columns, rows - 1 - i / Columns) * CellSize;
        const Rect cell{corner, corner + CellSize};
        list.Fill(Inset(cell, Gutter), {}, Night);
        DrawLine(list, lines[i], Inset(cell, Padding));
    }
    Snapshot::Of(list).Save(argv[1]);
}
