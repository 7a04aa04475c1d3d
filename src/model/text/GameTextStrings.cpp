#include "model/text/GameTextStrings.h"

namespace QOVA::Model {

const std::string* GameTextStrings::GetString(std::string_view key) const {
    auto it = _gameText.find(key);
    return it == _gameText.end() ? nullptr : &it->second;
}

void GameTextStrings::AddString(const std::string& key, const std::string& text) {
    _gameText.insert_or_assign(key, text);
}

const std::string* GameTextStrings::GetSubject(std::string_view key) const {
    auto it = _keyToSubjectDict.find(key);
    return it == _keyToSubjectDict.end() ? nullptr : &it->second;
}

void GameTextStrings::AddSubject(const std::string& key, const std::string& subject) {
    _keyToSubjectDict.insert_or_assign(key, subject);
}

} // namespace QOVA::Model
