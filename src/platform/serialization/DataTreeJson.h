#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/serialization/DataTree.h"
#include "platform/serialization/DataTreeResult.h"

namespace Platform {

// JSON text of the data tree.
class DataTreeJson {
public:
    // Compact text has no white space at all. Invalid UTF-8 in strings is replaced, never thrown.
    // Trees nested deeper than DataTreeMaxDepth are refused.
    static DataTreeResult Print(const DataTree& tree, std::string& text, bool pretty = false);
    // The text, or "" when printing failed.
    static std::string ToText(const DataTree& tree, bool pretty = false);
    // On failure `tree` is left null; text nested deeper than DataTreeMaxDepth is refused before parsing.
    static DataTreeResult Parse(std::string_view text, DataTree& tree);
    // Number of nested levels (a scalar is 1), counted without recursion.
    static int Depth(const DataTree& tree);

    // The same tree as a document of the JSON library, and back (strings moved out of the document).
    static nlohmann::ordered_json ToDocument(const DataTree& tree);
    static DataTree FromDocument(nlohmann::ordered_json&& document);
};

} // namespace Platform
