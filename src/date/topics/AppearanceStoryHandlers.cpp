/*
 * Answers the story nodes of the date conversations about looks: clothes, hairstyle, the salon's
 * work, and eye and hair colour. Constructors register named nodes as callbacks; Setup then reads
 * the salon's changes or fills text symbols, and the callbacks later fetch the couple, compute a
 * score or a yes/no, and send the story to an output. Clothes and hairstyle share one base whose
 * nodes call virtual scoring methods, so a subclass only supplies what is judged. The salon's list
 * of changed keys feeds the makeover flags, the star rating and the hair colour flag alike.
 */
#include "date/topics/AppearanceStoryHandlers.h"

#include <algorithm>

#include "core/story/StoryContext.h"
#include "core/toolbox/StringToolbox.h"
#include "model/characters/Character.h"
#include "model/characters/CharacterAppearanceHelper.h"
#include "model/characters/CharacterClothingStrings.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/CharacterPersonality.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/dates/PreDateInfo.h"
#include "model/characters/generation/PersistentCharacters.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "model/matchmaking/CharacterScoring.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"

namespace QOVA {

namespace {

using OrvaData::StoryContext;
using Model::CharacterClothingStrings;
using Model::CharacterFeatureStrings;

using TopicPeople::Candidate;
using TopicPeople::Client;
// Returns a copy, empty when there is no pre-date info, so callers treat that case as a client the
// salon left unchanged.
std::vector<std::string> SalonChanges() {
    const auto* info = DateStoryHandler::CurrentPreDateInfo();
    return info ? info->AppearanceChanges : std::vector<std::string>();
}
bool Contains(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

} // namespace

// ---- Clothes and Hairstyle

int AppearanceOpinionStoryHandler::HostessScore(const Model::Character& candidate) {
    // Both indices are shifted by one to skip the table's first row and column: a stereotype of
    // value 2 reads row 3. A missing row scores a neutral 0.
    const auto table = Model::GenerationTable::Get("stereotype_preferences");
    const int row = static_cast<int>(candidate.Stereotype) + 1;
    const int column = static_cast<int>(Model::Stereotype::Glam) + 1;
    if (!table.HasRow(row)) return 0;
    std::int32_t score = 0;
    // Set again on failure, so the result does not depend on what a failed parse left in score.
    if (!VXToolbox::StringToolbox::TryParseInt(table.Cell(row, column), score, true)) score = 0;
    return score;
}

// The virtual methods are called inside the callbacks, not by the constructor itself. Called
// directly here they would not reach the subclass, which is not yet constructed.
AppearanceOpinionStoryHandler::AppearanceOpinionStoryHandler() {
    AddPrototype("Score Client", [this](StoryContext& context) {
        const auto client = Client();
        const auto candidate = Candidate();
        int score = 0;
        // Here the candidate is the judge and the client's look is judged; OpinionChoice goes the
        // other way. With either person missing the score stays 0.
        if (client && candidate)
            score = client->IsBelvyTressil() ? HostessScore(*candidate) : ScoreLook(*candidate, client->Appearance);
        AnswerScore(context, score);
    });
    AddPrototype("Had Conversation?",
                 [this](StoryContext& context) { GoToYesNo(context, HadConversation(ConversationType())); });
    AddPrototype("Client had Makeover?", [this](StoryContext& context) { GoToTrueFalse(context, _clientHadMakeover); });
    // Three-way answer: "NA" without a makeover or a client, otherwise true or false. Only a score
    // above 0 counts as liking, so an indifferent 0 answers false.
    AddPrototype("Client Likes Makeover?", [this](StoryContext& context) {
        const auto client = Client();
        if (!_clientHadMakeover || !client)
            context.GoToNamedOutput("NA");
        else
            GoToTrueFalse(context, ScoreOwnMakeover(*client) > 0);
    });
}

void AppearanceOpinionStoryHandler::Setup(INodeHandlerRegister& handlerRegister) {
    DateStoryHandler::Setup(handlerRegister);
    RegisterChoice([this](StoryContext& context) { OpinionChoice(context); });
    // Worked out once per setup and kept, since both makeover nodes read the flag rather than the
    // salon's list. The subclass decides which keys count.
    _clientHadMakeover = IsMakeoverChange(SalonChanges());
}

void AppearanceOpinionStoryHandler::OpinionChoice(StoryContext& context) {
    const auto client = Client();
    const auto candidate = Candidate();
    ShowClientOpinionChoice(context, client && candidate ? ScoreLook(*client, candidate->Appearance) : 0);
}

void AppearanceOpinionStoryHandler::Cleanup() {
    DateStoryHandler::Cleanup();
    // Recorded at the end, so this run does not count itself while "Had Conversation?" can still
    // be asked. The type comes from the subclass, which keeps clothes and hairstyle apart.
    RecordConversation(ConversationType());
}

bool ClothesStoryHandler::OutfitsMatch(const Model::CharacterAppearance& a, const Model::CharacterAppearance& b) {
    for (const auto* slot :
         {&CharacterClothingStrings::innerClothes, &CharacterClothingStrings::outerClothes,
          &CharacterClothingStrings::glasses, &CharacterClothingStrings::earrings,
          &CharacterClothingStrings::hairAccessory, &CharacterClothingStrings::hat,
          &CharacterClothingStrings::skinBodyAccessory, &CharacterClothingStrings::innerBodyAccessory,
          &CharacterClothingStrings::outerBodyAccessory}) {
        std::int32_t itemA = 0, itemB = 0;
        const bool wearsA = a.TryGetClothing(*slot, itemA);
        const bool wearsB = b.TryGetClothing(*slot, itemB);
        // Item numbers are compared only when both wear something in the slot. A hat 3 against no
        // hat fails on the first test, hat 3 against hat 5 on the second, and two bare heads pass.
        if (wearsA != wearsB || (wearsA && itemA != itemB)) return false;
    }
    return true;
}

bool ClothesStoryHandler::HasClothesChange(const std::vector<std::string>& changes) {
    return std::any_of(CharacterClothingStrings::allClothing.begin(), CharacterClothingStrings::allClothing.end(),
                       [&](const std::string& key) { return Contains(changes, key); });
}

// Adds to the nodes the base constructor has already registered. A missing client or candidate
// answers No.
ClothesStoryHandler::ClothesStoryHandler() {
    AddPrototype("Outfits Match?", [](StoryContext& context) {
        const auto client = Client();
        const auto candidate = Candidate();
        GoToYesNo(context, client && candidate && OutfitsMatch(client->Appearance, candidate->Appearance));
    });
}

int ClothesStoryHandler::ScoreLook(const Model::Character& judge, const Model::CharacterAppearance& look) const {
    return Model::CharacterScoring::ScoreClothes(judge, look);
}

int ClothesStoryHandler::ScoreOwnMakeover(const Model::Character& client) const {
    return Model::CharacterScoring::ScoreClothes(client, client.Appearance);
}

int HairstyleStoryHandler::ScoreLook(const Model::Character& judge, const Model::CharacterAppearance& look) const {
    // The last argument is false for another person's hair and true in ScoreOwnMakeover; keep the
    // two calls distinct.
    return Model::CharacterScoring::ScoreHairstyle(judge, look, false);
}

int HairstyleStoryHandler::ScoreOwnMakeover(const Model::Character& client) const {
    return Model::CharacterScoring::ScoreHairstyle(client, client.Appearance, true);
}

bool HairstyleStoryHandler::IsMakeoverChange(const std::vector<std::string>& changes) const {
    return Contains(changes, CharacterFeatureStrings::hairstyle);
}

// ---- Salon Makeover

int MakeoverStoryHandler::CountMakeoverChanges(const std::vector<std::string>& changes) {
    int count = 0;
    bool makeup = false;
    // Make-up keys only raise a flag, added once at the end: two make-up keys and a hairstyle give
    // 1 + 1 = 2. Other keys count each time they appear, repeats included.
    for (const auto& key : changes) {
        if (Model::CharacterAppearanceHelper::IsMakeupFeature(key)) makeup = true;
        else ++count;
    }
    return count + (makeup ? 1 : 0);
}

std::optional<int> MakeoverStoryHandler::ScoreForRating(int rating) {
    if (rating >= 4) return 2;
    if (rating >= 2) return 1;
    return std::nullopt;
}

MakeoverStoryHandler::MakeoverStoryHandler() {
    AddPrototype("Get Makeover Rating", [](StoryContext& context) {
        const int rating =
            Model::CharacterAppearanceHelper::GetRatingFromChangesCount(CountMakeoverChanges(SalonChanges()));
        // Ratings below 2 add no score output. The score is added before the story moves on, while
        // the rating node is still the current one.
        if (const auto score = ScoreForRating(rating)) AddScoreOutputToCurrentStoryNode(context, *score);
        // The output name is built from the number, as in "3 Star", and stays singular for every
        // rating, so the story's outputs must be spelled that way.
        context.GoToNamedOutput(std::to_string(rating) + " Star");
    });
    AddPrototype("Is First Date?", [](StoryContext& context) {
        const auto history = CurrentHistory();
        // Exactly one recorded date counts as the first; no history, or an empty one, answers
        // false.
        GoToTrueFalse(context, history && history->Dates.size() == 1);
    });
}

void MakeoverStoryHandler::Setup(INodeHandlerRegister& handlerRegister) {
    DateStoryHandler::Setup(handlerRegister);
    const auto& state = Model::GameState::Current();
    // Each link may be absent; the symbol is then left unregistered.
    if (state && state->PersistentCharacters && state->PersistentCharacters->SalonStylist)
        Model::GameText::AddLocalisedStringForSymbol(StylistSymbol,
                                                     state->PersistentCharacters->SalonStylist->FirstName());
}

void MakeoverStoryHandler::Cleanup() {
    DateStoryHandler::Cleanup();
    // The symbol is registered through GameText's static interface, not held by this handler, so
    // it has to be removed explicitly when the story ends.
    Model::GameText::RemoveSymbolProcessor(StylistSymbol);
}

// ---- Eye Hair Colour

void PhysicalPreferencesStoryHandler::Setup(INodeHandlerRegister& handlerRegister) {
    DateStoryHandler::Setup(handlerRegister);
    // Turns a colour feature into its display text: the feature's value is a row number, and
    // column 0 of that row is the text key. A missing character or feature, row 0, or a row past
    // the end adds nothing for that symbol.
    auto colourSymbol = [this](const std::string& symbol, const std::shared_ptr<Model::Character>& character,
                               const std::string& feature, const char* tableName) {
        const auto table = Model::GenerationTable::Get(tableName);
        std::int32_t row = 0;
        if (!character || !character->Appearance.TryGetFeature(feature, row)) return;
        if (row < 1 || row >= table.Length()) return;
        AddLocalisedStringForGameTextSymbol(symbol, Model::GameText::GetString(table.Cell(row, 0)));
    };
    const auto client = Client();
    const auto candidate = Candidate();
    colourSymbol("@ClientEyeColour", client, CharacterFeatureStrings::eyeColor, "eye_colour");
    colourSymbol("@ClientHairColour", client, CharacterFeatureStrings::hairColor, "hair_colour");
    colourSymbol("@CandidateEyeColour", candidate, CharacterFeatureStrings::eyeColor, "eye_colour");
    colourSymbol("@CandidateHairColour", candidate, CharacterFeatureStrings::hairColor, "hair_colour");
    _clientChangedHairColour = Contains(SalonChanges(), CharacterFeatureStrings::hairColor);
}

PhysicalPreferencesStoryHandler::PhysicalPreferencesStoryHandler() {
    struct Check {
        const char* name;
        bool eyes;
        bool clientJudges;
    };
    // Each check is captured by value because the callbacks run long after the loop variable is
    // gone. The names are string literals, so copying the pointer is enough.
    for (const Check check : {Check{"Client Likes Eyes", true, true}, Check{"Client Likes Hair", false, true},
                              Check{"Candidate Likes Eyes", true, false}, Check{"Candidate Likes Hair", false, false}})
        AddPrototype(check.name, [this, check](StoryContext& context) { ColourCheck(context, check.eyes, check.clientJudges); });
    AddPrototype("Client Changed Hair Colour?",
                 [this](StoryContext& context) { GoToTrueFalse(context, _clientChangedHairColour); });
}

// Looks up the judge's favourite colour as a table row and compares it with the row stored in the
// other person's appearance. With the favourite in row 3, a subject with 3 gives "Yes" and one
// with 5 "Indifferent".
void PhysicalPreferencesStoryHandler::ColourCheck(StoryContext& context, bool eyes, bool clientJudges) {
    const auto judge = clientJudges ? Client() : Candidate();
    const auto subject = clientJudges ? Candidate() : Client();
    const std::string preference =
        judge && judge->Personality ? (eyes ? judge->Personality->EyeColourPreference
                                            : judge->Personality->HairColourPreference)
                                    : std::string();
    const auto table = Model::GenerationTable::Get(eyes ? "eye_colour" : "hair_colour");
    // An empty preference, also used when the judge or their personality is missing, becomes -1
    // without a lookup and so takes the error branch below.
    const int preferredRow = preference.empty() ? -1 : table.RowIndexByKey(preference);
    if (preferredRow < 1) {
        context.LogError((eyes ? "Failed to get eye colour for key " : "Failed to get hair colour for key ") +
                         preference);
        return;
    }
    std::int32_t row = 0;
    const bool has = subject && subject->Appearance.TryGetFeature(
                                    eyes ? CharacterFeatureStrings::eyeColor : CharacterFeatureStrings::hairColor, row);
    // There is no negative answer: a different colour, a missing subject and an unset feature all
    // count as "Indifferent".
    context.GoToNamedOutput(has && row == preferredRow ? "Yes" : "Indifferent");
}

} // namespace QOVA
