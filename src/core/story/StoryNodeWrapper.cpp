#include "core/story/StoryNodeWrapper.h"

namespace OrvaData {

const std::string& StoryNodeWrapper::DefinitionKey() const {
    return _data != nullptr ? StoryJson::String(*_data, "defKey") : StoryJson::EmptyString();
}

void StoryNodeWrapper::SetNodeData(const std::string& id, Json* nodeData) {
    _ownedId = id;
    _idRef = nullptr;
    _data = nodeData;
    _index = -1;
}

void StoryNodeWrapper::SetDocumentNode(const std::string* id, Json* nodeData, int index) {
    _idRef = id;
    _data = nodeData;
    _index = index;
}

void StoryNodeWrapper::Clear() {
    _idRef = nullptr;
    _ownedId.clear();
    _data = nullptr;
    _index = -1;
}

} // namespace OrvaData
