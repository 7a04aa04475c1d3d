#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/args.h>
#include <fmt/format.h>

#include "core/toolbox/GameLanguage.h"
#include "model/characters/Gender.h"
#include "model/characters/VoiceType.h"
#include "model/text/GameTextStrings.h"
#include "model/text/GameTextSubjectProvider.h"
#include "model/text/GameTextSymbolProcessor.h"

namespace QOVA::Model {

// The static text service: lookup by "#" key in English or the active translation, voice
// variants of a key, and "@" symbol expansion with gendered word forms.
class GameText {
public:
    // At most this many symbol replacements per text; a processor whose text contains its
    // own symbol would otherwise never finish.
    static constexpr int MAX_REPLACEMENTS_PER_TEXT = 64;

    // Lookup.
    static std::optional<std::string> GetStringOrNull(std::string_view key);
    // The key itself when there is no text.
    static std::string GetString(std::string_view key);
    static std::string GetStringAndReplaceSymbols(std::string_view key);
    // Leaves SubjectGender at the gender (or at the translated row's subject).
    static std::string GetStringAndReplaceSymbolsWithGender(std::string_view key, Gender gender);
    static std::string ReplaceSymbols(std::string_view text);

    // Voice variants.
    static std::string ConvertKeyForVoiceType(std::string_view key, VoiceType voice);
    static bool UsingLanguageWithFewerVoiceTypes();

    // Symbols. Registering a symbol twice keeps the later processor (with a warning).
    static void AddSymbolProcessor(const std::string& symbol, GameTextSymbolProcessor processor);
    static void AddLocalisedStringForSymbol(const std::string& symbol, const std::string& text);
    // For text that comes from a person (a typed name, a friend's user name): what the
    // processor inserts is kept literally, never expanded as symbols or subject brackets.
    static void AddLiteralSymbolProcessor(const std::string& symbol, GameTextSymbolProcessor processor);
    static void AddLiteralStringForSymbol(const std::string& symbol, const std::string& text);
    static void RemoveSymbolProcessor(const std::string& symbol);
    static void ClearSymbolProcessors();
    static bool HasSymbolProcessor(const std::string& symbol);

    // Tables. A non-English table becomes the translation; an English one replaces the
    // English texts and drops the translation.
    static void SetStrings(std::shared_ptr<GameTextStrings> strings);
    // An English table that replaces the English texts only, keeping the translation.
    static void SetEnglishFallback(std::shared_ptr<GameTextStrings> strings);
    static GameLanguage Language();

    // Subjects.
    static GameTextSubjectProvider& SubjectProvider();
    static void SetSubjectProvider(std::shared_ptr<GameTextSubjectProvider> provider);
    static void ResetSubjectProvider();

    // Mark literal texts that do not come from the string tables.
    static std::string Hardcoded(std::string_view text) { return std::string(text); }
    static std::string HardcodedDebug(std::string_view text) { return std::string(text); }
    template <typename... Args>
    static std::string HardcodedFormat(std::string_view format, const Args&... values) {
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        (store.push_back(values), ...);
        try {
            return fmt::vformat(format, store);
        } catch (const fmt::format_error&) {
            return std::string(format);
        }
    }

    // Back to the state at start: no strings, no symbols, default provider, male subjects.
    static void Reset();
    // Whether any language's texts are installed yet (false before the first language loads).
    static bool HasStrings();

    static inline Gender SubjectGender = Gender::Male;
    static inline Gender LastSpeakerGender = Gender::Male;
    // Rewrites every looked-up text while set.
    static inline std::function<void(std::string&)> CustomLineProcessor;
};

} // namespace QOVA::Model
