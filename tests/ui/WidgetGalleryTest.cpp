/*
 * Builds the hostess widgets, bubbles and fades from their templates, lets their animations run,
 * and saves pictures for a person to look at. A few expectations check that the main parts are
 * really showing before a picture is taken. The first fixture supplies placing and a backdrop; the
 * second adds a gamepad, an input root and texts, which the prompts and the focus need. Widgets
 * must be placed and shown first, then given time, since a shot records just the current moment.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "support/ShippedTexts.h"
#include "support/screen/ScreenCheck.h"
#include "WidgetFixture.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "input/InputGameFixture.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "ui/BelvyFace.h"
#include "ui/BelvyGlitzyBubble.h"
#include "ui/BelvyMessageMultilineTitle.h"
#include "ui/BelvyMessageSpeechClickthrough.h"
#include "ui/BelvyPersonalityQuestion.h"
#include "ui/TopBelvyMessage.h"
#include "ui/UIButton.h"
#include "ui/UIChoiceBubble.h"
#include "ui/UIChoiceBubbleButton.h"
#include "ui/UIFader.h"
#include "ui/UIFullscreenButton.h"
#include "ui/UISpeechBubble.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVATest {

using QOVA::BelvyFaceType;

// Every widget of the hostess and the fades on one screen, written under the build folder for a
// person to look at.
class WidgetGalleryTest : public WidgetFixture {
protected:
    // The base SetUp asks for this width and derives the height, 1280 * 9 / 16 = 720. That is the
    // shape of the 1920x1080 reference, so layouts shrink evenly to two thirds.
    int ScreenWidth() const override { return 1280; }

    // Both anchors go to one point, given as a fraction of the parent, so the rectangle keeps its
    // own size and does not stretch. Returning it lets a caller set the size in the same
    // statement.
    Engine::UI::RectTransform* Place(Engine::GameObject* go, Platform::Vector2 anchor, Platform::Vector2 position) {
        auto* rect = go->GetComponent<Engine::UI::RectTransform>();
        rect->SetAnchors(anchor, anchor);
        rect->SetAnchoredPosition(position);
        return rect;
    }
    // Both tests call this before making any widget, so the backdrop is the canvas's first child
    // and lies behind the rest.
    void Backdrop() {
        auto* bg = NewObject("Backdrop")->AddComponent<Engine::UI::Image>();
        bg->GetComponent<Engine::UI::RectTransform>()->Stretch();
        bg->SetColor({0.42f, 0.56f, 0.66f, 1});
    }
};

TEST_F(WidgetGalleryTest, HostessFacesTitlesAndFader) {
    Backdrop();
    // Every face, two drawings each, captioned.
    const char* names[] = {"Neutral", "Positive", "SuperPositive", "Negative", "SuperNegative", "Ridiculous"};
    // The index serves both as the enum value and as the place in names, so the list must keep the
    // enum's order and have an entry for each expression. The last face lands at 110 + 5 * 300 +
    // 130 = 1740, within the 1920 units.
    for (int e = 0; e < QOVA::BelvyFace::ExpressionCount; ++e)
        for (int v = 0; v < 2; ++v) {
            Engine::GameObject* go = NewObject(std::string("Face") + names[e]);
            auto* rect = Place(go, {0, 0}, {110.0f + e * 300 + v * 130, 150});
            rect->SetSizeDelta({120, 120});
            auto* image = go->AddComponent<Engine::UI::Image>();
            auto* face = go->AddComponent<QOVA::BelvyFace>();
            face->SetFaceImage(image);
            face->UseDefaultSprites();
            face->ChangeFace(static_cast<BelvyFaceType>(e));
            // The second of each pair asks for the same expression again, so it shows what a
            // repeated request draws.
            if (v == 1) face->ChangeFace(static_cast<BelvyFaceType>(e));
        }
    for (int e = 0; e < QOVA::BelvyFace::ExpressionCount; ++e) {
        Engine::GameObject* go = NewObject("Caption");
        // Centred under the pair: the faces stand at 110 and 240, whose middle is 175.
        Place(go, {0, 0}, {175.0f + e * 300, 55})->SetSizeDelta({290, 50});
        auto* label = go->AddComponent<Engine::UI::Label>();
        label->SetText(names[e]);
        label->fontSize = 30;
        label->alignment = Engine::TextAlignment::Center;
    }

    auto* title = QOVA::UIWidgetTemplates::BuildBelvyMessageTitle(*NewInactive("Title"));
    title->Show(QOVA::BelvyMessageTitleType::Positive, "Perfect match!");
    auto* negative = QOVA::UIWidgetTemplates::BuildBelvyMessageTitle(*NewInactive("NegativeTitle"));
    // A quarter of the way across and 330 units below the top edge. The first title stays where
    // its template puts it.
    Place(negative->GetGameObject(), {0.25f, 1}, {0, -330});
    negative->Show(QOVA::BelvyMessageTitleType::Negative, "Time's up");
    auto* multi = QOVA::UIWidgetTemplates::BuildBelvyMessageMultilineTitle(*NewInactive("MultiTitle"));
    Place(multi->GetGameObject(), {0.72f, 1}, {0, -330});
    multi->Show("Round 2", "Find the pairs");

    auto* faderHost = NewObject("FaderHost");
    auto* hostRect = Place(faderHost, {0.5f, 0.5f}, {0, -80});
    hostRect->SetSizeDelta({820, 240}); // wide enough for the line on one row, as on a full screen
    auto* fader = QOVA::UIWidgetTemplates::BuildFader(*NewObject("Fader", faderHost));
    fader->FadeIn({}, 0.2f, "Later that evening...");
    // Three times the 0.2 s fade, so the fader has settled with its line visible while the lights
    // around the title are running.
    RunSeconds(0.6);

    EXPECT_TRUE(title->GlitzyBubble()->IsChasing());
    EXPECT_GE(title->GlitzyBubble()->LightsInUse().size(), 12u);
    EXPECT_TRUE(fader->Label()->GetGameObject()->ActiveSelf());
    // The checks above do not stop the test, so the picture is still written when one of them
    // fails.
    QOVATest::Screen::Shot("ui_gallery_hostess.png");
}

// The bubbles and the hostess's messages, with a gamepad in use so the focus and prompts show.
class BubbleGalleryTest : public WidgetGalleryTest {
protected:
    // The input system is static, so it is cleared before being attached to this test's
    // application. The root object stays inactive until its actions, manager and reader are
    // connected and registered, so no component is enabled half wired. The three continue texts,
    // one each for mouse, button and touch, are added to the shipped ones before the first frame.
    void SetUp() override {
        WidgetGalleryTest::SetUp();
        Engine::InputSystem::Reset();
        Engine::InputSystem::Attach(app, false);
        pad = Engine::InputSystem::AddDevice<Engine::Gamepad>(Engine::GamepadFamily::Xbox);
        Engine::GameObject* go = Engine::GameObject::Create("Root");
        go->SetActive(false);
        player = go->AddComponent<Engine::PlayerInput>();
        player->SetActions(Engine::InputActionAsset::FromJson(QOVA::Controls::DefinitionJson));
        auto* manager = go->AddComponent<QOVA::InputManager>();
        manager->SetPlayerInput(player);
        auto* reader = go->AddComponent<QOVA::InputReader>();
        root = go->AddComponent<TestRoot>();
        root->manager = manager;
        root->reader = reader;
        root->Register();
        go->SetActive(true);
        strings = QOVATest::ShippedStrings();
        strings->AddString("#clicktocontinue", "Click to continue");
        strings->AddString("#presstocontinue", "Press @UI/Submit to continue");
        strings->AddString("#taptocontinue", "Tap to continue");
        QOVA::Model::GameText::SetStrings(strings);
        app.RunFrame();
    }
    // The texts are static too and must go, or later tests would read them. Input is reset last,
    // once the application it was attached to has shut down.
    void TearDown() override {
        QOVA::Model::GameText::SetStrings(nullptr);
        WidgetGalleryTest::TearDown();
        Engine::InputSystem::Reset();
    }
    Engine::GameObject* Host(const std::string& name) { return NewObject(name); }

    Engine::Gamepad* pad = nullptr;
    Engine::PlayerInput* player = nullptr;
    TestRoot* root = nullptr;
    std::shared_ptr<QOVA::Model::GameTextStrings> strings;
};

TEST_F(BubbleGalleryTest, SpeechThoughtChoiceAndHostessMessages) {
    Backdrop();
    auto* speech = QOVA::UIWidgetTemplates::BuildSpeechBubble(*Host("Speech"));
    Place(speech->GetGameObject(), {0, 0}, {60, 560});
    // Set before Speech is called, so the bubble knows which action its prompt icon stands for.
    speech->promptInputAction = player->FindAction("UI/Submit");
    speech->Speech("I adore long walks on the beach. Do you?", false, true);
    auto* thought = QOVA::UIWidgetTemplates::BuildSpeechBubble(*Host("Thought"));
    Place(thought->GetGameObject(), {0, 0}, {60, 330});
    thought->Thought("Is that a ketchup stain on his shirt...?", false);

    auto* choice = QOVA::UIWidgetTemplates::BuildChoiceBubble(*Host("Choice"));
    Place(choice->GetGameObject(), {0.5f, 0.5f}, {420, -150});
    QOVA::UIChoiceBubble::Config config;
    config.SetHeader("What do you say?");
    // Options that are neither truth nor lie leave out the last argument.
    auto item = [](const std::string& text, QOVA::UIChoiceBubble::ButtonStyle style,
                   QOVA::UIChoiceBubble::TruthOrLie truth = QOVA::UIChoiceBubble::TruthOrLie::Neither) {
        QOVA::UIChoiceBubble::ConfigItem i;
        i.displayText = text;
        i.style = style;
        i.truthOrLie = truth;
        return i;
    };
    // The order of these items sets their indices: 0 is the disabled one and 1 the first that can
    // be chosen, as used further down.
    config.Items().push_back(item("Say nothing", QOVA::UIChoiceBubble::ButtonStyle::Disabled));
    config.Items().push_back(
        item("I love the beach too!", QOVA::UIChoiceBubble::ButtonStyle::Green, QOVA::UIChoiceBubble::TruthOrLie::Lie));
    config.Items().push_back(item("I prefer the mountains.", QOVA::UIChoiceBubble::ButtonStyle::Blue,
                                  QOVA::UIChoiceBubble::TruthOrLie::Truth));
    config.Items().push_back(item("Tell me about your shirt.", QOVA::UIChoiceBubble::ButtonStyle::Yellow));
    choice->ShowChoice(config);

    auto* top = QOVA::UIWidgetTemplates::BuildTopBelvyMessage(*Host("TopBelvyMessage"));
    top->ShowMessage(QOVA::BelvyFaceType::SuperPositive,
                     "Welcome to the agency, darling! Let's find your first client a date.", {});
    RunSeconds(1.2);
    // Stops the test here if the message is not ready, because its fullscreen button is pressed
    // later on.
    ASSERT_TRUE(top->IsReadyForClick());
    // The gamepad moves the focus onto the first option that can be chosen.
    if (auto* events = Engine::UI::EventSystem::Current())
        events->SetSelectedGameObject(choice->GetButtonForIndex(1)->GetGameObject());
    // A frame runs between press and release so that the press is noticed and the gamepad becomes
    // the device in use, which brings up the gamepad prompts.
    Engine::InputSystem::Press(pad->ButtonNorth());
    app.RunFrame();
    Engine::InputSystem::Release(pad->ButtonNorth());
    RunSeconds(0.4);

    EXPECT_TRUE(speech->SpeechPromptIcon()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(choice->GetChoiceButtonForIndex(0)->IsInteractable());
    EXPECT_EQ(speech->SpeechText()->Text(), "I adore long walks on the beach. Do you?");
    QOVATest::Screen::Shot("ui_gallery_bubbles.png");

    // Clears the screen for the second picture: the top message is dismissed as a player would do
    // it, the choice is switched off and the thought hides itself. The speech bubble is not told
    // to hide.
    top->FullscreenButton()->Button()->Press();
    choice->GetGameObject()->SetActive(false);
    thought->Hide();
    auto* clickthrough = QOVA::UIWidgetTemplates::BuildBelvyMessageSpeechClickthrough(*Host("Clickthrough"));
    clickthrough->Show(true, QOVA::BelvyFaceType::Negative, "Oh no, darling. That date did not go well at all.");
    auto* question = QOVA::UIWidgetTemplates::BuildBelvyPersonalityQuestion(*Host("Question"));
    Place(question->GetGameObject(), {0.5f, 0}, {0, 200});
    question->Show("Night in or night out?", "A night in with a good book", "Out dancing till dawn");
    // 48 frames for the new widgets to appear. This second part has no expectations; its result is
    // the picture alone.
    RunSeconds(0.8);
    QOVATest::Screen::Shot("ui_gallery_messages.png");
}

} // namespace QOVATest
