/*
 * Runs the star sign part of a date, in which the client states a belief in horoscopes and a sign,
 * each either true or a lie. Setup forgets the statements of the last run, the choice node opens a
 * belief or a sign bubble depending on its dataset, and the picked item stores the claim before it
 * moves the story to "truth" or "lie". Scoring and the belief node read the claim through the
 * Claimed methods, which fall back on the client's real data until something is stated. The lies
 * on offer come from the candidate's row of the horoscopes table and stay the same until Cleanup.
 */
#include "date/topics/HoroscopesStoryHandler.h"

#include <algorithm>

#include "core/helpers/UIImageFilenamesHelper.h"
#include "core/story/StoryContext.h"
#include "core/toolbox/RandomToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprites.h"
#include "model/characters/Character.h"
#include "model/characters/CharacterPersonality.h"
#include "model/characters/HoroscopeHelper.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "model/matchmaking/CharacterScoring.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"

namespace QOVA {

namespace {

using Model::Horoscope;
using OrvaData::StoryContext;
using Style = UIChoiceBubble::ButtonStyle;
using Mark = UIChoiceBubble::TruthOrLie;

using TopicPeople::Candidate;
using TopicPeople::Client;
// A missing character or personality counts as not believing.
bool Believes(const std::shared_ptr<Model::Character>& character) {
    return character && character->Personality && character->Personality->HoroscopeBelief;
}

// The list must not be empty. The drawn sign is erased, so a second draw from the same list cannot
// return it again.
Horoscope TakeRandom(std::vector<Horoscope>& list) {
    const int index = VXToolbox::RandomToolbox::Range(0, static_cast<int>(list.size()), true);
    const Horoscope sign = list[static_cast<size_t>(index)];
    list.erase(list.begin() + index);
    return sign;
}

// The signs' icons as lettered discs until there is art, coloured by element.
void RegisterSignIcons() {
    static const char* captions[] = {"ARI", "TAU", "GEM", "CAN", "LEO", "VIR", "LIB", "SCO", "SAG", "CAP", "AQU", "PIS"};
    static const Platform::Color elements[] = {{0.85f, 0.35f, 0.25f, 1}, {0.35f, 0.6f, 0.3f, 1},
                                               {0.55f, 0.55f, 0.75f, 1}, {0.25f, 0.45f, 0.8f, 1}};
    // Captions follow the signs' numbers and the four colours repeat in that order: sign 5, VIR,
    // takes 5 % 4 = 1, the same green as TAU (1) and CAP (9). Both tables must stay in step with
    // the sign numbers.
    for (int sign = 0; sign < Model::HoroscopeHelper::numberOfHoroscopes; ++sign) {
        Engine::ShapeSprites::Icon(UIChoiceBubble::IconAtlas, UIImageFilenamesHelper::GetHoroscopeImage(sign),
                                   captions[sign], elements[sign % 4]);
    }
}

} // namespace

std::string HoroscopesStoryHandler::SignText(Horoscope sign) { return Model::HoroscopeHelper::GetDisplayName(sign); }

void HoroscopesStoryHandler::GetLovedAndDislikedSigns(const Model::Character& judge, Horoscope except,
                                                      std::vector<Horoscope>& loved, std::vector<Horoscope>& disliked) {
    loved.clear();
    disliked.clear();
    const auto table = Model::GenerationTable::Get(Table);
    // Row 0 and column 0 hold no ratings, so both indexes are the sign's number plus one: a judge
    // with sign 4 is read from row 5, and their opinion of sign 7 from column 8.
    const int row = static_cast<int>(judge.GetHoroscope()) + 1;
    if (!table.HasRow(row)) return;
    for (int t = 0; t < Model::HoroscopeHelper::numberOfHoroscopes; ++t) {
        if (t == static_cast<int>(except)) continue;
        std::int32_t opinion = 0;
        if (!VXToolbox::StringToolbox::TryParseInt(table.Cell(row, t + 1), opinion, true)) opinion = 0;
        // Ratings of 0 and 1, and cells that are not numbers, put the sign in neither list. The
        // two lists therefore never share a sign.
        if (opinion == 2) loved.push_back(static_cast<Horoscope>(t));
        else if (opinion < 0) disliked.push_back(static_cast<Horoscope>(t));
    }
}

HoroscopesStoryHandler::HoroscopesStoryHandler() {
    AddPrototype("Score Client", [this](StoryContext& context) {
        const auto candidate = Candidate();
        // Scores the claimed sign, so a lie is judged as if it were true.
        AnswerScore(context, candidate ? Model::CharacterScoring::ScoreHoroscope(*candidate, ClaimedHoroscope()) : 0);
    });
    AddPrototype("Had Conversation?", [](StoryContext& context) {
        GoToYesNo(context, HadConversation(Model::ConversationType::Horoscope));
    });
    AddPrototype("Client Likes Horoscopes?",
                 [this](StoryContext& context) { GoToYesNo(context, ClaimedHoroscopeBelief()); });
    AddPrototype("Candidate Likes Horoscopes?",
                 [](StoryContext& context) { GoToYesNo(context, Believes(Candidate())); });
}

// With neither a statement nor a client this returns the field's last value, which is Aries at
// first.
Horoscope HoroscopesStoryHandler::ClaimedHoroscope() const {
    if (_signStated) return _chosenClientHoroscope;
    const auto client = Client();
    return client ? client->GetHoroscope() : _chosenClientHoroscope;
}

bool HoroscopesStoryHandler::ClaimedHoroscopeBelief() const {
    return _beliefStated ? _chosenClientHoroscopeBelief : Believes(Client());
}

void HoroscopesStoryHandler::Setup(INodeHandlerRegister& handlerRegister) {
    DateStoryHandler::Setup(handlerRegister);
    RegisterChoice([this](StoryContext& context) { Choice(context); });
    RegisterSignIcons();
    // Only the flags are cleared; the stored answers may be old, but the Claimed methods ignore
    // them while a flag is false and the real answer is known.
    _beliefStated = false;
    _signStated = false;
    if (const auto candidate = Candidate())
        AddLocalisedStringForGameTextSymbol("@CandidateHoroscope", SignText(candidate->GetHoroscope()));
}

void HoroscopesStoryHandler::Choice(StoryContext& context) {
    auto bubble = CreateChoiceBubbleContext(context, false);
    if (bubble.Dataset == "horoscopeBelief") BeliefChoice(context, bubble);
    else if (bubble.Dataset == "horoscopeChoice") SignChoice(context, bubble);
}

void HoroscopesStoryHandler::BeliefChoice(StoryContext& context,
                                          StoryHandlerChoiceBubbleHelper::ChoiceBubbleContext& bubble) {
    const bool belief = Believes(Client());
    // When both believe, or neither does, there is nothing to gain from a lie: the real belief is
    // recorded and the story goes on without a bubble.
    if (belief == Believes(Candidate())) {
        _chosenClientHoroscopeBelief = belief;
        _beliefStated = true;
        context.GoToNamedOutput("truth");
        return;
    }
    // The builder borrows the locals by reference because it runs only within this call. The
    // onSelected callback runs later, so it copies what it needs.
    auto option = [&](bool stated) {
        UIChoiceBubble::ConfigItem item;
        item.displayText = Model::GameText::GetString(stated ? "#restaurant21" : "#restaurant22");
        item.iconName = stated ? "IC_Emoji_Happy" : "IC_Emoji_Mad";
        const bool truthful = stated == belief;
        item.style = truthful ? Style::Blue : Style::Red;
        item.truthOrLie = truthful ? Mark::Truth : Mark::Lie;
        item.onSelected = OnStory(context, [this, stated, truthful](StoryContext& story) {
            _chosenClientHoroscopeBelief = stated;
            _beliefStated = true;
            story.GoToNamedOutput(truthful ? "truth" : "lie");
        });
        return item;
    };
    // The truthful option comes first. If the client does not believe and the candidate does, the
    // first item states false in blue as the truth, and the second states true in red as a lie.
    bubble.AddConfigItem(option(belief));
    bubble.AddConfigItem(option(!belief));
    ShowChoiceBubble(bubble);
}

// Sets the sign, its flag and the dialogue symbol together, so that the spoken lines and the score
// refer to the same sign.
void HoroscopesStoryHandler::StateSign(Horoscope sign) {
    _chosenClientHoroscope = sign;
    _signStated = true;
    AddLocalisedStringForGameTextSymbol("@ClientHoroscope", SignText(sign));
}

void HoroscopesStoryHandler::GenerateAlternatives(const Model::Character& candidate, Horoscope clientSign) {
    std::vector<Horoscope> loved, disliked;
    GetLovedAndDislikedSigns(candidate, clientSign, loved, disliked);
    // Slot 0 is reserved for the real sign, which SignChoice fills in. At most two draws follow,
    // so the count never passes the array's three slots.
    _horoscopeChoiceCount = 1;
    const bool lovedFirst = VXToolbox::RandomToolbox::RandomBool(true);
    std::vector<Horoscope>* first = lovedFirst ? &loved : &disliked;
    std::vector<Horoscope>* second = lovedFirst ? &disliked : &loved;
    // A row that loves or dislikes no sign lends from the other list, or offers fewer signs.
    for (std::vector<Horoscope>* list : {first, second}) {
        // With no loved signs and two disliked ones, both draws come from the disliked list and
        // the count reaches 3. With a single disliked sign the second draw finds both lists empty,
        // and the count stays at 2.
        std::vector<Horoscope>* from = !list->empty() ? list : (list == first ? second : first);
        if (from->empty()) break;
        _horoscopeChoices[static_cast<size_t>(_horoscopeChoiceCount++)] = TakeRandom(*from);
    }
    _horoscopeChoicesGenerated = true;
}

void HoroscopesStoryHandler::SignChoice(StoryContext& context,
                                        StoryHandlerChoiceBubbleHelper::ChoiceBubbleContext& bubble) {
    const auto client = Client();
    const auto candidate = Candidate();
    const Horoscope real = client ? client->GetHoroscope() : Horoscope::Aries;
    // A score above 1 means the real sign already pleases the candidate, so it is stated at once.
    // A score of 1 still opens the bubble.
    if (!candidate || Model::CharacterScoring::ScoreHoroscope(*candidate, real) > 1) {
        StateSign(real);
        context.GoToNamedOutput("truth");
        return;
    }
    // Passing the real sign as the exception keeps it out of the lies. The drawn signs are reused
    // if the node is reached again before Cleanup.
    if (!_horoscopeChoicesGenerated) GenerateAlternatives(*candidate, real);
    _horoscopeChoices[0] = real;
    // Position decides truth here: index 0 is the real sign and later ones are lies. Reordering
    // the array would mislabel the options.
    for (int i = 0; i < _horoscopeChoiceCount; ++i) {
        const Horoscope sign = _horoscopeChoices[static_cast<size_t>(i)];
        UIChoiceBubble::ConfigItem item;
        item.displayText = SignText(sign);
        item.iconName = UIImageFilenamesHelper::GetHoroscopeImage(sign);
        item.style = i == 0 ? Style::Blue : Style::Red;
        item.truthOrLie = i == 0 ? Mark::Truth : Mark::Lie;
        item.onSelected = OnStory(context, [this, sign, i](StoryContext& story) {
            StateSign(sign);
            story.GoToNamedOutput(i == 0 ? "truth" : "lie");
        });
        bubble.AddConfigItem(std::move(item));
    }
    ShowChoiceBubble(bubble);
}

void HoroscopesStoryHandler::Cleanup() {
    DateStoryHandler::Cleanup();
    RecordConversation(Model::ConversationType::Horoscope);
    // Makes the next run draw new alternatives.
    _horoscopeChoicesGenerated = false;
}

} // namespace QOVA
