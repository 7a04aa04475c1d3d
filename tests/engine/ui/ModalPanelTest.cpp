/*
 * Exercises the modal panel's hold on input: while a panel is open, selection, keys and clicks
 * stay with its own buttons, and closing it hands the selection back. The fixture puts a panel
 * over a screen with two buttons, leaves it switched off and selects Exit, so each test starts
 * from a known selection behind the panel. Panels open and close through the active state of their
 * objects, and click counters show which button an input reached.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ModalPanel.h"

namespace ModalPanelTests {

using Engine::UI::Button;
using Engine::UI::ModalPanel;

// A screen with two buttons and a panel over it with two of its own.
class ModalPanelTest : public EngineTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        play = MakeButton("Play", Root(), 20, 160, 100, 30, playClicks);
        exit = MakeButton("Exit", Root(), 20, 110, 100, 30, exitClicks);
        panelObject = MakeImage("Panel", Root(), 0, 0, 320, 240, {0.1f, 0.1f, 0.2f, 1})->GetGameObject();
        resume = MakeButton("Resume", panelObject, 160, 160, 100, 30, resumeClicks);
        options = MakeButton("Options", panelObject, 160, 110, 100, 30, optionsClicks);
        // Switched off before the ModalPanel is added, because adding one to an active object
        // opens it at once, as the confirmation in the nested test does. Opened here, the panel
        // would hold the selection before Exit could get it.
        panelObject->SetActive(false);
        panel = panelObject->AddComponent<Engine::UI::ModalPanel>();
        events->SetSelectedGameObject(exit->GetGameObject());
        app.RunFrame();
    }
    static Button* MakeButton(const std::string& name, Engine::GameObject* parent, float x, float y, float w, float h,
                              int& clicks) {
        auto* image = MakeImage(name, parent, x, y, w, h, Platform::Color::White());
        auto* button = image->GetGameObject()->AddComponent<Button>();
        // The listener keeps a reference to the caller's counter, so the counter must outlive any
        // click on the button.
        button->onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
    Engine::GameObject* Selected() const { return events->CurrentSelectedGameObject(); }
    void Open() {
        panelObject->SetActive(true);
        app.RunFrame();
    }

    Button *play = nullptr, *exit = nullptr, *resume = nullptr, *options = nullptr;
    int playClicks = 0, exitClicks = 0, resumeClicks = 0, optionsClicks = 0;
    Engine::GameObject* panelObject = nullptr;
    ModalPanel* panel = nullptr;
};

TEST_F(ModalPanelTest, AnOpenedPanelTakesTheSelectionAndKeysPressOnlyItsButtons) {
    Open();
    EXPECT_EQ(ModalPanel::Top(), panel);
    // With no default selection set, the panel picks Resume, the first and upper of its two
    // buttons.
    EXPECT_EQ(Selected(), resume->GetGameObject());
    // Down then Return: the panel's second button, never the screen's Exit behind it.
    events->KeyDown(SDLK_DOWN);
    EXPECT_EQ(Selected(), options->GetGameObject());
    events->KeyDown(SDLK_DOWN);
    EXPECT_EQ(Selected(), options->GetGameObject()) << "no way out of the panel by moving";
    events->KeyDown(SDLK_RETURN);
    EXPECT_EQ(optionsClicks, 1);
    EXPECT_EQ(exitClicks, 0);
    // Something behind asking for the selection does not get it.
    events->SetSelectedGameObject(play->GetGameObject());
    EXPECT_EQ(Selected(), options->GetGameObject());
}

TEST_F(ModalPanelTest, PointerInputBehindThePanelGoesNowhere) {
    Open();
    // A hole in the panel's backdrop: the screen's button shows through, yet a click does nothing.
    panelObject->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    // Play's centre is (70, 175), inside the full-screen panel. With the backdrop no longer a
    // raycast target, the modal rule is what must stop the click.
    events->Click(Engine::UI::RectTransform::Of(play->GetGameObject())->ScreenRect().Center());
    EXPECT_EQ(playClicks, 0);
    // A click inside the panel still works, so the zero above does not come from dead pointer
    // input.
    events->Click(Engine::UI::RectTransform::Of(resume->GetGameObject())->ScreenRect().Center());
    EXPECT_EQ(resumeClicks, 1);
}

TEST_F(ModalPanelTest, ClosingGoesBackToTheSelectionBeforeAndADefaultButtonIsChosenFirst) {
    // Options is not what the panel would pick by itself, so finding it selected shows that the
    // default was used.
    panel->defaultSelection = options;
    Open();
    EXPECT_EQ(Selected(), options->GetGameObject());
    // No frame runs before the checks: the panel must leave the top and give the selection back
    // within this call.
    panelObject->SetActive(false);
    EXPECT_EQ(ModalPanel::Top(), nullptr);
    EXPECT_EQ(Selected(), exit->GetGameObject());
    // Moving among the screen's own buttons works again, from Exit at y = 110 up to Play at 160.
    events->KeyDown(SDLK_UP);
    EXPECT_EQ(Selected(), play->GetGameObject());
}

TEST_F(ModalPanelTest, ANestedPanelStepsBackToItsParentAndASiblingPageReplacesItsPage) {
    Open();
    // Moves from Resume to Options, so that the later return can be told apart from a fresh choice
    // of the first button.
    events->KeyDown(SDLK_DOWN);
    // A confirmation over the panel.
    auto* confirmObject = MakeImage("Confirm", Root(), 60, 60, 200, 120, Platform::Color{1, 0, 0, 1})->GetGameObject();
    int yesClicks = 0;
    auto* yes = MakeButton("Yes", confirmObject, 100, 100, 80, 30, yesClicks);
    confirmObject->AddComponent<Engine::UI::ModalPanel>();
    app.RunFrame();
    EXPECT_EQ(Selected(), yes->GetGameObject());
    // Yes is the confirmation's one button, so there is nowhere to move, although the panel behind
    // has buttons higher up.
    events->KeyDown(SDLK_UP);
    EXPECT_EQ(Selected(), yes->GetGameObject());
    confirmObject->SetActive(false);
    EXPECT_EQ(Selected(), options->GetGameObject()) << "back one level, where it was";

    // A second page of the same menu in place of the first: closing it goes back to the screen.
    auto* pageObject = MakeImage("Page2", Root(), 0, 0, 320, 240, Platform::Color{0, 0, 1, 1})->GetGameObject();
    int backClicks = 0;
    auto* back = MakeButton("Back", pageObject, 20, 20, 80, 30, backClicks);
    pageObject->SetActive(false);
    pageObject->AddComponent<Engine::UI::ModalPanel>();
    // The page opens while the first panel is still open, and so lies above it. The panel then
    // closes from underneath, which must not take the selection from Back.
    pageObject->SetActive(true);
    panelObject->SetActive(false);
    EXPECT_EQ(Selected(), back->GetGameObject());
    // The panel that the page opened over is gone, so the selection goes past Options to Exit, the
    // one held before either opened.
    pageObject->SetActive(false);
    EXPECT_EQ(Selected(), exit->GetGameObject());
}

} // namespace ModalPanelTests
