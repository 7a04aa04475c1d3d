/*
 * Stores and finds the values that nodes produce, in two places: a vector slot for a node the
 * context knows by index, and a map keyed by id for other nodes. Reading and writing both ask the
 * context for the index first, so they agree on the place. Within a node, records are searched by
 * output name and then checked against the type name, where a mismatch makes a writer throw and a
 * reader answer null. A present flag separates a node with an empty set from one never stored.
 */
#include "core/story/StoryContextNodeOutputData.h"

#include "core/story/StoryContext.h"
#include "core/story/StoryNodeWrapper.h"
#include "core/story/ToolBox.h"

namespace OrvaData {

// This object is not const, so taking away the const added for the shared lookup is well defined.
StoryContextNodeOutputData::NodeOutputs* StoryContextNodeOutputData::Find(std::string_view nodeId) {
    return const_cast<NodeOutputs*>(static_cast<const StoryContextNodeOutputData*>(this)->Find(nodeId));
}

const StoryContextNodeOutputData::NodeOutputs* StoryContextNodeOutputData::Find(std::string_view nodeId) const {
    int index = _context != nullptr ? _context->IndexOfNode(nodeId) : -1;
    if (index >= 0) {
        // The vector grows only to the highest index written. Storing first for node 5 makes slots
        // 0 to 5, with 0 to 4 not present, so both the bound and the flag must be checked.
        if (index < static_cast<int>(_byIndex.size()) && _byIndex[index].present) {
            return &_byIndex[index];
        }
        return nullptr;
    }
    auto it = _byId.find(std::string(nodeId));
    return it != _byId.end() && it->second.present ? &it->second : nullptr;
}

StoryContextNodeOutputData::NodeOutputs* StoryContextNodeOutputData::FindOrCreate(std::string_view nodeId) {
    if (nodeId.empty()) {
        return nullptr;
    }
    int index = _context != nullptr ? _context->IndexOfNode(nodeId) : -1;
    // Growing the vector can relocate its slots, so a NodeOutputs reference obtained earlier must
    // not be used after this call.
    NodeOutputs& outputs = index >= 0 ? ForIndex(index) : _byId[std::string(nodeId)];
    outputs.present = true;
    return &outputs;
}

StoryOutputRecord* StoryContextNodeOutputData::RecordIn(NodeOutputs& outputs, std::string_view outputName,
                                                        std::string_view type) {
    for (auto& record : outputs.records) {
        if (ToolBox::StringCompare(record.name, outputName)) {
            if (!ToolBox::StringCompare(record.type, type)) {
                throw StoryOutputTypeException("GetOrCreateVariableDataForNode: Expected type " + std::string(type) +
                                               ", but variable is of type " + record.type);
            }
            return &record;
        }
    }
    // Appending to a deque leaves references to its other elements valid, so records already
    // handed out survive a new output name.
    outputs.records.push_back({std::string(outputName), std::string(type), Json()});
    return &outputs.records.back();
}

const Json* StoryContextNodeOutputData::ValueIn(const NodeOutputs& outputs, std::string_view outputName,
                                                std::string_view type) {
    for (const auto& record : outputs.records) {
        if (ToolBox::StringCompare(record.name, outputName)) {
            // The search ends at the first matching name even when the type differs, because
            // RecordIn keeps one record per name.
            return ToolBox::StringCompare(record.type, type) ? &record.value : nullptr;
        }
    }
    return nullptr;
}

StoryOutputRecord* StoryContextNodeOutputData::GetOrCreateVariableDataForNode(std::string_view nodeId,
                                                                              std::string_view outputName,
                                                                              std::string_view type) {
    NodeOutputs* outputs = FindOrCreate(nodeId);
    return outputs != nullptr ? RecordIn(*outputs, outputName, type) : nullptr;
}

StoryOutputRecord* StoryContextNodeOutputData::RecordForWrapper(const StoryNodeWrapper& node,
                                                                std::string_view outputName, std::string_view type) {
    // The check compares the address of the id, not its text, so a match skips the lookup by id.
    // Any other wrapper takes the slower way below, which also turns away an empty id.
    if (_context != nullptr && _context->IsDocumentNode(node.Index(), node.ID())) {
        NodeOutputs& outputs = ForIndex(node.Index());
        outputs.present = true;
        return RecordIn(outputs, outputName, type);
    }
    return GetOrCreateVariableDataForNode(node.ID(), outputName, type);
}

const Json* StoryContextNodeOutputData::GetNodeOutputValue(std::string_view nodeId, std::string_view outputName,
                                                           std::string_view type) const {
    const NodeOutputs* outputs = Find(nodeId);
    return outputs != nullptr ? ValueIn(*outputs, outputName, type) : nullptr;
}

const Json* StoryContextNodeOutputData::GetNodeOutputValueForIndex(int index, std::string_view outputName,
                                                                   std::string_view type) const {
    if (!HasOutputsForIndex(index)) {
        return nullptr;
    }
    return ValueIn(_byIndex[index], outputName, type);
}

bool StoryContextNodeOutputData::HasOutputsForNode(std::string_view nodeId) const { return Find(nodeId) != nullptr; }

void StoryContextNodeOutputData::ResetNodeOutputs(std::string_view nodeId) {
    // Creating the set here marks the node present, so a reset node counts as having outputs even
    // if it never stored one. Clearing destroys the records, and pointers to their values end with
    // them.
    NodeOutputs* outputs = FindOrCreate(nodeId);
    if (outputs != nullptr) {
        outputs->records.clear();
    }
}

const std::deque<StoryOutputRecord>* StoryContextNodeOutputData::OutputsForNode(std::string_view nodeId) const {
    const NodeOutputs* outputs = Find(nodeId);
    return outputs != nullptr ? &outputs->records : nullptr;
}

const std::string& StoryContextNodeOutputData::NodeIdForData(const Json* nodeData) const {
    return _context != nullptr ? _context->GetNodeIDForNodeData(nodeData) : StoryJson::EmptyString();
}

} // namespace OrvaData
