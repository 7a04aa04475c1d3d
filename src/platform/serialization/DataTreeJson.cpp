/*
 * Turns data trees into JSON text and back, with nlohmann's ordered_json as the step between, so
 * object entries keep their order. The conversions call themselves once per level, which is why
 * Print and Parse measure the nesting before they convert. Both report trouble, library exceptions
 * included, as a failed result.
 */
#include "platform/serialization/DataTreeJson.h"

#include <exception>
#include <ostream>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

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
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string. In ["\"["] the second bracket is still inside the string and the depth stays
            // 1.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
        } else if (c == ']' || c == '}') {
            // Text with surplus closers takes this below zero. The library's parser stops with an
            // error at the first of them, so a low count for what follows lets nothing deeper
            // through.
            --depth;
        }
    }
    return deepest;
}

using Document = nlohmann::ordered_json;

nlohmann::ordered_json::error_handler_t HandlerOf(DataTree::error_handler_t handler) {
    switch (handler) {
    case DataTree::error_handler_t::replace:
        return Document::error_handler_t::replace;
    case DataTree::error_handler_t::ignore:
        return Document::error_handler_t::ignore;
    // Under strict, dump throws on a string that is not valid UTF-8.
    default:
        return Document::error_handler_t::strict;
    }
}

} // namespace

Document DataTreeJson::ToDocument(const DataTree& tree) {
    switch (tree.type()) {
    case DataTree::value_t::object: {
        Document document = Document::object();
        // Entries are appended as they stand, repeated keys included, as the text has always shown them.
        auto& entries = static_cast<Document::object_t::Container&>(document.get_ref<Document::object_t&>());
        const auto& source = tree.get_ref<const DataTree::object_t&>();
        entries.reserve(source.size());
        // Appending to the underlying vector matters: the ordered map's own emplace first searches
        // for the key and drops a repeat, which would also make large objects quadratic.
        for (const auto& [key, value] : source) entries.emplace_back(std::string(key.view()), ToDocument(value));
        return document;
    }
    case DataTree::value_t::array: {
        Document document = Document::array();
        auto& items = document.get_ref<Document::array_t&>();
        const auto& source = tree.get_ref<const DataTree::array_t&>();
        items.reserve(source.size());
        for (const auto& item : source) items.push_back(ToDocument(item));
        return document;
    }
    case DataTree::value_t::string:
        return Document(tree.get_ref<const std::string&>());
    case DataTree::value_t::boolean:
        return Document(tree.get<bool>());
    case DataTree::value_t::number_integer:
        return Document(tree.get<int64_t>());
    case DataTree::value_t::number_unsigned:
        return Document(tree.get<uint64_t>());
    case DataTree::value_t::number_float:
        return Document(tree.get<double>());
    case DataTree::value_t::discarded:
        return Document(Document::value_t::discarded);
    default:
        return Document();
    }
}

// Consumes the document: string values are moved out of it, so it must not be read afterwards.
DataTree DataTreeJson::FromDocument(Document&& document) {
    switch (document.type()) {
    case Document::value_t::object: {
        DataTree tree = DataTree::object();
        auto& entries = tree.get_ref<DataTree::object_t&>();
        auto& source = document.get_ref<Document::object_t&>();
        entries.reserve(source.size());
        // Parsed text arrives with repeated keys already merged by the library:
        // {"a":1,"b":2,"a":3} gives a = 3, then b = 2.
        for (auto& [key, value] : source) entries.emplace_back(key, FromDocument(std::move(value)));
        return tree;
    }
    case Document::value_t::array: {
        DataTree tree = DataTree::array();
        auto& items = tree.get_ref<DataTree::array_t&>();
        auto& source = document.get_ref<Document::array_t&>();
        items.reserve(source.size());
        for (auto& item : source) items.push_back(FromDocument(std::move(item)));
        return tree;
    }
    case Document::value_t::string:
        return DataTree(std::move(document.get_ref<std::string&>()));
    case Document::value_t::boolean:
        return DataTree(document.get<bool>());
    case Document::value_t::number_integer:
        // The library's parser uses this kind for negative integers and the unsigned one for the
        // rest, so -5 lands here and 5 in the next case.
        return DataTree(document.get<int64_t>());
    case Document::value_t::number_unsigned:
        return DataTree(document.get<uint64_t>());
    case Document::value_t::number_float:
        return DataTree(document.get<double>());
    case Document::value_t::discarded:
        return DataTree(DataTree::value_t::discarded);
    default:
        return DataTree();
    }
}

DataTree DataTree::parse(std::string_view text, std::nullptr_t, bool allow_exceptions) {
    // With exceptions off, bad text yields a discarded document, which becomes a discarded tree
    // and not a null one.
    return DataTreeJson::FromDocument(Document::parse(text.begin(), text.end(), nullptr, allow_exceptions));
}

std::string DataTree::dump(int indent, char indent_char, bool ensure_ascii, error_handler_t error_handler) const {
    return DataTreeJson::ToDocument(*this).dump(indent, indent_char, ensure_ascii, HandlerOf(error_handler));
}

std::ostream& operator<<(std::ostream& out, const DataTree& tree) { return out << tree.dump(); }

// Walks with its own stack, since it has to measure trees too deep for recursion. Scalars count as
// a level: [[1]] gives 3 here but 2 in TextDepth, hence the one added to the limit in Print.
int DataTreeJson::Depth(const DataTree& tree) {
    int deepest = 0;
    std::vector<std::pair<const DataTree*, int>> pending{{&tree, 1}};
    while (!pending.empty()) {
        // Copied, not bound by reference, because pop_back destroys the element.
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
        // Invalid UTF-8 is printed as the replacement character instead of throwing. An indent of
        // -1 puts everything on one line.
        text = ToDocument(tree).dump(pretty ? 2 : -1, ' ', false, Document::error_handler_t::replace);
    } catch (const std::exception& e) {
        return DataTreeResult::Fail(std::string("Failed to print JSON: ") + e.what());
    }
    return DataTreeResult::Success();
}

// The result is dropped, so a failure shows only as empty text; even a null tree prints as "null".
std::string DataTreeJson::ToText(const DataTree& tree, bool pretty) {
    std::string text;
    Print(tree, text, pretty);
    return text;
}

DataTreeResult DataTreeJson::Parse(std::string_view text, DataTree& tree) {
    // The tree is reset before the text is read, so the text must not be a view of a string held
    // in that tree.
    tree = DataTree();
    if (TextDepth(text) > DataTreeMaxDepth)
        return DataTreeResult::Fail("Failed to parse JSON: nesting deeper than " + std::to_string(DataTreeMaxDepth) +
                                    " levels");
    try {
        tree = FromDocument(Document::parse(text.begin(), text.end()));
    } catch (const std::exception& e) {
        tree = DataTree();
        return DataTreeResult::Fail(std::string("Failed to parse JSON: ") + e.what());
    }
    return DataTreeResult::Success();
}

} // namespace Platform
