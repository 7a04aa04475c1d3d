/*
 * Keeps the bookkeeping of one read: nesting depth, member path, first error, warnings, objects
 * noted under ids and private copies of changed nodes. A context starts out checking, and
 * StartFilling resets what the second pass builds anew. Following a "$ref" looks only among ids
 * already noted, so a definition has to be met before the references to it.
 */
#include "platform/serialization/DataTreeReadContext.h"

#include "platform/serialization/DataTreeValue.h"

namespace Platform {

void DataTreeReadContext::StartFilling() {
    _checking = false;
    _depth = 0;
    _path.clear();
    // The checking pass noted the ids of this same tree, so keeping them would make the filling
    // pass fail on them as defined twice.
    _definitions.clear();
}

bool DataTreeReadContext::TooDeep() {
    // Enter has already counted this level. It is taken back here, so a caller whose Enter failed
    // must not call Leave.
    --_depth;
    return Fail("nesting deeper than " + std::to_string(DataTreeMaxDepth) + " levels");
}

std::string DataTreeReadContext::AtPath(std::string_view message) const {
    std::string text;
    for (auto segment : _path) {
        if (!text.empty()) text += '.';
        text += segment;
    }
    if (!text.empty()) text += ": ";
    text += message;
    return text;
}

bool DataTreeReadContext::Fail(std::string_view message) {
    if (_failed) return false;
    _failed = true;
    _error = AtPath(message);
    return false;
}

void DataTreeReadContext::Warn(std::string_view message) {
    if (!_checking) _warnings.push_back(AtPath(message));
}

bool DataTreeReadContext::Define(const std::string& id, Definition definition) {
    if (!_definitions.emplace(id, std::move(definition)).second) return Fail("the id \"" + id + "\" is defined twice");
    return true;
}

bool DataTreeReadContext::Define(const DataTree& idValue, Definition definition) {
    std::string id = IdText(idValue);
    if (id.empty()) return Fail("an \"$id\" that is neither text nor a number");
    return Define(id, std::move(definition));
}

DataTreeReadContext::Definition* DataTreeReadContext::Find(const std::string& id) {
    auto it = _definitions.find(id);
    return it == _definitions.end() ? nullptr : &it->second;
}

// The number 7 and the text "7" give the same id, so either form can refer to the other.
std::string DataTreeReadContext::IdText(const DataTree& value) {
    if (value.is_string()) return value.get_ref<const std::string&>();
    if (value.is_number_unsigned()) return std::to_string(value.get<uint64_t>());
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    return std::string();
}

const DataTree* DataTreeReadContext::ResolveObject(const DataTree& node) {
    const DataTreeDetail::Markers markers = DataTreeDetail::FindMarkers(node);
    if (const DataTree* ref = markers.ref) {
        std::string id = IdText(*ref);
        Definition* definition = id.empty() ? nullptr : Find(id);
        if (!definition || !definition->node) return Fail("\"$ref\" to the unknown id \"" + id + "\""), nullptr;
        return definition->node;
    }
    const DataTree* content = markers.content ? markers.content : &node;
    if (const DataTree* idNode = markers.id) {
        Definition definition;
        // Noted before the caller reads the content, so a "$ref" inside it can already be
        // resolved.
        definition.node = content;
        if (!Define(*idNode, std::move(definition))) return nullptr;
    }
    return content;
}

const DataTree& DataTreeReadContext::Prepared(const DataTree& node, const std::function<DataTree()>& make) {
    // Keyed by address, so `node` must stay where it is for both passes.
    auto it = _prepared.find(&node);
    if (it != _prepared.end()) return *it->second;
    auto copy = std::make_unique<DataTree>(make());
    const DataTree& result = *copy;
    _prepared.emplace(&node, std::move(copy));
    return result;
}

} // namespace Platform
