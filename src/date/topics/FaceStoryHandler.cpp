/*
 * Plays the talk about facial hair and make-up. Setup registers the words for each person's facial
 * hair and works out whether the client's face was made over; the prototype answers then settle
 * which feature the client talks about, and the choice node scores the candidate's matching
 * feature. Optional members carry these picks from node to node until Cleanup turns them into
 * history flags, decides whether the topic counts as had, and clears them. Cleanup looks the
 * client and candidate up again, so it has to run while the game still holds the same pair.
 */
#include "date/topics/FaceStoryHandler.h"

#include <algorithm>
#include <cctype>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/story/StoryContext.h"
#include "model/characters/Character.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "model/dates/PreDateInfo.h"
#include "model/matchmaking/CharacterScoring.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"

namespace QOVA {

namespace {
using OrvaData::StoryContext;
using Features = Model::CharacterFeatureStrings;
using Flags = Model::ConversationHistory::FaceSpecificDiscussions;

using TopicPeople::Candidate;
using TopicPeople::Client;
// Having the feature is enough; the row is dropped, so a row that the tables lack still counts as
// facial hair.
bool HasFacialHair(const Model::Character& character) {
    std::int32_t row = 0;
    return character.Appearance.TryGetFeature(Features::facialHair, row);
}
// Takes unsigned char because std::tolower is undefined for negative values, which UTF-8 bytes
// above 127 become where char is signed.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
// A cell of the row, empty when the row or column is missing.
std::string Cell(const SpreadsheetTable& table, int row, const char* column) {
    const int index = table.GetColumnIndexByName(column);
    // Row 0 is refused like a missing row: a table of Length 10 answers for rows 1 to 9. The cell
    // count is checked as well, since a row may be shorter than the column index.
    if (row < 1 || row >= table.Length() || index < 0) return {};
    const auto& cells = table.Item(row);
    return static_cast<std::size_t>(index) < cells.size() ? cells[static_cast<std::size_t>(index)] : std::string();
}
// The history flag a type stands for, the clean face counting as facial hair for men only.
Flags FlagFor(FaceStoryHandler::FaceFeaturesType type, Model::Gender gender, bool client) {
    using T = FaceStoryHandler::FaceFeaturesType;
    // CleanFace has no flag of its own: a clean-faced man counts under facial hair, while a
    // clean-faced woman or non-binary character counts under make-up.
    const bool facialHair = type == T::FacialHair || (type == T::CleanFace && gender == Model::Gender::Male);
    if (client) return facialHair ? Flags::ClientFacialHair : Flags::ClientMakeup;
    return facialHair ? Flags::CandidateFacialHair : Flags::CandidateMakeup;
}
} // namespace

// The prototype table survives Cleanup, so the answers are added once here, while the "choice"
// handler is registered again in each Setup. Answers look people up when they run, as client and
// candidate can differ between runs.
FaceStoryHandler::FaceStoryHandler() {
    AddPrototype("Score Client", [](StoryContext& context) {
        auto client = Client();
        auto candidate = Candidate();
        // The judge comes first: here the candidate judges the client, the reverse of Choice. With
        // either missing the answer is 0, so the asking node still gets a score and control back.
        AnswerScore(context, client && candidate ? ScoreFace(*candidate, *client, GetFeaturesType(*client)) : 0);
    });
    AddPrototype("Had Conversation?", [this](StoryContext& context) { HadConversationNode(context); });
    AddPrototype("Facial Hair or Makeup?", [this](StoryContext& context) { FacialHairOrMakeup(context); });
    AddPrototype("Has Clean Face?", [](StoryContext& context) {
        auto character = CharacterFromNode(context, "character");
        // Looks at make-up alone, so someone with facial hair and no make-up is "True" here. A
        // missing character takes no output; CharacterFromNode has logged it.
        if (character) GoToTrueFalse(context, !character->Appearance.HasMakeup());
    });
    AddPrototype("Client had Makeover?",
                 [this](StoryContext& context) { GoToTrueFalse(context, _clientHadFacialMakeover); });
    AddPrototype("Client Likes Makeover?", [this](StoryContext& context) {
        auto client = Client();
        if (!_clientHadFacialMakeover || !client) {
            context.GoToNamedOutput("NA");
            return;
        }
        // The client is both judge and subject. Only a score above 0 counts as liking, so a
        // neutral 0 gives "False".
        GoToTrueFalse(context, ScoreFace(*client, *client, GetFeaturesType(*client)) > 0);
    });
    AddPrototype("Discussed Candidate Makeup?", [](StoryContext& context) {
        auto history = CurrentHistory();
        GoToTrueFalse(context, history && history->Conversations.DiscussedCandidateMakeup());
    });
    AddPrototype("Discussed Candidate Facial Hair?", [](StoryContext& context) {
        auto history = CurrentHistory();
        GoToTrueFalse(context, history && history->Conversations.DiscussedCandidateFacialHair());
    });
}

// Someone with both features comes out as Makeup, so code that cares about the pair has to ask
// IsNonBinaryWithDualFeatures first.
FaceStoryHandler::FaceFeaturesType FaceStoryHandler::GetFeaturesType(const Model::Character& character) {
    if (character.Appearance.HasMakeup()) return FaceFeaturesType::Makeup;
    if (HasFacialHair(character)) return FaceFeaturesType::FacialHair;
    return FaceFeaturesType::CleanFace;
}

bool FaceStoryHandler::IsNonBinaryWithDualFeatures(const Model::Character& character) {
    return character.Gender == Model::Gender::NonBinary && character.Appearance.HasMakeup() && HasFacialHair(character);
}

// Stays on the client's subject if the candidate can. A candidate with both features answers
// FacialHair to a client on facial hair, where GetFeaturesType alone would say Makeup. A CleanFace
// client goes straight to the fallback.
FaceStoryHandler::FaceFeaturesType FaceStoryHandler::GetFeaturesTypeForCandidateResponse(
    const Model::Character& candidate, FaceFeaturesType clientType) {
    if (clientType == FaceFeaturesType::FacialHair && HasFacialHair(candidate)) return FaceFeaturesType::FacialHair;
    if (clientType == FaceFeaturesType::Makeup && candidate.Appearance.HasMakeup()) return FaceFeaturesType::Makeup;
    return GetFeaturesType(candidate);
}

int FaceStoryHandler::ScoreFace(const Model::Character& judge, const Model::Character& subject, FaceFeaturesType type) {
    switch (type) {
    case FaceFeaturesType::Makeup: return Model::CharacterScoring::ScoreMakeup(judge, subject.Appearance);
    case FaceFeaturesType::CleanFace: return Model::CharacterScoring::ScoreCleanFace(judge, subject);
    case FaceFeaturesType::FacialHair: return Model::CharacterScoring::ScoreFacialHair(judge, subject.Appearance);
    }
    // Reached only by a value outside the enum; with no default label above, compilers can warn
    // about a new type left unhandled.
    return 0;
}

void FaceStoryHandler::Setup(INodeHandlerRegister& handlerRegister) {
    // Comes first because it keeps the register that RegisterChoice needs.
    DateStoryHandler::Setup(handlerRegister);
    RegisterChoice([this](StoryContext& context) { Choice(context); });
    if (auto client = Client()) RegisterFacialHairSymbols(*client, "@Client");
    if (auto candidate = Candidate()) RegisterFacialHairSymbols(*candidate, "@Candidate");
    // Reset before the lookup, since the handler outlives a run and an earlier true would remain
    // when there is no pre-date record.
    _clientHadFacialMakeover = false;
    if (const auto* preDate = CurrentPreDateInfo()) {
        const auto& changes = preDate->AppearanceChanges;
        auto changed = [&](const std::string& key) { return std::find(changes.begin(), changes.end(), key) != changes.end(); };
        // One changed key is enough, either facial hair or one of the make-up features. Other
        // changes to the client's looks do not count as a facial makeover.
        _clientHadFacialMakeover = changed(Features::facialHair) ||
                                   std::any_of(Features::allMakeup.begin(), Features::allMakeup.end(), changed);
    }
}

// The prefix and a suffix form the symbol, as in "@Client" + "FacialHair". The same row indexes
// facial_hair and the language tables, so these must stay aligned row by row. Without facial hair
// nothing is registered, and German takes a path of its own with other symbols.
void FaceStoryHandler::RegisterFacialHairSymbols(const Model::Character& character, const std::string& prefix) {
    std::int32_t row = 0;
    if (!character.Appearance.TryGetFeature(Features::facialHair, row)) return;
    auto& database = SpreadsheetDatabase::Instance();
    const auto language = Model::GameText::Language();
    if (language == Model::GameLanguage::German) {
        auto table = database.DoesTableExist("de_CharacterData", true) ? database.GetTable("de_CharacterData") : nullptr;
        if (!table) return;
        const std::string gender = Cell(*table, row, "gender");
        // A gender other than "m" or "n", an empty cell included, takes the third form. For "n",
        // pick("meinen", "mein", "meine") gives "mein", matching the order spelled out in the
        // symbol's name.
        const int form = gender == "m" ? 0 : gender == "n" ? 1 : 2;
        auto pick = [form](const char* m, const char* n, const char* f) { return form == 0 ? m : form == 1 ? n : f; };
        // Kept beyond the topic: a later registration replaces them.
        Model::GameText::AddLocalisedStringForSymbol(prefix + "FacialHair_dat", Cell(*table, row, "translation_dat"));
        Model::GameText::AddLocalisedStringForSymbol(prefix + "FacialHair_acc", Cell(*table, row, "translation_acc"));
        Model::GameText::AddLocalisedStringForSymbol(prefix + "MeinemMeinemMeinen", pick("meinem", "meinem", "meinen"));
        Model::GameText::AddLocalisedStringForSymbol(prefix + "MeinenMeinMeine", pick("meinen", "mein", "meine"));
        Model::GameText::AddLocalisedStringForSymbol(prefix + "DeinemDeinemDeinen", pick("deinem", "deinem", "deinen"));
        Model::GameText::AddLocalisedStringForSymbol(prefix + "DeinenDeinDeine", pick("deinen", "dein", "deine"));
        return;
    }
    auto facialHair = database.GetTable("facial_hair");
    std::string key;
    if (facialHair && row >= 1 && row < facialHair->Length() && !facialHair->Item(row).empty())
        key = facialHair->Item(row)[0];
    // Without a key the symbol is still registered, with empty text.
    AddLocalisedStringForGameTextSymbol(prefix + "FacialHair", key.empty() ? std::string() : Lower(Model::GameText::GetString(key)));
    if (language != Model::GameLanguage::French) return;
    std::string pronoun, yourPronoun;
    if (auto table = database.DoesTableExist("fr_CharacterData", true) ? database.GetTable("fr_CharacterData") : nullptr) {
        const std::string gender = Cell(*table, row, "gender");
        // An "f" row gives "ma" and "ta". A missing table or another gender leaves both empty, and
        // the symbols are registered all the same.
        if (gender == "m") pronoun = "mon", yourPronoun = "ton";
        if (gender == "f") pronoun = "ma", yourPronoun = "ta";
        if (gender == "pl") pronoun = "mes", yourPronoun = "tes";
    }
    AddLocalisedStringForGameTextSymbol(prefix + "FHPronoun", pronoun);
    AddLocalisedStringForGameTextSymbol(prefix + "FHYourPronoun", yourPronoun);
}

void FaceStoryHandler::FacialHairOrMakeup(StoryContext& context) {
    auto character = CharacterFromNode(context, "character");
    if (!character) return;
    auto client = Client();
    // The node may name either person; comparing IDs tells whether the client's own face is meant.
    if (client && character->ID() == client->ID()) {
        // A client with both features is asked each time this node runs, whatever was picked
        // before. The story then waits here until an option calls ConfirmClientType.
        if (IsNonBinaryWithDualFeatures(*client)) {
            ChoiceBubbleContext bubble = CreateChoiceBubbleContext(context, false);
            bubble.SetHeader(Model::GameText::GetStringAndReplaceSymbols(ChoiceHeaderKey));
            auto option = [&](const char* key, FaceFeaturesType type) {
                UIChoiceBubble::ConfigItem item;
                item.displayText = Model::GameText::GetString(key);
                // `type` is captured by value since the pick comes after this function has
                // returned; the outer lambda can capture by reference because it runs only here.
                item.onSelected = OnStory(context, [this, type](StoryContext& story) { ConfirmClientType(story, type); });
                bubble.AddConfigItem(std::move(item));
            };
            option(MakeupOptionKey, FaceFeaturesType::Makeup);
            option(FacialHairOptionKey, FaceFeaturesType::FacialHair);
            ShowChoiceBubble(bubble);
            return;
        }
        // An earlier pick in this run wins over a fresh look at the face, including the one Choice
        // fills in, so the client keeps to one feature.
        ConfirmClientType(context, _selectedFeatureType.value_or(GetFeaturesType(*client)));
        return;
    }
    const auto type =
        GetFeaturesTypeForCandidateResponse(*character, _clientSelectedFeatureType.value_or(FaceFeaturesType::FacialHair));
    context.GoToNamedOutput(type == FaceFeaturesType::FacialHair ? "Facial Hair" : "Makeup");
}

// Sets two fields with different jobs: _selectedFeatureType steers Choice, while
// _clientSelectedFeatureType says the client's own face was discussed, which Cleanup records.
// Choice sets only the first.
void FaceStoryHandler::ConfirmClientType(StoryContext& context, FaceFeaturesType type) {
    _selectedFeatureType = type;
    _clientSelectedFeatureType = type;
    // A bare face goes on along the make-up branch, where "Has Clean Face?" tells it apart.
    context.GoToNamedOutput(type == FaceFeaturesType::FacialHair ? "Facial Hair" : "Makeup");
}

void FaceStoryHandler::HadConversationNode(StoryContext& context) {
    if (HadConversation(Model::ConversationType::Face)) {
        GoToYesNo(context, true);
        return;
    }
    auto client = Client();
    auto history = CurrentHistory();
    // With the topic not yet had as a whole, the answer depends on the feature picked in this run,
    // so before a pick it is "No". A two-featured client who has so far discussed only make-up
    // gets "Yes" after picking make-up and "No" after picking facial hair.
    if (!_clientSelectedFeatureType || !client || !history) {
        GoToYesNo(context, false);
        return;
    }
    const Flags flag = FlagFor(*_clientSelectedFeatureType, client->Gender, true);
    const auto& talk = history->Conversations;
    GoToYesNo(context, flag == Flags::ClientFacialHair ? talk.DiscussedClientFacialHair() : talk.DiscussedClientMakeup());
}

void FaceStoryHandler::Choice(StoryContext& context) {
    auto client = Client();
    auto candidate = Candidate();
    if (!client || !candidate) return;
    // Covers a story that reaches the choice before the client's feature was settled.
    if (!_selectedFeatureType) _selectedFeatureType = GetFeaturesType(*client);
    const auto candidateType = GetFeaturesTypeForCandidateResponse(*candidate, *_selectedFeatureType);
    // Stored before the bubble is shown, so Cleanup counts the candidate's feature as discussed
    // even if no option is picked.
    _candidateSelectedFeatureType = candidateType;
    ShowClientOpinionChoice(context, ScoreFace(*client, *candidate, candidateType));
}

// The flags are added before they are read, so this run's talk counts. A two-featured client who
// discussed make-up on one date and facial hair on the next has the topic recorded at the end of
// the second.
void FaceStoryHandler::Cleanup() {
    auto client = Client();
    auto candidate = Candidate();
    if (auto history = CurrentHistory()) {
        auto& talk = history->Conversations;
        if (_clientSelectedFeatureType && client)
            talk.AddFaceSpecificDiscussion(FlagFor(*_clientSelectedFeatureType, client->Gender, true));
        if (_candidateSelectedFeatureType && candidate)
            talk.AddFaceSpecificDiscussion(FlagFor(*_candidateSelectedFeatureType, candidate->Gender, false));
        // A client with both features talks about each before the topic counts as had.
        const bool bothDiscussed = talk.DiscussedClientMakeup() && talk.DiscussedClientFacialHair();
        // For other clients reaching Cleanup is enough, whether or not a feature was picked.
        if (!(client && IsNonBinaryWithDualFeatures(*client)) || bothDiscussed)
            RecordConversation(Model::ConversationType::Face);
    }
    // The handler is used again, and picks left over would steer the next run, possibly for
    // another client.
    _selectedFeatureType.reset();
    _clientSelectedFeatureType.reset();
    _candidateSelectedFeatureType.reset();
    // Comes last, and takes down the listed symbols and the node kinds. The German symbols are not
    // on that list and stay.
    DateStoryHandler::Cleanup();
}

} // namespace QOVA
