#pragma once
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/story/StoryJson.h"

namespace OrvaData {

class StoryContext;
class StoryNodeWrapper;

// One stored output of a node: {"type", "value"}.
struct StoryOutputRecord {
    std::string name;
    std::string type;
    Json value;
};

// Raised when an output is stored again under another type name (a handler bug, not bad content).
class StoryOutputTypeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The values nodes have produced, by node and output name; they stay readable until stored again.
class StoryContextNodeOutputData {
public:
    explicit StoryContextNodeOutputData(StoryContext* context) : _context(context) {}

    // Creates the record {"type": type, "value": null} when missing. Throws StoryOutputTypeException
    // when the record exists with another type. An empty node id answers none.
    StoryOutputRecord* GetOrCreateVariableDataForNode(std::string_view nodeId, std::string_view outputName,
                                                      std::string_view type);
    // The stored value when the record exists with exactly that type; otherwise none.
    const Json* GetNodeOutputValue(std::string_view nodeId, std::string_view outputName, std::string_view type) const;

    // Integers, bools and strings replace the holder's content; a JSON value (or a double) is taken only
    // while the holder is null or of the same JSON kind. Answers the holder (valid until the node's
    // outputs are reset).
    template <class T>
    Json* MakeNodeOutputVariable(std::string_view nodeId, std::string_view outputName, std::string_view type,
                                 T&& value) {
        StoryOutputRecord* record = GetOrCreateVariableDataForNode(nodeId, outputName, type);
        if (record == nullptr) {
            return nullptr;
        }
        Assign(record->value, std::forward<T>(value));
        return &record->value;
    }
    template <class T>
    Json* MakeNodeOutputVariable(const StoryNodeWrapper& node, std::string_view outputName, std::string_view type,
                                 T&& value) {
        StoryOutputRecord* record = RecordForWrapper(node, outputName, type);
        if (record == nullptr) {
            return nullptr;
        }
        Assign(record->value, std::forward<T>(value));
        return &record->value;
    }
    // The node given by its record, found by identity in the story's document.
    template <class T>
    Json* MakeNodeOutputVariable(const Json* nodeData, std::string_view outputName, std::string_view type, T&& value) {
        return MakeNodeOutputVariable(std::string_view(NodeIdForData(nodeData)), outputName, type,
                                      std::forward<T>(value));
    }

    bool HasOutputsForNode(std::string_view nodeId) const;
    // Replaces the node's outputs by an empty set.
    void ResetNodeOutputs(std::string_view nodeId);
    // The node's records in the order stored, or none.
    const std::deque<StoryOutputRecord>* OutputsForNode(std::string_view nodeId) const;

    // Fast paths for nodes of the story's own document.
    bool HasOutputsForIndex(int index) const {
        return index >= 0 && index < static_cast<int>(_byIndex.size()) && _byIndex[index].present;
    }
    const Json* GetNodeOutputValueForIndex(int index, std::string_view outputName, std::string_view type) const;

private:
    struct NodeOutputs {
        bool present = false;
        std::deque<StoryOutputRecord> records;
    };

    // An integer or boolean onto a holder of its kind is written in place.
    static void Assign(Json& holder, int64_t value) {
        // The type itself: an unsigned holder counts as an integer too, and must become a signed one.
        if (holder.type() == Json::value_t::number_integer) {
            *holder.get_ptr<Json::number_integer_t*>() = value;
        } else {
            holder = value;
        }
    }
    static void Assign(Json& holder, int value) { Assign(holder, static_cast<int64_t>(value)); }
    static void Assign(Json& holder, bool value) {
        if (auto* held = holder.get_ptr<Json::boolean_t*>()) {
            *held = value;
        } else {
            holder = value;
        }
    }
    static void Assign(Json& holder, const std::string& value) { holder = value; }
    static void Assign(Json& holder, std::string&& value) { holder = std::move(value); }
    static void Assign(Json& holder, const char* value) { holder = std::string(value != nullptr ? value : ""); }
    static void Assign(Json& holder, double value) { Assign(holder, Json(value)); }
    static void Assign(Json& holder, const Json& value) {
        if (holder.is_null() || StoryJson::SameKind(holder, value)) {
            StoryJson::Assign(holder, value);
        }
    }
    static void Assign(Json& holder, Json& value) { Assign(holder, static_cast<const Json&>(value)); }
    static void Assign(Json& holder, Json&& value) { Assign(holder, static_cast<const Json&>(value)); }

    StoryOutputRecord* RecordForWrapper(const StoryNodeWrapper& node, std::string_view outputName,
                                        std::string_view type);
    const std::string& NodeIdForData(const Json* nodeData) const;
    NodeOutputs* Find(std::string_view nodeId);
    const NodeOutputs* Find(std::string_view nodeId) const;
    NodeOutputs* FindOrCreate(std::string_view nodeId);
    NodeOutputs& ForIndex(int index) {
        if (index >= static_cast<int>(_byIndex.size())) {
            _byIndex.resize(static_cast<size_t>(index) + 1);
        }
        return _byIndex[index];
    }
    static StoryOutputRecord* RecordIn(NodeOutputs& outputs, std::string_view outputName, std::string_view type);
    static const Json* ValueIn(const NodeOutputs& outputs, std::string_view outputName, std::string_view type);

    StoryContext* _context;
    std::vector<NodeOutputs> _byIndex;
    std::unordered_map<std::string, NodeOutputs> _byId; // ids outside the document
};

} // namespace OrvaData
