/*
 * Supplies skeletons that need no picture files. `SkeletonFrom` parses JSON and resolves picture
 * names through `SquareNamed`, which keeps one sprite per id until the process ends, so an id
 * gives the same square each time. `Puppet` builds its figure on the first call and shares it from
 * then on.
 */
#include "tests/support/Skeleton/Puppet.h"

#include "engine/Base/JsonNode.h"
#include "engine/Graphics/DrawList.h"

namespace Testing {

using namespace Engine;

std::shared_ptr<const SkeletonData> SkeletonFrom(std::string_view json) {
    // What follows the '#' is the id. Without one, `find` gives `npos` and adding 1 wraps to 0, so
    // the whole name is kept: "puppet#eyes" and "eyes" both give "eyes".
    const auto load = [](const std::string& name) { return SquareNamed(name.substr(name.find('#') + 1)); };
    return SkeletonData::Read(JsonNode::Parse(json, "puppet.json"), load);
}

Sprite SquareNamed(const std::string& id) {
    static std::map<std::string, Sprite> squares;
    const Rect bounds = Rect::Around(Vector2{0}, Vector2{SpriteUnitsPerWorldUnit});
    // A stored sprite is left alone, although the argument is painted on each call.
    return squares.try_emplace(id, Sprite::Paint(bounds, [](cairo_t*) {})).first->second;
}

std::shared_ptr<const SkeletonData> Puppet() {
    // A key starts with its time. `walk` moves the root by -150 in 1.2 s, a speed of 125, and
    // `run` by -300 in 1 s, a speed of 300.
    static const auto data = SkeletonFrom(R"({
      "sheet": "puppet", "mix": 0.25, "rootMotion": "root",
      "bones": [
        { "name": "root" },
        { "name": "body", "parent": "root", "pivot": [0, -100] },
        { "name": "hand", "parent": "body", "pivot": [100, -100] }
      ],
      "slots": [{ "name": "body", "bone": "body" }, { "name": "eyes", "bone": "body" }],
      "skins": {
        "plain": {},
        "red": { "body": "red-body", "shut": "red-shut" },
        "blue": { "body": "blue-body", "eyes": null }
      },
      "animations": {
        "idle": { "duration": 1 },
        "prepare": { "duration": 0.5 },
        "lean": { "duration": 1, "bones": { "body": { "rotate": [[0, -90]] } } },
        "blink": { "duration": 1, "slots": { "eyes": { "part": [[0, "shut"], [0.5, "eyes"]] } } },
        "walk": {
          "bones": { "root": { "translate": [[0, 0, 0], [1.2, -150, 0]] } },
          "events": [[0, "left"], [0.6, "right"]]
        },
        "run": { "bones": { "root": { "translate": [[0, 0, 0], [1, -300, 0]] } } },
        "shoot": { "duration": 1, "events": [[0.25, "shooter/fire"]] }
      }
    })");
    return data;
}

// Draws into a temporary list and reads the sprites off its quads, so a sprite drawn twice is
// listed twice.
std::vector<Sprite> ShownBy(const Skeleton& skeleton) {
    DrawList list;
    skeleton.Draw(list, {});
    std::vector<Sprite> sprites;
    for (const Quad& quad : list.Quads())
        sprites.push_back(quad.sprite);
    return sprites;
}

} // namespace Testing
