#pragma once
#include <string>

#include "core/story/StoryJson.h"

namespace OrvaData {

// The cursor on the node a story is running.
class StoryNodeWrapper {
public:
    const std::string& ID() const { return _idRef != nullptr ? *_idRef : _ownedId; }
    Json* NodeData() const { return _data; }
    bool HasData() const { return _data != nullptr; }
    // Index of the node in its story's document, -1 for a record from elsewhere.
    int Index() const { return _index; }

    const std::string& DefinitionKey() const;
    Json* ObjectData() const { return Member("obj"); }
    Json* InputsData() const { return Member("inputs"); }
    Json* OutputsData() const { return Member("outputs"); }
    bool HasObjectData() const { return ObjectData() != nullptr; }
    bool HasInputsData() const { return InputsData() != nullptr; }
    bool HasOutputsData() const { return OutputsData() != nullptr; }

    void SetNodeData(const std::string& id, Json* nodeData);
    // Points at a node of the story's own document (its id string lives in the document).
    void SetDocumentNode(const std::string* id, Json* nodeData, int index);
    void Clear();

private:
    Json* Member(const char* key) const { return _data != nullptr ? StoryJson::Find(*_data, key) : nullptr; }

    const std::string* _idRef = nullptr;
    std::string _ownedId;
    Json* _data = nullptr;
    int _index = -1;
};

} // namespace OrvaData
