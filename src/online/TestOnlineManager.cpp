/*
 * Plays the online service without a network: requests succeed after a short delay, with made-up
 * data. Friends and friend requests live in two member lists, filled on first demand and then
 * changed in place by accepting, declining and removing, so later reads see those changes. Delayed
 * work goes through AfterSeconds, which drops it once the manager is gone. Some calls answer at
 * once, before they return, when the result is already at hand or the input is unusable, so
 * callers have to cope with both timings.
 */
#include "online/TestOnlineManager.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "core/helpers/DelayedCall.h"
#include "core/toolbox/GameTime.h"
#include "core/toolbox/RandomToolbox.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/letters/LetterFriendsLeaderboard.h"
#include "model/letters/LetterOnlineAvatar.h"
#include "model/progression/AgencyProgression.h"
#include "model/progression/DailyChallengeData.h"
#include "model/progression/Online.h"
#include "model/state/GameState.h"
#include "online/OnlineRecordRef.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/serialization/DataTreeJson.h"
#include "platform/serialization/DataTreeSerializer.h"

namespace QOVA {
using VXToolbox::RandomToolbox;

namespace {

constexpr std::int32_t RandomAvatarCharacterId = -10000;
constexpr std::int64_t MillisecondsPerDay = 24LL * 60 * 60 * 1000;

// The friend starts without an avatar or agency; GetAvatarForOnlinePlayer and
// GetAgencyForOnlinePlayer fill them in on this same object when asked.
std::shared_ptr<OnlinePlayer> CannedFriend(const char* id, const char* name, const char* pin, std::int32_t level,
                                           std::int32_t completed, std::int32_t reputation, float xp,
                                           Platform::DateTime added) {
    auto player = std::make_shared<OnlinePlayer>();
    player->ID = id;
    player->Name = name;
    player->BelvyPin = pin;
    player->FriendData = std::make_shared<OnlineFriendData>(false);
    player->FriendData->Level = level;
    player->FriendData->GameCompletedCount = completed;
    player->FriendData->ReputationPoints = reputation;
    player->FriendData->NormalizedXP = xp;
    player->FriendData->DateAdded = added;
    return player;
}

// A request has no friend data until it is accepted, so HasFriendData tells the two kinds of entry
// apart.
std::shared_ptr<OnlinePlayer> CannedRequest(const char* id, const char* name) {
    auto player = std::make_shared<OnlinePlayer>();
    player->ID = id;
    player->Name = name;
    return player;
}

// Returns the list's own shared object, not a copy, so what a caller changes on it shows in the
// list. Null entries are skipped, and an unknown id gives null.
std::shared_ptr<OnlinePlayer> FindById(const OnlinePlayerList& list, const std::string& id) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& player) { return player && player->ID == id; });
    return it == list.end() ? nullptr : *it;
}

// Takes out all entries with the id and does nothing when there are none. A player held elsewhere
// by shared pointer lives on.
void RemoveById(OnlinePlayerList& list, const std::string& id) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& player) { return player && player->ID == id; }),
               list.end());
}

std::shared_ptr<Model::Character> PlayersAvatar() {
    const auto& state = Model::GameState::Current();
    return state ? state->Player.Avatar : nullptr;
}

} // namespace

TestOnlineManager::TestOnlineManager() = default;
TestOnlineManager::~TestOnlineManager() = default;

// The timer can outlast the manager, so the action runs only while _alive still exists. That is
// what lets actions capture `this` or a reference to a member list.
void TestOnlineManager::AfterSeconds(float seconds, std::function<void()> action) {
    DelayedCall::AfterSeconds(seconds, [alive = std::weak_ptr<bool>(_alive), action = std::move(action)] {
        if (!alive.expired()) action();
    });
}

// Shared by the calls whose arguments are ignored: nothing is stored, and the answer is true
// whatever was sent.
void TestOnlineManager::AnswerTrueLater(BoolCallback callback) {
    AfterSeconds(ShortDelay, [callback = std::move(callback)] {
        if (callback) callback(true);
    });
}

// Makes a new object at each call, but its avatar is the game state's own character, shared and
// not copied. Without a current game state the avatar is null.
std::shared_ptr<OnlinePlayer> TestOnlineManager::PlayersOnlinePlayer() {
    auto player = std::make_shared<OnlinePlayer>();
    player->ID = FakeProfileId;
    player->Name = "LocalUser";
    player->FriendData = std::make_shared<OnlineFriendData>(true);
    player->Character = PlayersAvatar();
    return player;
}

// Any e-mail and password are accepted. The record is left alone and the id goes to the callback
// only, whereas CreateFullAccount writes it into the record itself.
void TestOnlineManager::LogPlayerInWithEmailAndPassword(Model::Online&, const std::string&, const std::string&,
                                                        LoginCallback callback) {
    AfterSeconds(ShortDelay, [callback = std::move(callback)] {
        if (callback) callback(true, "fake0123", "");
    });
}

void TestOnlineManager::CreateFullAccount(Model::Online& online, const std::string&, const std::string&,
                                          const std::string&, CreateAccountCallback callback) {
    // The reference is made now, while `online` is certain to exist, and asked again when the
    // timer fires. The id is written before the callback, so the callback can already read it; if
    // the game state is gone, only the write is skipped and success is still reported.
    AfterSeconds(ShortDelay, [record = OnlineRecordRef(online), callback = std::move(callback)] {
        if (Model::Online* target = record.Get()) target->ID = "fake0123";
        if (callback) callback(OnlineCreateAccountResult::Success, "");
    });
}

void TestOnlineManager::SendPasswordRecovery(const std::string&, BoolCallback callback) {
    AnswerTrueLater(std::move(callback));
}

void TestOnlineManager::SignOut(Model::Online& online, BoolCallback callback) {
    // Same order as in CreateFullAccount: the id is cleared first, so the callback sees the
    // signed-out record.
    AfterSeconds(ShortDelay, [record = OnlineRecordRef(online), callback = std::move(callback)] {
        if (Model::Online* target = record.Get()) target->ID.clear();
        if (callback) callback(true);
    });
}

// Looks only among the friends made or accepted so far, so before the friends list has been filled
// a canned id is not found. The search is done before the delay: a friend removed while the answer
// is waiting is still delivered.
void TestOnlineManager::GetOnlinePlayer(const std::string& id, OnlinePlayerCallback callback, bool useCached) {
    auto player = FindById(_friendsList, id);
    if (player && useCached) {
        if (callback) callback(true, player);
        return;
    }
    AfterSeconds(ShortDelay, [player, callback = std::move(callback)] {
        if (callback) callback(player != nullptr, player);
    });
}

// Every name is found: the asked name comes back unchanged, with the same id each time.
void TestOnlineManager::FindPlayerByName(const std::string& name, FindPlayerCallback callback) {
    AfterSeconds(ShortDelay, [name, callback = std::move(callback)] {
        if (callback) callback(true, "id0123456", name);
    });
}

void TestOnlineManager::MakeFriendsList() {
    // A flag decides this and not an empty list, so friends removed down to the last one do not
    // come back at the next request.
    if (_hasMadeFriendsList) return;
    _hasMadeFriendsList = true;
    using Platform::DateTime;
    using Platform::DateTimeKind;
    _friendsList.push_back(CannedFriend("ab123456", "SuperFriend", "#pin01", 4, 2, 30, 0.2f,
                                        DateTime(2026, 4, 1, 0, 0, 0, 0, DateTimeKind::Utc)));
    _friendsList.push_back(CannedFriend("bc667788", "TheMaster", "#pin16", 15, 0, 95, 0.5f,
                                        DateTime(2026, 2, 24, 0, 0, 0, 0, DateTimeKind::Utc)));
    _friendsList.push_back(CannedFriend("cd901020", "Dater98", "#pin31", 3, 0, 10, 0.9f,
                                        DateTime(2026, 3, 3, 0, 0, 0, 0, DateTimeKind::Utc)));
}

void TestOnlineManager::MakeFriendRequestsList() {
    if (_hasMadeFriendRequestsList) return;
    _hasMadeFriendRequestsList = true;
    _friendRequestsList.push_back(CannedRequest("xy77665544", "PairwrightEX9"));
    _friendRequestsList.push_back(CannedRequest("stoddm92847482", "CreamBean"));
    _friendRequestsList.push_back(CannedRequest("p09839dodo3", "EggSaladOnToast"));
}

// Both list getters run through here; `make` has to be the method that fills `list`. A cached read
// answers at once only when the list has entries, so an empty list takes the delayed way even with
// useCached. The callback gets a pointer to the live member list, whose contents can change with
// later calls.
void TestOnlineManager::AnswerList(OnlinePlayerList& list, void (TestOnlineManager::*make)(), float delay,
                                   PlayerListCallback callback, bool useCached) {
    if (useCached && !list.empty()) {
        if (callback) callback(true, &list);
        return;
    }
    (this->*make)();
    // The list is captured by reference and read when the timer fires, so changes made during the
    // delay are in the answer.
    AfterSeconds(delay, [&list, callback = std::move(callback)] {
        if (callback) callback(true, &list);
    });
}

void TestOnlineManager::GetFriendsList(PlayerListCallback callback, bool useCached) {
    AnswerList(_friendsList, &TestOnlineManager::MakeFriendsList, FriendsDelay, std::move(callback), useCached);
}

void TestOnlineManager::SendFriendRequest(const std::string&, SendFriendRequestCallback callback) {
    AfterSeconds(ShortDelay, [callback = std::move(callback)] {
        if (callback) callback(OnlineSendFriendRequestResult::Success);
    });
}

void TestOnlineManager::GetFriendRequests(PlayerListCallback callback, bool useCached) {
    AnswerList(_friendRequestsList, &TestOnlineManager::MakeFriendRequestsList, ShortDelay, std::move(callback),
               useCached);
}

void TestOnlineManager::AcceptOrRejectFriendRequest(const std::string& playerId, bool accept,
                                                    FriendRequestStatusCallback callback) {
    AfterSeconds(ShortDelay, [this, playerId, accept, callback = std::move(callback)] {
        // The request is looked up before it is removed, because this shared pointer is what keeps
        // the player for the friends list. Removal happens for both answers. Accepting an id that
        // is not in the list adds no friend but still reports Accepted.
        auto request = FindById(_friendRequestsList, playerId);
        RemoveById(_friendRequestsList, playerId);
        if (!accept) {
            if (callback) callback(OnlineFriendRequestStatus::Declined);
            return;
        }
        if (request) {
            // The friend data is made here since requests come without any. The same player object
            // moves over, so pointers to it held elsewhere now see a friend.
            request->FriendData = std::make_shared<OnlineFriendData>(false);
            request->FriendData->DateAdded = Platform::DateTime::UtcNow();
            request->FriendData->Level = 1;
            request->FriendData->ReputationPoints = 50;
            request->FriendData->NormalizedXP = 0.5f;
            _friendsList.push_back(request);
        }
        if (callback) callback(OnlineFriendRequestStatus::Accepted);
    });
}

void TestOnlineManager::RemoveFriend(const std::string& id, BoolCallback callback) {
    // The friend stays in the list until the delay has passed and is gone by the time the callback
    // runs.
    AfterSeconds(ShortDelay, [this, id, callback = std::move(callback)] {
        RemoveById(_friendsList, id);
        if (callback) callback(true);
    });
}

void TestOnlineManager::UploadAvatar(const std::shared_ptr<Model::Character>&, BoolCallback callback) {
    AnswerTrueLater(std::move(callback));
}

void TestOnlineManager::MakeRandomAvatar(OnlinePlayer& player) {
    // A friend keeps one face: the draw is seeded by the id, and the game's own seed comes back after.
    const std::int32_t baseSeed = RandomToolbox::BaseSeed();
    const std::int32_t eventCount = RandomToolbox::DeterministicEventCount();
    // Seed and event count both have to be read before this call replaces the seed, or the game's
    // own random sequence could not be put back.
    RandomToolbox::ResetSeed(SeedOfId(player.ID));
    auto character = Model::Character::Create(RandomAvatarCharacterId);
    Model::CharacterCreator::SetupRandomCharacter(*character, false);
    player.Character = character;
    // A base seed below 1 cannot be forced through ResetSeed, so it is put back through the plain
    // setters. The event count is restored on both ways.
    if (baseSeed >= 1) {
        RandomToolbox::ResetSeed(baseSeed, eventCount);
    } else {
        RandomToolbox::SetBaseSeed(baseSeed);
        RandomToolbox::SetDeterministicEventCount(eventCount);
    }
}

// A 32-bit FNV-1a hash of the id's bytes. Reading them as unsigned char and multiplying unsigned,
// where overflow wraps, gives one id the same seed on every platform. The mask clears the top bit
// so the cast cannot turn negative, which leaves 0 as the only value raised to 1.
std::int32_t TestOnlineManager::SeedOfId(const std::string& id) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : id) {
        hash ^= c;
        hash *= 16777619u;
    }
    // A forced seed must be 1 or more.
    auto seed = static_cast<std::int32_t>(hash & 0x7fffffffu);
    return seed < 1 ? 1 : seed;
}

// A null player fails at once, and a player who has an avatar succeeds at once and keeps it, so
// the local player's real avatar is not replaced by a random one.
void TestOnlineManager::GetAvatarForOnlinePlayer(const std::shared_ptr<OnlinePlayer>& onlinePlayer,
                                                 BoolCallback callback) {
    if (!onlinePlayer) {
        if (callback) callback(false);
        return;
    }
    if (onlinePlayer->Character) {
        if (callback) callback(true);
        return;
    }
    // The captured shared pointer keeps the player alive through the delay, even if it leaves the
    // friends list meanwhile.
    AfterSeconds(ShortDelay, [onlinePlayer, callback = std::move(callback)] {
        MakeRandomAvatar(*onlinePlayer);
        if (callback) callback(true);
    });
}

void TestOnlineManager::UploadAgency(const Model::AgencyProgression&, const std::string&, BoolCallback callback) {
    AnswerTrueLater(std::move(callback));
}

void TestOnlineManager::GetAgencyForOnlinePlayer(const std::shared_ptr<OnlinePlayer>& onlinePlayer,
                                                 BoolCallback callback) {
    // The agency is stored inside the friend data, so a player without any, such as an unanswered
    // friend request, is refused at once.
    if (!onlinePlayer || !onlinePlayer->FriendData) {
        if (callback) callback(false);
        return;
    }
    AfterSeconds(ShortDelay, [onlinePlayer, callback = std::move(callback)] {
        Model::AgencyProgression agency;
        // One option for each of the four levels: 0 for levels 0 and 2, 1 for levels 1 and 3. Each
        // friend gets this same agency, and asking again overwrites the earlier one.
        const std::int32_t options[] = {0, 1, 0, 1};
        for (std::int32_t level = 0; level < 4; ++level)
            agency.SetUpgrade(level, options[level], 1.0f, 1.0f, 1.0f, 1.0f);
        onlinePlayer->FriendData->AgencyProgression = std::move(agency);
        if (callback) callback(true);
    });
}

void TestOnlineManager::UpdatePlayerDetails(std::int32_t, std::int32_t, std::int32_t, float, const std::string&,
                                            BoolCallback callback) {
    AnswerTrueLater(std::move(callback));
}

void TestOnlineManager::SendPostDateScoreUpdate(std::int32_t, BoolCallback callback) {
    AnswerTrueLater(std::move(callback));
}

void TestOnlineManager::SendReputationScoreUpdate(std::int32_t, BoolCallback callback) {
    AnswerTrueLater(std::move(callback));
}

void TestOnlineManager::CheckWeeklyLeaderboardUpdates(LeaderboardLetterCallback callback) {
    AfterSeconds(ShortDelay, [callback = std::move(callback)] {
        // The letter is drawn when the timer fires, so each check makes a new one.
        auto letter = Model::LetterFriendsLeaderboard::GenerateRandomDailyLetter();
        if (callback) callback(true, letter);
    });
}

void TestOnlineManager::SendAvatarLetter(const std::string&, const std::shared_ptr<Model::LetterOnlineAvatar>&,
                                         BoolCallback callback) {
    AnswerTrueLater(std::move(callback));
}

void TestOnlineManager::GetAvatarLetters(AvatarLettersCallback callback) {
    AfterSeconds(ShortDelay, [callback = std::move(callback)] {
        std::vector<std::shared_ptr<Model::LetterOnlineAvatar>> letters;
        // When this check fails the callback still gets true, with an empty list: no letters is a
        // normal answer, not an error.
        if (RandomToolbox::ProbabilityCheck(7, 10)) {
            const int count = RandomToolbox::Range(1, 3);
            // A letter that could not be made is left out, so the list can be shorter than
            // `count`.
            for (int i = 0; i < count; ++i)
                if (auto letter = Model::LetterOnlineAvatar::GenerateRandomLetter(Model::GameState::Current().get()))
                    letters.push_back(std::move(letter));
        }
        // The list is a local of this action, so the pointer holds only during the callback; a
        // caller that wants the letters later has to copy them out.
        if (callback) callback(true, &letters);
    });
}

// The zero DateTs makes GetDailyChallenges put in the current day, so the canned set counts as
// today's whenever it is asked for.
std::string TestOnlineManager::GetMockJsonString() {
    return R"({"DateTs":0,"Challenges":{"#challenge001":null,"#challenge002":{"Stat1":2},"#challenge003":null}})";
}

void TestOnlineManager::GetDailyChallenges(DailyChallengesCallback callback) {
    AfterSeconds(ShortDelay, [callback = std::move(callback)] {
        Model::DailyChallengesServerData record;
        Platform::DataTree tree;
        auto parsed = Platform::DataTreeJson::Parse(GetMockJsonString(), tree);
        // A failed parse is carried on as the result, so parse and read errors share the one
        // branch below.
        auto read = parsed ? Platform::DataTreeSerializer::Deserialize(tree, record) : parsed;
        if (!read) {
            Platform::Log::Error("TestOnlineManager: the canned challenges do not read: " + read.FormattedMessages());
            if (callback) callback(false, nullptr);
            return;
        }
        if (record.DateTs == 0) {
            auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                Model::GameTime::UtcNow().time_since_epoch());
            std::int64_t ms = now.count();
            // Rounds down to a whole day, also before the epoch, where integer division would
            // round towards zero. At 129600000 ms (a day and a half) the day is 1 and DateTs
            // 86400000; at -1 ms the quotient 0 is lowered to -1.
            std::int64_t day = ms / MillisecondsPerDay - (ms % MillisecondsPerDay < 0 ? 1 : 0);
            record.DateTs = day * MillisecondsPerDay;
        }
        // The record is local as well, so the callback has to copy what it wants to keep.
        if (callback) callback(true, &record);
    });
}

} // namespace QOVA
