/*
 * Checks the menu that lists online friends and hands back the chosen one as a new character. The
 * fixture builds a small scene in code and connects the menu to a test online manager, so friends
 * and avatars come from known data. A test prepares the state first, then opens the menu with or
 * without a client and waits for the avatars, and only then reads the items. The tests cover
 * order, repeatable jobs, friends who are left out or cannot be chosen, and the identity of the
 * copy.
 */
#include <gtest/gtest.h>

#include "agency/AgencySceneFixture.h"
#include "agency/phone_a_friend/PhoneAFriendBuilder.h"
#include "agency/phone_a_friend/UIPhoneAFriendMenu.h"
#include "engine/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "input/UISelectableCandidate.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "online/OnlineFriendData.h"
#include "online/TestOnlineManager.h"

namespace AgencyTest {
namespace PhoneAFriendTests {

using QOVA::UIPhoneAFriendListItem;
using QOVA::UIPhoneAFriendMenu;

class PhoneAFriendTest : public AgencySceneFixture {
protected:
    int ScreenWidth() const override { return 960; }
    // The base set-up runs first, and the scene with its camera, event system and canvas exists
    // before the menu is built into it. The menu is given only the address of the fixture's online
    // manager, and it needs this before it is shown.
    void SetUp() override {
        AgencySceneFixture::SetUp();
        Engine::Scene* scene = Engine::SceneManager::CreateScene("PhoneAFriendTest");
        Engine::GameObject* root = Engine::GameObject::Create("Root", *scene);
        QOVA::MiniGameStandAlone::MainCamera(root, {0, 0, -10});
        Engine::GameObject::Create("EventSystem", &root->GetTransform())->AddComponent<Engine::UI::EventSystem>();
        Engine::GameObject* canvas = QOVA::MiniGameStandAlone::Canvas(root);
        menu = QOVA::PhoneAFriendBuilder::Build(canvas);
        menu->SetOnlineManager(&online);
    }
    // Opens the menu and waits until every friend's avatar has answered.
    void Open(const std::shared_ptr<QOVA::Model::Character>& client, std::size_t expected) {
        menu->Show(client);
        ASSERT_TRUE(app.RunUntil(
            [&] {
                auto shown = menu->ShownItems();
                // The size is compared first because all_of is true for an empty list, which would
                // end the wait before any friend had arrived.
                return shown.size() == expected &&
                       std::all_of(shown.begin(), shown.end(), [](auto* i) { return i->ShowsCharacter(); }) &&
                       menu->DrawnOccupations().size() == expected;
            },
            2000));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto* item : menu->ShownItems()) names.push_back(item->GetParts().nameLabel->Text());
        return names;
    }
    QOVA::TestOnlineManager online;
    UIPhoneAFriendMenu* menu = nullptr;
};

TEST_F(PhoneAFriendTest, FriendsAreListedByNameWithTheSameJobEachTime) {
    Open(nullptr, 3);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Dater98", "SuperFriend", "TheMaster"}));
    // Taken as a copy, so it can still be compared after the menu is closed and opened again.
    const auto jobs = menu->DrawnOccupations();
    for (const auto& [id, job] : jobs) EXPECT_FALSE(job.empty()) << id;
    // Only the first choosable item carries the pad's focus marker.
    int markers = 0;
    // Each comparison adds 0 or 1, so the sum is the number of items with a marker. Together with
    // the check on the front item, a sum of 1 proves no other item has one.
    for (auto* item : menu->ShownItems()) markers += item->GetGameObject()->GetComponent<QOVA::UISelectableCandidate>() != nullptr;
    EXPECT_EQ(markers, 1);
    EXPECT_NE(menu->ShownItems().front()->GetGameObject()->GetComponent<QOVA::UISelectableCandidate>(), nullptr);
    Shot("phone_a_friend.png");
    menu->BackButtonClicked();
    // Puts the game's random state at known values between the two openings. The jobs must match
    // the first opening despite the reset, and the values 999 and 3 must still be there
    // afterwards.
    VXToolbox::RandomToolbox::ResetSeed(999, 3);
    Open(nullptr, 3);
    EXPECT_EQ(menu->DrawnOccupations(), jobs);
    // Drawing the jobs leaves the game's own draws where they were.
    EXPECT_EQ(VXToolbox::RandomToolbox::BaseSeed(), 999);
    EXPECT_EQ(VXToolbox::RandomToolbox::DeterministicEventCount(), 3);
}

TEST_F(PhoneAFriendTest, AFriendAlreadyInTheAgencyIsNotListed) {
    auto waiting = MakeCharacter(true);
    waiting->AddOnlineStateData("bc667788", "TheMaster");
    // The lobby is filled before the menu opens, and the waiting character carries the online
    // identity of TheMaster, so only two of the three friends are expected.
    state->Lobby->LobbyList.push_back(waiting);
    Open(nullptr, 2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Dater98", "SuperFriend"}));
}

TEST_F(PhoneAFriendTest, AFriendOnCooldownIsGreyedWithTheTimeLeft) {
    state->Online.SetFriendCooldown("ab123456");
    Open(nullptr, 3);
    UIPhoneAFriendListItem* cooling = nullptr;
    for (auto* item : menu->ShownItems())
        if (item->PlayerId() == "ab123456") cooling = item;
    ASSERT_NE(cooling, nullptr);
    EXPECT_FALSE(cooling->IsChoosable());
    EXPECT_TRUE(cooling->GetParts().cooldownLabel->GetGameObject()->ActiveSelf());
    // Only the hours are compared, because the minutes and seconds depend on how long the test has
    // been running since the cooldown began.
    EXPECT_EQ(cooling->GetParts().cooldownLabel->Text().substr(0, 3), "23:");
    EXPECT_FALSE(cooling->GetParts().unsuitableLabel->GetGameObject()->ActiveSelf());
    // Fractions are cut off, not rounded, so 59.9 shows 59 seconds. 3661 is 3600 + 60 + 1, one of
    // each unit, and a negative time shows as zero.
    const std::pair<double, const char*> texts[] = {
        {0, "00:00:00"}, {59.9, "00:00:59"}, {3661, "01:01:01"}, {86399, "23:59:59"}, {-5, "00:00:00"}};
    for (const auto& [seconds, text] : texts) EXPECT_EQ(UIPhoneAFriendListItem::CooldownText(seconds), text);
}

TEST_F(PhoneAFriendTest, TheHotseatListsUnsuitableFriendsLastAndUnchoosable) {
    auto client = MakeCharacter(true);
    Open(client, 3);
    bool seenUnsuitable = false;
    for (auto* item : menu->ShownItems()) {
        const bool choosable = item->IsChoosable();
        if (!choosable) seenUnsuitable = true;
        // Once an unsuitable friend is listed, everyone after is unsuitable too.
        if (seenUnsuitable) {
            EXPECT_FALSE(choosable) << item->GetParts().nameLabel->Text();
        }
        // No cooldown is set in this test, so a friend who cannot be chosen must be unsuitable,
        // and the label has to agree with that for each item.
        EXPECT_EQ(item->GetParts().unsuitableLabel->GetGameObject()->ActiveSelf(), !choosable);
    }
}

TEST_F(PhoneAFriendTest, TheChosenFriendIsACopyWithTheListsIdentityAndANewId) {
    Open(nullptr, 3);
    auto* first = menu->ShownItems().front();
    const std::string id = first->PlayerId();
    // The avatar claims to be someone else; the friends list says who it is.
    std::shared_ptr<QOVA::OnlinePlayer> player;
    // The player is checked on the next line without running any frames, so the callback has to be
    // called before this returns.
    online.GetOnlinePlayer(id, [&](bool, const std::shared_ptr<QOVA::OnlinePlayer>& p) { player = p; }, true);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->Character, nullptr);
    player->Character->AddOnlineStateData("someone-else", "<b>Impostor</b>");
    std::shared_ptr<QOVA::Model::Character> chosen;
    // Declared after the pointer its handler writes to, so it is destroyed before that pointer.
    Engine::Subscription s = menu->OnCharacterChosen.Subscribe([&](std::shared_ptr<QOVA::Model::Character> c) { chosen = c; });
    int closed = 0;
    Engine::Subscription c = menu->OnClosed.Subscribe([&] { ++closed; });
    first->Clicked();
    ASSERT_TRUE(app.RunUntil([&] { return chosen != nullptr; }, 600));
    EXPECT_FALSE(menu->GetGameObject()->ActiveSelf());
    // Choosing a friend hides the menu without raising OnClosed, so listeners can tell a choice
    // from backing out.
    EXPECT_EQ(closed, 0);
    EXPECT_NE(chosen, player->Character);
    EXPECT_NE(chosen->ID(), player->Character->ID());
    ASSERT_NE(chosen->OnlineState, nullptr);
    EXPECT_EQ(chosen->OnlineState->ID(), id);
    EXPECT_EQ(chosen->OnlineState->FriendName(), player->Name);
    EXPECT_EQ(chosen->OnlineState->BelvyPin, player->BelvyPin);
    // The copy must have the job that was shown in the list, since that is what the player chose
    // by.
    EXPECT_EQ(chosen->Personality->Occupation(), menu->DrawnOccupations().at(id));
    // A second copy of the same friend is another character.
    auto again = UIPhoneAFriendMenu::MakeChosenCopy(*player, "");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->ID(), chosen->ID());

    // An avatar whose look names rows that do not exist is refused.
    player->Character->Appearance.Features["hairColor"] = 99999;
    // Refusal comes back as a null pointer, so code that makes a copy has to check the result.
    EXPECT_EQ(UIPhoneAFriendMenu::MakeChosenCopy(*player, ""), nullptr);
}

} // namespace PhoneAFriendTests
} // namespace AgencyTest
