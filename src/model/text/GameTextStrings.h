#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/toolbox/GameLanguage.h"

namespace QOVA::Model {

// One language's string table: key to text, and, for translations, key to subject name.
class GameTextStrings {
public:
    explicit GameTextStrings(GameLanguage language = GameLanguage::English) : _language(language) {}

    GameLanguage Language() const { return _language; }

    // Null when the key has no text.
    const std::string* GetString(std::string_view key) const;
    // A key added again takes the later text.
    void AddString(std::string_view key, std::string_view text);
    const std::string* GetSubject(std::string_view key) const;
    void AddSubject(std::string_view key, std::string_view subject);

    std::size_t Count() const { return _gameText.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Map = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;

    Map _gameText;
    Map _keyToSubjectDict;
    GameLanguage _language;
};

} // namespace QOVA::Model
