/*
 * Checks the English texts for three slips: an article that misfits the next word, a
 * whole-sentence filler placed inside a sentence, and a price that disagrees with the tuning. The
 * fixture loads tables and strings once for the suite and hands the strings to the global GameText
 * before each test. Fillers() gathers the texts a symbol can take from tables, numbered keys and
 * tuning files; the first two tests build on that map, while the price test reads the tuning
 * directly. Each test walks the whole string set with ForEach, and findings reported through
 * ADD_FAILURE do not stop the walk.
 */
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "model/text/TranslationText.h"
#include "platform/TextAssets.h"
#include "support/ShippedPack.h"
#include "support/ShippedTexts.h"

using QOVA::Model::GameLanguage;
using QOVA::Model::GameText;
using QOVA::Model::TranslationText;

namespace ContentEnglishTests {

// The whole English pack with the shipped tables, and the texts each table-fed symbol can insert.
class EnglishText : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The tests only read db and english, so they
    // can share them.
    static void SetUpTestSuite() {
        db = &QOVATest::ShippedTables();
        english = QOVATest::ShippedStrings(GameLanguage::English);
    }
    static void TearDownTestSuite() { english.reset(); }
    // GameText is global, so each test starts from a reset and then sets its strings; the reset
    // has to come first.
    void SetUp() override {
        GameText::Reset();
        GameText::SetStrings(english);
    }
    void TearDown() override { GameText::Reset(); }

    // A missing key and an empty text both come back as an empty string, so callers need one
    // empty() test to skip either. The view is copied into a string of its own.
    static std::string Text(const std::string& key) {
        const std::string_view* text = english->GetString(key);
        return text ? std::string(*text) : std::string();
    }
    // Every English text of the keys in a table's column (the keys of voiced lines with their variants).
    static std::vector<std::string> TextsOfColumn(const std::string& table, const std::string& column,
                                                  const std::string& suffix = "") {
        std::vector<std::string> texts;
        auto t = db->GetTable(table);
        const int c = t->GetColumnIndexByName(column);
        // Row 0 is the header, so the walk starts at 1. A column the table lacks has a negative
        // index, which ends the loop at once and returns no texts.
        for (int row = 1; c >= 0 && row < t->Length(); ++row)
            if (static_cast<std::size_t>(c) < t->Item(row).size()) {
                // The suffix joins the key before the lookup: a cell "#line" with the suffix "a"
                // looks up "#linea".
                const std::string text = Text(t->Item(row)[static_cast<std::size_t>(c)] + suffix);
                if (!text.empty()) texts.push_back(text);
            }
        return texts;
    }
    // The English texts of every key that starts so.
    static std::vector<std::string> TextsOfKeysStarting(const std::string& prefix) {
        std::vector<std::string> texts;
        // A key shorter than the prefix is no problem: substr gives the whole key, which cannot
        // equal the longer prefix.
        english->ForEach([&](std::string_view key, std::string_view text) {
            if (key.substr(0, prefix.size()) == prefix) texts.emplace_back(text);
        });
        return texts;
    }
    // Both ends of the range count, and numbers without a text are left out, so the result can be
    // shorter than the range. The format must hold exactly one int conversion: "#stereo%02d" with
    // 7 gives "#stereo07".
    static std::vector<std::string> Numbered(const char* format, int from, int to) {
        std::vector<std::string> texts;
        for (int n = from; n <= to; ++n) {
            char key[64];
            std::snprintf(key, sizeof key, format, n);
            if (std::string text = Text(key); !text.empty()) texts.push_back(text);
        }
        return texts;
    }
    // An absent asset gives a null value, and malformed text a discarded one because the last
    // argument turns exceptions off. contains() is false on both, which is how the price test
    // notices them.
    static nlohmann::json Tuning(const std::string& address) {
        auto text = Platform::TextAssets::ReadNow(address);
        return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    }

    // What the screens put in place of each symbol whose text comes from the tables.
    static std::map<std::string, std::vector<std::string>> Fillers() {
        std::map<std::string, std::vector<std::string>> fillers;
        const auto signs = Numbered("#horoscope%d", 0, 11);
        fillers["@ClientHoroscope"] = fillers["@CandidateHoroscope"] = signs;
        fillers["@ClientStereotype"] = Numbered("#stereo%02d", 0, 9);
        fillers["@DefaultString"] = TextsOfColumn("chocolate_names", "key");
        fillers["@randomAdjective"] = TextsOfKeysStarting("#letterFriendDateAdj");
        // Each whole number becomes a text with its sign, so 15 is stored as "15%"; entries that
        // are not integers are skipped.
        for (const char* list : {"easyPercentages", "mediumPercentages", "hardPercentages"})
            for (const auto& percentage : Tuning("tuning/TipTheWaiterMiniGame.json").value(list, nlohmann::json::array()))
                if (percentage.is_number_integer()) fillers["@TipPerc"].push_back(std::to_string(percentage.get<int>()) + "%");
        // The challenges' first parameter: a number, a type, a dilemma, a difficulty or a topic.
        auto& param = fillers["@Param1"];
        // Has to follow the filling of @ClientStereotype above, since it copies that list. The
        // param reference stays valid while more symbols are added, because a std::map does not
        // move its elements.
        for (auto* list : {&fillers["@ClientStereotype"]}) param.insert(param.end(), list->begin(), list->end());
        for (const auto& more : {Numbered("#restaurantDifficulty%d", 1, 3), Numbered("#convname%02d", 1, 15)})
            param.insert(param.end(), more.begin(), more.end());
        // One number stands for all numeric parameters. It is read "eight", which begins with a
        // vowel sound.
        param.push_back("8");
        for (const char* table : {"personality_questions_active_relaxed", "personality_questions_controlled_carefree",
                                  "personality_questions_introvert_extrovert", "personality_questions_oldschool_newschool",
                                  "personality_questions_romantic_spicy"}) {
            // The five tables add to the same lists, so a symbol ends up with the questions or
            // answers of all of them.
            for (const auto& q : TextsOfColumn(table, "Question")) fillers["@PersonalityQuestion"].push_back(q);
            for (const char* option : {"option1", "option2"})
                for (const auto& a : TextsOfColumn(table, option)) {
                    fillers["@PersonalityClientAnswer"].push_back(a);
                    fillers["@PersonalityCandidateAnswer"].push_back(a);
                }
        }
        // The voice letter goes on the end of the format, so number 3 in voice b looks up
        // "#presponse03b". Each response is listed under both symbols, as nothing here tells a
        // positive one from a negative one.
        for (const char* voice : {"a", "b", "c", "d", "e"})
            for (const auto& response : Numbered((std::string("#presponse%02d") + voice).c_str(), 1, 20)) {
                fillers["@PersonalityPositive"].push_back(response);
                fillers["@PersonalityNegative"].push_back(response);
            }
        fillers["@secretAnswer"] = TextsOfKeysStarting("#juicySecret");
        // A job goes into a line with the article its table gives it.
        auto jobs = db->GetTable("occupations");
        const int article = jobs->GetColumnIndexByName("article");
        // Without an article column the loop does not run and both occupation lists stay unfilled;
        // the article test asserts on that before it goes on.
        for (int row = 1; article >= 0 && row < jobs->Length(); ++row) {
            const auto& cells = jobs->Item(row);
            if (cells.size() <= static_cast<std::size_t>(article)) continue;
            // cells[0] is the job's text key and exists, since the row was just found to reach the
            // article column. An article "a" and a text "baker" give "a baker", which
            // WrongArticles then checks like any other text.
            const std::string job = cells[static_cast<std::size_t>(article)] + " " + Text(cells[0]);
            fillers["@ClientOccupation"].push_back(job);
            fillers["@CandidateOccupation"].push_back(job);
        }
        // The secrets' question, reply and follow-up lines, from every question sheet.
        for (const char* sheet : {"secrets_questions_first", "secrets_questions_family_1", "secrets_questions_family_2",
                                  "secrets_questions_love_1", "secrets_questions_love_2", "secrets_questions_work_1",
                                  "secrets_questions_work_2", "secrets_questions_past_1", "secrets_questions_past_2",
                                  "secrets_questions_habits_1", "secrets_questions_habits_2"}) {
            auto t = db->GetTable(sheet);
            const int type = t->GetColumnIndexByName("type");
            // Maps the sheet's type cell to the symbols its line can fill. The two clientMatch
            // types share one symbol, so their texts land in one list.
            static const std::map<std::string, std::vector<std::string>> symbolsOfType = {
                {"question", {"@Question"}},           {"positiveReply", {"@PositiveReply"}},
                {"negativeReply", {"@NegativeReply"}}, {"followUp", {"@FollowUp"}},
                {"clientEnd", {"@ClientResponse"}},    {"clientMatchTopic", {"@ClientMatch"}},
                {"clientMatchSecret", {"@ClientMatch"}}};
            for (int row = 1; type >= 0 && row < t->Length(); ++row) {
                const auto& cells = t->Item(row);
                if (cells.size() <= static_cast<std::size_t>(type)) continue;
                auto symbols = symbolsOfType.find(cells[static_cast<std::size_t>(type)]);
                // Rows of a type not in the map are passed over without a failure.
                if (symbols == symbolsOfType.end()) continue;
                // The key in the first cell is only a stem: the texts lie under the stem plus a
                // voice letter, and voices without a text add nothing.
                for (const char* voice : {"a", "b", "c", "d", "e"})
                    if (std::string text = Text(cells[0] + voice); !text.empty())
                        for (const auto& symbol : symbols->second) fillers[symbol].push_back(text);
            }
        }
        return fillers;
    }

    // Points at tables owned elsewhere, so TearDownTestSuite leaves it alone and releases only the
    // strings.
    static const QOVA::SpreadsheetDatabase* db;
    static std::shared_ptr<QOVA::Model::GameTextStrings> english;
};

const QOVA::SpreadsheetDatabase* EnglishText::db = nullptr;
std::shared_ptr<QOVA::Model::GameTextStrings> EnglishText::english;

// Removes markup so that words on either side of a tag can be compared: "a <b>apple</b>" becomes
// "a apple". A "<" with no closing ">" stays in the text.
std::string WithoutTags(const std::string& text) {
    static const std::regex tag("<[^<>]*>");
    return std::regex_replace(text, tag, "");
}

// Each "a" or "an" in the text that its next word does not take, as "a apple".
std::vector<std::string> WrongArticles(const std::string& text) {
    std::vector<std::string> wrong;
    // The first group demands a start or a non-word character before the article, so the last
    // letter of "pizza" is not taken for one. The third takes everything up to the next space,
    // punctuation included.
    static const std::regex article("(^|[^A-Za-z0-9_'])([Aa]n?) ([^ ]+)");
    // Needs a name of its own because the regex iterator keeps pointing into this string during
    // the loop.
    const std::string plain = WithoutTags(text);
    for (auto it = std::sregex_iterator(plain.begin(), plain.end(), article); it != std::sregex_iterator(); ++it) {
        const std::string said = (*it)[2], next = (*it)[3];
        if (next[0] == '@') continue; // a symbol: checked once filled
        std::string wanted = TranslationText::EnglishIndefiniteArticle(next);
        // The comparison is by exact spelling, so the expected article takes a capital when the
        // text has one: "A apple" is measured against "An".
        if (said == "A" || said == "An") wanted[0] = 'A';
        if (said != wanted) wrong.push_back(said + " " + next);
    }
    return wrong;
}

// The symbols standing right after an article in the text.
std::set<std::string> SymbolsAfterArticles(const std::string& text) {
    // A set, so a symbol that follows several articles in one text is filled and checked once. The
    // name is matched greedily, which gives the whole symbol and not a shorter one it begins with.
    std::set<std::string> symbols;
    static const std::regex article("(^|[^A-Za-z0-9_'])[Aa]n? (@[A-Za-z0-9_]+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), article); it != std::sregex_iterator(); ++it)
        symbols.insert((*it)[2]);
    return symbols;
}

TEST_F(EnglishText, EveryArticleFitsTheSoundOfTheWordAfterIt) {
    const auto fillers = Fillers();
    // Guards against an empty pass: without jobs, the loops below would have no occupation to
    // check.
    ASSERT_FALSE(fillers.at("@ClientOccupation").empty());
    // What the tables put in a line brings its own article (a job's).
    for (const auto& [symbol, texts] : fillers)
        for (const auto& text : texts)
            for (const auto& wrong : WrongArticles(text))
                ADD_FAILURE() << symbol << " is filled with \"" << text << "\": \"" << wrong << "\"";
    english->ForEach([&](std::string_view keyView, std::string_view textView) {
        const std::string key(keyView), text(textView);
        for (const auto& wrong : WrongArticles(text)) ADD_FAILURE() << key << ": \"" << wrong << "\" in \"" << text << "\"";
        // A symbol after an article is filled with each text it can take, as the game fills it.
        for (const auto& symbol : SymbolsAfterArticles(text)) {
            auto found = fillers.find(symbol);
            // An unknown symbol is a failure and not a skip, so a new symbol placed after an
            // article needs an entry in Fillers().
            if (found == fillers.end() || found->second.empty()) {
                ADD_FAILURE() << key << ": \"" << text << "\" puts an article before " << symbol
                              << ", whose texts this check does not know";
                continue;
            }
            for (const auto& filler : found->second) {
                // Each filler is registered, used and removed before the next, so one text does
                // not linger into the following round. With "almond", "a @DefaultString" shows as
                // "a almond" and is reported.
                GameText::AddLocalisedStringForSymbol(symbol, filler);
                const std::string shown = GameText::ReplaceSymbols(text);
                GameText::RemoveSymbolProcessor(symbol);
                for (const auto& wrong : WrongArticles(shown))
                    ADD_FAILURE() << key << " filled with \"" << filler << "\": \"" << wrong << "\" in \"" << shown << "\"";
            }
        }
    });
}

// A symbol whose texts are whole sentences stands where a sentence starts, never inside one ("Tell me,
// The lift is broken.").
TEST_F(EnglishText, SentencesFillOnlyTheStartOfASentence) {
    const auto fillers = Fillers();
    static const std::regex sentence("^[\"'\xE2\x80\x9C]?[A-Z].*([.!?]|\\.\\.\\.|\xE2\x80\xA6)[\"'\xE2\x80\x9D]?$");
    std::set<std::string> sentenceSymbols;
    for (const auto& [symbol, texts] : fillers)
        for (const auto& text : texts)
            if (std::regex_match(WithoutTags(text), sentence)) {
                sentenceSymbols.insert(symbol);
                break;
            }
    // If the pattern stopped recognising sentences, the set would be empty and the walk below
    // would pass without checking anything.
    ASSERT_TRUE(sentenceSymbols.count("@PersonalityQuestion"));
    english->ForEach([&](std::string_view keyView, std::string_view textView) {
        const std::string key(keyView), text(textView);
        for (const auto& symbol : sentenceSymbols) {
            for (std::size_t at = text.find(symbol); at != std::string::npos; at = text.find(symbol, at + 1)) {
                // The longer symbol that begins the same way is another one.
                const std::size_t end = at + symbol.size();
                if (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) continue;
                std::size_t before = at;
                // Steps back over spaces and opening quotes to the character that decides. In 'He
                // asked: "@Question' it stops after the colon, so the symbol counts as a start.
                while (before > 0 && (text[before - 1] == ' ' || text[before - 1] == '"' || text[before - 1] == '\''))
                    --before;
                const std::string_view head(text.data(), before);
                // Nothing before the symbol also counts as a start, and so does a closing tag
                // bracket, whatever stands before the tag. The ellipsis takes several bytes, hence
                // ends_with where back() serves the single-byte marks.
                const bool starts = head.empty() || head.back() == '.' || head.back() == '!' || head.back() == '?' ||
                                    head.back() == ':' || head.ends_with("\xE2\x80\xA6") || head.ends_with(">");
                if (!starts)
                    ADD_FAILURE() << key << ": \"" << text << "\" puts " << symbol
                                  << ", which is filled with whole sentences, inside a sentence";
            }
        }
    });
}

// Where the hostess names a price in words, the tuning that sets it agrees: "a few coins" is a small sum,
// a number is the number.
TEST_F(EnglishText, PricesInWordsMatchTheTuning) {
    struct Price {
        const char* key;
        const char* tuning;
        const char* field;
    };
    // Ties each text key to the tuning file and field that hold its price. A text that starts
    // naming a price needs a row here, or the walk below fails on it.
    const Price prices[] = {
        {"#tutorial68", "tuning/Hotseat.json", "typeRevealCost"},
        {"#tutorial58a", "tuning/TipTheWaiterMiniGame.json", "cheatCost"},
        {"#tutorial28a", "tuning/ConversationPicker2MiniGame.json", "topicCheatCost"},
        {"#tutorial49a", "tuning/MenuMiniGame.json", "cheatCost"},
        {"#tutorial51a", "tuning/StifleTheFartMiniGame.json", "tieCoins"},
    };
    // The largest sum that may be called by words, itself included; "a few", "some" and the other
    // phrases share this limit.
    constexpr int kAFew = 20;
    // The amount must stand directly before "coins": "a few coins" is found, "a few gold coins" is
    // not.
    static const std::regex named("(\\b[0-9]+|\\ba few|\\ba couple of|\\ba handful of|\\bsome) coins\\b");
    std::map<std::string, const Price*> byKey;
    for (const Price& price : prices) byKey[price.key] = &price;
    english->ForEach([&](std::string_view keyView, std::string_view textView) {
        const std::string key(keyView), text(textView);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), named); it != std::sregex_iterator(); ++it) {
            const std::string amount = (*it)[1];
            auto price = byKey.find(key);
            if (price == byKey.end()) {
                ADD_FAILURE() << key << ": \"" << text << "\" names a price (\"" << (*it)[0]
                              << "\") that this check does not know where to find";
                continue;
            }
            const auto tuning = Tuning(price->second->tuning);
            // ASSERT leaves only this call of the lambda, so other texts are still checked. It
            // must precede the read below, because indexing a const JSON object by an absent key
            // is undefined.
            ASSERT_TRUE(tuning.contains(price->second->field)) << price->second->tuning << " " << price->second->field;
            const int value = tuning[price->second->field].get<int>();
            // Digits must equal the tuned value exactly. Words accept 1 to 20, so "a few coins"
            // passes at 20 and fails at 0 or 21.
            if (std::isdigit(static_cast<unsigned char>(amount[0])))
                EXPECT_EQ(std::stoi(amount), value) << key << ": \"" << text << "\" against " << price->second->tuning;
            else
                EXPECT_TRUE(value > 0 && value <= kAFew)
                    << key << ": \"" << text << "\" calls " << value << " coins (" << price->second->tuning << ") "
                    << amount << " coins";
        }
    });
}

} // namespace ContentEnglishTests
