/*
 * Checks the client's and the candidate's bio cards on a bare canvas, without opening the agency.
 * A test first edits the characters and the unlocked conversations, then fills the cards with
 * Setup, and then reads their parts or drives the info mode. The rules for the order and the text
 * of secrets are static functions, tested on the characters or secrets alone. The last test takes
 * pictures of all four pages.
 */
#include <gtest/gtest.h>

#include "agency/AgencySceneFixture.h"
#include "agency/bio/BioCardBuilder.h"
#include "agency/bio/BioDescriptionBubble.h"
#include "agency/bio/UIBio.h"
#include "agency/bio/UIBioInfoModeController.h"
#include "agency/bio/UISexualityDisplay.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprites.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "model/characters/JuicySecret.h"
#include "model/text/GameText.h"
#include "support/ShippedTexts.h"
#include "support/screen/ReadingCheck.h"
#include "ui/UIImage.h"

namespace AgencyTest {
namespace BioCardTests {

using QOVA::UIBio;
using QOVA::UIBioJuicySecrets;
using QOVA::Model::ConversationType;
using QOVA::Model::JuicySecret;

// Builds a secret with three topics, the third made from the child, so two secrets with equal root
// and child are equal in all three. `revealed` counts from the front: Secret("#secretTopic010",
// "a", 1) has the topics "#secretTopic010", "a" and "ax", with only the first known.
std::shared_ptr<JuicySecret> Secret(const std::string& root, const std::string& child, int revealed,
                                    const std::string& key = "#secretKey") {
    auto secret = std::make_shared<JuicySecret>();
    secret->Key = key;
    secret->Topics = {root, child, child + "x"};
    secret->NumTopicsRevealed = revealed;
    return secret;
}

// Puts both cards and the info mode in a scene of their own. The cards stay unfilled after SetUp,
// so a test can change the two characters before it calls SetUpCards.
class BioCardTest : public AgencySceneFixture {
protected:
    int ScreenWidth() const override { return 960; }

    void SetUp() override {
        // Must come first: MakeCharacter below needs the game state that the base fixture starts.
        AgencySceneFixture::SetUp();
        Engine::Scene* scene = Engine::SceneManager::CreateScene("BioCardTest");
        Engine::GameObject* root = Engine::GameObject::Create("BioRoot", *scene);
        QOVA::MiniGameStandAlone::MainCamera(root, {0, 0, -10});
        Engine::GameObject::Create("EventSystem", &root->GetTransform())->AddComponent<Engine::UI::EventSystem>();
        Engine::GameObject* canvas = QOVA::MiniGameStandAlone::Canvas(root);
        clientCard = QOVA::BioCardBuilder::Build(canvas, "ClientBio", {-420, 0});
        candidateCard = QOVA::BioCardBuilder::Build(canvas, "CandidateBio", {420, 0});
        info = root->AddComponent<QOVA::UIBioInfoModeController>();
        // The client's card goes first; the info mode's walk starts on that side.
        info->Initialize(clientCard, candidateCard);
        client = MakeCharacter(true);
        candidate = MakeCharacter(false);
    }
    void UnlockAll() { state->Progression.UnlockAllConversations(); }
    // Each card gets its own character first and the one it is compared with second. Call it after
    // the characters and the unlocks are changed.
    void SetUpCards() {
        clientCard->Setup(client, candidate);
        candidateCard->Setup(candidate, client);
    }
    QOVA::BioDescriptionBubble* BubbleOf(UIBio* card) { return card->GetParts().basics->Bubble(); }

    UIBio* clientCard = nullptr;
    UIBio* candidateCard = nullptr;
    QOVA::UIBioInfoModeController* info = nullptr;
    std::shared_ptr<QOVA::Model::Character> client, candidate;
};

// Walks four pages forward from the basics, enough to pass the wrap back to page 0. With the
// personality locked and the secrets open, the walk goes 1, then 3 because 2 is skipped, then 0
// and 1.
TEST_F(BioCardTest, LockedTabsAreSkippedWhenTurningPages) {
    struct Case {
        bool personality, secrets;
        std::vector<int> nextFromBasics;
    } cases[] = {
        {true, true, {1, 2, 3, 0}},
        {false, true, {1, 3, 0, 1}},
        {true, false, {1, 2, 0, 1}},
        {false, false, {1, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        // Assigning the whole list drops what the previous case unlocked.
        state->Progression.ConversationsUnlocked = {ConversationType::Interests};
        if (c.personality) state->Progression.ConversationsUnlocked.push_back(ConversationType::Social);
        if (c.secrets) state->Progression.ConversationsUnlocked.push_back(ConversationType::JuicySecrets);
        // A new card for each case, so neither its page nor its locks carry over from the last
        // one.
        UIBio* card = QOVA::BioCardBuilder::Build(clientCard->GetGameObject()->GetTransform().Parent()->GetGameObject(),
                                                  "Fresh", {0, 0});
        // No character to compare with: Setup accepts null here.
        card->Setup(client, nullptr);
        EXPECT_EQ(card->PageIndex(), 0);
        std::vector<int> walk;
        for (int i = 0; i < 4; ++i) {
            card->NextPage();
            walk.push_back(card->PageIndex());
        }
        EXPECT_EQ(walk, c.nextFromBasics) << c.personality << c.secrets;
        // Stepping back from the basics wraps to the last open page: 3 with the secrets open,
        // otherwise 2 with the personality open, otherwise 1.
        card->ShowPage(0);
        card->PreviousPage();
        EXPECT_EQ(card->PageIndex(), c.secrets ? 3 : (c.personality ? 2 : 1));
        EXPECT_EQ(card->GetParts().personalityTabLocked->ActiveSelf(), !c.personality);
        Engine::DestroyImmediate(card->GetGameObject());
    }
}

// Every tab shows its picture and its name, the chosen one and the others alike, and the longest
// name of every language fits its tab at a size a player reads on the hotseat's smaller cards.
TEST_F(BioCardTest, EveryTabShowsItsPictureAndItsNameLegiblyInEveryLanguage) {
    using QOVA::Model::GameLanguage;
    UnlockAll();
    SetUpCards();
    // Scaled before anything is measured, since the size a player sees depends on the card's
    // scale.
    clientCard->GetGameObject()->GetTransform().SetLocalScale({0.85f, 0.85f, 1});
    app.RunFrames(2);
    const char* keys[] = {"#bioTabBasics", "#bioTabLikes", "#bioTabPersonality", "#bioTabSecrets"};
    for (GameLanguage language : {GameLanguage::English, GameLanguage::French, GameLanguage::German,
                                  GameLanguage::Italian, GameLanguage::Spanish}) {
        const auto strings = QOVATest::ShippedStrings(language);
        // With these two pages, tabs 0 and 2 are seen both chosen and not chosen, tabs 1 and 3
        // only not chosen.
        for (int page : {0, 2}) {
            clientCard->ShowPage(page);
            for (int i = 0; i < 4; ++i) {
                SCOPED_TRACE(keys[i]);
                Engine::GameObject* tab = clientCard->GetParts().tabs[static_cast<std::size_t>(i)]->GetGameObject();
                Engine::GameObject* picture = tab->GetTransform().Find("Picture")->GetGameObject();
                auto* title = tab->GetTransform().Find("Title")->GetGameObject()->GetComponent<Engine::UI::Label>();
                EXPECT_TRUE(picture->ActiveInHierarchy());
                EXPECT_TRUE(title->IsActiveAndEnabled());
                const std::string_view* name = strings->GetString(keys[i]);
                ASSERT_NE(name, nullptr);
                // The name is put straight into the label, so each language can be measured
                // without switching the game's own.
                title->SetText(std::string(*name));
                auto* rect = Engine::UI::RectTransform::Of(title->GetGameObject());
                // Turns the font size from layout units into screen pixels by the ratio of the
                // label's two heights. A size of 24 in a label 40 units high that covers 20 pixels
                // shows at 12 pixels.
                const float shown = title->EffectiveFontSize() * rect->ScreenRect().height / rect->Size().y;
                EXPECT_GE(shown, QOVATest::Screen::LegiblePixels() - 0.5f) << *name;
                // Unlike the size above, both widths are in layout units, so the card's scale
                // plays no part. The half unit allows for rounding.
                EXPECT_LE(title->PreferredWidth(), rect->Size().x + 0.5f) << *name;
                // The chosen tab stands out from the others by its colour.
                auto face = [&](int t) {
                    // The face's name carries the tab's index, as in "Tab2Face", so a renamed or
                    // reordered face breaks this lookup.
                    Engine::GameObject* other = clientCard->GetParts().tabs[static_cast<std::size_t>(t)]->GetGameObject();
                    return other->GetTransform().Find("Tab" + std::to_string(t) + "Face")->GetGameObject()
                        ->GetComponent<Engine::UI::Image>()->GetColor();
                };
                // The chosen tab is left out, as its colour would be compared with itself.
                if (i != page) {
                    EXPECT_FALSE(face(i) == face(page)) << i << " looks chosen beside " << page;
                }
            }
        }
    }
}

// Checks the order alone, without filling a card. In the first case only the client's
// "#secretTopic010" is revealed, at place 0. The candidate has that root at index 2, so 2 moves to
// the front and 0 and 1 follow in their old order, giving {2, 0, 1}.
TEST_F(BioCardTest, SecretsLineUpWithTheClientsRevealedRootTopics) {
    struct Case {
        const char* name;
        std::array<std::shared_ptr<JuicySecret>, 3> clientSecrets, candidateSecrets;
        // False passes null as the compared character.
        bool compare;
        // The candidate's secret to show at each place: order[0] is the index of the one shown
        // first.
        std::array<int, 3> order;
    } cases[] = {
        {"shared root moves to the client's place",
         {Secret("#secretTopic010", "a", 1), Secret("#secretTopic001", "b", 0), Secret("#secretTopic019", "c", 0)},
         {Secret("#secretTopic001", "d", 0), Secret("#secretTopic019", "e", 0), Secret("#secretTopic010", "f", 0)},
         true,
         {2, 0, 1}},
        {"an unrevealed client secret lines nothing up",
         {Secret("#secretTopic010", "a", 0), Secret("#secretTopic001", "b", 0), Secret("#secretTopic019", "c", 0)},
         {Secret("#secretTopic001", "d", 0), Secret("#secretTopic019", "e", 0), Secret("#secretTopic010", "f", 0)},
         true,
         {0, 1, 2}},
        {"two client secrets of one root take the candidate's in index order",
         {Secret("#secretTopic028", "a", 1), Secret("#secretTopic028", "b", 2), Secret("#secretTopic019", "c", 0)},
         {Secret("#secretTopic001", "d", 0), Secret("#secretTopic028", "e", 0), Secret("#secretTopic028", "f", 0)},
         true,
         {1, 2, 0}},
        {"no compared character keeps the order",
         {Secret("#secretTopic010", "a", 1), Secret("#secretTopic001", "b", 1), Secret("#secretTopic019", "c", 1)},
         {Secret("#secretTopic001", "d", 0), Secret("#secretTopic019", "e", 0), Secret("#secretTopic010", "f", 0)},
         false,
         {0, 1, 2}},
    };
    for (const auto& c : cases) {
        // Both lists are set anew for each case, which also undoes the swap made further down.
        client->Personality->JuicySecrets = c.clientSecrets;
        candidate->Personality->JuicySecrets = c.candidateSecrets;
        EXPECT_EQ(UIBioJuicySecrets::ComputeDisplayOrder(*candidate, c.compare ? client.get() : nullptr), c.order)
            << c.name;
        // A client's card is never reordered.
        candidate->Personality->JuicySecrets = c.clientSecrets;
        // The lists change owners, so the candidate now holds the revealed roots that would line
        // up a candidate's card. The order must still be {0, 1, 2}, whatever the case expects
        // above.
        client->Personality->JuicySecrets = c.candidateSecrets;
        EXPECT_EQ(UIBioJuicySecrets::ComputeDisplayOrder(*client, candidate.get()), (std::array<int, 3>{0, 1, 2}))
            << c.name;
    }
}

// A pip is green when the topic is known on both cards and is the same on both. With three topics
// known here and two on the client's side, the first two pips are green and the third keeps the
// regular colour.
TEST_F(BioCardTest, PipsAreGreenOnlyForTopicsRevealedAndEqualOnBothSides) {
    UnlockAll();
    // The candidate's first secret shares its root and first child with the client's, which has two topics known.
    client->Personality->JuicySecrets = {Secret("#secretTopic010", "#secretTopic011", 2),
                                         Secret("#secretTopic001", "#secretTopic002", 0),
                                         Secret("#secretTopic019", "#secretTopic020", 0)};
    // The only root the client has revealed is already at place 0 in this list, so nothing is
    // reordered and SecretButton(i) shows the secret at index i.
    candidate->Personality->JuicySecrets = {Secret("#secretTopic010", "#secretTopic011", 3),
                                            Secret("#secretTopic001", "#secretTopic003", 1),
                                            Secret("#secretTopic019", "#secretTopic020", 0)};
    SetUpCards();
    auto* secrets = candidateCard->GetParts().secrets;
    auto* face = secrets->SecretButton(0);
    ASSERT_NE(face, nullptr);
    const auto& pips = face->GetParts().pips;
    // Compared with the button's own colours, so a new palette does not break the test.
    EXPECT_EQ(pips[0]->GetColor(), face->matchColor);
    EXPECT_EQ(pips[1]->GetColor(), face->matchColor);
    // Revealed here only: not green.
    EXPECT_TRUE(pips[2]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(pips[2]->GetColor(), face->regularColor);
    // A secret with one topic known shows one pip and two empty places; its root has no revealed client twin.
    auto* second = secrets->SecretButton(1);
    // The secrets page is not turned to in this test. ActiveSelf tells a part's own state, whereas
    // ActiveInHierarchy would also depend on the page around it.
    EXPECT_TRUE(second->GetParts().pips[0]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(second->GetParts().pips[0]->GetColor(), second->regularColor);
    // A pip and its empty place exclude each other: at an unknown topic the pip is off and the
    // empty place is on.
    EXPECT_FALSE(second->GetParts().pips[1]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(second->GetParts().unrevealedTopics[1]->ActiveSelf());
    // An unrevealed secret shows the unknown face.
    auto* third = secrets->SecretButton(2);
    EXPECT_TRUE(third->GetParts().hiddenSecret->ActiveSelf());
    EXPECT_FALSE(third->GetParts().revealedContent->ActiveSelf());
    EXPECT_EQ(face->GetParts().icon->sprite, Engine::Sprites::Find(QOVA::BioCardBuilder::IconAtlas, "IC_Secret_BadHabits"));
}

// The text is that of the last topic known: one revealed gives Topics[0], two give Topics[1], and
// three give Topics[2] with the answer filled in.
TEST_F(BioCardTest, SecretTextsFollowHowMuchIsKnown) {
    // A small set of strings replaces the shipped one, so the expected texts can be written out. A
    // key used below has to be added here.
    auto strings = std::make_shared<QOVA::Model::GameTextStrings>();
    strings->AddString("#uiHidden01", "???");
    strings->AddString("#tA", "First clue");
    strings->AddString("#tB", "Second clue");
    // The marker is replaced by the text of the secret's own key, so "#keyWithText" turns this
    // into "It was the cat!".
    strings->AddString("#tC", "It was @secretAnswer!");
    strings->AddString("#keyWithText", "the cat");
    strings->AddString("#keyEmptya", "the dog");
    strings->AddString("#keyEmpty", "");
    QOVA::Model::GameText::SetStrings(strings);
    auto make = [](int revealed, const std::string& key) {
        auto s = Secret("#tA", "#tB", revealed, key);
        // Secret would make the third topic "#tBx", which has no text in this set.
        s->Topics[2] = "#tC";
        return s;
    };
    // No secret at all reads the same as one with nothing revealed.
    EXPECT_EQ(UIBioJuicySecrets::SecretDescription(nullptr), QOVA::Model::GameText::GetString("#uiHidden01"));
    EXPECT_EQ(UIBioJuicySecrets::SecretDescription(make(0, "#keyWithText").get()), "???");
    EXPECT_EQ(UIBioJuicySecrets::SecretDescription(make(1, "#keyWithText").get()), "First clue");
    EXPECT_EQ(UIBioJuicySecrets::SecretDescription(make(2, "#keyWithText").get()), "Second clue");
    EXPECT_EQ(UIBioJuicySecrets::SecretDescription(make(3, "#keyWithText").get()), "It was the cat!");
    // A key with no text of its own uses its "a" form.
    EXPECT_EQ(UIBioJuicySecrets::SecretDescription(make(3, "#keyEmpty").get()), "It was the dog!");
}

// The traits under test are set by hand, equal or different on purpose, since MakeCharacter draws
// them at random.
TEST_F(BioCardTest, HeaderAndBasicsMarkWhatBothShare) {
    UnlockAll();
    client->Personality->IsVegetarian = true;
    candidate->Personality->IsVegetarian = true;
    client->Personality->HoroscopeBelief = true;
    candidate->Personality->HoroscopeBelief = false;
    // Copied from the client, so the occupations match whatever the client was given.
    candidate->Personality->SetOccupation(client->Personality->Occupation());
    client->AttractedTo = QOVA::Model::AttractedTo::NonBinaryAndWomen;
    SetUpCards();
    const auto& b = clientCard->GetParts().basics->GetParts();
    EXPECT_TRUE(b.vegetarianMatch->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(b.horoscopeBeliefMatch->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(b.occupationMatch->GetGameObject()->ActiveSelf());
    // The star signs are not set in this test; they are as MakeCharacter drew them, so a change to
    // the seed or to the order of the draws can show here.
    EXPECT_FALSE(b.starSignMatch->GetGameObject()->ActiveSelf());
    // The marker stands for not believing: it is off for the client, who believes, and on for the
    // candidate, who does not.
    EXPECT_FALSE(b.horoscopeBeliefMarker->ActiveSelf());
    EXPECT_TRUE(candidateCard->GetParts().basics->GetParts().horoscopeBeliefMarker->ActiveSelf());
    EXPECT_EQ(clientCard->GetParts().nameLabel->Text(), client->DisplayName());
    EXPECT_EQ(clientCard->GetParts().sexuality->GetGameObject()->GetComponent<QOVA::UIImage>()->sprite,
              Engine::Sprites::Find(QOVA::BioCardBuilder::IconAtlas, "IC_Sexuality_FN"));
    // Neither character has online data here; the next test adds it to the candidate.
    EXPECT_FALSE(clientCard->GetParts().onlineFriendGroup->GetGameObject()->ActiveSelf());
    struct Stars {
        const char* cell;
        const char* sprite;
    } stars[] = {{"1", "IC_Stars_1"}, {"4", "ic_vip_star_360"}, {"5", ""}, {"two", ""}, {"", ""}, {"3x", ""}};
    for (const auto& s : stars) EXPECT_EQ(QOVA::UIBioBasics::StarsSprite(s.cell), s.sprite) << s.cell;
}

TEST_F(BioCardTest, AFriendsNameIsShownAsPlainText) {
    UnlockAll();
    // The name holds both a markup tag and something shaped like a string key, so reading it as
    // either one would change what is shown.
    candidate->AddOnlineStateData("peer-1", "<b>#lobbyBack</b>");
    SetUpCards();
    const auto& parts = candidateCard->GetParts();
    EXPECT_TRUE(parts.onlineFriendGroup->GetGameObject()->ActiveSelf());
    EXPECT_EQ(parts.friendNameLabel->Text(), "<b>#lobbyBack</b>");
    // The label's text would equal the name even if the tags were drawn as bold; this flag is what
    // keeps them visible as typed.
    EXPECT_FALSE(parts.friendNameLabel->richText);
    EXPECT_FALSE(parts.onlinePlayerMark->ActiveSelf());
}

// Follows the walk as pairs of side and index. The basics page has three entries on each card, so
// the seventh pair is the first one again.
TEST_F(BioCardTest, InfoModeWalksBothCardsAndEndsOnAPageChange) {
    UnlockAll();
    SetUpCards();
    info->EnterInfoMode();
    ASSERT_TRUE(info->IsInfoModeActive());
    std::vector<std::pair<bool, int>> walk;
    for (int i = 0; i < 7; ++i) {
        // Recorded before moving on, so the first pair is where the info mode opens. After the
        // loop the walk stands one step past the last pair, at the client's entry 1.
        walk.emplace_back(info->OnCandidateSide(), info->CurrentIndex());
        info->NavigateNext();
    }
    const std::vector<std::pair<bool, int>> expected{{false, 0}, {false, 1}, {false, 2}, {true, 0},
                                                     {true, 1},  {true, 2},  {false, 0}};
    EXPECT_EQ(walk, expected);
    EXPECT_TRUE(BubbleOf(clientCard)->IsShown());
    // Opened by the info mode, the bubble does not close on the next input.
    EXPECT_FALSE(BubbleOf(clientCard)->IsBlocking());
    // From the client's entry 1, the first step back reaches entry 0 and the second wraps to the
    // candidate's last entry, 2. The bubble moves to the other card with it.
    info->NavigatePrevious();
    info->NavigatePrevious();
    EXPECT_TRUE(info->OnCandidateSide());
    EXPECT_EQ(info->CurrentIndex(), 2);
    EXPECT_TRUE(BubbleOf(candidateCard)->IsShown());
    EXPECT_FALSE(BubbleOf(clientCard)->IsShown());
    // The test passes the client card's page changes to the info mode itself. The subscription is
    // held in `s` while the page is turned.
    Engine::Subscription s = clientCard->OnPageChanged.Subscribe([this](int page) { info->OnPageChanged(page); });
    // Turning the client's page ends the mode and also closes the bubble that was open on the
    // candidate's card.
    clientCard->ShowPage(1);
    EXPECT_FALSE(info->IsInfoModeActive());
    EXPECT_FALSE(BubbleOf(candidateCard)->IsShown());

    // Without a candidate card the walk stays on the client's page.
    info->SetComparisonMode(nullptr);
    // The client's card is still on page 1, which has two entries: a step back from 0 wraps to 1,
    // and a step forward returns to 0, without leaving the client's side.
    info->EnterInfoMode();
    info->NavigatePrevious();
    EXPECT_FALSE(info->OnCandidateSide());
    EXPECT_EQ(info->CurrentIndex(), 1);
    info->NavigateNext();
    EXPECT_EQ(info->CurrentIndex(), 0);
    EXPECT_FALSE(info->OnCandidateSide());
}

// A description opened by a click blocks and closes on the next key, pad button or stick movement.
// The handlers are called directly, so no pointer input takes part.
TEST_F(BioCardTest, AClickedDescriptionClosesOnAnyInput) {
    UnlockAll();
    SetUpCards();
    auto* basics = clientCard->GetParts().basics;
    auto* bubble = BubbleOf(clientCard);
    struct Input {
        const char* name;
        std::function<void()> press;
    } inputs[] = {
        {"key", [&] { Tap(*keyboard->Control("space")); }},
        {"pad button", [&] { Tap(*pad->Control("buttonSouth")); }},
        {"stick", [&] {
             // The stick is pushed for one frame and then released, so it is at rest again when
             // this input ends.
             Engine::InputSystem::QueueValue(*pad->Control("leftStick"), Platform::Vector2{1, 0});
             app.RunFrame();
             Engine::InputSystem::QueueValue(*pad->Control("leftStick"), Platform::Vector2{0, 0});
             app.RunFrame();
         }},
    };
    for (const auto& input : inputs) {
        basics->OnVegetarianClicked(true);
        app.RunFrame();
        ASSERT_TRUE(bubble->IsShown()) << input.name;
        // The client's trait is random here, so the expected text follows the trait.
        EXPECT_EQ(bubble->Text(), QOVA::Model::GameText::GetString(client->Personality->IsVegetarian ? "#vegetarian"
                                                                                                      : "#notVegetarian"));
        // One more frame without input shows that the bubble does not close by itself, so the
        // press below is what closes it.
        app.RunFrame();
        EXPECT_TRUE(bubble->IsShown()) << input.name << ": no input yet";
        input.press();
        EXPECT_FALSE(bubble->IsShown()) << input.name;
    }
    // With the bubble's own blocker flag off, a click never blocks.
    bubble->useInputBlocker = false;
    basics->OnHoroscopeBeliefClicked(true);
    EXPECT_FALSE(bubble->IsBlocking());
    // The same key that closed the bubble above now leaves it open.
    Tap(*keyboard->Control("space"));
    EXPECT_TRUE(bubble->IsShown());
}

// Writes one picture for each page with both cards filled. The data is chosen to show the
// different states side by side.
TEST_F(BioCardTest, TwoCardsSideBySide) {
    UnlockAll();
    client->Personality->JuicySecrets = {Secret("#secretTopic010", "#secretTopic011", 2),
                                         Secret("#secretTopic001", "#secretTopic002", 0),
                                         Secret("#secretTopic019", "#secretTopic020", 0)};
    // The client's revealed "#secretTopic010" is at index 1 here, so the card shows these in the
    // order 1, 0, 2. The one in front has three topics known against the client's two, which gives
    // two green pips and one regular.
    candidate->Personality->JuicySecrets = {Secret("#secretTopic001", "#secretTopic011", 1),
                                            Secret("#secretTopic010", "#secretTopic011", 3),
                                            Secret("#secretTopic019", "#secretTopic020", 0)};
    // The two lists cover all combinations: the first and fourth traits are known on both sides,
    // the second only for the client, the third only for the candidate, and the fifth for neither.
    client->Personality->TraitsRevealed = {true, true, false, true, false};
    candidate->Personality->TraitsRevealed = {true, false, true, true, false};
    SetUpCards();
    app.RunFrame();
    Shot("bio_basics.png");
    clientCard->ShowPage(1);
    candidateCard->ShowPage(1);
    // Opened after the turn to the likes page, so the picture shows the bubble over that page.
    clientCard->GetParts().likes->OnHairColorClicked(true);
    for (int i = 0; i < 30; ++i) app.RunFrame();
    Shot("bio_likes_bubble.png");
    clientCard->ShowPage(2);
    candidateCard->ShowPage(2);
    // No frame is run by hand after these page turns: Shot runs one itself before it takes the
    // picture.
    Shot("bio_personality.png");
    clientCard->ShowPage(3);
    candidateCard->ShowPage(3);
    Shot("bio_secrets.png");
}

} // namespace BioCardTests
} // namespace AgencyTest
