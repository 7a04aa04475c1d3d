/*
 * Plays the three-reel topic picker from the lever pull to the chosen topic, and checks the reels,
 * titles, coins and log on the way. The fixture builds the game on the canvas and records each
 * pick; Start shows it with the topics unlocked at that moment, and PullAndStop pulls the lever
 * and waits for the reels. Tests that need a known outcome shorten the unlocked list before Start,
 * since the reels' order and stopping place are random. Choosing begins a little after the reels
 * finish, so tests that nudge or pick wait for it separately.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "minigames/ConversationPickerFixture.h"
#include "minigames/topics/ConversationPickerLever.h"
#include "minigames/topics/ConversationPickerMiniGame.h"
#include "minigames/topics/ConversationPickerMiniGameSubScene.h"
#include "minigames/topics/ConversationPickerWheel.h"
#include "minigames/topics/UIConversationPickerItem.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UIImage.h"

namespace MiniGameTest {
namespace ConversationPickerMiniGameTests {

using QOVA::ConversationPickerMiniGame;
using QOVA::ConversationPickerWheel;
using Type = QOVA::Model::ConversationType;

class ConversationPickerMiniGameTest : public ConversationPickerFixture {
protected:
    void SetUp() override {
        ConversationPickerFixture::SetUp();
        // The canvas comes from the base SetUp, so the game can be built only after that has run.
        game = QOVA::ConversationPickerMiniGameSubScene::BuildGame(canvas->GetGameObject());
        // The subscription is held in a member so that it lasts for the whole test; picks then
        // lists the topics in the order they were chosen.
        picked = game->OnConversationPicked.Subscribe([this](Type t) { picks.push_back(t); });
        // The starting balance for the coin checks: one jackpot of 25 brings it to 35.
        Player().AddCoins(10);
    }
    void TearDown() override {
        // The mobile flag is static. It is put back after every test here, so a touch test that
        // fails halfway cannot change the next one.
        Engine::Device::SetIsMobile(false);
        ConversationPickerFixture::TearDown();
    }
    const ConversationPickerMiniGame::Parts& Parts() const { return game->GetParts(); }
    // Listed from left to right, and read from the game's parts on each call.
    std::vector<ConversationPickerWheel*> Wheels() const {
        return {Parts().leftWheel, Parts().middleWheel, Parts().rightWheel};
    }
    // May be called again within a test to rebuild the reels after the unlocked list has changed.
    // Changes to that list have no effect on the checks unless they come before this call.
    void Start() {
        game->Setup({});
        game->Show(false);
        app.RunFrame();
    }
    // Works for a mouse pull, so it must not be used with the mobile flag set, where a tap leaves
    // the lever alone. The ASSERT inside ends only this helper; after a failure the calling test
    // still goes on.
    void PullAndStop() {
        UseMouse();
        ClickAt(CentreOf(Parts().lever->Handle()));
        ASSERT_TRUE(RunUntil(
            [&] {
                // Stopping in turn means that one finished reel says nothing about the others, so
                // the wait goes on until all three report it, for at most 15 seconds or 900
                // frames.
                auto wheels = Wheels();
                return std::all_of(wheels.begin(), wheels.end(), [](auto* w) { return w->Finished(); });
            },
            15));
    }
    // The strip is whole when each child sits one spacing below the one before, the payline at 0.
    static void ExpectStripInSlots(ConversationPickerWheel* wheel) {
        // With five entries n / 2 is 2, so children 0 to 4 belong at 2s, s, 0, -s and -2s. With
        // two entries they belong at s and 0, which leaves nothing below the payline. Half a unit
        // of drift is allowed.
        const float s = wheel->Spacing();
        const int n = static_cast<int>(wheel->Items().size());
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(wheel->ItemAtChild(i)->RectTransform()->AnchoredPosition().y, s * static_cast<float>(n / 2 - i),
                        0.5f)
                << "child " << i;
    }

    ConversationPickerMiniGame* game = nullptr;
    Engine::Subscription picked;
    std::vector<Type> picks;
};

TEST_F(ConversationPickerMiniGameTest, EachReelHoldsEveryTypeOnceWithTheMiddleOneOnThePayline) {
    Start();
    EXPECT_EQ(Parts().belvyMessageTitle->CurrentTitleText(), "It's time to pull the love handle!");
    const auto& unlocked = state->Progression.ConversationsUnlocked;
    std::vector<std::vector<Type>> orders;
    for (ConversationPickerWheel* wheel : Wheels()) {
        // Comparing sets alone would let a repeated topic through. The size check closes that gap:
        // the same set with the same count means each topic appears once.
        std::vector<Type> order;
        for (auto* item : wheel->Items()) order.push_back(item->ConversationType());
        EXPECT_EQ(std::set<Type>(order.begin(), order.end()), std::set<Type>(unlocked.begin(), unlocked.end()));
        EXPECT_EQ(order.size(), unlocked.size());
        EXPECT_EQ(wheel->SelectedItem(), wheel->Items()[unlocked.size() / 2]);
        ExpectStripInSlots(wheel);
        orders.push_back(order);
    }
    // This fails only when all three orders are equal. Two reels may share an order by chance, and
    // with few topics that is not rare.
    EXPECT_FALSE(orders[0] == orders[1] && orders[1] == orders[2]) << "each reel has its own order";
}

TEST_F(ConversationPickerMiniGameTest, TheLeverSpinsTheReelsThatStopInTurnAndOfferThePayline) {
    Start();
    Shot("minigame_wheelpicker_ready.png");
    PullAndStop();
    // The reels being finished is not yet the choosing state; the arrows and topic buttons are
    // checked after that state has begun.
    ASSERT_TRUE(RunUntil([&] { return game->IsChoosing(); }, 2));
    RunSeconds(0.4);
    Shot("minigame_wheelpicker_choosing.png");
    // The left reel runs at full speed for less time than the right one, which is what makes them
    // stop in turn.
    EXPECT_LT(Parts().leftWheel->FullVelocitySpinTime(), Parts().rightWheel->FullVelocitySpinTime());
    EXPECT_FALSE(Parts().lever->GetGameObject()->ActiveSelf());
    // The stop is random, so a chance match is allowed for: its jackpot title is still up at this
    // moment and takes the place of the usual prompt.
    EXPECT_EQ(Parts().belvyMessageTitle->CurrentTitleText(),
              game->PaylineMatches() ? "Jackpot! 25 coins!" : "Choose a topic!");
    for (ConversationPickerWheel* wheel : Wheels()) {
        ExpectStripInSlots(wheel);
        EXPECT_TRUE(wheel->GetParts().upArrowButton->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(wheel->SelectedItem()->GetParts().button->GetGameObject()->ActiveSelf());
    }
    QOVA::UIButton* choice = Parts().middleWheel->SelectedItem()->GetParts().button;
    // The topic is read before the click, because picking it hides the game.
    const Type type = Parts().middleWheel->SelectedItem()->ConversationType();
    QOVATest::LogCapture log;
    // The handler is invoked directly, so this covers what a pick does and not how the pointer
    // finds the button.
    choice->Button()->onClick.Invoke();
    EXPECT_EQ(picks, std::vector<Type>{type});
    EXPECT_TRUE(log.Contains("<b>" + Platform::EnumInfo<Type>::ToString(type) + "</b> conversation picked."));
    EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
}

// Every topic's name lies right of its round icon and inside its button, at a size it fits.
TEST_F(ConversationPickerMiniGameTest, EveryTopicNameStandsClearOfItsIcon) {
    // Outside a test like this, just the entry on the payline offers its button. Here each entry's
    // button is switched on, so that every name can be measured in one pass.
    auto showAll = [&] {
        Start();
        for (ConversationPickerWheel* wheel : Wheels())
            for (auto* item : wheel->Items()) item->SetButtonActive(true);
        RunSeconds(0.4);
    };
    // The fixture supplies eight topic names and these are the other five, which makes thirteen,
    // one for each type. They must be in the table before showAll builds the labels.
    for (auto [key, text] : std::initializer_list<std::pair<const char*, const char*>>{{"#convname09", "Activity"},
                                                                                       {"#convname10", "Control"},
                                                                                       {"#convname11", "Social Life"},
                                                                                       {"#convname12", "Tradition"},
                                                                                       {"#convname13", "Romance"}})
        strings->AddString(key, text);
    state->Progression.ConversationsUnlocked = AllConversationTypes;
    showAll();
    // One reel is enough, since each reel holds every unlocked topic.
    for (auto* item : Parts().middleWheel->Items()) {
        const auto& parts = item->GetParts();
        const std::string name = parts.label->Text();
        const Platform::Rect label = parts.label->Rectangle()->ScreenRect();
        const Platform::Rect icon = Engine::UI::RectTransform::Of(parts.icon->GetGameObject())->ScreenRect();
        const Platform::Rect button = parts.button->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
        // At least two pixels must separate the icon's right edge from the label's left edge.
        EXPECT_GE(label.xMin(), icon.xMax() + 2) << name;
        EXPECT_LE(label.xMax(), button.xMax()) << name;
        const Platform::Vector2 room = parts.label->Rectangle()->Size();
        // A single word cannot wrap, so it must fit on its line; a name of two words may take two.
        if (name.find(' ') == std::string::npos) {
            EXPECT_LE(parts.label->PreferredWidth(), room.x + 0.5f) << name;
        }
        EXPECT_LE(parts.label->PreferredHeight(), room.y + 0.5f) << name;
    }
    // The longest names side by side, every entry showing its name.
    state->Progression.ConversationsUnlocked = {Type::Occupation, Type::Horoscope, Type::JuicySecrets};
    showAll();
    Shot("minigame_wheelpicker_long_names.png");
}

TEST_F(ConversationPickerMiniGameTest, ThreeAlikeOnThePaylinePayTheJackpot) {
    // With a single topic unlocked, each reel can stop on nothing else, so the match is certain.
    state->Progression.ConversationsUnlocked = {Type::Interests};
    Start();
    QOVATest::LogCapture log;
    PullAndStop();
    EXPECT_EQ(Parts().belvyMessageTitle->CurrentTitleText(), "Jackpot! 25 coins!");
    // Ten coins from SetUp plus the 25 of the jackpot; the pull itself costs nothing.
    EXPECT_EQ(Player().Coins(), 35);
    EXPECT_TRUE(log.Contains("Jackpot hit with: Interests Interests Interests"));
    // The jackpot title is up as soon as the reels stop and has given way to the prompt by the end
    // of this wait.
    RunSeconds(1.6);
    EXPECT_EQ(Parts().belvyMessageTitle->CurrentTitleText(), "Choose a topic!");
}

TEST_F(ConversationPickerMiniGameTest, NudgesCostNothingStopAtTheLimitAndPayAgainForANewMatch) {
    // Two topics keep the payline predictable: one nudge up turns Interests into Occupation and
    // the next turns it back.
    state->Progression.ConversationsUnlocked = {Type::Interests, Type::Occupation};
    Start();
    PullAndStop();
    ASSERT_TRUE(RunUntil([&] { return game->IsChoosing(); }, 2));
    const int limit = game->Tuning().maxNudgeCount;
    // A reel may need one nudge to line up and then needs another to move on, so a limit below two
    // would make the steps that follow impossible.
    ASSERT_GE(limit, 2);
    for (ConversationPickerWheel* wheel : Wheels())
        for (auto* arrow : {wheel->GetParts().upArrowButton, wheel->GetParts().downArrowButton})
            EXPECT_FALSE(arrow->GetTransform().Find("PriceTag")->GetGameObject()->ActiveSelf())
                << "a free nudge shows no price";
    // Read after the pull, because the reels may already have matched by chance and paid. The
    // checks below look at differences and not at fixed totals.
    int coins = Player().Coins();
    auto nudgeUp = [&](ConversationPickerWheel* wheel) {
        // Looked up before the nudge, while the strip is still in its old order. It may be null:
        // with two entries the payline is the last child, so nothing hangs below it, and the
        // comparison is then skipped.
        QOVA::UIConversationPickerItem* below = wheel->ItemAtChild(wheel->CorrectIndex() + 1);
        wheel->GetParts().upArrowButton->UIButton()->Button()->onClick.Invoke();
        // The strip slides for a moment; the selection and the slots are compared after it has
        // settled.
        RunSeconds(0.3);
        if (below) {
            EXPECT_EQ(wheel->SelectedItem(), below);
        }
        ExpectStripInSlots(wheel);
    };
    // Line all three up on Interests, then move all three on to Occupation.
    int jackpots = 0;
    // From Interests, Occupation, Occupation, the middle nudge gives no match and the right one
    // completes three alike, so jackpots ends at 1 and 25 coins are expected. If all three already
    // show Interests, no nudge is made and nothing is added.
    for (ConversationPickerWheel* wheel : Wheels())
        if (wheel->SelectedItem()->ConversationType() != Type::Interests) {
            nudgeUp(wheel);
            jackpots += game->PaylineMatches();
        }
    ASSERT_TRUE(game->PaylineMatches());
    const int afterLineUp = Player().Coins();
    EXPECT_EQ(afterLineUp - coins, jackpots * 25);
    // The line passes through two mixed states, with one and then two reels on Occupation, before
    // the third nudge completes the match. Exactly one payment of 25 is therefore due.
    for (ConversationPickerWheel* wheel : Wheels()) nudgeUp(wheel);
    EXPECT_EQ(Parts().leftWheel->SelectedItem()->ConversationType(), Type::Occupation);
    EXPECT_EQ(Player().Coins(), afterLineUp + 25) << "the new match pays again";

    // The left reel has already used one or two nudges by now, so the loop makes up just the
    // remainder.
    ConversationPickerWheel* left = Parts().leftWheel;
    while (left->NudgeCount() < limit) nudgeUp(left);
    EXPECT_FALSE(left->GetParts().upArrowButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(left->GetParts().downArrowButton->GetGameObject()->ActiveSelf());
    QOVA::UIConversationPickerItem* held = left->SelectedItem();
    // Calling the reel directly goes round the hidden arrows and shows that the limit is kept by
    // the reel itself, not just by its buttons.
    left->NudgeDown();
    RunSeconds(0.3);
    EXPECT_EQ(left->SelectedItem(), held) << "no nudge past the limit";
}

TEST_F(ConversationPickerMiniGameTest, NudgingDownBringsTheEntryAboveOntoThePayline) {
    Start();
    PullAndStop();
    ASSERT_TRUE(RunUntil([&] { return game->IsChoosing(); }, 2));
    ConversationPickerWheel* wheel = Parts().rightWheel;
    QOVA::UIConversationPickerItem* above = wheel->ItemAtChild(wheel->CorrectIndex() - 1);
    wheel->NudgeDown();
    wheel->NudgeDown(); // pressed again at once: the first finishes first
    RunSeconds(0.3);
    ExpectStripInSlots(wheel);
    // The second press is carried out and counted, not dropped because it came during the first.
    EXPECT_EQ(wheel->NudgeCount(), 2);
    // Two steps have carried the strip past the entry that was directly above the payline at the
    // start.
    EXPECT_NE(wheel->SelectedItem(), above);
    EXPECT_TRUE(wheel->SelectedItem()->GetParts().button->GetGameObject()->ActiveSelf());
}

TEST_F(ConversationPickerMiniGameTest, OnATouchScreenTheTapDoesNotPullButTheDragDoes) {
    // The flag and the log capture both come before Start, since the lever subscribes to its
    // input, and logs it, while the game is being set up and shown.
    Engine::Device::SetIsMobile(true);
    QOVATest::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("Successfully subscribed to mobile input"));
    UseMouse();
    ClickAt(CentreOf(Parts().lever->Handle()));
    // Half a second gives a wrongly accepted tap time to start the reel before the check.
    RunSeconds(0.5);
    EXPECT_FALSE(Parts().leftWheel->Started());
    ConversationPickerWheel* wheel = Parts().leftWheel;
    const Platform::Vector2 at = CentreOf(Parts().lever->Handle());
    Parts().lever->HandleDragStart(at);
    // Screen y grows upwards, so taking 400 from it is a downward pull. The drag is passed
    // straight to the lever's handlers, and the reel must start within that call, with no frame in
    // between.
    Parts().lever->HandleDrag(at - Platform::Vector2{0, 400});
    EXPECT_TRUE(wheel->Started());
}

TEST_F(ConversationPickerMiniGameTest, TheStandAloneSceneShowsThePicker) {
    Engine::GameObject* sceneRoot = Engine::GameObject::Create("ReelScene");
    // The root stays inactive while the game is moved under it and the scene component is added.
    // When it goes active, the component finds the game already among its children and uses that
    // one.
    sceneRoot->SetActive(false);
    game->GetGameObject()->GetTransform().SetParent(&sceneRoot->GetTransform(), false);
    auto* scene = sceneRoot->AddComponent<QOVA::ConversationPickerMiniGameSubScene>();
    sceneRoot->SetActive(true);
    ASSERT_EQ(scene->Game(), game);
    // Called by hand in place of a scene load. Start is not used here, so this call alone has to
    // set the game up and show it.
    scene->SceneLoaded(0);
    EXPECT_TRUE(game->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Parts().middleWheel->Items().size(), state->Progression.ConversationsUnlocked.size());
}

} // namespace ConversationPickerMiniGameTests
} // namespace MiniGameTest
