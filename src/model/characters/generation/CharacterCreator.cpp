/*
 * Builds a character from a parameter set, either given by the caller or drawn at random, and
 * picks genders and attractions by weighted chance. The set-up runs as one chain: identity, names,
 * stereotype, birthday, look, voice and, unless a simple character is wanted, personality. Later
 * steps read what earlier ones stored in the character, and they draw from one deterministic
 * sequence, so adding, dropping or moving a draw changes the results after it. The odds come from
 * two tables that are read on first use and kept until the cache is cleared.
 */
#include "model/characters/generation/CharacterCreator.h"

#include <vector>

#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/Logger.h"
#include "core/toolbox/RandomToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "model/characters/generation/CharacterAppearanceCreator.h"
#include "model/characters/generation/CharacterPersonalityCreator.h"
#include "model/characters/generation/GenerationTable.h"

namespace QOVA::Model {
namespace {

using VXToolbox::RandomToolbox;
using VXToolbox::Deterministic;

// Holds the cached odds; an empty optional means the table has not been read yet. The accessor and
// ClearCachedProbabilities reach the same record through this function.
std::optional<CharacterCreator::SexualityProbabilitiesData>& SexualityRecord() {
    static std::optional<CharacterCreator::SexualityProbabilitiesData> record;
    return record;
}

std::optional<CharacterCreator::NonBinaryProbabilitiesData>& NonBinaryRecord() {
    static std::optional<CharacterCreator::NonBinaryProbabilitiesData> record;
    return record;
}

// A whole number from the row's cell; a missing row or a cell that is not a number is logged
// and counts as 0, so a broken table cannot stop character generation.
std::int32_t ReadOdds(const GenerationTable& table, const std::string& tableName, const std::string& key,
                      const std::string& column) {
    // The row test comes first so that Cell is not asked for a negative row.
    auto row = table.RowIndexByKey(key);
    std::int32_t value = 0;
    if (row < 0 || !VXToolbox::StringToolbox::TryParseInt(table.Cell(row, table.ColumnIndex(column)), value)) {
        Logger::Instance().LogError("Failed to read " + key + " from " + tableName + "; it counts as 0.");
        return 0;
    }
    return value;
}

// Voice weights per stereotype, in the order Normal, Posh, Earthy, Trendy, Nerdy.
constexpr std::array<std::array<int, 5>, 10> VoiceWeights{{
    {2, 0, 2, 1, 1}, // Edgy
    {2, 2, 1, 0, 1}, // Vintage
    {2, 1, 0, 2, 1}, // Hipster
    {2, 2, 1, 0, 1}, // Chic
    {2, 2, 0, 1, 1}, // Arty
    {2, 1, 2, 0, 1}, // Practical
    {2, 1, 2, 1, 0}, // Sporty
    {2, 1, 1, 2, 0}, // Glam
    {2, 0, 1, 1, 2}, // Geeky
    {2, 1, 1, 0, 2}, // Academic
}};

// Month lengths of 2015, a year without 29 February.
constexpr std::array<int, 12> DaysInMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// True about once in oneIn calls, at the cost of a deterministic draw.
bool Check(std::int32_t oneIn) { return RandomToolbox::ProbabilityCheck(1, oneIn, Deterministic); }

} // namespace

CharacterCreationParameters CharacterCreator::randomCharacterParameters;

// Reads the table on the first call and answers from the record after that. The returned reference
// lasts only until ClearCachedProbabilities, so fetch it anew rather than storing it.
const CharacterCreator::SexualityProbabilitiesData& CharacterCreator::SexualityProbabilties() {
    auto& record = SexualityRecord();
    if (!record) {
        const std::string name = "character_sexuality_generation_probabilities";
        auto table = GenerationTable::Get(name);
        auto read = [&](const char* key) { return ReadOdds(table, name, key, "value"); };
        SexualityProbabilitiesData data;
        data.AttractedToAll = read("#attractedToAll");
        data.MenWomenAttractedToGayNonBinary = read("#menWomenToGayNonBinary");
        data.MenWomenAttractedToStraightNonBinary = read("#menWomenToStraightNonBinary");
        data.MenWomenBisexual = read("#menWomenToBisexual");
        data.MenWomenGay = read("#menWomenToGay");
        data.NonBinaryAttractedToMen = read("#nonBinaryToMen");
        data.NonBinaryAttractedToWomen = read("#nonBinaryToWomen");
        data.NonBinaryAttractedToMenWomen = read("#nonBinaryToMenWomen");
        data.NonBinaryAttractedToNonBinaryAndMenOrWomen = read("#nonBinaryToNonBinaryMenWomen");
        data.NonBinaryAttractedToAll = read("#nonBinaryToAll");
        // Stored only once all fields are read, so the record is never seen half filled.
        record = data;
    }
    return *record;
}

CharacterCreator::NonBinaryProbabilitiesData& CharacterCreator::NonBinaryProbabilties() {
    auto& record = NonBinaryRecord();
    if (!record) {
        const std::string name = "character_non_binary_generation_probabilities";
        auto table = GenerationTable::Get(name);
        record.emplace();
        record->Feminine = ReadOdds(table, name, "#feminine", "probability");
        record->Masculine = ReadOdds(table, name, "#masculine", "probability");
        record->Unisex = ReadOdds(table, name, "#unisex", "probability");
        // The weights are copies of the three numbers above, made once per load. Changing
        // Feminine, Masculine or Unisex later does not alter the draw.
        record->Weights.AddElement(NonBinaryType::Masculine, static_cast<float>(record->Masculine), true);
        record->Weights.AddElement(NonBinaryType::Feminine, static_cast<float>(record->Feminine), true);
        record->Weights.AddElement(NonBinaryType::Unisex, static_cast<float>(record->Unisex));
    }
    return *record;
}

// Makes the next use of either set of odds read its table again. It destroys both records, so
// references obtained earlier must not be used afterwards.
void CharacterCreator::ClearCachedProbabilities() {
    SexualityRecord().reset();
    NonBinaryRecord().reset();
}

// The drawn set stays in the shared static after the call, and the next call overwrites it. Fields
// that RandomiseAll leaves alone, such as setupJuicySecrets, carry over from whatever was set
// before.
void CharacterCreator::SetupRandomCharacter(Character& character, bool simple) {
    randomCharacterParameters.RandomiseAll();
    SetupSpecificCharacter(character, randomCharacterParameters, simple);
}

// The order matters: the first name needs Gender, and the voice needs Gender and Stereotype, so
// both are stored before those steps run. For a gender other than NonBinary, the character's
// NonBinaryType is left as it was.
void CharacterCreator::SetupSpecificCharacter(Character& character, const CharacterCreationParameters& parameters,
                                              bool simple) {
    character.Gender = parameters.gender;
    if (character.Gender == Gender::NonBinary) {
        character.NonBinaryType = parameters.nonBinaryType;
        if (character.NonBinaryType == NonBinaryType::None)
            character.NonBinaryType = NonBinaryProbabilties().Weights.GetRandomElement(Deterministic);
    }
    character.AttractedTo = parameters.attractedTo;
    character.SetFirstName(MakeFirstName(character.Gender));
    character.SetLastName(MakeSurname());
    character.Stereotype = parameters.stereotype;
    MakeBirthday(character);
    CharacterAppearanceCreator::GenerateAppearance(character, character.Appearance);
    MakeSpeechVoice(character);
    // Personality comes last, so from the same random state a simple and a full character get the
    // same names, birthday, look and voice.
    if (!simple) {
        character.AddPersonalityData();
        CharacterPersonalityCreator::GeneratePersonality(character, character.Personality, parameters);
    }
}

// Picks the list by gender, with any value other than Male or Female using the nonbinary one.
// Returns an empty name, without using a draw, when the list has no row to offer.
std::string CharacterCreator::MakeFirstName(Gender gender) {
    const char* name = "nonbinary_first_names";
    if (gender == Gender::Male)
        name = "male_first_names";
    else if (gender == Gender::Female)
        name = "female_first_names";
    auto table = GenerationTable::Get(name);
    if (table.Length() < 2) {
        Logger::Instance().LogError(std::string("No names to choose from in ") + name);
        return {};
    }
    // Row 0 is never drawn. A table of length 5 offers rows 1 to 4, and a length below 2 would
    // leave the range empty, hence the test above.
    return table.Cell(RandomToolbox::Range(1, table.Length(), Deterministic), 0);
}

std::string CharacterCreator::MakeSurname() {
    auto table = GenerationTable::Get("surnames");
    if (table.Length() < 2) {
        Logger::Instance().LogError("No surname halves to choose from in surnames");
        return {};
    }
    // The halves are drawn separately, so they can come from different rows. Two statements keep
    // the draws in a fixed order; inside one call's arguments C++ would leave that order open, and
    // a seed could give different surnames on different compilers.
    auto b = RandomToolbox::Range(1, table.Length(), Deterministic);
    auto c = RandomToolbox::Range(1, table.Length(), Deterministic);
    return JoinSurname(table.Cell(b, 0), table.Cell(c, 1));
}

// Joins two halves so that the seam does not read badly. Both are taken by value because they are
// trimmed here. An empty half skips every rule, and the other half comes back unchanged.
std::string CharacterCreator::JoinSurname(std::string first, std::string second) {
    if (!first.empty() && !second.empty() && first.back() == second.front()) {
        char x = first.back();
        // Only a run of three or more equal letters is shortened. "Hill" and "lock" become "Hil"
        // and "lock", giving "Hillock" at this stage, while "Wood" and "dale" keep their plain
        // double d. With a double on both sides each loses one letter, so four become two.
        bool cutFirst = first.size() >= 2 && first[first.size() - 2] == x;
        bool cutSecond = second.size() >= 2 && second[1] == x;
        if (cutFirst) first.pop_back();
        // Each cut needs at least two letters, so neither half can become empty here.
        if (cutSecond) second.erase(0, 1);
    }
    // Runs on the halves as trimmed above. For a listed pair (a, b), "xa" and "bc" join as "xac".
    for (auto& [end, start] : invalidCharPairs) {
        if (!first.empty() && !second.empty() && first.back() == end && second.front() == start) {
            second.erase(0, 1);
            // Stops after one removal; otherwise the newly exposed letter could match a later pair
            // and the second half would lose more.
            break;
        }
    }
    return first + second;
}

// The month is drawn first because it limits the day. Month 2 reads index 1, which is 28, so the
// day comes from Range(1, 29), that is 1 to 28.
void CharacterCreator::MakeBirthday(Character& character) {
    character.BirthdayMonth = RandomToolbox::Range(1, 13, Deterministic);
    auto days = DaysInMonth[static_cast<std::size_t>(character.BirthdayMonth - 1)];
    character.BirthdayDay = RandomToolbox::Range(1, days + 1, Deterministic);
}

// Draws a voice by listing each voice number as often as its weight and picking one entry. Edgy,
// with {2, 0, 2, 1, 1}, gives the list 0, 0, 2, 2, 3, 4, so voice 0 has two chances in six and
// voice 1 none. The rows of VoiceWeights must follow the numbering of Stereotype, and its columns
// that of VoiceType.
void CharacterCreator::MakeSpeechVoice(Character& character) {
    static std::vector<std::int32_t> voices;
    // The vector is static and still holds the previous character's entries.
    voices.clear();
    auto index = static_cast<int>(character.Stereotype);
    if (index >= 0 && index < static_cast<int>(VoiceWeights.size()))
        for (std::size_t v = 0; v < 5; ++v)
            for (int i = 0; i < VoiceWeights[static_cast<std::size_t>(index)][v]; ++i)
                voices.push_back(static_cast<std::int32_t>(v));
    // A stereotype outside the table leaves the list empty; the voice is then Normal and no draw
    // is used.
    character.SpeechVoice = voices.empty()
                                ? VoiceType::Normal
                                : static_cast<VoiceType>(VXToolbox::ArrayToolbox::GetRandom(voices, Deterministic));
    character.SpeechGender = character.Gender;
    // This draw happens for everyone, even when the branch below replaces the pitch. Skipping it
    // in that case would shift the draws that follow.
    character.SpeechPitch = RandomToolbox::Range(1.0f, 1.15f, Deterministic);
    if (character.Gender == Gender::Male || character.Gender == Gender::Female) {
        // About one Male or Female character in twenty gets the NonBinary speech gender, with a
        // pitch range chosen by the character's own gender.
        if (RandomToolbox::ProbabilityCheck(1, 20, Deterministic)) {
            character.SpeechGender = Gender::NonBinary;
            character.SpeechPitch = character.Gender == Gender::Male ? RandomToolbox::Range(0.9f, 1.0f, Deterministic)
                                                                     : RandomToolbox::Range(1.0f, 1.15f, Deterministic);
        }
    }
}

// Picks a gender that fits the attraction. Attractions to a single gender use no draw, while the
// others use one or two.
Gender CharacterCreator::GetRandomGenderForAttraction(AttractedTo attraction) {
    switch (attraction) {
    case AttractedTo::Men:
        return Gender::Male;
    case AttractedTo::Women:
        return Gender::Female;
    case AttractedTo::MenWomen:
        return RandomToolbox::RandomBool(Deterministic) ? Gender::Male : Gender::Female;
    case AttractedTo::NonBinary:
        return Gender::NonBinary;
    case AttractedTo::NonBinaryAndMen:
        // NonBinary comes up about one time in three, Male the other two.
        return Check(3) ? Gender::NonBinary : Gender::Male;
    case AttractedTo::NonBinaryAndWomen:
        return Check(3) ? Gender::NonBinary : Gender::Female;
    case AttractedTo::All:
        // NonBinary takes 1/8, and the even split of the remaining 7/8 leaves Male and Female 7/16
        // each.
        if (Check(8)) return Gender::NonBinary;
        return RandomToolbox::RandomBool(Deterministic) ? Gender::Male : Gender::Female;
    }
    Logger::Instance().LogError("Reached invalid condition in GetRandomGenderForPartner");
    return Gender::Female;
}

// Tests the odds one after another and returns at the first hit, so each number applies only to
// those who missed all earlier tests. With 10 for AttractedToAll and 20 for the next test, that
// next result has a chance of 9/10 times 1/20, or 4.5 percent. Reordering the tests therefore
// changes the real shares even with the same table.
AttractedTo CharacterCreator::GetRandomAttractionForGender(Gender gender, bool noHeterosexuals) {
    auto& odds = SexualityProbabilties();
    if (Check(odds.AttractedToAll)) return AttractedTo::All;
    switch (gender) {
    case Gender::NonBinary:
        // A second chance at All, on top of the shared test above. The noHeterosexuals flag has no
        // effect in this case.
        if (Check(odds.NonBinaryAttractedToAll)) return AttractedTo::All;
        if (Check(odds.NonBinaryAttractedToWomen)) return AttractedTo::Women;
        if (Check(odds.NonBinaryAttractedToMen)) return AttractedTo::Men;
        if (Check(odds.NonBinaryAttractedToMenWomen)) return AttractedTo::MenWomen;
        if (Check(odds.NonBinaryAttractedToNonBinaryAndMenOrWomen))
            return RandomToolbox::RandomBool(Deterministic) ? AttractedTo::NonBinaryAndMen
                                                            : AttractedTo::NonBinaryAndWomen;
        return AttractedTo::NonBinary;
    case Gender::Female:
        if (Check(odds.MenWomenAttractedToStraightNonBinary)) return AttractedTo::NonBinaryAndMen;
        if (Check(odds.MenWomenAttractedToGayNonBinary)) return AttractedTo::NonBinaryAndWomen;
        if (Check(odds.MenWomenBisexual)) return AttractedTo::MenWomen;
        // The flag replaces only the last test, so that draw is not used, and the mixed results
        // above remain possible.
        if (noHeterosexuals) return AttractedTo::Women;
        return Check(odds.MenWomenGay) ? AttractedTo::Women : AttractedTo::Men;
    // Mirrors the Female case: the same odds apply, with Men and Women swapped in the results.
    case Gender::Male:
        if (Check(odds.MenWomenAttractedToStraightNonBinary)) return AttractedTo::NonBinaryAndWomen;
        if (Check(odds.MenWomenAttractedToGayNonBinary)) return AttractedTo::NonBinaryAndMen;
        if (Check(odds.MenWomenBisexual)) return AttractedTo::MenWomen;
        if (noHeterosexuals) return AttractedTo::Men;
        return Check(odds.MenWomenGay) ? AttractedTo::Men : AttractedTo::Women;
    }
    Logger::Instance().LogError("Reached invalid condition in GetRandomAttractedToForPartner");
    return AttractedTo::All;
}

} // namespace QOVA::Model
