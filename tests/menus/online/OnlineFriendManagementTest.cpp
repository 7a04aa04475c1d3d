/*
 * Drives friend management: listing requests and friends, answering a request, removing a friend
 * and inviting a player found by name. OpenManagement signs in, passes through the highscores and
 * waits until the list takes input. The tests then queue an answer before the input that asks for
 * it, wait with RunUntil, and compare visible rows, dialogs and recorded calls. What a pad button
 * does depends on what is open: West opens the add-friend panel from the list, and inside that
 * panel it sends the request to a found player. The last test uses the slower test service to
 * leave in mid-load.
 */
#include "OnlineScreenFixture.h"

#include "engine/ui/InputField.h"
#include "menus/online/OnlineFriendManagementUI.h"
#include "menus/online/OnlineMainMenuUI.h"
#include "menus/online/UIOnlineFriendManagementListItem.h"
#include "online/BackendCodes.h"
#include "ui/UIMultiInputTypeInputField.h"

namespace OnlineFriendManagementTests {

using namespace OnlineScreenTest;
using QOVA::OnlineFriendManagementUI;
using QOVA::OnlineMainMenuUI;
using QOVA::OnlineSendFriendRequestResult;

namespace {

// Ann's dateAdded is in milliseconds: 86400000 is one day after 1 January 1970, shown day first as
// 02/01/1970. Bob has no date, so his date line stays empty, and his name holds markup and an @
// symbol to show that neither is interpreted.
const char* Friends = R"({"friends":{
    "f-1":{"displayName":"Ann","playedThisWeek":true,"dateAdded":86400000},
    "f-2":{"displayName":"<b>Bob@version</b>","playedThisWeek":true}},
  "ownData":{"playedThisWeek":true}})";
const char* TwoRequests = R"({"requestsList":[{"playerId":"r-1","username":"Rita"},{"playerId":"r-2","username":"Sam"}]})";
const char* NoRequests = R"({"requestsList":[]})";

class OnlineFriendManagementTest : public OnlineScreenFixture {
protected:
    OnlineFriendManagementUI* Manage() const { return Menu<OnlineFriendManagementUI>(); }
    const OnlineFriendManagementUI::Parts& P() const { return Manage()->GetParts(); }
    // Signed in, on the highscores, then into friend management with these answers queued.
    void OpenManagement(const char* requests) {
        state->Online.ID = "me-1";
        state->Online.Username = "Me";
        UseScriptedService(true);
        client->QueueScript("get_friend_list", Answer::Script(200, Friends));
        client->QueueScript("get_friend_requests", Answer::Script(200, requests));
        Open();
        // The three rows are Ann, Bob and the player, who has a place here but not in friend
        // management.
        ASSERT_TRUE(RunUntil([&] { return Menu<OnlineMainMenuUI>()->ShownItems().size() == 3; }));
        // The pad's west button opens friend management.
        Tap(pad->ButtonWest());
        ASSERT_EQ(root->TopMenu(), Manage());
        // The menu can be on top before it accepts input, so the tests start from the moment it
        // does.
        ASSERT_TRUE(RunUntil([&] { return Manage()->IsInteractable(); }));
    }
    // The list as shown: "#" for a header, then each row's name and date line.
    std::vector<std::string> Entries() const {
        // Each visible text is paired with its sibling index and sorted by it, which gives the
        // order on screen whatever order ShownItems uses.
        std::vector<std::pair<int, std::string>> shown;
        auto add = [&](Engine::GameObject* go, const std::string& text) {
            // A missing or hidden header adds nothing, so a list without requests begins with "#
            // friends".
            if (go && go->ActiveSelf()) shown.emplace_back(go->GetTransform().SiblingIndex(), text);
        };
        add(P().friendRequestsHeader, "# requests");
        add(P().friendsHeader, "# friends");
        for (auto* item : Manage()->ShownItems())
            add(item->GetGameObject(), Text(item->GetParts().nameLabel) + " | " + Text(item->GetParts().dateAddedLabel));
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> entries;
        for (auto& [index, text] : shown) entries.push_back(text);
        return entries;
    }
    // Gives null when no row has this id, which is how a test sees that a request has left the
    // list.
    QOVA::UIOnlineFriendManagementListItem* Row(const std::string& id) const {
        for (auto* item : Manage()->ShownItems())
            if (item->FriendId() == id) return item;
        return nullptr;
    }
    // Counts what the client has recorded so far, not since the last step, so callers take a
    // baseline first. User searches are another kind of operation and are left out.
    int Calls(const std::string& script) const {
        int count = 0;
        for (const auto& r : client->Requests())
            if (r.Kind == Operation::Script && r.Name == script) ++count;
        return count;
    }
    // A player picks up the keyboard to type the name.
    void Search(const std::string& text) {
        Tap(*keyboard->Key("leftShift"));
        // The click puts the typing into the field. Return then ends the entry without searching
        // and leaves the focus on the search button, where a second Return starts the search.
        ClickAt(P().addFriendSearchInput->Field()->GetGameObject());
        Type(text);
        Key(SDLK_RETURN);
    }
};

} // namespace

TEST_F(OnlineFriendManagementTest, RequestsComeFirstThenFriendsAndNeverThePlayer) {
    OpenManagement(TwoRequests);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"# requests", "Rita | Wants to be your friend",
                                                   "Sam | Wants to be your friend", "# friends",
                                                   "Ann | Friends since 02/01/1970", "<b>Bob@version</b> | "}));
    // A name is drawn as it was typed, never as markup.
    EXPECT_FALSE(Row("f-2")->GetParts().nameLabel->richText);
    EXPECT_TRUE(P().manageFriendsAddFriendButton->GetGameObject()->ActiveSelf());
    Shot("online_friend_management");
}

TEST_F(OnlineFriendManagementTest, WithoutRequestsTheFriendsHeaderComesFirst) {
    OpenManagement(NoRequests);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"# friends", "Ann | Friends since 02/01/1970", "<b>Bob@version</b> | "}));
}

TEST_F(OnlineFriendManagementTest, SkippingARequestSendsNothingAndAcceptingRefreshesAfresh) {
    OpenManagement(TwoRequests);
    // Opening the screen may already have made such calls, so the checks below compare with these
    // numbers.
    const int answersBefore = Calls("accept_reject_friend_request");
    const int requestListsBefore = Calls("get_friend_requests");
    const int friendListsBefore = Calls("get_friend_list");
    Row("r-1")->Clicked();
    ASSERT_TRUE(RunUntil([&] { return Confirmation()->IsOpen(); }));
    EXPECT_EQ(ConfirmationHeader(), "Friend request");
    EXPECT_EQ(Text(Confirmation()->GetParts().description), "Rita would like to be your friend.");
    EXPECT_EQ(Text(Confirmation()->GetParts().confirmButton->Label()), "Accept");
    EXPECT_EQ(Text(Confirmation()->GetParts().cancelButton->Label()), "Reject");
    EXPECT_EQ(Text(Confirmation()->GetParts().extraButton->Label()), "Skip");
    Shot("online_friend_request_answer");
    // North stands for Skip and South, further down, for Accept. Skipping closes the question
    // without a call and keeps Rita's row, so she can be answered later.
    Tap(pad->ButtonNorth());
    EXPECT_FALSE(Confirmation()->IsOpen());
    EXPECT_TRUE(Manage()->IsInteractable());
    EXPECT_EQ(Calls("accept_reject_friend_request"), answersBefore);
    EXPECT_NE(Row("r-1"), nullptr);

    // Accepting sends the answer, and the refresh after it asks the service again.
    client->QueueScript("accept_reject_friend_request", Answer::Script(200));
    // The new list holds Sam alone. Rita's row goes away because this reply is used; a list kept
    // from before would still show her.
    client->QueueScript("get_friend_requests", Answer::Script(200, R"({"requestsList":[{"playerId":"r-2","username":"Sam"}]})"));
    client->QueueScript("get_friend_list", Answer::Script(200, Friends));
    Row("r-1")->Clicked();
    ASSERT_TRUE(RunUntil([&] { return Confirmation()->IsOpen(); }));
    Tap(pad->ButtonSouth());
    // The menu may take input before the new list is in, so the row's absence is awaited as well.
    ASSERT_TRUE(RunUntil([&] { return Manage()->IsInteractable() && Row("r-1") == nullptr; }));
    EXPECT_EQ(Calls("accept_reject_friend_request"), answersBefore + 1);
    EXPECT_EQ(Calls("get_friend_requests"), requestListsBefore + 1);
    EXPECT_EQ(Calls("get_friend_list"), friendListsBefore + 1);
    // Accepting went past the kept lists for one refresh; afterwards the menu is back to using
    // them.
    EXPECT_TRUE(Manage()->UsesCachedListsOnRefresh());
}

TEST_F(OnlineFriendManagementTest, RemovingAFriendAsksWithTheNameAsTyped) {
    OpenManagement(NoRequests);
    // Bob is the hard case: noparse has to keep his markup from being drawn as bold.
    Row("f-2")->Clicked();
    ASSERT_TRUE(RunUntil([&] { return Confirmation()->IsOpen(); }));
    // The name goes in after the text's own symbols, so "@version" in it stays as typed.
    EXPECT_EQ(Text(Confirmation()->GetParts().description), "Remove <noparse><b>Bob@version</b></noparse> from your friends?");
    // Removal has two answers, so the button that offers Skip for a request is hidden.
    EXPECT_FALSE(Confirmation()->GetParts().extraButton->GetGameObject()->ActiveSelf());
    // The service refuses, so an error opens. South dismisses it, and the list must take input
    // again.
    client->QueueScript("remove_friend", Answer::Script(400, "", 0, false));
    Tap(pad->ButtonSouth());
    ASSERT_TRUE(RunUntil([&] { return Error()->IsOpen(); }));
    EXPECT_EQ(ErrorHeader(), "Friend not removed");
    Tap(pad->ButtonSouth());
    EXPECT_TRUE(Manage()->IsInteractable());
}

TEST_F(OnlineFriendManagementTest, SearchNeedsThreeCharactersAndAFailedRequestForgetsTheFind) {
    OpenManagement(NoRequests);
    Tap(pad->ButtonWest());
    ASSERT_EQ(Manage()->CurrentPanel(), P().addFriendPanel);
    EXPECT_FALSE(P().addFriendSendRequestButton->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Text(P().addFriendSearchStatusLabel), "Type a friend's exact user name.");
    // Typed step by step instead of through Search, so the button can be checked between the
    // second character and the third, which makes it usable.
    Tap(*keyboard->Key("leftShift"));
    ClickAt(P().addFriendSearchInput->Field()->GetGameObject());
    Type("Ze");
    EXPECT_FALSE(QOVA::OnlineMenuUI::IsButtonUsable(P().addFriendSearchButton));
    Type("d");
    EXPECT_TRUE(QOVA::OnlineMenuUI::IsButtonUsable(P().addFriendSearchButton));
    // Ending the entry moves the focus to the search button.
    Key(SDLK_RETURN);
    app.RunFrame();
    EXPECT_EQ(Selected(), P().addFriendSearchButton->GetGameObject());

    // Nobody of that name.
    client->Queue(Operation::FindUser, Answer::Success(R"({"data":{"matchedCount":0}})"));
    Click(P().addFriendSearchButton);
    ASSERT_TRUE(RunUntil([&] { return Manage()->IsInteractable(); }));
    EXPECT_EQ(Text(P().addFriendSearchStatusLabel), "Nobody has that user name.");
    EXPECT_FALSE(P().addFriendSendRequestButton->GetGameObject()->ActiveSelf());

    client->Queue(Operation::FindUser,
                  Answer::Success(R"({"data":{"matchedCount":1,"matches":[{"profileId":"p-9","profileName":"Zed"}]}})"));
    Click(P().addFriendSearchButton);
    ASSERT_TRUE(RunUntil([&] { return Manage()->IsInteractable() && !Manage()->CurrentFriendRequestId().empty(); }));
    EXPECT_EQ(Text(P().addFriendSearchStatusLabel), "Found Zed");
    EXPECT_TRUE(P().addFriendSendRequestButton->GetGameObject()->ActiveSelf());
    Shot("online_add_friend");

    // The general script error comes with a reason code, and the reason picks the sentence shown.
    client->QueueScript("send_friend_request",
                        Answer::Script(QOVA::BackendCodes::GENERIC_SCRIPT_ERROR, "",
                                       QOVA::BackendCodes::ALREADY_FRIENDS_CUSTOM_REASON_CODE));
    Click(P().addFriendSendRequestButton);
    ASSERT_TRUE(RunUntil([&] { return Error()->IsOpen(); }));
    EXPECT_EQ(ErrorHeader(), "Request not sent");
    EXPECT_EQ(ErrorText(), "You are already friends with this player.");
    Key(SDLK_RETURN);
    // The button still shows but sends nothing until a new search finds someone.
    const auto sent = client->Requests().size();
    EXPECT_TRUE(P().addFriendSendRequestButton->GetGameObject()->ActiveSelf());
    Click(P().addFriendSendRequestButton);
    Tap(pad->ButtonWest());
    Frames(3);
    EXPECT_EQ(client->Requests().size(), sent);
    EXPECT_FALSE(Error()->IsOpen());
}

TEST_F(OnlineFriendManagementTest, ASuccessfulRequestReturnsToARefreshedList) {
    OpenManagement(NoRequests);
    Click(P().manageFriendsAddFriendButton);
    ASSERT_EQ(Manage()->CurrentPanel(), P().addFriendPanel);
    Search("Zed");
    // Queued before the Return below, because that key presses the focused search button and
    // starts the lookup.
    client->Queue(Operation::FindUser,
                  Answer::Success(R"({"data":{"matchedCount":1,"matches":[{"profileId":"p-9","profileName":"Zed"}]}})"));
    Key(SDLK_RETURN);
    ASSERT_TRUE(RunUntil([&] { return !Manage()->CurrentFriendRequestId().empty(); }));
    client->QueueScript("send_friend_request", Answer::Script(200));
    Tap(pad->ButtonWest());
    ASSERT_TRUE(RunUntil([&] { return Manage()->CurrentPanel() == P().manageFriendsPanel && Manage()->IsInteractable(); }));
    EXPECT_EQ(Entries().front(), "# friends");
    // The found player is forgotten once the request has gone out.
    EXPECT_TRUE(Manage()->CurrentFriendRequestId().empty());
}

TEST_F(OnlineFriendManagementTest, LeavingWhileTheListLoadsDropsTheLateAnswer) {
    UseTestService();
    Open();
    ASSERT_TRUE(root->PushMenu<OnlineFriendManagementUI>(true));
    // Capturing starts before the waiting, so the message about the dropped answer is caught.
    QOVATest::LogCapture log;
    // The requests answer after a second, the friends two seconds after that.
    Frames(70);
    EXPECT_EQ(Entries().front(), "# requests");
    Click(P().backButton);
    EXPECT_NE(root->TopMenu(), Manage());
    // Leaving empties the id of the running update, so the friends' answer no longer matches a
    // current one when it arrives.
    EXPECT_TRUE(Manage()->FriendListUpdateGuid().empty());
    // Long enough for the friends to answer after the menu has gone. The log shows that the answer
    // came and was dropped, and the hidden header that it changed nothing.
    Frames(200);
    EXPECT_TRUE(log.Contains(OnlineFriendManagementUI::StaleListMessage));
    EXPECT_FALSE(P().friendsHeader->ActiveSelf());
}

} // namespace OnlineFriendManagementTests
