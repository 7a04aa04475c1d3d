/*
 * Turns the facts of one date into the text of a letter, and checks such letters when they come
 * from another device. The constructor draws the random choices, pairs the two characters and then
 * calls BuildLetterText, which collects sentences by key, joins them and passes the result through
 * ReplaceSymbols. WasClient decides throughout which of the two is the recipient and which wording
 * is used. FromReceived takes another path: it reads the tree, empties the text and lets
 * AcceptReceived validate the rest, so the text is written at the first later call of
 * BuildLetterText. GenerateRandomLetter feeds random facts through the constructor.
 */
#include "model/letters/LetterOnlineAvatar.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/toolbox/GameTime.h"
#include "core/toolbox/Logger.h"
#include "core/toolbox/RandomToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/dates/DateVenueHelper.h"
#include "model/letters/LetterOnlineAvatarGameTextSubjectProvider.h"
#include "model/letters/LetterSavedTypes.h"
#include "model/letters/LetterSubjectProviderScope.h"
#include "model/letters/LetterTextSymbols.h"
#include "model/letters/ReceivedCharacterCheck.h"
#include "model/matchmaking/CharacterMatcher.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/serialization/DataTreeSerializer.h"

namespace QOVA::Model {
namespace {

using VXToolbox::RandomToolbox;

// Nothing else here reads this constant: its initializer does the registering while the program's
// static objects are built, so removing it as unused would remove the registration too.
const LetterSavedTypes::Registration onlineAvatarLetterRegistration = LetterSavedTypes::Registration::Of<LetterOnlineAvatar>();

// The format arrives as a run-time string, hence fmt::runtime: a malformed one throws when called
// instead of failing to compile. The width in "{0:02}" is a minimum, so 5 gives "05" and 100 gives
// "100".
std::string Key(const char* format, std::int32_t number) { return fmt::format(fmt::runtime(format), number); }

// Each number is the first of four consecutive sentences, which GetMiniGameString tells apart by
// success and role. "#ex" at 9 therefore owns 9 to 12, and a new game needs a free block of four
// in both this list and the end-of-date one, since they share one series of keys.
const std::vector<std::pair<std::string, std::int32_t>>& MidDateNumbers() {
    static const std::vector<std::pair<std::string, std::int32_t>> numbers{
        {"#childhood", 1}, {"#spider", 5},         {"#ex", 9},        {"#fart", 13},          {"#difference", 17},
        {"#flirting", 21}, {"#rememberName", 29},  {"#perfume", 37},  {"#findInPicture", 41}, {"#dark", 45},
        {"#trolley", 49},  {"#ruinedClothes", 73}, {"#shareMeal", 85}};
    return numbers;
}

// Same blocks of four as the mid-date list, taken from the gaps it leaves. The last one,
// "#divideDessert" at 97, runs up to 100.
const std::vector<std::pair<std::string, std::int32_t>>& EndDateNumbers() {
    static const std::vector<std::pair<std::string, std::int32_t>> numbers{
        {"#compliment", 25},  {"#chocolate", 33},    {"#waiter", 53},       {"#splitBill", 57},
        {"#selfie", 61},      {"#tip", 65},          {"#ringTaxi", 69},     {"#rememberCustomer", 81},
        {"#chooseMovie", 89}, {"#roseKnickers", 93}, {"#divideDessert", 97}};
    return numbers;
}

// A linear search that returns the first match; an unlisted key gets the fallback instead of an
// error.
std::int32_t NumberFor(const std::vector<std::pair<std::string, std::int32_t>>& numbers, const std::string& key,
                       std::int32_t fallback) {
    for (auto& [k, n] : numbers)
        if (k == key) return n;
    return fallback;
}

// Row 0 does not count as a match, in line with the loops and draws below that start at row 1.
bool IsRowKey(const char* table, const std::string& key) { return GenerationTable::Get(table).RowIndexByKey(key) > 0; }

// Every venue's menu, so a dish from any of them is known.
bool IsFoodKey(const std::string& key) {
    for (auto venue : Platform::EnumInfo<DateVenue>::Values())
        if (GenerationTable::Get(DateVenueHelper::DateVenueToFoodSheet(venue)).RowIndexByKey(key) > 0) return true;
    return false;
}

} // namespace

// WasClient is set from a plain bool parameter, so the moves in the initializer list cannot
// disturb it. The text is built last because it reads the random values, the couple and the date
// history set before it.
LetterOnlineAvatar::LetterOnlineAvatar(Platform::DateTime sendTime, std::string giftKey, std::int32_t adjective,
                                       std::string friendName, bool candidateIsFriend,
                                       std::shared_ptr<Character> subjectCharacter,
                                       std::shared_ptr<Character> otherCharacter, const Model::DateHistory& dateHistory,
                                       std::string foodKey, std::string midDateKey, std::string endDateKey,
                                       bool midDateSuccess, bool endDateSuccess, std::int32_t liesTold,
                                       std::int32_t dateNumber, bool likedDish, bool wasClient)
    : GivenGiftKey(std::move(giftKey)), Adjective(adjective), WasClient(wasClient), Friend(std::move(friendName)),
      CandidateIsFriend(candidateIsFriend), ChosenFoodKey(std::move(foodKey)), MidDateMinigame(std::move(midDateKey)),
      MidDateMinigameSuccess(midDateSuccess), EndDateMinigame(std::move(endDateKey)),
      EndDateMinigameSuccess(endDateSuccess), LikedDish(likedDish), DateNumber(dateNumber), DateHistory(dateHistory) {
    LetterSendDateTime = sendTime;
    // GiftID stays -1 even when a gift was handed over on the date: that one is recorded in
    // GivenGiftKey, which is what GaveGiftInDate looks at.
    GiftID = -1;
    Random1 = RandomToolbox::RandomBool(true);
    Random2 = RandomToolbox::RandomBool(true);
    Random3 = RandomToolbox::RandomBool(true);
    Random4 = RandomToolbox::RandomBool(true);
    // The upper bound is exclusive, so this gives 0 to 3 and the photo background below gives 1 to
    // 4.
    RandomInt = RandomToolbox::Range(0, 4, true);
    PhotoBackgroundIndex = RandomToolbox::Range(1, 5, true);

    // Subject and other are relative to the recipient, while the couple is stored as client and
    // candidate. With wasClient false the subject becomes the candidate; Subject() and Other()
    // undo this mapping.
    auto client = wasClient ? subjectCharacter : otherCharacter;
    auto candidate = wasClient ? otherCharacter : subjectCharacter;
    MatchedCouple = std::make_shared<Model::MatchedCouple>();
    // Matching dereferences both characters, so it runs only when both exist. Otherwise the couple
    // keeps whatever was given, and BuildLetterText logs an error and leaves the text empty.
    if (client && candidate) {
        CharacterMatcher matcher;
        matcher.MatchCharacters(*client, *candidate, nullptr);
        MatchedCouple->Setup(client, candidate, matcher, liesTold);
    } else {
        MatchedCouple->Client = client;
        MatchedCouple->Candidate = candidate;
        MatchedCouple->LiesTold = liesTold;
    }
    BuildLetterText();
}

std::shared_ptr<Character> LetterOnlineAvatar::Client() const {
    return MatchedCouple ? MatchedCouple->Client : nullptr;
}
std::shared_ptr<Character> LetterOnlineAvatar::Candidate() const {
    return MatchedCouple ? MatchedCouple->Candidate : nullptr;
}
// The inverse of the mapping in the constructor; null when the couple or that character is
// missing.
std::shared_ptr<Character> LetterOnlineAvatar::Subject() const { return WasClient ? Client() : Candidate(); }
std::shared_ptr<Character> LetterOnlineAvatar::Other() const { return WasClient ? Candidate() : Client(); }

// An unknown key falls back to 1, the block of "#childhood", so the caller still gets an existing
// number.
std::int32_t LetterOnlineAvatar::MidDateMinigameNumber(const std::string& key) {
    return NumberFor(MidDateNumbers(), key, 1);
}
// An unknown key falls back to 25, the block of "#compliment".
std::int32_t LetterOnlineAvatar::EndDateMinigameNumber(const std::string& key) {
    return NumberFor(EndDateNumbers(), key, 25);
}

// Empty both when no gift was given and when the key has no row in the table, so callers handle
// the two cases alike.
std::optional<std::int32_t> LetterOnlineAvatar::GetSelectedGiftRow() const {
    if (GivenGiftKey.empty()) return std::nullopt;
    std::int32_t row = GenerationTable::Get(GiftsTable).RowIndexByKey(GivenGiftKey);
    if (row < 1) return std::nullopt;
    return row;
}

// The column is found by the stereotype's enum name in lower case, so renaming an enum value means
// renaming its column. A result of 0 is neutral: BuildLetterText treats only negative scores as
// disliked.
std::int32_t LetterOnlineAvatar::ScoreGift(std::optional<std::int32_t> giftRow, Stereotype stereotype) {
    if (!giftRow) return 0;
    auto gifts = GenerationTable::Get(GiftsTable);
    std::string column = Platform::EnumInfo<Stereotype>::NameOf(stereotype);
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values other than EOF.
    for (char& c : column) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::int32_t score = 0;
    if (!VXToolbox::StringToolbox::TryParseInt(gifts.Cell(*giftRow, gifts.ColumnIndex(column)), score)) return 0;
    return score;
}

// Success adds 1 and having been the client adds 2 to the game's first number. For "#tip" (65), a
// success told to the client gives 65 + 1 + 2 = 68, so "#letterFriendDateGame68"; a failure told
// to the candidate stays at 65.
std::string LetterOnlineAvatar::GetMiniGameString(std::int32_t number, bool success) const {
    return GameText::GetString(Key("#letterFriendDateGame{0:02}", number + (success ? 1 : 0) + (WasClient ? 2 : 0)));
}

// An empty result means no game was played, and BuildLetterText then skips the paragraph. The
// empty key must be caught here, or the fallback number would supply a sentence.
std::string LetterOnlineAvatar::GetMidDateMinigameString() const {
    if (MidDateMinigame.empty()) return "";
    return GetMiniGameString(MidDateMinigameNumber(MidDateMinigame), MidDateMinigameSuccess);
}

std::string LetterOnlineAvatar::GetEndDateMinigameString() const {
    if (EndDateMinigame.empty()) return "";
    return GetMiniGameString(EndDateMinigameNumber(EndDateMinigame), EndDateMinigameSuccess);
}

// Gathers the letter as a list of lines, with empty entries as paragraph breaks, then joins them
// and replaces symbols. A non-empty Text is returned untouched, so a later change of language or
// facts has no effect until Text is cleared.
const std::string& LetterOnlineAvatar::BuildLetterText() {
    if (!Text.empty()) return Text;
    auto client = Client();
    auto candidate = Candidate();
    if (!client || !candidate) {
        Logger::Instance().LogError("Cannot write an online-avatar letter without both characters.");
        return Text;
    }
    const bool translated = IsTranslated();
    // The optional lets the scope exist only for translated text while still living until the
    // function returns, so it spans the lookups below as well as those made in ReplaceSymbols.
    std::optional<LetterSubjectProviderScope> scope;
    if (translated)
        scope.emplace(std::make_shared<LetterOnlineAvatarGameTextSubjectProvider>(client, candidate, Gender::Female));

    const bool hasDish = !ChosenFoodKey.empty();
    const std::int32_t lies = MatchedCouple->LiesTold;
    // At most one of the two is set. A candidate reads about the dish if there was one. A client
    // does so only with a dish and at most 2 lies; a client with a dish and 3 lies, or with no
    // dish at all, reads about the lies instead.
    bool showMenu = false, showLie = false;
    if (!WasClient || (hasDish && lies <= 2))
        showMenu = hasDish;
    else
        showLie = true;

    std::vector<std::string> lines;
    auto line = [&lines](const std::string& key) { lines.push_back(GameText::GetString(key)); };
    auto blank = [&lines] { lines.emplace_back(); };

    line("#letterFriendDate01");
    blank();
    // The order matters: a candidate who is the friend outranks a missing friend name, and both
    // outrank the date number. Any number other than 2 or 3 gets the first-date introduction.
    if (CandidateIsFriend)
        line("#letterFriendDateIntro05");
    else if (Friend.empty())
        line("#letterFriendDateIntro04");
    else if (DateNumber == 3)
        line("#letterFriendDateIntro03");
    else if (DateNumber == 2)
        line("#letterFriendDateIntro02");
    else
        line("#letterFriendDateIntro01");

    // The venue sentence is filler: it is left out only when a gift and both games already give
    // the letter enough to tell.
    if (!GaveGiftInDate() || MidDateMinigame.empty() || EndDateMinigame.empty()) {
        blank();
        // RandomInt is part of the serialized data, so it may come from another device; a value
        // outside 0 to 3 counts as 0. A value of 3 gives "#letterFriendDateVenue04".
        line(Key("#letterFriendDateVenue{0:02}", (RandomInt >= 0 && RandomInt <= 3 ? RandomInt : 0) + 1));
    }
    if (GaveGiftInDate()) {
        blank();
        // The candidate's taste is scored whichever side the recipient was on; WasClient changes
        // only the wording. A gift without a row scores 0 and so reads as liked.
        const bool disliked = ScoreGift(GetSelectedGiftRow(), candidate->Stereotype) < 0;
        if (WasClient)
            line(disliked ? "#letterFriendDateGift03" : "#letterFriendDateGift04");
        else
            line(disliked ? "#letterFriendDateGift01" : "#letterFriendDateGift02");
    }
    if (showMenu) {
        blank();
        // Sentences 1 and 2 are for the candidate, 3 and 4 for the client, the higher of each pair
        // for a liked dish. A client who liked it gets 3 + 1 = 4.
        line(Key("#letterFriendDateMenu{0:02}", (WasClient ? 3 : 1) + (LikedDish ? 1 : 0)));
    }
    // Empty sentences are skipped before the break is added, so a missing game leaves no gap.
    for (const std::string& sentence : {GetMidDateMinigameString(), GetEndDateMinigameString()}) {
        if (sentence.empty()) continue;
        blank();
        lines.push_back(sentence);
    }
    if (showLie) {
        blank();
        // With a dish present, showLie requires more than 2 lies, so the two milder sentences
        // appear only for a client without a dish.
        line(lies > 2 ? "#letterFriendDateLie03" : lies >= 1 ? "#letterFriendDateLie02" : "#letterFriendDateLie01");
    }

    const DateOutcome outcome = DateHistory.Outcome;
    // The walkout reason is tested before the outcome, so it wins whatever the outcome says.
    // Dumped, rejected and successful endings add no break and continue the previous paragraph;
    // the remaining outcomes, SeeAgain among them, add only a break here.
    if (DateHistory.WalkoutReason != WalkoutReason::NotApplicable) {
        blank();
        line(WasClient ? "#letterFriendDateWalkout02" : "#letterFriendDateWalkout01");
    } else if (outcome == DateOutcome::Dumped) {
        line(WasClient ? "#letterFriendDateDump01" : "#letterFriendDateDump03");
    } else if (outcome == DateOutcome::Rejected) {
        line(WasClient ? "#letterFriendDateDump02" : "#letterFriendDateDump04");
    } else if (outcome == DateOutcome::Success || outcome == DateOutcome::GreatSuccess) {
        line(WasClient ? "#letterFriendDate96" : "#letterFriendDate97");
    } else {
        blank();
    }

    // A second sentence on how the couple stands follows only for the outcomes that leave a
    // future, or for Dumped. Other outcomes end with the sentence above.
    if (outcome == DateOutcome::Success || outcome == DateOutcome::GreatSuccess || outcome == DateOutcome::SeeAgain) {
        const CoupleRelationshipStatus status = MatchedCouple->RelationshipStatus;
        if (status == CoupleRelationshipStatus::ClientNegative)
            line("#letterFriendDate100");
        else if (status != CoupleRelationshipStatus::Positive)
            line("#letterFriendDate99");
        else {
            const std::int32_t level = MatchedCouple->RelationshipLevelForCouple();
            // Levels 2 to 5 map to keys 102 to 105, so level 4 gives "#letterFriendDate104"; any
            // other level uses 101.
            line(level >= 2 && level <= 5 ? Key("#letterFriendDate{0}", 100 + level) : "#letterFriendDate101");
        }
    } else if (outcome == DateOutcome::Dumped) {
        blank();
        line("#letterFriendDate98");
    }

    blank();
    line(Random4 ? "#letterFriendDate107" : "#letterFriendDate108");
    line("#letterFriendDate109");

    std::string text;
    // Newlines go between entries only, so an empty entry becomes an empty line: "A", "", "B"
    // gives "A\n\nB" with nothing trailing.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\n";
        text += lines[i];
    }
    // Must run before ReplaceSymbols, because it swaps symbols for other symbols that the later
    // passes still have to see.
    if (GameText::Language() == GameLanguage::Spanish) ReplaceSpanishGenderSymbolErrors(text);
    // One object serves both passes: ReplaceSymbols fills it and runs the first, then Expand works
    // on that result. A fresh object for Expand would lack the entries added here.
    LetterTextSymbols symbols(translated);
    text = ReplaceSymbols(text, symbols);
    if (translated) text = symbols.Expand(text);
    Text = std::move(text);
    return Text;
}

// Names go in through AddName and looked-up texts through Add. A value that is missing, such as
// the gift when none was given, is still registered, as an empty string.
std::string LetterOnlineAvatar::ReplaceSymbols(const std::string& text, LetterTextSymbols& symbols) const {
    auto subject = Subject();
    auto other = Other();
    symbols.AddName("@playerFirstName", subject ? subject->FirstName() : std::string());
    symbols.AddName("@facebookFriendName", Friend);
    symbols.Add("@randomAdjective", GameText::GetString(Key("#letterFriendDateAdj{0:02}", Adjective)));
    symbols.AddName("@dateName", other ? other->DisplayName() : std::string());
    symbols.AddName("@dateFirstName", other ? other->FirstName() : std::string());
    auto giftRow = GetSelectedGiftRow();
    auto gifts = GenerationTable::Get(GiftsTable);
    symbols.Add("@gift", giftRow ? GameText::GetString(gifts.Cell(*giftRow, gifts.ColumnIndex("dialogue name"))) : "");
    auto restaurants = GenerationTable::Get(RestaurantsTable);
    std::string restaurant;
    const std::string venue = Platform::EnumInfo<DateVenue>::NameOf(DateHistory.Venue);
    const std::int32_t nationality = restaurants.ColumnIndex("nationality");
    // Takes the first restaurant whose nationality equals the venue's enum name, starting after
    // row 0. An empty venue name ends the loop at once, so it cannot match a row with an empty
    // nationality cell.
    for (std::int32_t row = 1; row < restaurants.Length() && !venue.empty(); ++row)
        if (restaurants.Cell(row, nationality) == venue) {
            restaurant = GameText::GetString(restaurants.Cell(row, restaurants.ColumnIndex("key")));
            break;
        }
    symbols.Add("@restaurant", restaurant);
    symbols.Add("@dish", ChosenFoodKey.empty() ? std::string() : GameText::GetString(ChosenFoodKey));
    // The pronouns follow the candidate's gender, also when the candidate is the recipient.
    if (GameText::Language() == GameLanguage::English) {
        auto candidate = Candidate();
        symbols.AddEnglishPronouns(candidate ? candidate->Gender : Gender::Female);
    }
    return symbols.Replace(text);
}

// Edits the text in place. None of the replacements contains a symbol searched for afterwards, so
// the order of the three calls does not matter; the last two both end up as "@ella".
void LetterOnlineAvatar::ReplaceSpanishGenderSymbolErrors(std::string& text) {
    LetterTextSymbols::ReplaceAll(text, "@heshe", "@élella");
    LetterTextSymbols::ReplaceAll(text, "@hisher", "@ella");
    LetterTextSymbols::ReplaceAll(text, "@himher", "@ella");
}

// Corrects what can be corrected, the gift and the send time, and rejects the rest at the first
// problem. The corrections stay in the letter even when it is then refused. Empty keys pass, since
// they mean that no game, gift or dish took part.
bool LetterOnlineAvatar::AcceptReceived() {
    auto drop = [](const std::string& reason) {
        Logger::Instance().LogWarning("Dropped a received online-avatar letter: " + reason);
        return false;
    };
    // This kind carries no gift of its own.
    GiftID = -1;
    auto now = Platform::DateTime::FromTimePoint(GameTime::UtcNow());
    // A time in the future is pulled back to now; a past one is kept.
    if (LetterSendDateTime > now) LetterSendDateTime = now;

    // Each game must come from its own half of the date.
    if (!MidDateMinigame.empty() && !IsRowKey(MidDateDilemmasTable, MidDateMinigame))
        return drop("unknown mid-date dilemma " + MidDateMinigame);
    if (!EndDateMinigame.empty() && !IsRowKey(EndDateDilemmasTable, EndDateMinigame))
        return drop("unknown end-of-date dilemma " + EndDateMinigame);
    if (!GivenGiftKey.empty() && !IsRowKey(GiftsTable, GivenGiftKey)) return drop("unknown gift " + GivenGiftKey);
    if (!ChosenFoodKey.empty() && !IsFoodKey(ChosenFoodKey)) return drop("unknown dish " + ChosenFoodKey);
    // Has to come before the loop, which dereferences both characters.
    if (!MatchedCouple || !MatchedCouple->Client || !MatchedCouple->Candidate) return drop("a character is missing");
    for (const auto& character : {MatchedCouple->Client, MatchedCouple->Candidate}) {
        // An empty string means no problem; otherwise the text becomes the logged reason.
        std::string problem = ReceivedCharacterCheck::FindProblem(*character);
        if (!problem.empty()) return drop(problem);
    }
    return true;
}

// Text must be cleared before the letter is handed out, because BuildLetterText returns any
// non-empty Text as it is. An accepted letter therefore comes back without text, and the caller
// gets it from BuildLetterText.
std::shared_ptr<LetterOnlineAvatar> LetterOnlineAvatar::FromReceived(const Platform::DataTree& tree) {
    auto letter = std::make_shared<LetterOnlineAvatar>();
    auto result = Platform::DataTreeSerializer::Deserialize(tree, *letter);
    if (!result) {
        Logger::Instance().LogWarning("Dropped a received online-avatar letter: it does not read (" +
                                      result.FormattedMessages() + ")");
        return nullptr;
    }
    // The text is always built here, never taken from the sender.
    letter->Text.clear();
    return letter->AcceptReceived() ? letter : nullptr;
}

// Draws each fact independently and hands them to the constructor, which also builds the text. A
// null gameState is allowed: fixed ids and a random subject then stand in.
std::shared_ptr<LetterOnlineAvatar> LetterOnlineAvatar::GenerateRandomLetter(GameState* gameState) {
    static const std::array<const char*, 9> midGames{"#trolley",    "#flirting", "#perfume",       "#fart", "#ex",
                                                     "#difference", "#spider",   "#findInPicture", "#dark"};
    static const std::array<const char*, 7> endGames{"#waiter",   "#selfie",    "#splitBill", "#tip",
                                                     "#ringTaxi", "#chocolate", "#compliment"};
    auto sent = Platform::DateTime::FromTimePoint(GameTime::UtcNow()).AddHours(-1);
    auto gifts = GenerationTable::Get(GiftsTable);
    // Limits the draw to the first ten gifts or to the last row of a shorter table. With a Length
    // of 6 the last row is 5 and Range(1, 6) yields 1 to 5; without data rows the gift key stays
    // empty.
    const std::int32_t lastGift = std::min<std::int32_t>(10, gifts.Length() - 1);
    std::string gift = lastGift >= 1 ? gifts.Cell(RandomToolbox::Range(1, lastGift + 1), 0) : std::string();
    std::int32_t adjective = RandomToolbox::Range(1, 11);
    std::string friendName = RandomToolbox::RandomBool() ? "SampleFriend" : "AnotherSampleFriend";
    bool candidateIsFriend = RandomToolbox::RandomBool();
    bool wasClient = RandomToolbox::RandomBool();
    bool likedDish = RandomToolbox::RandomBool();
    bool midSuccess = RandomToolbox::RandomBool();
    bool endSuccess = RandomToolbox::RandomBool();

    auto other = Character::Create(gameState ? gameState->GenerateID() : 100);
    CharacterCreator::SetupRandomCharacter(*other, false);
    // The player's avatar is passed on as the same shared object, not a copy. The fallback id 101
    // differs from the 100 used for the other character.
    std::shared_ptr<Character> subject = gameState ? gameState->Player.Avatar : nullptr;
    if (!subject) {
        subject = Character::Create(gameState ? gameState->GenerateID() : 101);
        CharacterCreator::SetupRandomCharacter(*subject, false);
    }

    Model::DateHistory history;
    switch (RandomToolbox::Range(0, 5)) {
    case 0:
        history.Outcome = DateOutcome::Dumped;
        break;
    case 1:
        history.Outcome = DateOutcome::Rejected;
        break;
    case 2:
        history.Outcome = DateOutcome::Success;
        break;
    case 3:
        history.Outcome = DateOutcome::GreatSuccess;
        break;
    // The fifth value, 4, is the walkout. It also sets a reason, since BuildLetterText picks the
    // walkout sentence by the reason and not by the outcome. SeeAgain is not among the samples.
    default:
        history.Outcome = DateOutcome::CandidateWalkout;
        if (RandomToolbox::RandomBool()) {
            history.WalkoutReason = WalkoutReason::ClientLate;
            history.WasLate = true;
        } else {
            history.WalkoutReason = WalkoutReason::TooManyStrikes;
        }
    }
    // Casts 1 to 15 straight to a venue, so this range has to follow any renumbering of the enum.
    history.Venue = static_cast<DateVenue>(RandomToolbox::Range(1, 16));
    // The exclusive bounds 9 and 7 must equal the array sizes. An empty key gives a sample without
    // that game, which also brings in the venue sentence.
    std::string mid = RandomToolbox::RandomBool() ? midGames[static_cast<std::size_t>(RandomToolbox::Range(0, 9))] : "";
    std::string end = RandomToolbox::RandomBool() ? endGames[static_cast<std::size_t>(RandomToolbox::Range(0, 7))] : "";
    // Yields 0 to 3, so 3 lies can push the dish out of a client's letter; the date number of 1 to
    // 3 reaches each numbered introduction.
    std::int32_t lies = RandomToolbox::Range(0, 4);
    std::int32_t dateNumber = RandomToolbox::Range(1, 4);
    // A dish the American menu really has, so the sample reads like a real letter.
    std::string food = GenerationTable::Get(DateVenueHelper::DateVenueToFoodSheet(DateVenue::American)).Cell(1, 0);
    // Keeps the dish key non-empty even if the menu cell is.
    if (food.empty()) food = "#American01";
    return std::make_shared<LetterOnlineAvatar>(sent, gift, adjective, friendName, candidateIsFriend, subject, other,
                                                history, food, mid, end, midSuccess, endSuccess, lies, dateNumber,
                                                likedDish, wasClient);
}

// The strings are the names under which fields are stored and exchanged, so changing one breaks
// the match with letters already written. The random values are included so that a loaded letter
// keeps its sign-off and look instead of drawing new ones.
void LetterOnlineAvatar::Describe(Platform::DataTreeSchema<LetterOnlineAvatar>& s) {
    s.Base<LetterOnlineBase>()
        .Member("GivenGiftKey", &LetterOnlineAvatar::GivenGiftKey)
        .Member("Adjective", &LetterOnlineAvatar::Adjective)
        .Member("WasClient", &LetterOnlineAvatar::WasClient)
        .Member("Friend", &LetterOnlineAvatar::Friend)
        .Member("CandidateIsFriend", &LetterOnlineAvatar::CandidateIsFriend)
        .Member("ChosenFoodKey", &LetterOnlineAvatar::ChosenFoodKey)
        .Member("MidDateMinigame", &LetterOnlineAvatar::MidDateMinigame)
        .Member("MidDateMinigameSuccess", &LetterOnlineAvatar::MidDateMinigameSuccess)
        .Member("EndDateMinigame", &LetterOnlineAvatar::EndDateMinigame)
        .Member("EndDateMinigameSuccess", &LetterOnlineAvatar::EndDateMinigameSuccess)
        .Member("LikedDish", &LetterOnlineAvatar::LikedDish)
        .Member("DateNumber", &LetterOnlineAvatar::DateNumber)
        .Member("MatchedCouple", &LetterOnlineAvatar::MatchedCouple)
        .Member("DateHistory", &LetterOnlineAvatar::DateHistory)
        .Member("Random1", &LetterOnlineAvatar::Random1)
        .Member("Random2", &LetterOnlineAvatar::Random2)
        .Member("Random3", &LetterOnlineAvatar::Random3)
        .Member("Random4", &LetterOnlineAvatar::Random4)
        .Member("RandomInt", &LetterOnlineAvatar::RandomInt)
        .Member("PhotoBackgroundIndex", &LetterOnlineAvatar::PhotoBackgroundIndex);
}

} // namespace QOVA::Model
