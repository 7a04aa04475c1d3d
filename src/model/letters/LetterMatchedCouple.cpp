/*
 * Writes the letter a matched couple sends, draws its gift and look, and can invent a random
 * couple to write one. The constructor makes the draws first and then builds the text, because the
 * text depends on whether there is a gift. BuildLetterText picks a table by relationship status
 * and its rows by level, lies and secrets, and ProcessText turns each row's key into a finished
 * sentence in the client's voice. GenerateRandomLetter creates and matches two characters, then
 * hands the couple to that same constructor.
 */
#include "model/letters/LetterMatchedCouple.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/Logger.h"
#include "core/toolbox/RandomToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "model/characters/generation/CharacterCreationParameters.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/CharacterPersonalityCreator.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/letters/LetterGameTextSubjectProvider.h"
#include "model/letters/LetterRatingHelper.h"
#include "model/letters/LetterSavedTypes.h"
#include "model/letters/LetterSubjectProviderScope.h"
#include "model/letters/LetterTextSymbols.h"
#include "model/matchmaking/CharacterMatcher.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "model/text/TranslationText.h"
#include "platform/serialization/DataTreeSerializer.h"

namespace QOVA::Model {
namespace {

using VXToolbox::RandomToolbox;

// Registers the type as a side effect of being initialised, so no function has to do it.
const LetterSavedTypes::Registration matchedCoupleLetterRegistration = LetterSavedTypes::Registration::Of<LetterMatchedCouple>();

std::int32_t AffluenceOf(const std::shared_ptr<Character>& c) {
    // A missing character or personality counts as the lowest affluence, so the partner's value
    // decides in GetGiftFromCouple.
    return c && c->Personality ? c->Personality->Affluence() : CharacterPersonality::MIN_AFFLUENCE;
}

// "@memy": "my" in a posh voice, "me" in an earthy one, gone (with the blank before it) otherwise.
void ReplaceMeMy(std::string& text, VoiceType voice) {
    static const std::string symbol = "@memy";
    if (voice == VoiceType::Posh || voice == VoiceType::Earthy) {
        LetterTextSymbols::ReplaceAll(text, symbol, voice == VoiceType::Posh ? "my" : "me");
        return;
    }
    // Removes the symbol together with the character before it, so that no double blank remains:
    // "with @memy friend" becomes "with friend". At the very start of the text there is nothing
    // before it, and only the symbol goes.
    std::size_t first = text.find(symbol);
    if (first == std::string::npos) return;
    if (first > 0) {
        text.erase(first - 1, 1);
        --first;
    }
    text.erase(first, symbol.size());
    LetterTextSymbols::ReplaceAll(text, symbol, "");
}

} // namespace

LetterMatchedCouple::LetterMatchedCouple(std::shared_ptr<Model::MatchedCouple> couple, const GameState* gameState)
    : MatchedCouple(std::move(couple)) {
    if (MatchedCouple) LetterSendDateTime = MatchedCouple->CoupleStartDateTime.AddHours(1);
    // Read before the first draw below. The draws follow a fixed order; adding or moving one would
    // change what the later ones get from the same random sequence.
    Seed = RandomToolbox::CurrentSeed();
    std::int32_t chance = RandomToolbox::Range(0, 100, true);
    // With a chance of 30, a roll of 29 brings a gift and a roll of 30 does not. A chance of 0
    // cannot succeed, and even a successful roll may end in -1 when no gift qualifies.
    GiftID = chance < GiftProbabilityFromClient() ? GetGiftFromCouple(gameState) : -1;
    Random1 = RandomToolbox::RandomBool(true);
    Random2 = RandomToolbox::RandomBool(true);
    Random3 = RandomToolbox::RandomBool(true);
    LetterStyleIndex = RandomToolbox::Range(0, 6, true);
    PhotoBackgroundIndex = RandomToolbox::Range(1, 5, true);
    // Comes last because the gift sentence depends on GiftID.
    BuildLetterText(gameState);
}

std::shared_ptr<Character> LetterMatchedCouple::Client() const {
    return MatchedCouple ? MatchedCouple->Client : nullptr;
}

std::shared_ptr<Character> LetterMatchedCouple::Candidate() const {
    return MatchedCouple ? MatchedCouple->Candidate : nullptr;
}

std::string LetterMatchedCouple::GradeFromRelationshipLevel() const {
    return MatchedCouple ? MatchedCouple->GradeFromRelationshipLevel() : "U";
}

std::int32_t LetterMatchedCouple::GiftProbabilityFromClient() const {
    // Only a couple whose status is Positive sends gifts. BuildLetterText relies on this, since
    // row 17 is the gift sentence in the positive table but a closing line in the others.
    if (!MatchedCouple || MatchedCouple->RelationshipStatus != CoupleRelationshipStatus::Positive) return 0;
    auto table = GenerationTable::Get(ThresholdsTable);
    // The client's level is shifted by 5 to find its row: level 3 reads row 8.
    const std::string& cell = table.Cell(MatchedCouple->ClientRelationshipLevel + 5, GiftChanceColumn);
    std::int32_t chance = 0;
    if (!VXToolbox::StringToolbox::TryParseInt(cell, chance)) {
        Logger::Instance().LogWarning("Letter gift chance '" + cell + "' of " + ThresholdsTable + " row " +
                                      std::to_string(MatchedCouple->ClientRelationshipLevel + 5) +
                                      " is not a whole number; no gift.");
        return 0;
    }
    return chance;
}

std::int32_t LetterMatchedCouple::GetGiftFromCouple(const GameState* gameState) const {
    // Without a game state there are no unlocks to read, so there is no gift.
    if (!gameState) return -1;
    return GetGiftFromCouple(gameState->Progression.CheapGiftsUnlocked, gameState->Progression.ExpensiveGiftsUnlocked);
}

std::int32_t LetterMatchedCouple::GetGiftFromCouple(bool cheap, bool expensive) const {
    if (!MatchedCouple || (!cheap && !expensive)) return -1;
    // The richer of the two decides what the couple can give.
    const std::int32_t affluence = std::max(AffluenceOf(MatchedCouple->Client), AffluenceOf(MatchedCouple->Candidate));

    auto gifts = GenerationTable::Get(GiftsTable);
    const std::int32_t pricingColumn = gifts.ColumnIndex("pricing");
    std::vector<std::int32_t> rows;
    // Row 0 is left out, so a gift found here has an ID of at least 1 and cannot be confused with
    // -1.
    for (std::int32_t row = 1; row < gifts.Length(); ++row) rows.push_back(row);
    // Taking the first qualifying row of a shuffled list picks at random among the qualifying
    // gifts without collecting them first.
    VXToolbox::ArrayToolbox::Shuffle(rows, true);
    for (std::int32_t row : rows) {
        std::int32_t pricing = 0;
        if (!VXToolbox::StringToolbox::TryParseInt(gifts.Cell(row, pricingColumn), pricing)) {
            Logger::Instance().LogWarning("Gift row " + std::to_string(row) + " has no whole-number pricing; skipped.");
            continue;
        }
        // Pricing 2 needs a rich couple and expensive gifts unlocked; that same combination rules
        // out pricing 1. Affluences of 2 and 4 count as 4, which is rich: with expensive gifts
        // unlocked pricing 2 qualifies and 1 does not, and with only cheap gifts unlocked it is
        // the other way round. Other pricings qualify for everyone.
        const bool rich = affluence >= 3;
        bool qualifies = true;
        if (pricing == 2)
            qualifies = expensive && rich;
        else if (pricing == 1)
            qualifies = !(rich && expensive);
        if (qualifies) return row;
    }
    return -1;
}

std::string LetterMatchedCouple::BestWorstFeatureText(const std::string& interestKey, Gender gender) {
    return TranslationText::GetInterestString(GameText::Language(), interestKey, gender, true);
}

std::string LetterMatchedCouple::ProcessText(const std::string& rowKey, const std::string& voice,
                                             const GameState* gameState) const {
    auto client = Client();
    auto candidate = Candidate();
    // Client() gives null when there is no MatchedCouple, so this test also covers the uses of
    // MatchedCouple below.
    if (!client || !candidate) return "";
    const bool translated = IsTranslated();
    std::optional<LetterSubjectProviderScope> scope;
    // Stays in scope until the function returns, so both the lookup and the Expand at the end see
    // this couple's genders.
    if (translated) scope.emplace(std::make_shared<LetterGameTextSubjectProvider>(client, candidate));

    std::string key = rowKey;
    // Blanks in the table cell would otherwise become part of the key to which the voice suffix is
    // added.
    std::erase(key, ' ');
    std::string text = GameText::GetString(key + voice);

    LetterTextSymbols symbols(translated);
    // The voice wording and the English pronouns are filled in only for untranslated text.
    if (!translated) {
        ReplaceMeMy(text, client->SpeechVoice);
        symbols.AddEnglishPronouns(candidate->Gender);
    }
    symbols.AddName("@playerfirstname", gameState ? gameState->Player.FirstName : "Player");
    symbols.AddName("@candidateName", candidate->FirstName());
    symbols.AddName("@clientName", client->FirstName());
    symbols.Add("@clientBestFeature", BestWorstFeatureText(MatchedCouple->ClientBestFeature, client->Gender));
    symbols.Add("@clientWorstFeature", BestWorstFeatureText(MatchedCouple->ClientWorstFeature, client->Gender));
    symbols.Add("@candidateBestFeature", BestWorstFeatureText(MatchedCouple->CandidateBestFeature, candidate->Gender));
    symbols.Add("@candidateWorstFeature",
                BestWorstFeatureText(MatchedCouple->CandidateWorstFeature, candidate->Gender));
    symbols.Add("@numberOfKids", std::to_string(MatchedCouple->NumberOfKids));
    text = symbols.Replace(text);
    if (translated) text = symbols.Expand(text);
    return text;
}

const std::string& LetterMatchedCouple::BuildLetterText(const GameState* gameState) {
    if (!Text.empty()) return Text;
    auto client = Client();
    // Text stays empty on this path, so a later call tries again once the couple is there.
    if (!client || !Candidate()) {
        Logger::Instance().LogError("Cannot write a matched-couple letter without its couple.");
        return Text;
    }
    // Converting an empty key gives just the voice's part, which ProcessText then appends to each
    // row key.
    const std::string voice = GameText::ConvertKeyForVoiceType("", client->SpeechVoice);
    const std::int32_t level = MatchedCouple->RelationshipLevelForCouple();
    const CoupleRelationshipStatus status = MatchedCouple->RelationshipStatus;
    const char* tableName = PositiveTable;
    switch (status) {
    case CoupleRelationshipStatus::BothNegative:
        tableName = BothNegativeTable;
        break;
    case CoupleRelationshipStatus::CandidateNegative:
        tableName = CandidateNegativeTable;
        break;
    case CoupleRelationshipStatus::ClientNegative:
        tableName = ClientNegativeTable;
        break;
    default:
        break;
    }
    const bool positive = status == CoupleRelationshipStatus::Positive;
    // Negative statuses use the size of the level: -3 picks rows 4 and 14, just as 3 does in the
    // positive table. Levels of size 1 to 5 keep to rows 2 to 6 for the opening and 12 to 16 for
    // the later sentence.
    const std::int32_t a = positive ? level : std::abs(level);
    const std::int32_t firstClosing = positive ? 18 : 17;

    auto table = GenerationTable::Get(tableName);
    if (!table.Exists()) Logger::Instance().LogError(std::string("Letter table ") + tableName + " is missing.");
    // An empty cell gives an empty sentence instead of a lookup with the voice suffix alone.
    auto p = [&](std::int32_t row) {
        const std::string& key = table.Cell(row, 0);
        return key.empty() ? std::string() : ProcessText(key, voice, gameState);
    };

    std::string text = p(1) + " \n\n";
    text += p(a + 1) + " ";
    std::string fixed = p(7);
    text += fixed;
    // Adds the separating blank only when the sentence does not already end in one.
    if (fixed.empty() || fixed.back() != ' ') text += " ";
    text += p(8) + " ";
    const std::int32_t lies = MatchedCouple->LiesTold;
    // No lies picks row 9, one or two pick row 10, and three or more pick row 11.
    text += p(lies >= 3 ? 11 : lies >= 1 ? 10 : 9) + " ";
    // Capped at 3 because the secret sentences take rows 20 to 22: one secret picks row 20, and
    // five count as three and pick row 22. Only positive letters mention them.
    const std::int32_t secrets = std::min(MatchedCouple->JuicySecretsRevealed, 3);
    if (positive && secrets > 0) text += p(19 + secrets) + " ";
    text += p(a + 11) + " ";
    if (HasGift()) text += p(17);
    text += "\n\n";
    text += p(firstClosing) + "\n" + p(firstClosing + 1);
    Text = std::move(text);
    return Text;
}

std::shared_ptr<LetterMatchedCouple> LetterMatchedCouple::GenerateRandomLetter(GameState* gameState,
                                                                               bool forceSuccessful) {
    auto newCharacter = [gameState] {
        auto character = Character::Create(gameState ? gameState->GenerateID() : 100);
        CharacterCreator::SetupRandomCharacter(*character, false);
        return character;
    };
    const bool secretsUnlocked = gameState && gameState->Progression.JuicySecretsUnlocked();
    // Gives the candidate secrets and marks the first few as fully revealed. The loop also stops
    // at the end of the list, so drawing more than exist is harmless, and null entries are
    // skipped.
    auto revealSecrets = [secretsUnlocked](Character& candidate) {
        if (!secretsUnlocked || !candidate.Personality) return;
        CharacterPersonalityCreator::SetupJuicySecrets(*candidate.Personality);
        std::int32_t revealed = RandomToolbox::Range(1, 4, true);
        for (std::int32_t i = 0;
             i < revealed && i < static_cast<std::int32_t>(candidate.Personality->JuicySecrets.size()); ++i)
            if (auto& secret = candidate.Personality->JuicySecrets[static_cast<std::size_t>(i)])
                secret->NumTopicsRevealed = JuicySecret::NUMBER_OF_TOPICS;
    };

    auto client = newCharacter();
    auto candidate = newCharacter();
    revealSecrets(*candidate);
    CharacterMatcher matcher;
    matcher.MatchCharacters(*client, *candidate, gameState);
    if (forceSuccessful) {
        int attempt = 0;
        // Both sides must score at least 60, so 75 and 58 means another try. The client stays and
        // only the candidate is set up anew. After 50 tries the last pairing is used even if it
        // falls short, so a successful couple is not guaranteed.
        while ((matcher.Character1.TotalMatchScore < 60 || matcher.Character2.TotalMatchScore < 60) && attempt < 50) {
            ++attempt;
            CharacterCreationParameters parameters;
            // Must come before the stereotype is set, so that the client's stereotype is the one
            // that stands.
            parameters.RandomiseAll();
            parameters.stereotype = client->Stereotype;
            CharacterCreator::SetupSpecificCharacter(*candidate, parameters, false);
            // The candidate has just been set up again, so the secrets are set up again too,
            // before the new match.
            revealSecrets(*candidate);
            matcher.MatchCharacters(*client, *candidate, gameState);
        }
        if (matcher.Character1.TotalMatchScore >= 60 && matcher.Character2.TotalMatchScore >= 60)
            Logger::Instance().Log(
                fmt::format("Created forced successful matched couple letter in {0} attempts", attempt));
    }
    auto couple = std::make_shared<Model::MatchedCouple>();
    // Has to be complete before the letter is made, because the letter's constructor already reads
    // the couple to write its text.
    couple->Setup(client, candidate, matcher, RandomToolbox::Range(0, 5, true));
    return std::make_shared<LetterMatchedCouple>(couple, gameState);
}

std::string LetterMatchedCouple::ToString() const {
    auto client = Client();
    auto candidate = Candidate();
    std::string text = "LetterMatchedCouple: " + (client ? client->DisplayName() : std::string()) + " & " +
                       (candidate ? candidate->DisplayName() : std::string()) + ", ";
    // Without a couple both names are blank and there is no status or level to add.
    if (!MatchedCouple) return text;
    text += fmt::format("Relationship Status: {0}, ",
                        Platform::EnumInfo<CoupleRelationshipStatus>::ToString(MatchedCouple->RelationshipStatus));
    text += fmt::format("Relationship Level: {0}", MatchedCouple->RelationshipLevelForCouple());
    return text;
}

void LetterMatchedCouple::Describe(Platform::DataTreeSchema<LetterMatchedCouple>& s) {
    // The drawn values are listed so that a loaded letter can keep its look. Text appears neither
    // here nor in the base's list, so BuildLetterText writes it again after loading.
    s.Base<LetterInformationBase>()
        .Member("MatchedCouple", &LetterMatchedCouple::MatchedCouple)
        .Member("Random1", &LetterMatchedCouple::Random1)
        .Member("Random2", &LetterMatchedCouple::Random2)
        .Member("Random3", &LetterMatchedCouple::Random3)
        .Member("LetterStyleIndex", &LetterMatchedCouple::LetterStyleIndex)
        .Member("PhotoBackgroundIndex", &LetterMatchedCouple::PhotoBackgroundIndex);
}

} // namespace QOVA::Model
