/*
 * Holds one selection of settings for the process, made of a flavour's name and its JSON tree.
 * Selecting replaces it, overriding merges into its tree, and a lookup walks that tree one part of
 * the dotted name at a time.
 */
#include "engine/Device/BuildConfig.h"

#include "engine/Base/Files.h"
#include "engine/Base/ProcessWide.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Engine::BuildConfig {
namespace {

using Json = nlohmann::ordered_json;

std::string FileOf(std::string_view flavour) {
    return fmt::format("config/{}.json", flavour);
}

JsonNode ReadFlavour(std::string_view flavour) {
    return JsonNode::Parse(Files::Read(Files::Shipped(FileOf(flavour))), FileOf(flavour));
}

JsonNode Merged(const JsonNode& base, const JsonNode& changes, std::string_view flavour) {
    Json merged = base.Value();
    // Merging works key by key: {"a":{"b":null}} over {"a":{"b":1,"c":2}} leaves {"a":{"c":2}}.
    // Arrays are replaced whole.
    merged.merge_patch(changes.Value());
    return JsonNode::Parse(merged.dump(), FileOf(flavour));
}

struct Selection {
    explicit Selection(std::string_view flavour = "production") : flavour(flavour), root(ReadFlavour(flavour)) {
        // The base is read as it stands, so a "basedOn" of its own is not followed.
        if (const auto base = root.Find("basedOn"))
            root = Merged(ReadFlavour(base->Text()), root, flavour);
    }

    std::string flavour;
    JsonNode root;
};

JsonNode Descend(const JsonNode& node, std::string_view name) {
    const std::size_t dot = name.find('.');
    return dot == std::string_view::npos ? node[name] : Descend(node[name.substr(0, dot)], name.substr(dot + 1));
}

} // namespace

void Select(std::string_view flavour) {
    ProcessWide<Selection>() = Selection(flavour);
}

Subscription Override(std::string_view json) {
    auto& current = ProcessWide<Selection>();
    // The copy is taken before the merge and holds the whole selection. Overrides that overlap
    // must therefore end in reverse order.
    Subscription restore([&current, previous = current] { current = previous; });
    current.root = Merged(current.root, JsonNode::Parse(json, "the override"), current.flavour);
    return restore;
}

JsonNode Get(std::string_view name) {
    return Descend(ProcessWide<Selection>().root, name);
}

std::string Text(std::string_view name) {
    return Get(name).Text();
}

} // namespace Engine::BuildConfig
