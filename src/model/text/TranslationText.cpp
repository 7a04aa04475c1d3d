/*
 * Fits inserted words to the text around them: gender forms and articles for translations, "a" or
 * "an" for English. A language's gender symbols are read from a spreadsheet table and registered
 * with GameText as processors; one list shared by this code remembers them, so that a language
 * change can take them out again. The Replace methods only insert at an index and remove nothing
 * from the buffer. The article choice for English looks at the first visible word and needs no
 * table.
 */
#include "model/text/TranslationText.h"

#include <cctype>
#include <initializer_list>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/toolbox/StringToolbox.h"
#include "model/text/GameText.h"
#include "model/text/StringsLanguageLoader.h"

namespace QOVA::Model {

namespace {
// A function-local static is built on first use, so the list exists whichever caller comes first,
// even during static initialisation.
std::vector<std::string>& GenderSymbolsList() {
    static std::vector<std::string> symbols;
    return symbols;
}
} // namespace

// The processors are removed before the list is cleared, because the list is what tells which
// symbols to remove. A second call in a row finds it empty and does nothing.
void TranslationText::ForgetGenderSymbols() {
    for (auto& symbol : GenderSymbolsList()) GameText::RemoveSymbolProcessor(symbol);
    GenderSymbolsList().clear();
}

const std::vector<std::string>& TranslationText::GenderSymbols() { return GenderSymbolsList(); }

void TranslationText::AddGenderSymbolsForLanguage(GameLanguage language) {
    // Comes before the English check, so that switching from a translation to English also drops
    // the old symbols.
    ForgetGenderSymbols();
    if (language == GameLanguage::English) return;
    auto table = SpreadsheetDatabase::Instance().GetTable(StringsLanguageLoader::GetCodeForLanguage(language) +
                                                          "_gender_symbols");
    for (int r = 1; r < table->Length(); ++r) {
        SpreadsheetTableRow row(r, table.get());
        const std::string& symbol = row.GetValueFromColumnIndex(0);
        if (symbol.empty()) continue;
        std::string masculine = row.GetValueFromColumnIndex(1);
        std::string feminine = row.GetValueFromColumnIndex(2);
        std::string nonBinary = row.GetValueFromColumnIndex(3);
        // The forms are captured by value because the processor outlives this loop and its row.
        // The gender is not captured: it is read from GameText::SubjectGender at each expansion,
        // so one registration serves subjects of any gender.
        GameText::AddSymbolProcessor(symbol, [masculine, feminine, nonBinary](std::string& buffer, std::size_t index) {
            ReplaceSubjectGenderSymbol(buffer, index, masculine, feminine, nonBinary);
        });
        GenderSymbolsList().push_back(symbol);
    }
}

void TranslationText::ReplaceSubjectGenderSymbol(std::string& buffer, std::size_t index, const std::string& masculine,
                                                 const std::string& feminine, const std::string& nonBinary) {
    const std::string* form = &feminine;
    if (GameText::SubjectGender == Gender::Male)
        form = &masculine;
    else if (GameText::SubjectGender == Gender::NonBinary)
        form = &nonBinary;
    // An index equal to the buffer's size appends; a larger one makes insert throw
    // std::out_of_range. The same holds for the occupation and interest inserts below.
    buffer.insert(index, *form);
}

// The language is taken from GameText::Language(); the unnamed parameter has no effect. An article
// "a" and a job text "baker" go in as "a baker", while a translation gets the job text alone.
void TranslationText::ReplaceOccupationInDialogue(GameLanguage, std::string& buffer, std::size_t index,
                                                  const std::string& occupationKey) {
    std::string text;
    if (GameText::Language() == GameLanguage::English) {
        // Without the table (or the job) the job goes in without its article.
        auto table = SpreadsheetDatabase::Instance().GetTable("occupations");
        if (auto row = table ? table->GetRowByKey(occupationKey) : std::nullopt)
            text = row->GetValueFromColumn("article") + " ";
    }
    text += GameText::GetString(occupationKey);
    buffer.insert(index, text);
}

void TranslationText::ReplaceInterestString(GameLanguage language, std::string& buffer, std::size_t index,
                                            const std::string& interestKey, Gender gender, bool includeArticle) {
    buffer.insert(index, GetInterestString(language, interestKey, gender, includeArticle));
}

std::string TranslationText::GetInterestString(GameLanguage language, const std::string& interestKey, Gender gender,
                                               bool includeArticle) {
    // For English the gender and includeArticle make no difference: the string goes out as it is.
    if (language == GameLanguage::English) return GameText::GetString(interestKey);
    std::string text = GameText::GetStringAndReplaceSymbolsWithGender(interestKey, gender);
    if (language == GameLanguage::Spanish && !includeArticle) {
        // The Spanish string can carry its article, so it is taken off when not wanted. Each pass
        // works on the result of the one before and the loop does not stop at a match.
        for (const char* article : {"los", "las", "la", "el"})
            text = VXToolbox::StringToolbox::RemoveFirstWordIfMatch(text, article);
    }
    // Italian goes the other way: the article is kept in a table of its own and put in front on
    // request. A key without a row there leaves the text without an article.
    if (language == GameLanguage::Italian && includeArticle) {
        auto table = SpreadsheetDatabase::Instance().GetTable("it_InterestsOccupations");
        if (auto row = table->GetRowByKey(interestKey)) {
            // A row shorter than the header has no article.
            std::string article = row->GetValueFromColumn("article");
            if (!article.empty()) {
                char last = article.back();
                // An elided article joins its word directly: "l'" and "arte" give "l'arte", but
                // "il" and "calcio" give "il calcio". std::ispunct sees one byte, so the curly
                // apostrophe, three bytes in UTF-8, needs its own test.
                bool endsInMark = std::ispunct(static_cast<unsigned char>(last)) || article.ends_with("\xE2\x80\x99");
                text = article + (endsInMark ? "" : " ") + text;
            }
        }
    }
    return text;
}

namespace {
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
// The cast is needed because std::tolower is undefined for negative values other than EOF, and
// bytes of UTF-8 text are negative where char is signed.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The start of the first word a reader sees: past tags, spaces and opening quotes.
std::string_view FirstWord(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '<') {
            const std::size_t close = text.find('>', i);
            // A tag that is never closed stops the skipping on its "<", which gives an empty word.
            if (close == std::string_view::npos) break;
            i = close + 1;
        } else if (c == ' ' || c == '"' || c == '\'' || c == '(') {
            ++i;
        } else if (text.compare(i, 3, "\xE2\x80\x9C") == 0 || text.compare(i, 3, "\xE2\x80\x98") == 0) {
            i += 3; // curly opening quotes
        } else {
            break;
        }
    }
    // Commas and hyphens belong to the word, so "11,000" and "one-off" come out whole; a letter
    // outside ASCII ends it. For <b>"Aries</b> the tag moves i to 3 and the quote to 4, and the
    // word is Aries. The result is a view into the caller's text.
    std::size_t end = i;
    while (end < text.size() && (IsAsciiLetter(text[end]) || IsAsciiDigit(text[end]) || text[end] == ',' ||
                                 text[end] == '-'))
        ++end;
    return text.substr(i, end - i);
}

bool StartsWithAny(const std::string& word, std::initializer_list<const char*> starts) {
    for (const char* start : starts)
        if (word.rfind(start, 0) == 0) return true;
    return false;
}
} // namespace

const char* TranslationText::EnglishIndefiniteArticle(std::string_view text) {
    const std::string_view first = FirstWord(text);
    if (first.empty()) return "a";
    if (IsAsciiDigit(first[0])) {
        // Said as a number: "an 8", "an 11", "an 18", "an 80", "an 11,000"; every other number starts with a consonant.
        std::string digits;
        // Commas are dropped as thousands separators, and a hyphen or letter ends the number, so
        // "18-year" gives "18". The first character is known to be a digit, so digits is not empty
        // below.
        for (char c : first) {
            if (IsAsciiDigit(c)) digits += c;
            else if (c != ',') break;
        }
        if (digits[0] == '8') return "an";
        const bool elevenOrEighteen = digits.rfind("11", 0) == 0 || digits.rfind("18", 0) == 0;
        // 11 and 18 are said as such only when they fill the leading group, with whole groups of
        // three after them. "11,000" has five digits, 5 % 3 = 2, so "an"; "1100" has four, 4 % 3 =
        // 1, and "110" three, 3 % 3 = 0, so both get "a".
        return elevenOrEighteen && digits.size() % 3 == 2 ? "an" : "a";
    }
    // Lowercased, so the lists below match whatever the capitals. The word stops at the first
    // non-letter: "one-off" is judged as "one".
    std::string word;
    for (char c : first)
        if (IsAsciiLetter(c)) word += Lower(c);
        else break;
    // Reached by a word that starts with a comma or hyphen, such as "-5".
    if (word.empty()) return "a";
    // A lone capital is spelt out: "an A", "an F", "a B".
    if (word.size() == 1 && first.size() == 1) return std::string_view("aefhilmnorsx").find(word[0]) != std::string_view::npos ? "an" : "a";
    // Words written with a vowel but said with a consonant, and the other way round.
    if (StartsWithAny(word, {"uni", "use", "usu", "uti", "ura", "ure", "uri", "uro", "euro", "eu", "ewe", "one", "once", "ufo"}))
        return "a";
    // Both prefix lists must come before the plain vowel test, which would give "an unicorn" and
    // "a hour". As prefixes they cover longer words too, such as "hourly".
    if (StartsWithAny(word, {"hour", "honest", "honour", "honor", "heir"})) return "an";
    return std::string_view("aeiou").find(word[0]) != std::string_view::npos ? "an" : "a";
}

// The inserted text must already be in the buffer, since the article is chosen from what follows
// the index. With "a Aries" and index 2 the article is found at 0, the word asks for "an", the
// buffer becomes "an Aries" and the result is 1, by which a caller can move positions after the
// article.
int TranslationText::FitEnglishArticleBefore(std::string& buffer, std::size_t index) {
    auto isWordChar = [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; };
    // "a " or "an " standing alone just before the index.
    std::size_t articleStart = std::string::npos;
    std::size_t articleLength = 0;
    // The character before the article must not belong to a word, or the end of "pizza " or "than
    // " would pass for one. Testing index == 2 first keeps the lookup of index - 3 from going
    // below zero.
    if (index >= 2 && buffer[index - 1] == ' ' && Lower(buffer[index - 2]) == 'a' &&
        (index == 2 || !isWordChar(buffer[index - 3]))) {
        articleStart = index - 2;
        articleLength = 1;
    } else if (index >= 3 && buffer[index - 1] == ' ' && Lower(buffer[index - 2]) == 'n' && Lower(buffer[index - 3]) == 'a' &&
               (index == 3 || !isWordChar(buffer[index - 4]))) {
        articleStart = index - 3;
        articleLength = 2;
    }
    if (articleStart == std::string::npos) return 0;
    // A symbol still to be expanded decides once it is.
    if (index < buffer.size() && buffer[index] == '@') return 0;
    // With nothing after the index the choice is "a", so a trailing "an " becomes "a ".
    const bool wantsAn = std::string_view(EnglishIndefiniteArticle(std::string_view(buffer).substr(index))) == "an";
    if (wantsAn && articleLength == 1) {
        buffer.insert(articleStart + 1, 1, 'n');
        return 1;
    }
    if (!wantsAn && articleLength == 2) {
        buffer.erase(articleStart + 1, 1);
        return -1;
    }
    return 0;
}

} // namespace QOVA::Model
