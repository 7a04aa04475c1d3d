/*
 * Drives a vertical column of three buttons with gamepad input and checks where the focus lands
 * and which button hears a press or a cancel. SetUp links the column and selects its top button.
 * The tests then send dpad, stick, face button or key input through the fixture, and read back
 * either the selection or the journal that the button listeners write.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "input/InputGameFixture.h"

using Engine::UI::Button;
using Engine::UI::EventSystem;
using Engine::UI::NavigationMode;

namespace {

// Three buttons linked top to bottom, the first selected, each noting its presses and backs.
class PadInterfaceFocusTest : public QOVATest::InputGameFixture {
protected:
    void SetUp() override {
        InputGameFixture::SetUp();
        AddAllDevices();
        CreateRoot();
        events = Engine::GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        for (const char* name : {"Top", "Middle", "Bottom"}) {
            Button* button = Engine::GameObject::Create(name)->AddComponent<Button>();
            button->navigation.mode = NavigationMode::Explicit;
            // The lambda copies name, a pointer to a string literal, so it stays valid after the
            // loop has ended. An entry reads like "Middle.click".
            button->onClick.AddListener([this, name] { journal.push_back(std::string(name) + ".click"); });
            button->onCancel.AddListener([this, name] { journal.push_back(std::string(name) + ".cancel"); });
            buttons.push_back(button);
        }
        // Links each neighbouring pair in both directions. Top gets no link upwards and Bottom
        // none downwards, so the column does not wrap round.
        for (std::size_t i = 0; i + 1 < buttons.size(); ++i) {
            buttons[i]->navigation.selectOnDown = buttons[i + 1];
            buttons[i + 1]->navigation.selectOnUp = buttons[i];
        }
        events->SetSelectedGameObject(buttons[0]->GetGameObject());
        app.RunFrame();
    }
    std::string Selected() const {
        Engine::GameObject* selected = events->CurrentSelectedGameObject();
        return selected ? selected->Name() : "";
    }
    // Each call is one stick sample followed by one frame, so a row of calls plays out as a
    // movement over time.
    void Stick(Platform::Vector2 to) {
        Engine::InputSystem::QueueValue(pad->LeftStick(), to);
        app.RunFrame();
    }
    EventSystem* events = nullptr;
    std::vector<Button*> buttons;
    std::vector<std::string> journal;
};

} // namespace

TEST_F(PadInterfaceFocusTest, TheDpadMovesTheFocusOneStepPerPress) {
    Tap(*pad->Control("dpad/down"));
    EXPECT_EQ(Selected(), "Middle");
    Tap(*pad->Control("dpad/down"));
    EXPECT_EQ(Selected(), "Bottom");
    Tap(*pad->Control("dpad/up"));
    EXPECT_EQ(Selected(), "Middle");
}

TEST_F(PadInterfaceFocusTest, AHeldStickMovesOnceUntilItTurnsOrRests) {
    Stick({0, -1});
    // The stick still points mostly down, so this counts as the same held direction. A second step
    // would already have reached Bottom.
    Stick({0.1f, -0.95f});
    EXPECT_EQ(Selected(), "Middle");
    Stick({0, 0});
    Stick({0, -1});
    EXPECT_EQ(Selected(), "Bottom");
    // Goes from down to up with no rest between: a change of direction is enough for a new step.
    Stick({0, 1});
    EXPECT_EQ(Selected(), "Middle");
}

TEST_F(PadInterfaceFocusTest, SouthPressesAndEastBacksTheFocusedButtonOnce) {
    Tap(*pad->Control("dpad/down"));
    Tap(pad->ButtonSouth());
    Tap(pad->ButtonEast());
    // Comparing the whole journal also catches a doubled event, a wrong order or an entry from
    // another button.
    EXPECT_EQ(journal, (std::vector<std::string>{"Middle.click", "Middle.cancel"}));
}

TEST_F(PadInterfaceFocusTest, TheKeyboardIsNotSentTwice) {
    // Keys reach the focus through their own events; the action route is the pad's alone.
    Tap(*keyboard->Control("downArrow"));
    Tap(*keyboard->Control("enter"));
    EXPECT_EQ(Selected(), "Top");
    EXPECT_TRUE(journal.empty());
}
