#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/toolbox/GameLanguage.h"
#include "model/characters/Gender.h"

namespace QOVA::Model {

// Per-language gender symbols and the article rules for interests and occupations.
class TranslationText {
public:
    // Unregisters the previous language's gender symbols and registers those of the table
    // "<code>_gender_symbols" (nothing for English).
    static void AddGenderSymbolsForLanguage(GameLanguage language);
    static void ForgetGenderSymbols();
    static const std::vector<std::string>& GenderSymbols();

    // Inserts the form for GameText::SubjectGender (feminine for any value but male and non-binary).
    static void ReplaceSubjectGenderSymbol(std::string& buffer, std::size_t index, const std::string& masculine,
                                           const std::string& feminine, const std::string& nonBinary);
    // In English the occupation's article goes first.
    static void ReplaceOccupationInDialogue(GameLanguage language, std::string& buffer, std::size_t index,
                                            const std::string& occupationKey);
    static void ReplaceInterestString(GameLanguage language, std::string& buffer, std::size_t index,
                                      const std::string& interestKey, Gender gender, bool includeArticle);
    static std::string GetInterestString(GameLanguage language, const std::string& interestKey, Gender gender,
                                         bool includeArticle);

    // "an" when the text's first word starts with a vowel sound in English ("an Aries", "an 8%",
    // "an hour"), else "a" ("a Taurus", "a unicorn", "a one-off"). Leading markup and quotes are skipped.
    static const char* EnglishIndefiniteArticle(std::string_view text);
    // A text inserted at `index` right after an English "a " or "an " gets the article its first word
    // asks for; the article's capital is kept. Returns how many characters the article grew (+1, -1, 0).
    static int FitEnglishArticleBefore(std::string& buffer, std::size_t index);
};

} // namespace QOVA::Model
