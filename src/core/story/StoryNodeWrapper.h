#pragma once
#include <string>

#include "core/story/StoryJson.h"
#include "core/story/ToolBox.h"

namespace OrvaData {

// Where a node record's usual members sat when the story was read. Only a hint: each use checks the
// member's name, since a handler may change the record.
struct StoryNodeMemberHints {
    enum Slot { DefKey, Obj, Inputs, Outputs, Count };
    int8_t at[Count] = {-1, -1, -1, -1};
    void Read(const Json& record);
};

// The cursor on the node a story is running.
class StoryNodeWrapper {
public:
    const std::string& ID() const { return _idRef != nullptr ? *_idRef : _ownedId; }
    Json* NodeData() const { return _data; }
    bool HasData() const { return _data != nullptr; }
    // Index of the node in its story's document, -1 for a record from elsewhere.
    int Index() const { return _index; }

    const std::string& DefinitionKey() const;
    Json* ObjectData() const { return Member("obj", StoryNodeMemberHints::Obj); }
    Json* InputsData() const { return Member("inputs", StoryNodeMemberHints::Inputs); }
    Json* OutputsData() const { return Member("outputs", StoryNodeMemberHints::Outputs); }
    bool HasObjectData() const { return ObjectData() != nullptr; }
    bool HasInputsData() const { return InputsData() != nullptr; }
    bool HasOutputsData() const { return OutputsData() != nullptr; }

    void SetNodeData(const std::string& id, Json* nodeData);
    // Points at a node of the story's own document (its id string lives in the document).
    void SetDocumentNode(const std::string* id, Json* nodeData, int index, const StoryNodeMemberHints* hints);
    void Clear();

private:
    Json* Member(std::string_view key, StoryNodeMemberHints::Slot slot) const {
        if (_data == nullptr) {
            return nullptr;
        }
        if (_hints != nullptr) {
            auto* members = _data->get_ptr<Json::object_t*>();
            size_t at = static_cast<size_t>(_hints->at[slot]);
            if (members != nullptr && at < members->size()) {
                auto& member = *(members->begin() + static_cast<std::ptrdiff_t>(at));
                if (member.first.size() == key.size() && ToolBox::SameBytes(member.first.data(), key.data(), key.size())) {
                    return &member.second;
                }
            }
        }
        return StoryJson::Find(*_data, key);
    }

    const std::string* _idRef = nullptr;
    std::string _ownedId;
    Json* _data = nullptr;
    const StoryNodeMemberHints* _hints = nullptr;
    int _index = -1;
};

} // namespace OrvaData
