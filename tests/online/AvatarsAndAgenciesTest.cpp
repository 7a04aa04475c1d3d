/*
 * Checks how a player's avatar and agency travel to the backend and how those of friends are read
 * back. A test queues the scripted answer first, calls the service, and then calls Deliver(),
 * after which the callback has run and its captured values can be checked. What was sent is read
 * with LastInput and can be turned into the payload a friend would receive, so uploads and
 * downloads are tested against each other. Received data is checked strictly: a bad payload is
 * dropped with a log line and leaves what the player already has.
 */
#include <gtest/gtest.h>

#include "OnlineFeatureSupport.h"
#include "model/characters/Character.h"
#include "model/characters/HoroscopeHelper.h"
#include "online/BackendPlayer.h"
#include "online/OnlineCharacterHelper.h"
#include "online/PeerText.h"
#include "platform/serialization/DataTreeJson.h"
#include "platform/serialization/DataTreeSerializer.h"

using namespace QOVA;
using namespace QOVA::Model;
using namespace OnlineTest;

namespace {

class AvatarTest : public OnlineFeatureFixture {
protected:
    // A filled-in avatar that the tests upload as it is or change in one place first.
    static std::shared_ptr<Character> Avatar() {
        auto c = Character::Create(7);
        c->SetFirstName("Rae");
        c->SetLastName("Moss");
        c->Gender = Gender::Female;
        c->AttractedTo = AttractedTo::Men;
        c->Stereotype = Stereotype::Vintage;
        // Only the sign is uploaded, so this day does not survive the trip: a rebuilt character
        // has day 1 instead.
        c->BirthdayDay = 20;
        c->BirthdayMonth = 8; // Leo
        c->Appearance.Features["head"] = 2;
        // Has to come before the lines below, which write through Personality.
        c->AddPersonalityData();
        // One colour is given by its name and the other by its row key, so an upload covers both
        // forms.
        c->Personality->EyeColourPreference = "Green";
        c->Personality->HairColourPreference = "hairRed";
        c->Personality->Hobbies = {"#hobbyChess", "", ""};
        c->Personality->SetOccupation("#jobBaker");
        c->Personality->Traits = {true, false, true, false, false};
        return c;
    }
    static JSONValue Json(const std::string& text) { return JSONValue::parse(text); }

    // What "upload_avatar" sent, as the payload "get_avatar" gives back.
    std::string UploadedPayload(const std::shared_ptr<Character>& character) {
        // The answer has to be queued before the call that uses it.
        client->QueueScript("upload_avatar", Answer::Script(200));
        bool ok = false;
        service->UploadAvatar(character, [&](bool success) { ok = success; });
        // The callback writes to the local "ok" by reference, so the answer must be delivered
        // before the function returns.
        Deliver();
        EXPECT_TRUE(ok);
        JSONValue sent = Json(LastInput("upload_avatar"));
        JSONValue payload = JSONValue::object();
        payload["version"] = sent["version"];
        // The upload carries character and personality as JSON text inside JSON. Both are parsed
        // here so that the payload holds them as objects.
        payload["character"] = Json(sent["character"].get<std::string>());
        payload["personality"] = Json(sent["personality"].get<std::string>());
        return payload.dump();
    }
    std::shared_ptr<OnlinePlayer> Friend() {
        auto player = std::make_shared<OnlinePlayer>();
        player->ID = "f-1";
        // The friend data is what a received agency is stored in; a player without it cannot take
        // one.
        player->FriendData = std::make_shared<OnlineFriendData>(false);
        return player;
    }
    // Returns the success value given to the callback. That the callback ran at all is checked
    // separately, so a false result means a refusal and not a missing answer.
    bool GetAvatar(const std::shared_ptr<OnlinePlayer>& player, const std::string& payload) {
        QueueData("get_avatar", payload);
        bool answered = false, ok = false;
        service->GetAvatarForOnlinePlayer(player, [&](bool success) {
            answered = true;
            ok = success;
        });
        Deliver();
        EXPECT_TRUE(answered);
        return ok;
    }
};

} // namespace

TEST_F(AvatarTest, TheUploadCarriesTheAvatarPartsAndPreferencesAsTheirKeys) {
    // The returned payload is not needed; the test looks at the raw input that was sent.
    UploadedPayload(Avatar());
    JSONValue sent = Json(LastInput("upload_avatar"));
    EXPECT_EQ(sent["version"], 1);
    JSONValue character = Json(sent["character"].get<std::string>());
    std::vector<std::string> keys;
    for (const auto& [key, value] : character.items()) keys.push_back(key);
    // Compares a list, so the order of the members is fixed as well as their names. The birthday
    // is not among them, only the sign.
    EXPECT_EQ(keys, (std::vector<std::string>{"FirstName", "LastName", "Gender", "NonBinaryType", "AttractedTo",
                                              "Stereotype", "Appearance", "Star"}));
    EXPECT_EQ(character["FirstName"], "Rae");
    EXPECT_EQ(character["Star"], "Leo");
    JSONValue personality = Json(sent["personality"].get<std::string>());
    // A colour's name becomes its row key; a key is sent unchanged.
    EXPECT_EQ(personality["EyeColourPreference"], "eyeGreen");
    EXPECT_EQ(personality["HairColourPreference"], "hairRed");
    EXPECT_EQ(personality["Occupation"], "#jobBaker");
    // Personality data that is not part of the avatar must not leave the device.
    EXPECT_FALSE(personality.contains("JuicySecrets"));
    EXPECT_TRUE(log.Contains("UploadAvatar: Successly sent avatar to server"));
}

TEST_F(AvatarTest, AColourNameWithNoRowIsSentUnchanged) {
    auto avatar = Avatar();
    // No colour row has this name, so there is no key to replace it with and the upload still goes
    // through.
    avatar->Personality->EyeColourPreference = "Violet";
    UploadedPayload(avatar);
    JSONValue personality = Json(Json(LastInput("upload_avatar"))["personality"].get<std::string>());
    EXPECT_EQ(personality["EyeColourPreference"], "Violet");
}

TEST_F(AvatarTest, ARebuiltCharacterGetsTheOnlineIdAndTheFirstDayOfItsSign) {
    auto player = Friend();
    auto avatar = Avatar();
    // Already a row key, so the same value can be compared after the round trip.
    avatar->Personality->EyeColourPreference = "eyeGreen";
    // Ends the test if the payload is refused, since all checks below need the rebuilt character.
    ASSERT_TRUE(GetAvatar(player, UploadedPayload(avatar)));
    ASSERT_NE(player->Character, nullptr);
    const Character& rebuilt = *player->Character;
    EXPECT_EQ(rebuilt.ID(), OnlineCharacterHelper::ONLINE_PLAYER_CHARACTER_ID);
    EXPECT_EQ(rebuilt.FirstName(), "Rae");
    EXPECT_EQ(rebuilt.Stereotype, Stereotype::Vintage);
    int day = 0, month = 0;
    // Only the month from the helper is compared; the day is expected to be 1. The resulting date
    // must still lie in the sign: 1 August is Leo, while 1 July would be Cancer.
    HoroscopeHelper::GetBirthdayForHoroscope(Horoscope::Leo, day, month);
    EXPECT_EQ(rebuilt.BirthdayDay, 1);
    EXPECT_EQ(rebuilt.BirthdayMonth, month);
    EXPECT_EQ(rebuilt.GetHoroscope(), Horoscope::Leo);
    EXPECT_EQ(rebuilt.Appearance.Features.at("head"), 2);
    ASSERT_NE(rebuilt.Personality, nullptr);
    EXPECT_EQ(rebuilt.Personality->EyeColourPreference, "eyeGreen");
    EXPECT_EQ(rebuilt.Personality->Hobbies[0], "#hobbyChess");
    EXPECT_TRUE(rebuilt.Personality->Traits[2]);
}

TEST_F(AvatarTest, AnExistingCharacterKeepsItsIdAndAPersonalityOnlyPayloadChangesOnlyThePersonality) {
    auto player = Friend();
    // An id other than the online one, to show that an update does not overwrite it.
    auto existing = Character::Create(55);
    existing->SetFirstName("Old");
    player->Character = existing;
    ASSERT_TRUE(GetAvatar(player, R"({"version":1,"personality":{"Occupation":"#jobBaker"}})"));
    // Compares pointers: the character is updated in place, so others who hold it see the change.
    EXPECT_EQ(player->Character, existing);
    EXPECT_EQ(existing->ID(), 55);
    EXPECT_EQ(existing->FirstName(), "Old");
    // The character was made without a call to AddPersonalityData, so reading the payload has to
    // provide the personality.
    ASSERT_NE(existing->Personality, nullptr);
    EXPECT_EQ(existing->Personality->Occupation(), "#jobBaker");

    // With no character yet, a personality alone is ignored.
    auto fresh = Friend();
    // Ignoring the personality is no failure: the callback still gets true.
    EXPECT_TRUE(GetAvatar(fresh, R"({"version":1,"personality":{"Occupation":"#jobBaker"}})"));
    EXPECT_EQ(fresh->Character, nullptr);
}

TEST_F(AvatarTest, ANewerVersionClearsTheCharacterAndStillAnswersTrue) {
    auto player = Friend();
    player->Character = Character::Create(55);
    // The upload tests send version 1. A higher one is not read at all: the character shown so far
    // is removed, and the request itself counts as answered.
    EXPECT_TRUE(GetAvatar(player, R"({"version":2,"character":{"Star":"Leo"},"personality":{}})"));
    EXPECT_EQ(player->Character, nullptr);
    EXPECT_TRUE(log.Contains("GetCharacterForOnlineFriend: Successly retrieved data from server"));
}

TEST_F(AvatarTest, AnUnacceptablePayloadIsDroppedAndLeavesTheCharacterUnchanged) {
    // Members without the outer braces, so that a case can wrap them or add to them.
    const std::string good = R"("FirstName":"Eve","Gender":"Female","Star":"Leo","Appearance":{"Features":{"head":1}})";
    // Each case breaks one rule. Several have a valid character and a bad personality, so they
    // also show that nothing is written until the whole payload has passed. The last one pads with
    // MaxPayloadBytes letters, which puts the text as a whole over the limit.
    struct Case {
        const char* name;
        std::string payload;
    } cases[] = {
        {"not json", "{\"version\":1,"},
        {"no version", "{\"character\":{" + good + "}}"},
        {"unknown gender", R"({"version":1,"character":{"Gender":"Robot","Star":"Leo"}})"},
        {"gender as a number", R"({"version":1,"character":{"Gender":1,"Star":"Leo"}})"},
        {"unknown sign", R"({"version":1,"character":{"Star":"Dragon"}})"},
        {"no sign", R"({"version":1,"character":{"FirstName":"Eve"}})"},
        {"row outside its table", R"({"version":1,"character":{"Star":"Leo","Appearance":{"Features":{"head":9}}}})"},
        {"unknown appearance key", R"({"version":1,"character":{"Star":"Leo","Appearance":{"Features":{"wings":1}}}})"},
        {"preference not a row",
         R"({"version":1,"character":{"Star":"Leo"},"personality":{"EyeColourPreference":"eyePurple"}})"},
        {"hobby not a row", R"({"version":1,"character":{"Star":"Leo"},"personality":{"Hobbies":["#hobbyArson"]}})"},
        {"too many traits",
         R"({"version":1,"character":{"Star":"Leo"},"personality":{"Traits":[true,true,true,true,true,true]}})"},
        {"too long", "{\"version\":1,\"character\":{" + good + ",\"pad\":\"" +
                         std::string(OnlineCharacterHelper::MaxPayloadBytes, 'x') + "\"}}"},
    };
    for (const auto& c : cases) {
        auto player = Friend();
        // A new character for each case, so that a change made by one cannot hide in the next.
        auto existing = Character::Create(55);
        existing->SetFirstName("Kept");
        existing->Gender = Gender::Male;
        existing->Appearance.Features["head"] = 2;
        player->Character = existing;
        // The whole character as text. Comparing it afterwards reveals a partial write to members
        // the test does not name.
        const std::string before = Platform::DataTreeJson::ToText(Platform::DataTreeSerializer::ToTree(*existing));
        // The log keeps growing over the cases, so each one checks that exactly one line was
        // added.
        const int drops = log.Count("Dropped a friend's avatar");
        EXPECT_FALSE(GetAvatar(player, c.payload)) << c.name;
        EXPECT_EQ(player->Character, existing) << c.name;
        EXPECT_EQ(Platform::DataTreeJson::ToText(Platform::DataTreeSerializer::ToTree(*existing)), before) << c.name;
        EXPECT_EQ(log.Count("Dropped a friend's avatar"), drops + 1) << c.name;
    }
}

TEST_F(AvatarTest, OnlyTheAvatarsOwnMembersAreReadAndNamesAreCapped) {
    auto player = Friend();
    const std::string longName(60, 'n');
    // Type markers, an id, a speech pitch and a game state do not belong to an avatar. They are
    // passed over without dropping the payload, and the "$ref" inside Appearance does not stop it
    // either.
    ASSERT_TRUE(GetAvatar(player, R"({"version":1,"character":{"$type":"QOVA.Model.Hostess","_id":-3,"SpeechPitch":9,
        "GameState":{"$id":"1"},"FirstName":")" +
                                      longName + R"(","Star":"Leo","Appearance":{"$ref":"1","BodyScale":1.1}}})"));
    ASSERT_NE(player->Character, nullptr);
    // The online id is used, not the -3 from the payload.
    EXPECT_EQ(player->Character->ID(), OnlineCharacterHelper::ONLINE_PLAYER_CHARACTER_ID);
    EXPECT_FALSE(player->Character->IsBelvyTressil());
    EXPECT_EQ(player->Character->GameState, nullptr);
    EXPECT_NE(player->Character->SpeechPitch, 9.0f);
    // The 60 letters are cut to the limit; a name that is too long does not cost the friend the
    // avatar.
    EXPECT_EQ(player->Character->FirstName(), std::string(PeerText::MaxNameLength, 'n'));
}

TEST_F(AvatarTest, AFriendsListAvatarIsRebuiltOrDroppedPerFriend) {
    // In the friends list each avatar is a text of its own inside the reply, so one bad avatar can
    // be dropped without losing the others.
    const std::string avatar = UploadedPayload(Avatar());
    JSONValue reply = JSONValue::object();
    reply["friends"]["f-1"]["avatar"] = avatar;
    // An unknown gender makes this avatar unacceptable.
    reply["friends"]["f-2"]["avatar"] = R"({"version":1,"character":{"Star":"Leo","Gender":"Robot"}})";
    QueueData("get_friend_list", reply.dump());
    // Set by the callback and read after Deliver().
    const OnlinePlayerList* list = nullptr;
    service->GetFriendsList([&](bool, const OnlinePlayerList* players) { list = players; }, false);
    Deliver();
    // Stops before the list is read through a null pointer.
    ASSERT_NE(list, nullptr);
    ASSERT_NE((*list)[0]->Character, nullptr);
    EXPECT_EQ((*list)[0]->Character->FirstName(), "Rae");
    // The friend stays in the list and only the avatar is missing.
    EXPECT_EQ((*list)[1]->Character, nullptr);
    EXPECT_EQ(list->size(), 3u);
}

TEST_F(AvatarTest, PlayerDetailsSendTheDecimalsTheyWereSetFrom) {
    client->QueueScript("update_player_details", Answer::Script(200));
    bool ok = false;
    // 0.2f is not exactly 0.2; widened to double it would be written as about 0.200000003. The
    // text below expects the short decimal.
    service->UpdatePlayerDetails(5, 2, 340, 0.2f, "#pin03", [&](bool success) { ok = success; });
    Deliver();
    EXPECT_TRUE(ok);
    // Compared as text, which fixes the order of the members and the way numbers are written.
    EXPECT_EQ(LastInput("update_player_details"),
              R"({"level":5,"prestige":2,"rep":340,"xpNormalized":0.2,"pin":"#pin03"})");
    EXPECT_TRUE(log.Contains("UpdatePlayerDetails: Sent successfully"));
}

TEST_F(AvatarTest, FindPlayerByNameAnswersTheFirstMatchOrNone) {
    client->Queue(
        Operation::FindUser,
        Answer::Success(R"({"data":{"matchedCount":1,"matches":[{"profileId":"p-9","profileName":"Kim"}]}})"));
    // With no match the reply has no "matches" member, so reading must not depend on it.
    client->Queue(Operation::FindUser, Answer::Success(R"({"data":{"matchedCount":0}})"));
    // The three answers are used in the order they were queued, one for each call in the loop
    // below.
    client->Queue(Operation::FindUser, Answer::Failure(500, 40001, "down"));
    std::vector<std::tuple<bool, std::string, std::string>> answers;
    for (int i = 0; i < 3; ++i)
        service->FindPlayerByName("Kim", [&](bool ok, const std::string& id, const std::string& name) {
            answers.emplace_back(ok, id, name);
        });
    Deliver();
    // Each call must be answered exactly once before the answers are read by index.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], std::make_tuple(true, std::string("p-9"), std::string("Kim")));
    // Finding nobody is a success with an empty id and name; only a failed request gives false, as
    // in the next check.
    EXPECT_EQ(answers[1], std::make_tuple(true, std::string(), std::string()));
    EXPECT_EQ(answers[2], std::make_tuple(false, std::string(), std::string()));
    EXPECT_TRUE(log.Contains("FindPlayerByName: Failed | 500  40001  down"));
}

TEST_F(AvatarTest, AnAgencyUploadsAsCompactTextAndComesBackIntoTheFriendData) {
    AgencyProgression agency;
    // Upgrade 2 gets option 1, followed by the colour as r, g, b and a. The values differ so that
    // mixed-up channels would show.
    agency.SetUpgrade(2, 1, 0.5f, 0.25f, 1.0f, 1.0f);
    client->QueueScript("upload_agency", Answer::Script(200));
    // A null callback is accepted; the upload is sent all the same.
    service->UploadAgency(agency, "Lowtown", nullptr);
    Deliver();
    JSONValue sent = Json(LastInput("upload_agency"));
    EXPECT_EQ(sent["version"], 1);
    EXPECT_EQ(sent["town"], "Lowtown");
    // The agency travels as text inside the JSON body. It is put into the reply unchanged, so the
    // reader must accept exactly what the writer makes.
    const std::string agencyText = sent["agency"].get<std::string>();

    auto player = Friend();
    JSONValue reply = JSONValue::object();
    reply["agency"] = agencyText;
    QueueData("get_agency", reply.dump());
    bool ok = false;
    service->GetAgencyForOnlinePlayer(player, [&](bool success) { ok = success; });
    Deliver();
    EXPECT_TRUE(ok);
    // Checked first because the progression is optional and is read through the pointer operator
    // below.
    ASSERT_TRUE(player->FriendData->AgencyProgression.has_value());
    EXPECT_EQ(player->FriendData->AgencyProgression->Upgrades.at(2).OptionIndex, 1);
    EXPECT_FLOAT_EQ(player->FriendData->AgencyProgression->Upgrades.at(2).g, 0.25f);
}

TEST_F(AvatarTest, AFriendsAgencyIsReadStrictly) {
    // "kept" tells whether the reader should return a progression. Unknown members are ignored,
    // but a known one with a bad value, such as level 0, option -1 or a red of 4, drops the whole
    // agency.
    struct Case {
        const char* name;
        std::string text;
        bool kept;
    } cases[] = {
        {"upgrades only", R"({"Upgrades":[{"Key":3,"Value":{"OptionIndex":2,"r":1,"g":0,"b":0,"a":1}}]})", true},
        {"markers and extra members ignored", R"({"$type":"X","$id":"4","Secret":1,"Upgrades":[]})", true},
        {"level below one", R"({"Upgrades":[{"Key":0,"Value":{"OptionIndex":2}}]})", false},
        {"negative option", R"({"Upgrades":[{"Key":1,"Value":{"OptionIndex":-1}}]})", false},
        {"colour out of range", R"({"Upgrades":[{"Key":1,"Value":{"r":4}}]})", false},
        {"not a list", R"({"Upgrades":{"1":{}}})", false},
        {"not json", "{", false},
    };
    for (const auto& c : cases) {
        // Calls the reader directly, without a request, so only the parsing is tested.
        auto read = BackendPlayer::ReadReceivedAgency(c.text);
        EXPECT_EQ(read.has_value(), c.kept) << c.name;
    }
    // A dropped agency leaves the one already shown.
    auto player = Friend();
    player->FriendData->AgencyProgression.emplace();
    // The agency already shown, with option 4 for upgrade 1. The reply below names the same
    // upgrade with a bad option, so an overwrite would be seen.
    player->FriendData->AgencyProgression->SetUpgrade(1, 4, 0, 0, 0, 1);
    JSONValue reply = JSONValue::object();
    reply["agency"] = R"({"Upgrades":[{"Key":1,"Value":{"OptionIndex":-7}}]})";
    QueueData("get_agency", reply.dump());
    service->GetAgencyForOnlinePlayer(player, nullptr);
    Deliver();
    EXPECT_EQ(player->FriendData->AgencyProgression->Upgrades.at(1).OptionIndex, 4);
    EXPECT_TRUE(log.Contains("Dropped a friend's agency"));
}

TEST_F(AvatarTest, APlayerFromARequestHasNoAgencyToFill) {
    // Made without friend data, unlike the players from Friend().
    auto requester = std::make_shared<OnlinePlayer>();
    requester->ID = "r-1";
    QueueData("get_agency", R"({"agency":"{\"Upgrades\":[]}"})");
    // Starts as true, so the false expected below can only come from the callback.
    bool answered = false, ok = true;
    service->GetAgencyForOnlinePlayer(requester, [&](bool success) {
        answered = true;
        ok = success;
    });
    Deliver();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(ok);
    // The request still goes out once, and the caller gets false as the answer instead of waiting
    // without one.
    EXPECT_EQ(Calls("get_agency"), 1);
    EXPECT_TRUE(log.Contains("GetAgencyForOnlinePlayer: Online player has no friend data"));
}
