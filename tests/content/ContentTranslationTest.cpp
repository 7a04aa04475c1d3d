#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/spreadsheet/CSVHelper.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "model/text/GameTextStrings.h"
#include "model/text/StringsLanguageLoader.h"
#include "platform/TextAssets.h"
#include "support/ShippedPack.h"
#include "support/ShippedTexts.h"

// A language by its name in test names and messages.
namespace QOVA::Model {
inline void PrintTo(GameLanguage language, std::ostream* out) { *out << Platform::EnumInfo<GameLanguage>::ToString(language); }
} // namespace QOVA::Model

using QOVA::CSVHelper;
using QOVA::Model::GameLanguage;
using QOVA::Model::StringsLanguageLoader;

namespace ContentTranslationTests {

// What a translation is compared with: the English texts, the story keys and the language's own symbols.
struct Reference {
    std::map<std::string, std::string> english; // key -> text
    StringsLanguageLoader::ResourceKeyMap resourceKeys;
    std::set<std::string> genderSymbols;
    std::set<std::string> voiceKeysNotNeeded; // "c" and "e" lines where the language has fewer voices
};

// The names a translated row may give as the subject of its word forms.
const std::set<std::string> kSubjects{"player",    "client", "candidate", "manager",      "chef",   "waiter",
                                      "customers", "male",   "female",    "last_speaker", "random", "nonbinary",
                                      "other_player", "ex", "other_character"};

// The cells of a line as a standard CSV reader reads them (quotes doubled inside quoted cells).
std::vector<std::string> StandardCells(std::string_view line) {
    std::vector<std::string> cells(1);
    bool quoted = false, fieldStart = true;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cells.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cells.back() += c;
            }
        } else if (c == ',') {
            cells.emplace_back();
            fieldStart = true;
            continue;
        } else if (c == '"' && fieldStart) {
            quoted = true;
        } else {
            cells.back() += c;
        }
        fieldStart = false;
    }
    return cells;
}

std::vector<std::string> WithoutTrailingEmpties(std::vector<std::string> cells) {
    while (!cells.empty() && cells.back().empty()) cells.pop_back();
    return cells;
}

// The places a text keeps from English: its @symbols, #keys, <tags> and {n} format places, each sorted.
struct Places {
    std::vector<std::string> symbols, keys, tags, formats;
};

// The length of the symbol character at i (a letter, digit, "_" or an accented Latin letter), 0 when there is none.
std::size_t SymbolCharAt(const std::string& text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (std::isalnum(c) || c == '_') return 1;
    const bool latin = c >= 0xC3 && c <= 0xC5 && i + 1 < text.size() &&
                       (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80;
    return latin ? 2 : 0;
}

Places PlacesOf(const std::string& text, const std::set<std::string>& allowed, bool german) {
    Places places;
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string::npos && text.find('<', i + 1) > close) {
                places.tags.push_back(text.substr(i, close + 1 - i));
                i = close + 1;
                continue;
            }
        }
        // A subject bracket after a symbol names whose word forms to use; it is no place of the text.
        if (text.compare(i, 2, "[:") == 0) {
            const std::size_t close = text.find(']', i);
            if (close != std::string::npos) {
                i = close + 1;
                continue;
            }
        }
        plain += text[i++];
    }
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (plain[i] == '@') {
            auto wordEnd = [&](std::size_t from) {
                for (std::size_t step; from < plain.size() && (step = SymbolCharAt(plain, from)) > 0;) from += step;
                return from;
            };
            std::size_t end = wordEnd(i + 1);
            // "@word/word" stays in the text as written.
            if (end < plain.size() && plain[end] == '/') {
                const std::size_t more = wordEnd(end + 1);
                if (more > end + 1) end = more;
            }
            if (end == i + 1) continue;
            std::string symbol = plain.substr(i, end - i);
            i = end - 1;
            if (german && (symbol == "@ClientInterest_b" || symbol == "@CandidateInterest_b"))
                symbol.resize(symbol.size() - 2);
            if (!allowed.count(symbol)) places.symbols.push_back(symbol);
        } else if (plain[i] == '#' && i + 1 < plain.size() && std::isalpha(static_cast<unsigned char>(plain[i + 1]))) {
            std::size_t end = i + 1;
            while (end < plain.size() && (std::isalnum(static_cast<unsigned char>(plain[end])) || plain[end] == '_')) ++end;
            places.keys.push_back(plain.substr(i, end - i));
            i = end - 1;
        } else if (plain[i] == '{' && i + 1 < plain.size() && std::isdigit(static_cast<unsigned char>(plain[i + 1]))) {
            const std::size_t close = plain.find('}', i);
            if (close == std::string::npos) continue;
            places.formats.push_back(plain.substr(i, close + 1 - i));
            i = close;
        }
    }
    for (auto* list : {&places.symbols, &places.keys, &places.tags, &places.formats}) std::sort(list->begin(), list->end());
    return places;
}

std::string Joined(const std::vector<std::string>& list) {
    std::string out;
    for (const auto& item : list) out += (out.empty() ? "" : " ") + item;
    return "[" + out + "]";
}

// Every row of a translation file that the game would read differently from its translator's intent, or
// whose text loses a place English keeps; then the English keys it has no row for (at most a few named).
std::vector<std::string> TranslationProblems(GameLanguage language, std::string_view file, const Reference& ref,
                                             std::size_t* missingCount = nullptr) {
    std::vector<std::string> problems;
    const bool german = language == GameLanguage::German;
    std::set<std::string> allowed = ref.genderSymbols;
    if (german) allowed.insert({"@aufDarauf", "@f\xC3\xBCrDaf\xC3\xBCr"});
    std::map<std::string, int> seen;
    int number = 0;
    // Reading stops at a line that begins with two commas: whatever follows it is lost.
    std::size_t at = 0;
    for (int line = 1; at <= file.size(); ++line) {
        std::size_t end = file.find('\n', at);
        if (end == std::string_view::npos) end = file.size();
        std::string_view text = file.substr(at, end - at);
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        if (text.size() >= 2 && text[0] == ',' && text[1] == ',' && end < file.size() &&
            file.find_first_not_of("\r\n,", end) != std::string_view::npos) {
            problems.push_back("line " + std::to_string(line) + " begins with two commas, which ends the file early");
            break;
        }
        at = end + 1;
    }
    CSVHelper::ForEachLine(file, [&](std::string_view line) {
        ++number;
        const std::string where = "line " + std::to_string(number) + ": ";
        if (number == 1) {
            if (!line.empty() && line[0] == '#') problems.push_back(where + "the first line is read as the header, not as a row");
            return;
        }
        if (line.find_first_not_of(" \t") == std::string_view::npos) return;
        CSVHelper::Row cells = CSVHelper::SplitCsvLineFast(line);
        if (cells.empty() || cells[0].empty()) {
            problems.push_back(where + "a row without its key is skipped");
            return;
        }
        const std::string rawKey = cells[0];
        if (cells.size() > 3) {
            problems.push_back(where + rawKey + ": more cells than key, text and subject (a comma outside quotes?)");
            return;
        }
        if (WithoutTrailingEmpties(StandardCells(line)) != WithoutTrailingEmpties(cells)) {
            problems.push_back(where + rawKey + ": the game splits this row differently from a CSV reader");
            return;
        }
        if (cells.size() < 2 || cells[1].empty()) {
            problems.push_back(where + rawKey + ": no text, so the English one shows");
            return;
        }
        if (cells.size() > 2 && !cells[2].empty() && !kSubjects.count(cells[2]))
            problems.push_back(where + rawKey + ": \"" + cells[2] + "\" is no subject the game knows");
        auto mapped = ref.resourceKeys.find(rawKey);
        const std::string key = mapped != ref.resourceKeys.end() ? mapped->second : rawKey;
        auto [first, fresh] = seen.emplace(key, number);
        if (!fresh) {
            problems.push_back(where + rawKey + ": again, after line " + std::to_string(first->second) + "; the later wins");
            return;
        }
        auto english = ref.english.find(key);
        if (english == ref.english.end()) {
            problems.push_back(where + rawKey + ": not an English key");
            return;
        }
        // The letters' pronoun symbols and the posh "my" put English words in; a translation says them itself.
        static const std::set<std::string> englishOnly = {"@hisher", "@himher", "@heshe", "@memy"};
        const Places want = PlacesOf(english->second, englishOnly, false), got = PlacesOf(cells[1], allowed, german);
        const std::pair<const char*, const std::vector<std::string> Places::*> kinds[] = {
            {"symbols", &Places::symbols}, {"keys", &Places::keys}, {"tags", &Places::tags}, {"format places", &Places::formats}};
        for (const auto& [name, member] : kinds)
            if (want.*member != got.*member)
                problems.push_back(where + rawKey + ": " + name + " " + Joined(want.*member) + " in English, " +
                                   Joined(got.*member) + " here");
        // An unknown gender symbol of the language is dropped from the text, not filled.
        for (const auto& symbol : PlacesOf(cells[1], {}, german).symbols)
            if (symbol.rfind("@g_", 0) == 0 && !ref.genderSymbols.count(symbol))
                problems.push_back(where + rawKey + ": " + symbol + " is not among the language's gender symbols");
    });
    std::vector<std::string> missing;
    for (const auto& [key, text] : ref.english)
        if (!seen.count(key) && !ref.voiceKeysNotNeeded.count(key)) missing.push_back(key);
    if (missingCount) *missingCount = missing.size();
    if (!missing.empty()) {
        std::string some;
        for (std::size_t i = 0; i < missing.size() && i < 12; ++i) some += " " + missing[i];
        problems.push_back(std::to_string(missing.size()) + " English keys have no row:" + some +
                           (missing.size() > 12 ? " ..." : ""));
    }
    return problems;
}

bool Mentions(const std::vector<std::string>& problems, const std::string& part) {
    for (const auto& problem : problems)
        if (problem.find(part) != std::string::npos) return true;
    return false;
}

// A small English and a translation of it with one fault of each kind.
TEST(Translations, EachFaultOfATranslationFileIsFound) {
    Reference ref;
    ref.english = {{"#hello", "Hello @ClientFirstName!"},
                   {"#tag", "<b>Bold</b> {0} coins"},
                   {"#key", "See #other"},
                   {"#other", "other"},
                   {"#interest", "I love @ClientInterest."},
                   {"#story01a", "Story line"},
                   {"#linea", "Normal"},
                   {"#lineb", "Posh"},
                   {"#linec", "Earthy"},
                   {"#lined", "Trendy"},
                   {"#linee", "Nerdy"},
                   {"#gender", "Teachers"},
                   {"#badsubject", "Text"},
                   {"#quote", "Say \"hi\" then"},
                   {"#untranslated", "Nobody wrote me"},
                   {"#pronoun", "I saw @heshe was happy"},
                   {"#pronounKept", "I saw @heshe was happy"}};
    ref.resourceKeys = {{"Story pretty a", "#story01a"}};
    ref.genderSymbols = {"@g_in"};
    ref.voiceKeysNotNeeded = {"#linec", "#linee"};
    const std::string file = "Key,Text,Subject\n"
                             "#hello,Hallo @ClientFirstName@g_in!,client\n"     // fine, with a gender symbol
                             "#tag,<b>Fett</b> {1} Münzen\n"                     // a format place changed
                             "#key,Siehe #andere\n"                              // a key renamed
                             "#other,\"ein \"\"anderes\"\"\"\n"                  // doubled quotes read as one
                             "#interest,Ich mag @ClientInterest_b @aufDarauf.\n" // German forms allowed
                             "Story pretty a,Geschichte\n"                       // a story line by its pretty key
                             "#linea,Normal\n#lineb,Vornehm\n#lined,Trendig\n"
                             "#hello,Noch einmal @ClientFirstName\n"             // a second row of a key
                             "#ghost,Gibt es nicht\n"                            // no such English key
                             "#empty,\n"                                         // no text
                             "#split,eins, zwei, drei\n"                         // commas outside quotes
                             "#badsubject,Text,kundin\n"                         // no such subject
                             "#quote,Sag \"hallo\" dann\n"                       // a lone quote inside a cell
                             "#gender,Lehrer@g_innen\n"                          // a gender symbol the language lacks
                             "#pronoun,Ich sah@g_in sie froh\n"                  // an English pronoun said in words
                             "#pronounKept,Ich sah @heshe froh\n"                // an English pronoun left in
                             ",ohne Schlüssel\n";
    const auto problems = TranslationProblems(GameLanguage::German, file, ref);
    struct Case {
        const char* part;
        bool found;
    };
    const Case cases[] = {
        {"#hello: again", true},
        {"#hello: symbols", false},
        {"#tag: format places [{0}] in English, [{1}] here", true},
        {"#tag: tags", false},
        {"#key: keys [#other] in English, [#andere] here", true},
        {"#other: ", false},
        {"#interest", false},
        {"Story pretty a", false},
        {"#ghost: not an English key", true},
        {"#empty: no text", true},
        {"#split: more cells", true},
        {"\"kundin\" is no subject", true},
        {"#gender: @g_innen is not among", true},
        {"#pronoun: symbols", false},
        {"#pronounKept: symbols [] in English, [@heshe] here", true},
        {"a row without its key", true},
        {"1 English keys have no row: #untranslated", true},
    };
    for (const Case& c : cases) EXPECT_EQ(Mentions(problems, c.part), c.found) << c.part;
    // A lone quote inside an unquoted cell reads the same to both.
    EXPECT_FALSE(Mentions(problems, "#quote"));
    EXPECT_EQ(problems.size(), 12u) << [&] {
        std::string all;
        for (const auto& p : problems) all += p + "\n";
        return all;
    }();

    // A line of two commas in the middle ends the file early; the rows after it are lost.
    const auto cut = TranslationProblems(GameLanguage::French, "Key,Text\n#other,autre\n,,\n#hello,Bonjour\n", ref);
    EXPECT_TRUE(Mentions(cut, "line 3 begins with two commas"));
}

// The shipped translation of each language against the shipped English, read as the game reads it.
class ShippedTranslation : public ::testing::TestWithParam<GameLanguage> {};

TEST_P(ShippedTranslation, HoldsEveryEnglishKeyWithTheSamePlaces) {
    const QOVA::SpreadsheetDatabase* db = &QOVATest::ShippedTables();
    const GameLanguage language = GetParam();
    const std::string code = StringsLanguageLoader::GetCodeForLanguage(language);
    Reference ref;
    auto english = QOVATest::ShippedStrings(GameLanguage::English);
    english->ForEach([&](std::string_view key, std::string_view text) { ref.english.emplace(key, text); });
    auto resources = Platform::TextAssets::ReadNow(StringsLanguageLoader::ResourcesAddress);
    ASSERT_TRUE(resources && StringsLanguageLoader::AddResourceKeysFromText(ref.resourceKeys, *resources));
    auto symbols = db->GetTable(code + "_gender_symbols");
    for (int row = 1; row < symbols->Length(); ++row)
        if (!symbols->Item(row).empty() && !symbols->Item(row)[0].empty()) ref.genderSymbols.insert(symbols->Item(row)[0]);
    // French, German and Italian speak in three voices: the earthy and nerdy lines are never asked for.
    if (language == GameLanguage::French || language == GameLanguage::German || language == GameLanguage::Italian)
        for (const auto& [key, text] : ref.english) {
            const std::string stem = key.substr(0, key.size() - 1);
            if ((key.back() == 'c' || key.back() == 'e') && ref.english.count(stem + "a") && ref.english.count(stem + "d"))
                ref.voiceKeysNotNeeded.insert(key);
        }
    // The hostess's comments in a translation have as many variants as their table says.
    auto comments = db->GetTable("belvy_comments");
    const int count = comments->GetColumnIndexByName("Translation Variants (Number)");
    for (int row = 1; count >= 0 && row < comments->Length(); ++row) {
        const auto& cells = comments->Item(row);
        if (cells.size() <= static_cast<std::size_t>(count) || cells[static_cast<std::size_t>(count)].empty()) continue;
        const int variants = std::atoi(cells[static_cast<std::size_t>(count)].c_str());
        for (char letter = static_cast<char>('a' + std::max(variants, 1)); letter <= 'f'; ++letter)
            ref.voiceKeysNotNeeded.insert(cells[0] + letter);
    }
    auto file = Platform::TextAssets::ReadNow(code + "_all");
    ASSERT_TRUE(file) << code << "_all";
    std::size_t missing = 0;
    for (const auto& problem : TranslationProblems(language, *file, ref, &missing))
        ADD_FAILURE() << code << "_all " << problem;
    RecordProperty("missing_keys", std::to_string(missing));
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedTranslation,
                         ::testing::Values(GameLanguage::French, GameLanguage::German, GameLanguage::Italian,
                                           GameLanguage::Spanish),
                         [](const ::testing::TestParamInfo<GameLanguage>& info) {
                             return StringsLanguageLoader::GetCodeForLanguage(info.param);
                         });

} // namespace ContentTranslationTests
