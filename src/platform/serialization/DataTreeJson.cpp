#include "platform/serialization/DataTreeJson.h"

#include <exception>
#include <utility>
#include <vector>

namespace Platform {

namespace {

// Deepest bracket nesting of JSON text, outside strings.
int TextDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

} // namespace

int DataTreeJson::Depth(const DataTree& tree) {
    int deepest = 0;
    std::vector<std::pair<const DataTree*, int>> pending{{&tree, 1}};
    while (!pending.empty()) {
        auto [node, depth] = pending.back();
        pending.pop_back();
        if (depth > deepest) deepest = depth;
        if (node->is_structured())
            for (const auto& child : *node) pending.emplace_back(&child, depth + 1);
    }
    return deepest;
}

DataTreeResult DataTreeJson::Print(const DataTree& tree, std::string& text, bool pretty) {
    text.clear();
    // Printing recurses; a hand-made tree far too deep must not exhaust the stack.
    if (Depth(tree) > DataTreeMaxDepth + 1)
        return DataTreeResult::Fail("Failed to print JSON: nesting deeper than " + std::to_string(DataTreeMaxDepth) +
                                    " levels");
    try {
        text = tree.dump(pretty ? 2 : -1, ' ', false, DataTree::error_handler_t::replace);
    } catch (const std::exception& e) {
        return DataTreeResult::Fail(std::string("Failed to print JSON: ") + e.what());
    }
    return DataTreeResult::Success();
}

std::string DataTreeJson::ToText(const DataTree& tree, bool pretty) {
    std::string text;
    Print(tree, text, pretty);
    return text;
}

DataTreeResult DataTreeJson::Parse(std::string_view text, DataTree& tree) {
    tree = DataTree();
    if (TextDepth(text) > DataTreeMaxDepth)
        return DataTreeResult::Fail("Failed to parse JSON: nesting deeper than " + std::to_string(DataTreeMaxDepth) +
                                    " levels");
    try {
        tree = DataTree::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        tree = DataTree();
        return DataTreeResult::Fail(std::string("Failed to parse JSON: ") + e.what());
    }
    return DataTreeResult::Success();
}

} // namespace Platform
