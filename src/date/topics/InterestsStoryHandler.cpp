/*
 * Runs the hobby part of a date: the player guesses one of the candidate's interests, gives an
 * opinion on it, and picks a real or invented interest for the client to state. Each list of
 * options is built once per run, and the picked key is stored in a member that the scoring, match
 * and dialogue symbol code reads afterwards. OnStoryStarted clears the picks, and Cleanup writes
 * the genuine ones to the dating history, so they count as discussed only after the run. In German
 * a global line processor also puts inflected forms into the dialogue; it points at this handler
 * and must be removed before the handler goes away.
 */
#include "date/topics/InterestsStoryHandler.h"

#include <algorithm>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/story/StoryContext.h"
#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "model/characters/Character.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "model/matchmaking/CharacterScoring.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "model/text/TranslationText.h"

namespace QOVA {

namespace {
using OrvaData::StoryContext;
constexpr const char* CandidateSymbol = "@CandidateInterest";
constexpr const char* ClientSymbol = "@ClientInterest";
constexpr std::size_t MarkerWindow = 15; // characters, not bytes: German words carry umlauts

// The byte offset that lies `characters` UTF-8 characters before `at` (or 0).
std::size_t CharactersBefore(const std::string& text, std::size_t at, std::size_t characters) {
    std::size_t pos = at;
    for (std::size_t n = 0; n < characters && pos > 0; ++n) {
        // Steps back one byte, then over UTF-8 continuation bytes (binary 10xxxxxx) to the
        // character's first byte. For "ü", stored as C3 BC, the step lands on BC and the inner
        // loop moves on to C3, so both bytes count as one character.
        --pos;
        while (pos > 0 && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) --pos;
    }
    return pos;
}

using TopicPeople::Candidate;
using TopicPeople::Client;
bool HasInterest(const std::shared_ptr<Model::Character>& character, const std::string& key) {
    // An empty key never matches, even if a hobby slot is empty too. The chosen keys are empty
    // until the player picks something.
    if (!character || !character->Personality || key.empty()) return false;
    const auto& hobbies = character->Personality->Hobbies;
    return std::find(hobbies.begin(), hobbies.end(), key) != hobbies.end();
}
// Both people's interests share one list in the history, so a hobby the client once stated also
// counts as discussed when the candidate's is guessed.
bool Discussed(const std::string& key) {
    auto history = DateStoryHandler::CurrentHistory();
    if (!history || key.empty()) return false;
    const auto& hobbies = history->Conversations.Hobbies;
    return std::find(hobbies.begin(), hobbies.end(), key) != hobbies.end();
}
// Male is the fallback when there is no character to take the grammatical form from.
Model::Gender GenderOf(const std::shared_ptr<Model::Character>& character) {
    return character ? character->Gender : Model::Gender::Male;
}
std::vector<std::string> Filled(const InterestsStoryHandler::Choices& choices) {
    std::vector<std::string> keys;
    for (const auto& key : choices)
        if (!key.empty()) keys.push_back(key);
    return keys;
}
} // namespace

InterestsStoryHandler::InterestsStoryHandler() {
    AddPrototype("Score Client", [this](StoryContext& context) {
        auto candidate = Candidate();
        AnswerScore(context, candidate ? Model::CharacterScoring::ScoreInterest(*candidate, _chosenClientInterest) : 0);
    });
    AddPrototype("Already Discussed Candidate?",
                 [this](StoryContext& context) { GoToYesNo(context, Discussed(_chosenCandidateInterest)); });
    // The match nodes cross over: the candidate's interest is looked up among the client's
    // hobbies, and the client's stated one among the candidate's.
    AddPrototype("Candidate Interest Match?",
                 [this](StoryContext& context) { GoToYesNo(context, HasInterest(Client(), _chosenCandidateInterest)); });
    AddPrototype("Already Discussed Client?",
                 [this](StoryContext& context) { GoToYesNo(context, Discussed(_chosenClientInterest)); });
    AddPrototype("Client Interest Match?",
                 [this](StoryContext& context) { GoToYesNo(context, HasInterest(Candidate(), _chosenClientInterest)); });
}

InterestsStoryHandler::~InterestsStoryHandler() {
    // The processor is a global hook that captures this, so it must not outlive the handler. This
    // covers a handler destroyed without Cleanup; the flag keeps it from clearing a hook it did
    // not install.
    if (_installedLineProcessor) Model::GameText::CustomLineProcessor = nullptr;
}

void InterestsStoryHandler::Setup(INodeHandlerRegister& handlerRegister) {
    DateStoryHandler::Setup(handlerRegister);
    // The table is fetched once and kept for later runs; while it is null, each Setup tries again.
    if (!_interestsTable) _interestsTable = SpreadsheetDatabase::Instance().GetTable("interests");
    RegisterChoice([this](StoryContext& context) { Choice(context); });
}

void InterestsStoryHandler::OnStoryStarted() {
    _chosenCandidateInterest.clear();
    _chosenClientInterest.clear();
    _choseActualCandidateInterest = _choseActualClientInterest = false;
    _candidateInterestChoicesGenerated = _clientInterestChoicesGenerated = false;
    if (Model::GameText::Language() == Model::GameLanguage::German) {
        // The keys are read when a line is processed, not when the hook is installed. Until the
        // player picks an interest its key is empty and the symbol is left as it is.
        Model::GameText::CustomLineProcessor = [this](std::string& line) {
            // Without the German forms the lines keep the symbols' own texts.
            auto& database = SpreadsheetDatabase::Instance();
            if (!database.DoesTableExist("de_InterestsOccupations")) return;
            auto forms = database.GetTable("de_InterestsOccupations");
            if (!forms) return;
            ReplaceGermanDialogueInterest(line, ClientSymbol, _chosenClientInterest, *forms);
            ReplaceGermanDialogueInterest(line, CandidateSymbol, _chosenCandidateInterest, *forms);
        };
        _installedLineProcessor = true;
    }
}

void InterestsStoryHandler::Cleanup() {
    DateStoryHandler::Cleanup();
    RecordConversation(Model::ConversationType::Interests);
    if (auto history = CurrentHistory()) {
        // A wrong guess or a lie is not recorded, since it tells nothing true about either person.
        // The keys themselves stay set until the next OnStoryStarted.
        if (!_chosenCandidateInterest.empty() && _choseActualCandidateInterest)
            history->Conversations.Hobbies.push_back(_chosenCandidateInterest);
        if (!_chosenClientInterest.empty() && _choseActualClientInterest)
            history->Conversations.Hobbies.push_back(_chosenClientInterest);
    }
    _candidateInterestChoicesGenerated = _clientInterestChoicesGenerated = false;
    if (_installedLineProcessor) {
        Model::GameText::CustomLineProcessor = nullptr;
        _installedLineProcessor = false;
    }
}

void InterestsStoryHandler::Choice(StoryContext& context) {
    ChoiceBubbleContext bubble = CreateChoiceBubbleContext(context, false);
    // This bubble is used just to read the dataset; the two interest lists create their own
    // context for the items they add.
    if (bubble.Dataset == "candidateChoice") {
        auto client = Client();
        ShowClientOpinionChoice(context,
                                client ? Model::CharacterScoring::ScoreInterest(*client, _chosenCandidateInterest) : 0);
    } else if (bubble.Dataset == "candidateInterests") {
        ShowCandidateInterests(context);
    } else if (bubble.Dataset == "clientInterests") {
        ShowClientInterests(context);
    }
}

std::string InterestsStoryHandler::GetRandomInterest(const std::vector<std::string>& taken) const {
    if (!_interestsTable) return {};
    // Only keys still free are drawn from, so a small table leaves a slot empty instead of looping.
    std::vector<std::string> free;
    for (int row = 1; row < _interestsTable->Length(); ++row) {
        const auto& cells = _interestsTable->Item(row);
        if (cells.empty() || cells[0].empty()) continue;
        if (std::find(taken.begin(), taken.end(), cells[0]) != taken.end()) continue;
        // Skips keys listed in several rows, so that repeats do not make an interest more likely
        // to be drawn.
        if (std::find(free.begin(), free.end(), cells[0]) != free.end()) continue;
        free.push_back(cells[0]);
    }
    if (free.empty()) return {};
    return free[static_cast<std::size_t>(
        VXToolbox::RandomToolbox::Range(0, static_cast<std::int32_t>(free.size()), true))];
}

void InterestsStoryHandler::ShowCandidateInterests(StoryContext& context) {
    auto candidate = Candidate();
    if (!_candidateInterestChoicesGenerated) {
        _candidateInterestChoices.fill({});
        std::vector<std::string> taken;
        // The real hobbies are marked as taken before the wrong answers are drawn; otherwise a
        // supposed wrong answer could be a correct one.
        if (candidate && candidate->Personality)
            for (const auto& key : candidate->Personality->Hobbies)
                if (!key.empty()) taken.push_back(key);
        // Slots 0 and 1 get the wrong answers, slots 2 to 4 the hobbies. Adding the first draw to
        // the taken keys keeps the second one different.
        for (int slot = 0; slot < 2; ++slot) {
            _candidateInterestChoices[slot] = GetRandomInterest(taken);
            taken.push_back(_candidateInterestChoices[slot]);
        }
        if (candidate && candidate->Personality)
            for (int i = 0; i < 3; ++i) _candidateInterestChoices[2 + i] = candidate->Personality->Hobbies[i];
        // Mixes the slots, because the fixed layout would show which answers are right. The flag
        // below keeps that order if the node is reached again in the same run.
        VXToolbox::ArrayToolbox::Shuffle(_candidateInterestChoices, true);
        _candidateInterestChoicesGenerated = true;
    }
    ChoiceBubbleContext bubble = CreateChoiceBubbleContext(context, false);
    const auto language = Model::GameText::Language();
    for (const auto& key : Filled(_candidateInterestChoices)) {
        UIChoiceBubble::ConfigItem item;
        item.displayText = Model::TranslationText::GetInterestString(language, key, GenderOf(candidate), false);
        // Every option has the same colour and no truth mark, so the bubble does not give the
        // answer away.
        item.style = UIChoiceBubble::ButtonStyle::Pink;
        item.onSelected = OnStory(context, [this, key](StoryContext& story) {
            _chosenCandidateInterest = key;
            _choseActualCandidateInterest = HasInterest(Candidate(), key);
            // The processor reads the member when the symbol is replaced, so it uses the key
            // stored just above. Here key is a copy, since the loop has ended by the time an item
            // is selected.
            AddGameTextSymbolProcessor(CandidateSymbol, [this](std::string& buffer, std::size_t at) {
                Model::TranslationText::ReplaceInterestString(Model::GameText::Language(), buffer, at,
                                                              _chosenCandidateInterest, GenderOf(Candidate()), true);
            });
            story.GoToNamedOutput(_choseActualCandidateInterest ? "correct" : "incorrect");
        });
        bubble.AddConfigItem(std::move(item));
    }
    ShowChoiceBubble(bubble);
}

void InterestsStoryHandler::ShowClientInterests(StoryContext& context) {
    auto client = Client();
    if (!_clientInterestChoicesGenerated) {
        _clientInterestChoices.fill({});
        if (client && client->Personality)
            for (int i = 0; i < 3; ++i) _clientInterestChoices[i] = client->Personality->Hobbies[i];
        // The filled slots are collected again for each draw, so an invented interest repeats
        // neither a hobby nor an earlier draw. When the table runs out the slot stays empty and is
        // not offered.
        for (int slot = 3; slot < NumChoices; ++slot) _clientInterestChoices[slot] = GetRandomInterest(Filled(_clientInterestChoices));
        _clientInterestChoicesGenerated = true;
    }
    ChoiceBubbleContext bubble = CreateChoiceBubbleContext(context, false);
    const auto language = Model::GameText::Language();
    for (const auto& key : Filled(_clientInterestChoices)) {
        // Unlike the candidate's list, this one is not shuffled and shows openly which options are
        // lies. Without a client no key counts as real.
        const bool real = HasInterest(client, key);
        UIChoiceBubble::ConfigItem item;
        item.displayText = Model::TranslationText::GetInterestString(language, key, GenderOf(client), false);
        item.style = real ? UIChoiceBubble::ButtonStyle::Blue : UIChoiceBubble::ButtonStyle::Red;
        item.truthOrLie = real ? UIChoiceBubble::TruthOrLie::Truth : UIChoiceBubble::TruthOrLie::Lie;
        item.onSelected = OnStory(context, [this, key, real](StoryContext& story) {
            _chosenClientInterest = key;
            _choseActualClientInterest = real;
            AddGameTextSymbolProcessor(ClientSymbol, [this](std::string& buffer, std::size_t at) {
                Model::TranslationText::ReplaceInterestString(Model::GameText::Language(), buffer, at,
                                                              _chosenClientInterest, GenderOf(Client()), true);
            });
            story.GoToNamedOutput(real ? "truth" : "lie");
        });
        bubble.AddConfigItem(std::move(item));
    }
    ShowChoiceBubble(bubble);
}

// Replaces the first occurrence of the symbol with the interest's German form. The plain symbol
// takes the "translated" cell; with "_b" after it, it takes the alternative form, and a
// preposition marker shortly before it is resolved to match.
void InterestsStoryHandler::ReplaceGermanDialogueInterest(std::string& line, const std::string& symbol,
                                                          const std::string& key, const SpreadsheetTable& forms) {
    if (key.empty()) return;
    const std::size_t at = line.find(symbol);
    if (at == std::string::npos) return;
    const int row = forms.GetRowIndexByKey(key);
    // An interest without a row of forms leaves the symbol in the line.
    if (row < 1) return;
    const std::size_t after = at + symbol.size();
    // The offset may equal the line's length when the symbol ends the line; compare accepts that
    // and finds no suffix.
    const bool alternative = line.compare(after, 2, "_b") == 0 && line.size() > after + 2;
    line.erase(at, symbol.size() + (alternative ? 2 : 0));
    // A missing column or a short row gives empty text, so the symbol then vanishes from the line.
    auto cell = [&](const char* column) {
        const int index = forms.GetColumnIndexByName(column);
        const auto& cells = forms.Item(row);
        return index >= 0 && static_cast<std::size_t>(index) < cells.size() ? cells[static_cast<std::size_t>(index)]
                                                                            : std::string();
    };
    if (!alternative) {
        line.insert(at, cell("translated"));
        return;
    }
    line.insert(at, cell("alt_translation"));
    const bool noun = cell("alt_translation_type") == "n";
    // The insertion happened at this offset, so the text before it has not moved and the offset
    // still marks the end of the window.
    const std::size_t from = CharactersBefore(line, at, MarkerWindow);
    struct Marker { const char* text; const char* noun; const char* other; };
    for (const Marker& marker : {Marker{"@aufDarauf", "auf", "darauf"}, Marker{"@fürDafür", "für", "dafür"}}) {
        // The marker must lie wholly inside the 15 characters before the symbol. "@aufDarauf" has
        // 10, so at most 5 characters may stand between it and the symbol.
        const std::string window = line.substr(from, at - from);
        const std::size_t found = window.find(marker.text);
        if (found == std::string::npos) continue;
        // In "Ich freue mich @aufDarauf @ClientInterest_b!" the window is "ich @aufDarauf " and
        // the marker is found at 4. Type "n" turns it into "auf", any other type into "darauf".
        // Offsets and lengths are in bytes here, as replace needs them.
        line.replace(from + found, std::string(marker.text).size(), noun ? marker.noun : marker.other);
        // One marker is resolved per call, and "@aufDarauf" is tried first.
        return;
    }
}

} // namespace QOVA
