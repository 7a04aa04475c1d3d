/*
 * Moves the node cursor and records where a node's usual members sit. Read fills the hints from a
 * record, SetDocumentNode attaches them to the cursor, and Member tries the hinted place before
 * searching by name.
 */
#include "core/story/StoryNodeWrapper.h"

namespace OrvaData {

void StoryNodeMemberHints::Read(const Json& record) {
    // The order must match the Slot enum, whose values index this array.
    static constexpr std::string_view names[Count] = {"defKey", "obj", "inputs", "outputs"};
    const auto* members = record.get_ptr<const Json::object_t*>();
    for (int slot = 0; slot < Count; ++slot) {
        // Member casts this to size_t, where -1 becomes a huge index that fails its range check
        // and leads to the full search.
        at[slot] = -1;
        if (members == nullptr) {
            continue;
        }
        // Only the first few members are worth a hint; a record is rarely longer.
        for (size_t i = 0; i < members->size() && i < 127; ++i) {
            if ((members->begin() + static_cast<std::ptrdiff_t>(i))->first == names[slot]) {
                at[slot] = static_cast<int8_t>(i);
                break;
            }
        }
    }
}

const std::string& StoryNodeWrapper::DefinitionKey() const {
    const Json* value = Member("defKey", StoryNodeMemberHints::DefKey);
    const std::string* text = value != nullptr ? value->get_ptr<const std::string*>() : nullptr;
    return text != nullptr ? *text : StoryJson::EmptyString();
}

// The id is copied, so the caller's string need not outlive the call; the record itself is only
// pointed at.
void StoryNodeWrapper::SetNodeData(const std::string& id, Json* nodeData) {
    _ownedId = id;
    _idRef = nullptr;
    _data = nodeData;
    _hints = nullptr;
    _index = -1;
}

void StoryNodeWrapper::SetDocumentNode(const std::string* id, Json* nodeData, int index,
                                       const StoryNodeMemberHints* hints) {
    // Only the address is kept, so the id must stay in place while the cursor is on this node.
    _idRef = id;
    _data = nodeData;
    _hints = hints;
    _index = index;
}

void StoryNodeWrapper::Clear() {
    _idRef = nullptr;
    _ownedId.clear();
    _data = nullptr;
    _hints = nullptr;
    _index = -1;
}

} // namespace OrvaData
