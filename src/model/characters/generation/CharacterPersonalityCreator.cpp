/*
 * Turns table weights into random picks: a row's index goes into a shared list once per unit of
 * weight, and one draw from that list then favours the heavier rows. GeneratePersonality runs the
 * steps on one personality, and the traits drawn early decide which interests are eligible later.
 * The stereotype picks a score column or a set of trait ranges, while the gender picks a second
 * weight column for hobbies and occupations. Secrets work differently: they walk a topic tree from
 * a root down through its children and then look for the closest matching row.
 */
#include "model/characters/generation/CharacterPersonalityCreator.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/Logger.h"
#include "core/toolbox/RandomToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/generation/GenerationTable.h"
#include "platform/EnumInfo.h"

namespace QOVA::Model {
namespace {

using VXToolbox::ArrayToolbox;
using VXToolbox::RandomToolbox;
using S = AppearanceSheetsStrings;

using VXToolbox::Deterministic;
// Zero-based. SetupInterests reads five cells from here, columns 16 to 20.
constexpr std::int32_t FirstTraitCodeColumn = 16;

// Rows of a table, each entered as often as its weight; reused by every operation.
std::vector<std::int32_t>& WorkingRows() {
    // One buffer serves all callers and is emptied on each call, so a caller must finish with its
    // rows before anything else asks for them.
    static std::vector<std::int32_t> rows;
    rows.clear();
    return rows;
}

// Row indexes of the topics without a parent. An empty optional means "not read yet", which
// differs from a list that was read and held no roots.
std::optional<std::vector<std::int32_t>>& RootTopics() {
    static std::optional<std::vector<std::int32_t>> roots;
    return roots;
}

// Bounds of the draw that decides one trait; a negative result sets the trait, so the position of
// the range around zero fixes the odds.
struct TraitRange {
    float min;
    float max;
};

// Half of this range lies below zero, so the trait is as likely to be set as not.
constexpr TraitRange Even{-10.0f, 10.0f};
// Practically always sets the trait: only a draw of exactly 0 would leave it unset.
constexpr TraitRange Set{-10.0f, 0.0f};
// Has no negative values, so the trait stays unset.
constexpr TraitRange Unset{0.0f, 10.0f};

// Per stereotype, in the order Active, Controlling, Introvert, Old, Romantic.
constexpr std::array<std::array<TraitRange, 5>, 10> TraitRanges{{
    {Even, Unset, Even, Unset, Even}, // Edgy
    {Even, Even, Even, Set, Set},     // Vintage
    {Even, Unset, Unset, Even, Even}, // Hipster
    {Set, Set, Even, Even, Even},     // Chic
    {Even, Even, Set, Even, Set},     // Arty
    {Even, Set, Even, Set, Even},     // Practical
    {Set, Even, Even, Even, Unset},   // Sporty
    {Even, Even, Unset, Even, Unset}, // Glam
    {Unset, Even, Even, Unset, Even}, // Geeky
    {Unset, Even, Set, Even, Even},   // Academic
}};

// The enum value is used directly as an index, so typeHeaders must keep the order of Stereotype. A
// value outside the list gives nullptr, which callers have to check.
const std::string* StereotypeColumn(Stereotype stereotype) {
    auto index = static_cast<int>(stereotype);
    if (index < 0 || index >= static_cast<int>(S::typeHeaders.size())) return nullptr;
    return &S::typeHeaders[static_cast<std::size_t>(index)];
}

// Only Male reads the male column; every other gender takes its weights from the female one.
const std::string& GenderColumn(const Character& c) {
    return c.Gender == Gender::Male ? S::maleColumnHeader : S::femaleColumnHeader;
}


// Whether one trait code of "interests" holds for the traits; an unknown code never does.
bool TraitCodeHolds(const std::string& code, const CharacterPersonality& p) {
    // The codes come in pairs, one for a trait being set and one for it being unset: "A" holds
    // when ActiveTrait is true, "Re" when it is false.
    if (code == "A") return p.ActiveTrait();
    if (code == "Re") return !p.ActiveTrait();
    if (code == "Co") return p.ControllingTrait();
    if (code == "Ca") return !p.ControllingTrait();
    if (code == "I") return p.IntrovertTrait();
    if (code == "E") return !p.IntrovertTrait();
    if (code == "T") return p.OldTrait();
    if (code == "M") return !p.OldTrait();
    if (code == "Ro") return p.RomanticTrait();
    if (code == "S") return !p.RomanticTrait();
    return false;
}

// Rows of a topic table whose parent cell equals the key, in row order.
void ChildTopics(const GenerationTable& topics, const std::string& parentKey, std::vector<std::int32_t>& out) {
    out.clear();
    // Row 0 is the header. Column 2 holds the key of the parent topic, matched against column 0 of
    // the parent's own row.
    for (std::int32_t r = 1; r < topics.Length(); ++r)
        if (topics.Cell(r, 2) == parentKey) out.push_back(r);
}

} // namespace

// Works in place on the personality passed in, so other holders of that pointer see the changes.
// The draws are deterministic, so reordering the steps or adding a draw changes what the later
// ones produce.
std::shared_ptr<CharacterPersonality>
CharacterPersonalityCreator::GeneratePersonality(const Character& character,
                                                 std::shared_ptr<CharacterPersonality> personality,
                                                 const CharacterCreationParameters& parameters) {
    if (!personality) personality = std::make_shared<CharacterPersonality>();
    auto& p = *personality;
    SetupEyeColourPreference(p);
    SetupHairColourPreference(character, p);
    SetupPersonalityTraits(character, p);
    // Must follow SetupPersonalityTraits, because the trait codes of each interest are tested
    // against the traits just drawn.
    SetupInterests(character, p);
    SetupOccupation(character, p, parameters.occupationAffluence);
    // When secrets are not asked for, those already in the personality stay as they are.
    if (parameters.setupJuicySecrets) SetupJuicySecrets(p);
    SetupOtherPreferences(character, p);
    return personality;
}

void CharacterPersonalityCreator::SetupEyeColourPreference(CharacterPersonality& p) {
    auto table = GenerationTable::Get(S::eyeColorsSheet);
    // A table with only its header, or a missing one with length 0, has no row to draw; the old
    // preference is then kept.
    if (table.Length() < 2) {
        Logger::Instance().LogError("No eye colour to prefer in " + S::eyeColorsSheet);
        return;
    }
    p.EyeColourPreference = table.Cell(RandomToolbox::Range(1, table.Length(), Deterministic), 0);
}

void CharacterPersonalityCreator::SetupHairColourPreference(const Character& character, CharacterPersonality& p) {
    auto table = GenerationTable::Get(S::hairColorsSheet);
    auto* column = StereotypeColumn(character.Stereotype);
    // An unknown stereotype ends up as column -1, which Cell answers with empty text instead of
    // reading out of bounds.
    auto columnIndex = column ? table.ColumnIndex(*column) : -1;
    auto& rows = WorkingRows();
    for (std::int32_t r = 1; r < table.Length(); ++r) {
        std::int32_t n = 0;
        if (!VXToolbox::StringToolbox::TryParseInt(table.Cell(r, columnIndex), n, true)) continue;
        for (std::int32_t i = 1; i < n; ++i) rows.push_back(r);
    }
    // Returning here keeps whatever preference the personality already had.
    if (rows.empty()) {
        Logger::Instance().LogError("No hair colour for type " + StereotypeName(character.Stereotype) + " to prefer.");
        return;
    }
    p.HairColourPreference = table.Cell(ArrayToolbox::GetRandom(rows, Deterministic), 0);
}

void CharacterPersonalityCreator::SetupPersonalityTraits(const Character& character, CharacterPersonality& p) {
    // Clears first, so a stereotype without ranges ends with all traits unset rather than keeping
    // old ones.
    p.Traits.fill(false);
    auto index = static_cast<int>(character.Stereotype);
    if (index < 0 || index >= static_cast<int>(TraitRanges.size())) return;
    auto& ranges = TraitRanges[static_cast<std::size_t>(index)];
    // Position t means the same trait in the ranges and in p.Traits, so both must keep one order.
    // A draw of -3.2 sets the trait, 3.2 does not.
    for (std::size_t t = 0; t < ranges.size(); ++t)
        p.Traits[t] = RandomToolbox::Range(ranges[t].min, ranges[t].max, Deterministic) < 0.0f;
}

// Collects the rows that suit stereotype, gender and traits, weighted by score, then draws
// distinct hobbies until the slots are full or the rows run out.
void CharacterPersonalityCreator::SetupInterests(const Character& character, CharacterPersonality& p) {
    // Slots that cannot be filled below stay empty instead of showing an earlier hobby.
    for (auto& hobby : p.Hobbies) hobby.clear();
    auto table = GenerationTable::Get("interests");
    auto* column = StereotypeColumn(character.Stereotype);
    auto* scores = column ? table.IntColumn(*column) : nullptr;
    auto& genderColumn = GenderColumn(character);
    auto* genders = table.IntColumn(genderColumn);
    if (!scores) Logger::Instance().LogError("Failed to get column " + (column ? *column : "") + " in interests");
    if (!genders) Logger::Instance().LogError("Failed to get column " + genderColumn + " in interests");

    auto& rows = WorkingRows();
    if (scores && genders) {
        for (std::int32_t r = 1; r < table.Length(); ++r) {
            auto s = GenerationTable::IntAt(*scores, r);
            // Only scores 1 and 2 qualify. A row past the end of the score column reads as 0 and
            // is left out.
            if (s < 1 || s > 2) continue;
            auto g = GenerationTable::IntAt(*genders, r);
            bool suits = true;
            auto& cells = table.Row(r);
            // An empty cell sets no condition, but each code present must hold, so a single
            // mismatch or unknown code rules the row out. Short rows simply have fewer conditions.
            for (std::int32_t c = FirstTraitCodeColumn; c < FirstTraitCodeColumn + 5; ++c) {
                if (static_cast<std::size_t>(c) >= cells.size()) break;
                auto& code = cells[static_cast<std::size_t>(c)];
                if (!code.empty() && !TraitCodeHolds(code, p)) {
                    suits = false;
                    break;
                }
            }
            if (!suits) continue;
            // Score 2 with gender weight 3 enters the row six times; a gender weight of 0 keeps it
            // out. The sign of the gender weight does not matter here.
            auto copies = std::abs(s * g);
            for (std::int32_t i = 0; i < copies; ++i) rows.push_back(r);
        }
    }

    int chosen = 0;
    while (chosen < CharacterPersonality::NUMBER_OF_HOBBIES && !rows.empty()) {
        auto& key = table.Cell(ArrayToolbox::GetRandom(rows, Deterministic, true), 0);
        // A weighted row sits in the list several times, so its key can be drawn again. Only the
        // slots filled so far are searched, and a repeat uses up a draw without filling a slot.
        bool taken = std::find(p.Hobbies.begin(), p.Hobbies.begin() + chosen, key) != p.Hobbies.begin() + chosen;
        if (!taken) p.Hobbies[static_cast<std::size_t>(chosen++)] = key;
    }
    if (chosen < CharacterPersonality::NUMBER_OF_HOBBIES)
        Logger::Instance().LogError(fmt::format("Failed to create enough hobbies for type {0} with gender {1}.",
                                                StereotypeName(character.Stereotype), GenderName(character.Gender)));
}

// Draws one occupation, weighted by rarity and gender; the stereotype score only decides whether a
// row is eligible. If nothing qualifies, the current occupation is kept.
void CharacterPersonalityCreator::SetupOccupation(const Character& character, CharacterPersonality& p,
                                                  std::int32_t affluence) {
    auto table = GenerationTable::Get("occupations");
    auto* column = StereotypeColumn(character.Stereotype);
    auto* scores = column ? table.IntColumn(*column) : nullptr;
    auto& genderColumn = GenderColumn(character);
    auto* genders = table.IntColumn(genderColumn);
    auto* success = table.IntColumn("Success");
    auto* rarity = table.IntColumn("Rarity");
    if (!scores) Logger::Instance().LogError("Failed to get column " + (column ? *column : "") + " in occupations");
    if (!genders) Logger::Instance().LogError("Failed to get column " + genderColumn + " in occupations");
    if (!success) Logger::Instance().LogError(fmt::format("Failed to get column {0} in occupations", "Success"));
    if (!rarity) Logger::Instance().LogError(fmt::format("Failed to get column {0} in occupations", "Rarity"));

    std::int32_t wanted = -1;
    // The -1 for "any" is tested before clamping, as the clamp would otherwise turn it into the
    // lowest affluence. A request of 0 does become MIN_AFFLUENCE.
    if (affluence != -1)
        wanted = std::clamp(affluence, CharacterPersonality::MIN_AFFLUENCE, CharacterPersonality::MAX_AFFLUENCE);
    auto& rows = WorkingRows();
    if (scores && genders && success && rarity) {
        for (std::int32_t r = 1; r < table.Length(); ++r) {
            auto s = GenerationTable::IntAt(*scores, r);
            // Unlike for interests, a score of 0 is accepted here; only negative scores and those
            // above 2 exclude the row.
            if (s < 0 || s > 2) continue;
            if (wanted != -1 && GenerationTable::IntAt(*success, r) != wanted) continue;
            std::int32_t weight = 1;
            // Rarity 1 is the commonest. Values other than 1 to 3, including the 0 read past the
            // column's end, get the lowest weight.
            switch (GenerationTable::IntAt(*rarity, r)) {
            case 1:
                weight = 10;
                break;
            case 2:
                weight = 7;
                break;
            case 3:
                weight = 3;
                break;
            default:
                weight = 1;
                break;
            }
            // Rarity 2 with gender weight 2 gives 7 * 2 = 14 entries. A gender weight of zero or
            // below adds none, since no absolute value is taken here.
            auto copies = weight * GenerationTable::IntAt(*genders, r);
            for (std::int32_t i = 0; i < copies; ++i) rows.push_back(r);
        }
    }
    if (rows.empty()) {
        Logger::Instance().LogError(fmt::format("Failed to create occupation for type {0} with gender {1}.",
                                                StereotypeName(character.Stereotype), GenderName(character.Gender)));
        return;
    }
    p.SetOccupation(table.Cell(ArrayToolbox::GetRandom(rows, Deterministic), 0));
}

// Gives each secret its own root topic, picks a random child level by level, then searches the
// secrets for the row that agrees with the longest part of that path.
void CharacterPersonalityCreator::SetupJuicySecrets(CharacterPersonality& p) {
    auto topics = GenerationTable::Get("juicy_secrets_topics");
    auto secrets = GenerationTable::Get("juicy_secrets");
    auto& roots = RootTopics();
    if (!roots) {
        roots.emplace();
        // A topic with an empty parent cell is a root. Row indexes are stored, so they hold only
        // for the table they were read from.
        for (std::int32_t r = 1; r < topics.Length(); ++r)
            if (topics.Cell(r, 2).empty()) roots->push_back(r);
    }
    static std::vector<std::int32_t> rootList;
    static std::vector<std::int32_t> candidates;
    // Shuffled and emptied as a copy, because the cached roots must survive for the next
    // character.
    rootList = *roots;
    ArrayToolbox::Shuffle(rootList, Deterministic);

    for (auto& secret : p.JuicySecrets) {
        // Set first, so a slot for which no root is left ends as null and not as an old secret.
        secret = nullptr;
        if (rootList.empty()) {
            Logger::Instance().LogError("Not enough root topics in juicy_secrets_topics for three secrets.");
            continue;
        }
        auto topic = rootList.back();
        // Taking the root out of the list keeps two secrets of one character from starting at the
        // same root row.
        rootList.pop_back();
        auto next = std::make_shared<JuicySecret>();
        // Topics holds the keys used to find children, while names holds the column 1 texts that
        // the secrets table is matched on.
        std::array<std::string, JuicySecret::NUMBER_OF_TOPICS> names;
        next->Topics[0] = topics.Cell(topic, 0);
        names[0] = topics.Cell(topic, 1);
        for (std::size_t level = 1; level < JuicySecret::NUMBER_OF_TOPICS; ++level) {
            ChildTopics(topics, next->Topics[level - 1], candidates);
            if (candidates.empty()) {
                Logger::Instance().LogError("No child topic of " + next->Topics[level - 1] +
                                            " in juicy_secrets_topics.");
                // The deeper levels keep an empty name, which matches secrets whose cell at that
                // level is blank.
                break;
            }
            ArrayToolbox::Shuffle(candidates, Deterministic);
            topic = candidates.back();
            next->Topics[level] = topics.Cell(topic, 0);
            names[level] = topics.Cell(topic, 1);
        }

        bool found = false;
        // Tries the full path first and drops the deepest level each time nothing fits. With names
        // A, B and C and no secret under all three, any secret under A and B is accepted next,
        // then any under A.
        for (std::int32_t n = JuicySecret::NUMBER_OF_TOPICS; n >= 1 && !found; --n) {
            candidates.clear();
            for (std::int32_t r = 1; r < secrets.Length(); ++r) {
                bool matches = true;
                for (std::int32_t c = 1; c <= n && matches; ++c)
                    matches = secrets.Cell(r, c) == names[static_cast<std::size_t>(c - 1)];
                if (matches) candidates.push_back(r);
            }
            if (candidates.empty()) continue;
            ArrayToolbox::Shuffle(candidates, Deterministic);
            next->Key = secrets.Cell(candidates.back(), 0);
            found = true;
        }
        // The secret is still stored with its topics, but its Key has not been set.
        if (!found)
            Logger::Instance().LogWarning("Failed to find valid secret for " + names[0] + ", " + names[1] + ", " +
                                          names[2] + ".");
        next->NumTopicsRevealed = 0;
        secret = next;
    }
}

void CharacterPersonalityCreator::SetupOtherPreferences(const Character& character, CharacterPersonality& p) {
    auto table = GenerationTable::Get("stereotype_preferences");
    // Column 0 is skipped, so the stereotype columns must follow the enum order from column 1.
    auto column = 1 + static_cast<std::int32_t>(character.Stereotype);
    // The order is tied to the table: rows 11, 12 and 13 belong to these flags in turn.
    std::array<bool*, 3> flags{&p.IsVegetarian, &p.IsFussyEater, &p.HoroscopeBelief};
    for (std::int32_t i = 0; i < 3; ++i) {
        bool& flag = *flags[static_cast<std::size_t>(i)];
        flag = false;
        std::int32_t score = 0;
        // A cell that is not a number leaves the flag false and uses no draw.
        if (!VXToolbox::StringToolbox::TryParseInt(table.Cell(11 + i, column), score, true)) continue;
        // The score sets the odds: 2 or more is certain, 1 gives 80 in 100, 0 is a coin toss, -1
        // gives 20 in 100 and -2 rules it out. Lower scores are logged and leave the flag false.
        if (score >= 2)
            flag = true;
        else if (score == 1)
            flag = RandomToolbox::ProbabilityCheck(80, 100, Deterministic);
        else if (score == 0)
            flag = RandomToolbox::RandomBool(Deterministic);
        else if (score == -1)
            flag = RandomToolbox::ProbabilityCheck(20, 100, Deterministic);
        else if (score == -2)
            flag = false;
        else
            Logger::Instance().LogError("Error in SetupOtherPreferences for score " + std::to_string(score));
    }
}

// Needed whenever the topic table changes, as the kept row indexes could point at other topics;
// the next SetupJuicySecrets scans again.
void CharacterPersonalityCreator::ClearCachedTopics() { RootTopics().reset(); }

} // namespace QOVA::Model
