#include "model/text/GameTextStrings.h"

namespace QOVA::Model {

const std::string* GameTextStrings::GetString(std::string_view key) const {
    auto it = _gameText.find(key);
    return it == _gameText.end() ? nullptr : &it->second;
}

void GameTextStrings::AddString(std::string_view key, std::string_view text) {
    _gameText.try_emplace(std::string(key)).first->second.assign(text);
}

const std::string* GameTextStrings::GetSubject(std::string_view key) const {
    auto it = _keyToSubjectDict.find(key);
    return it == _keyToSubjectDict.end() ? nullptr : &it->second;
}

void GameTextStrings::AddSubject(std::string_view key, std::string_view subject) {
    _keyToSubjectDict.try_emplace(std::string(key)).first->second.assign(subject);
}

} // namespace QOVA::Model
