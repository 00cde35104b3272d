// Draws one cycle of an animation as a grid of frames; docs/skeletons.md says how to use it.

#include "engine/Base/Errors.h"
#include "engine/Device/Screen.h"
#include "engine/Graphics/Snapshot.h"
#include "engine/Skeleton/AnimationState.h"
#include "engine/Skeleton/Skeleton.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <span>

namespace {

using namespace Engine;

constexpr std::string_view Usage =
    "usage: skeleton-strip SKELETON ANIMATION FILE.png [--skin NAME] [--frames 9] [--columns 3] [--scale 1]";

constexpr Color Sky = Color::Hex(0xDDF1FA);
constexpr Color Ground = Color::Hex(0xA8E06E);
constexpr Color Ink = Color::Hex(0x33254A);

// In world units.
constexpr float Margin = 0.15f;
// The marks on the ground stand this far apart, so that travel can be read from one frame to the
// next.
constexpr float MarkSpacing = 0.25f;
constexpr float MarkWidth = 0.015f;

struct Options {
    std::string skeleton;
    std::string animation;
    std::string file;
    std::optional<std::string> skin;
    int frames = 9;
    int columns = 3;
    float scale = 1;
};

/// The character at one moment, and how far root motion has carried it.
struct Moment {
    Skeleton skeleton;
    Affine toWorld;
};

// Refuses text with anything left over, such as "2.5" for an int. A number out of range leaves the
// 0 in place and so fails the same test, and the negated comparison also refuses NaN.
template <class Number>
Number Positive(std::string_view text) {
    Number number = 0;
    if (std::from_chars(text.begin(), text.end(), number).ptr != text.end() || !(number > 0))
        throw ArgumentError(fmt::format("\"{}\" is not a positive number", text));
    return number;
}

void SetOption(Options& options, std::string_view name, std::string_view value) {
    if (name == "--skin")
        options.skin = value;
    else if (name == "--frames")
        options.frames = Positive<int>(value);
    else if (name == "--columns")
        options.columns = Positive<int>(value);
    else if (name == "--scale")
        options.scale = Positive<float>(value);
    else
        throw ArgumentError(std::string(Usage));
}

Options ParseOptions(std::span<char*> words) {
    constexpr std::size_t Positional = 3;
    // The size is compared first because the unsigned subtraction would wrap round with fewer than
    // three words. What follows the three must come in pairs.
    if (words.size() < Positional || (words.size() - Positional) % 2 != 0)
        throw ArgumentError(std::string(Usage));
    Options options{words[0], words[1], words[2]};
    for (std::size_t word = Positional; word < words.size(); word += 2)
        SetOption(options, words[word], words[word + 1]);
    return options;
}

// Plays the animation once and keeps a copy of the skeleton for each frame, posed and with its
// travel so far.
std::vector<Moment> Play(const Options& options) {
    const auto data = SkeletonData::Load(options.skeleton);
    Moment moment{Skeleton(data)};
    if (options.skin)
        moment.skeleton.SetSkin(*options.skin);

    AnimationState state(data);
    const float duration = state.SetAnimation(0, options.animation, false)->Clip().duration;
    // Nine frames have eight gaps, so a clip of 2 seconds steps by 0.25 and the last frame falls
    // on its end. The max keeps a single frame from dividing by zero.
    const Seconds step{duration / std::max(1, options.frames - 1)};
    std::vector<Moment> moments;
    for (int frame = 0; frame < options.frames; ++frame) {
        // The first frame advances by nothing, to show the pose at time zero.
        state.Update(frame == 0 ? 0s : step);
        state.Apply(moment.skeleton);
        // The travel of this step is added to the frame's place in the world, and the root is then
        // pinned so that the same movement is not drawn twice. World transforms come last, since
        // they depend on the pinned root.
        moment.toWorld.origin += state.RootTravel();
        moment.skeleton.PinRoot();
        moment.skeleton.UpdateWorldTransforms();
        moments.push_back(moment);
    }
    return moments;
}

/// The part of the world that every frame shows.
Rect ViewOf(const std::vector<Moment>& moments) {
    Rect view;
    // Each box is moved by its frame's travel before it is joined, so one view holds the whole
    // walk and all cells share a size and scale.
    for (const auto& [skeleton, toWorld] : moments)
        view = view.Union(toWorld.Bounds(skeleton.Bounds().value_or(Rect{})));
    return {view.min - Margin, view.max + Margin};
}

// Paints back to front: sky, then ground up to height 0, then marks. The fills stop MarkWidth
// short of the view's edge, where the ink background shows through as a frame.
void DrawStage(DrawList& list, const Rect& view, const Affine& toScreen) {
    list.Fill({view.min + MarkWidth, view.max - MarkWidth}, toScreen, Sky);
    list.Fill({view.min + MarkWidth, {view.max.x - MarkWidth, 0}}, toScreen, Ground);
    // Begins at the first multiple of MarkSpacing inside the view: from -0.6 the quotient is -2.4,
    // which rounds up to mark -2 at x = -0.5. Even marks run to the bottom and odd ones half as
    // far, so long marks are half a unit apart.
    for (auto mark = std::lround(std::ceil(view.min.x / MarkSpacing)); mark * MarkSpacing < view.max.x; ++mark) {
        const float x = mark * MarkSpacing;
        const float bottom = mark % 2 == 0 ? view.min.y : view.min.y / 2;
        list.Fill({{x - MarkWidth / 2, bottom}, {x + MarkWidth / 2, 0}}, toScreen, Ink);
    }
}

void DrawStrip(const Options& options) {
    const std::vector<Moment> moments = Play(options);
    const Rect view = ViewOf(moments);
    const float pixelsPerUnit = SpriteUnitsPerWorldUnit * options.scale;
    // Rounded up to whole pixels, so that the casts below lose nothing and the cells fit the
    // picture exactly.
    const Vector2 cell = glm::ceil(view.Size() * pixelsPerUnit);
    // Two frames with three columns make a picture two cells wide, without an empty one.
    const int columns = std::min(options.columns, options.frames);
    // Rounds up: ten frames in three columns need (10 + 2) / 3 = 4 rows.
    const int rows = (options.frames + columns - 1) / columns;
    Screen::Current().width = columns * static_cast<int>(cell.x);
    Screen::Current().height = rows * static_cast<int>(cell.y);

    DrawList list;
    list.background = Ink;
    for (int frame = 0; frame < options.frames; ++frame) {
        // Rows are counted from the bottom, so the first frame needs the highest one. With nine
        // frames in three columns, frame 0 lands in row 2 and frame 4 in column 1, row 1.
        const Vector2 corner = cell * Vector2(frame % columns, rows - 1 - frame / columns);
        // Puts the lower corner of the view on the corner of the cell.
        const Affine toScreen = Affine::From(corner - view.min * pixelsPerUnit, 0, Vector2{pixelsPerUnit});
        DrawStage(list, view, toScreen);
        // The right-hand transform applies first: the pose is carried by its travel, then scaled
        // and moved into its cell.
        moments[frame].skeleton.Draw(list, toScreen * moments[frame].toWorld);
    }
    Snapshot::Of(list).Save(options.file);
}

} // namespace

int main(int count, char** words) {
    try {
        DrawStrip(ParseOptions(std::span(words, count).subspan(1)));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
