/*
 * Checks text entry in two forms: an entry that switches between a plain field and a gamepad field
 * with an on-screen keyboard, and a search bar that narrows a list of options. Helpers assemble
 * the widgets and keep pointers to the inner fields. Tests then feed SDL text events, keyboard
 * keys, device input or direct calls, and watch listeners, shown text and the selection. Some
 * selection changes take effect on a later frame, so the frames between the steps matter.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/ui/InputField.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "engine/ui/OnScreenKeyboardReceiver.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/UIMultiInputTypeInputField.h"
#include "ui/UINavigationInputField.h"
#include "ui/UISearchBar.h"
#include "ui/UiWidgetFixture.h"

using namespace QOVA;
using Engine::UI::InputField;

namespace {

class TextFieldsTest : public QOVATest::UiWidgetFixture {
protected:
    // Makes a field of type F with a background image and a black label as its child. F needs a
    // textComponent, as InputField has; the label is connected here because the field draws its
    // text through it.
    template <class F = InputField>
    F* MakeField(const std::string& name, Engine::GameObject* parent, float x, float y) {
        auto* rect = MakeRect(name, parent, x, y, 200, 36);
        rect->GetGameObject()->AddComponent<Engine::UI::Image>();
        auto* field = rect->GetGameObject()->AddComponent<F>();
        auto* text = MakeLabel(rect->GetGameObject(), "", 20);
        text->SetColor({0, 0, 0, 1});
        field->textComponent = text;
        return field;
    }
    // Sends text the way SDL reports typing, so the target field has to be selected first. The
    // event's buffer has a fixed size, and SDL_strlcpy cuts longer text to fit and still ends it
    // with a null.
    void Type(const std::string& text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, text.c_str(), sizeof(e.text.text));
        events->HandleSdlEvent(e);
    }
    Engine::UI::OnScreenKeyboard* MakeKeyboard() {
        auto* rect = MakeRect("Keyboard", Root(), 0, 0, 320, 120);
        // The object is inactive before the component is added, so the keyboard starts out closed.
        rect->GetGameObject()->SetActive(false);
        return rect->GetGameObject()->AddComponent<Engine::UI::OnScreenKeyboard>();
    }
    // A text entry with both faces on one object that is also the gamepad's interaction button.
    UIMultiInputTypeInputField* MakeEntry() {
        auto* rect = MakeRect("Entry", Root(), 10, 150, 220, 40);
        Engine::GameObject* go = rect->GetGameObject();
        // The object stays inactive until both faces are assigned, so whatever the entry does when
        // it is enabled finds them in place.
        go->SetActive(false);
        go->AddComponent<Engine::UI::Image>();
        go->AddComponent<Engine::UI::Button>();
        field = MakeField("Field", go, 0, 0);
        auto* receiverField = MakeField("PadField", go, 0, 0);
        receiver = receiverField->GetGameObject()->AddComponent<Engine::UI::OnScreenKeyboardReceiver>();
        receiver->field = receiverField;
        auto* entry = go->AddComponent<UIMultiInputTypeInputField>();
        entry->SetFaces(field, receiver);
        go->SetActive(true);
        return entry;
    }

    // Filled by MakeEntry and null before it; the scene owns both.
    InputField* field = nullptr;
    Engine::UI::OnScreenKeyboardReceiver* receiver = nullptr;
};

} // namespace

TEST_F(TextFieldsTest, EventsCarryTrimmedTextAndASecondSetupAddsNoListener) {
    UIMultiInputTypeInputField* entry = MakeEntry();
    entry->Setup(nullptr, Engine::UI::InputContentType::Standard, "Name", false);
    // The repeated call is the point of the test: a listener added twice would double the focus
    // count and the entries in both lists below.
    entry->Setup(nullptr, Engine::UI::InputContentType::Standard, "Name", false);
    int focused = 0;
    std::vector<std::string> updates, completes;
    entry->OnFocused.AddListener([&] { ++focused; });
    entry->OnTextUpdated.AddListener([&](const std::string& t) { updates.push_back(t); });
    entry->OnTextUpdateComplete.AddListener([&](const std::string& t) { completes.push_back(t); });
    events->SetSelectedGameObject(field->GetGameObject());
    EXPECT_EQ(focused, 1);
    // The field keeps what was typed, "  Alex <b>M " in the end, and the listeners get it without
    // the outer spaces. The space between the two parts survives, because it is trimmed on the way
    // out and not in the field after each step.
    Type("  Alex ");
    Type("<b>M ");
    events->KeyDown(SDLK_RETURN);
    EXPECT_EQ(updates, (std::vector<std::string>{"Alex", "Alex <b>M"}));
    EXPECT_EQ(completes, (std::vector<std::string>{"Alex <b>M"}));
    // Shown trimmed on both faces, and as typed: the field never reads markup.
    EXPECT_EQ(entry->Text(), "Alex <b>M");
    EXPECT_EQ(receiver->Text(), "Alex <b>M");
    EXPECT_FALSE(field->textComponent->richText);

    // A password entry gives both faces the password type.
    entry->Setup(nullptr, Engine::UI::InputContentType::Alphanumeric, "Password", true);
    EXPECT_EQ(field->contentType, Engine::UI::InputContentType::Password);
    EXPECT_EQ(receiver->Field()->contentType, Engine::UI::InputContentType::Password);
}

TEST_F(TextFieldsTest, GamepadFaceTypesOnTheKeyboardAndLeavingTheGamepadDiscardsIt) {
    AddAllDevices();
    CreateRoot();
    auto* keyboard = MakeKeyboard();
    UIMultiInputTypeInputField* entry = MakeEntry();
    entry->Setup(keyboard, Engine::UI::InputContentType::Standard, "Name", false);
    std::vector<std::string> completes;
    entry->OnTextUpdateComplete.AddListener([&](const std::string& t) { completes.push_back(t); });
    entry->SetText("Sam");
    Tap(pad->ButtonSouth());
    // What follows depends on the gamepad being the current input, so the test stops here if the
    // tap didn't switch it.
    ASSERT_EQ(manager->CurrentInputType(), InputType::Gamepad);
    EXPECT_FALSE(field->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(receiver->GetGameObject()->ActiveSelf());

    entry->GetComponent<Engine::UI::Button>()->Press();
    EXPECT_TRUE(keyboard->IsOpen());
    EXPECT_EQ(keyboard->Receiver(), receiver);
    // The first key is selected after a frame has run, not checked straight after the press.
    app.RunFrame();
    EXPECT_EQ(events->CurrentSelectedGameObject(), keyboard->Key("Q")->GetGameObject());
    keyboard->PressKey("Y");
    EXPECT_EQ(receiver->Text(), "SamY");
    // Switching to the mouse before submitting shows the field's own text again.
    MoveMouse({300, 10});
    EXPECT_TRUE(field->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(keyboard->IsOpen());
    // The "Y" is dropped from both faces. The discarded edit isn't reported either: the list of
    // completions further down holds just the later one.
    EXPECT_EQ(entry->Text(), "Sam");
    EXPECT_EQ(receiver->Text(), "Sam");

    // Submitting on the keyboard ends the edit with the trimmed text and selects the entry again.
    Tap(pad->ButtonSouth());
    entry->GetComponent<Engine::UI::Button>()->Press();
    // The receiver now holds "Sam" and a space, so the completion with "Sam" shows that this path
    // trims too.
    keyboard->PressKey("Space");
    keyboard->PressKey("Submit");
    EXPECT_EQ(completes, (std::vector<std::string>{"Sam"}));
    app.RunFrames(2);
    EXPECT_EQ(events->CurrentSelectedGameObject(), entry->GetGameObject());
}

namespace {
class SearchBarTest : public TextFieldsTest {
protected:
    // Builds the bar while inactive, connects its parts, and only then enables it and passes the
    // options. The field is created before the list, which makes the list child 1 of the bar; a
    // test below finds it by that index.
    UISearchBar* MakeBar(const std::vector<std::string>& options) {
        auto* rect = MakeRect("SearchBar", Root(), 0, 0, 320, 240);
        Engine::GameObject* go = rect->GetGameObject();
        go->SetActive(false);
        search = MakeField<UINavigationInputField>("Search", go, 10, 196);
        auto* list = MakeRect("Options", go, 10, 10, 200, 180);
        list->GetGameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>()->childForceExpandHeight = false;
        auto* bar = go->AddComponent<UISearchBar>();
        UISearchBar::Parts parts;
        parts.optionsContainer = list;
        parts.searchInputField = search;
        // Builds one row in the given container. Its label starts empty and is found later as a
        // child of the row, and its button is what a choice presses.
        parts.optionTemplate = [](Engine::Transform& container) {
            auto* option = MakeRect("Option", container.GetGameObject(), 0, 0, 200, 28)->GetGameObject();
            option->AddComponent<Engine::UI::Image>();
            option->AddComponent<Engine::UI::Button>();
            MakeLabel(option, "", 16)->SetColor({0, 0, 0, 1});
            return option;
        };
        bar->SetParts(parts);
        go->SetActive(true);
        bar->Setup(options);
        return bar;
    }
    UINavigationInputField* search = nullptr;
};
using Options = std::vector<std::string>;
} // namespace

TEST_F(SearchBarTest, TypedTextFiltersWithoutRegardToCaseWithinTheFilter) {
    UISearchBar* bar = MakeBar({"Cooking", "Rock Climbing", "Board Games", "Knitting", "Cocktails"});
    EXPECT_EQ(bar->ShownOptions().size(), 5u);
    // Upper-case "CO" finds both words starting with "Co". "Rock Climbing" is left out: it has
    // those letters as "oc", and their order counts.
    bar->OnInputFieldEndEdit("CO");
    EXPECT_EQ(bar->ShownOptions(), (Options{"Cooking", "Cocktails"}));
    bar->OnInputFieldEndEdit("");
    EXPECT_EQ(bar->ShownOptions().size(), 5u);

    bar->Filter({"Cooking", "Knitting"});
    EXPECT_EQ(bar->ShownOptions(), (Options{"Cooking", "Knitting"}));
    EXPECT_EQ(search->navigation.mode, Engine::UI::NavigationMode::Explicit);
    // Stops the test before the next line follows a null pointer. The downward neighbour is
    // expected to be the first option shown.
    ASSERT_NE(search->navigation.selectOnDown.Get(), nullptr);
    EXPECT_EQ(search->navigation.selectOnDown->GetComponentInChildren<Engine::UI::Label>()->Text(), "Cooking");
    // Search text works inside the filter and doesn't replace it: the options given to Filter
    // still apply after the search has ended.
    bar->OnInputFieldEndEdit("KNIT");
    EXPECT_EQ(bar->ShownOptions(), (Options{"Knitting"}));
    bar->OnInputFieldEndEdit("");
    EXPECT_EQ(bar->ShownOptions(), (Options{"Cooking", "Knitting"}));

    // A filter sharing nothing hides every option and leaves the field without a downward neighbour.
    bar->Filter({"Sailing"});
    EXPECT_TRUE(bar->ShownOptions().empty());
    EXPECT_EQ(search->navigation.selectOnDown.Get(), nullptr);
}

TEST_F(SearchBarTest, ChoosingAnOptionReportsItAndHidesTheBar) {
    UISearchBar* bar = MakeBar({"Chef", "Dentist"});
    std::vector<std::string> chosen;
    // Added before the second Setup, so the report of "Dentist" also shows that Setup keeps
    // existing listeners.
    bar->OnOptionSelected.AddListener([&](const std::string& t) { chosen.push_back(t); });
    // Setting up again replaces the options instead of adding to them.
    bar->Setup({"Chef", "Dentist", "Pilot"});
    app.RunFrame();
    EXPECT_EQ(bar->ShownOptions(), (Options{"Chef", "Dentist", "Pilot"}));
    // Child 1 is the options container, by the order of creation in MakeBar. In it, index 1 is the
    // second option, "Dentist".
    Engine::Transform& list = bar->ShownOptions().empty() ? bar->GetTransform() : *bar->GetTransform().GetChild(1);
    list.GetChild(1)->GetGameObject()->GetComponent<Engine::UI::Button>()->Press();
    EXPECT_EQ(chosen, (Options{"Dentist"}));
    EXPECT_FALSE(bar->GetGameObject()->ActiveSelf());
}

TEST_F(SearchBarTest, NavigatingFromTheFieldSelectsItsExplicitNeighbourOnTheNextFrame) {
    AddAllDevices();
    CreateRoot();
    UISearchBar* bar = MakeBar({"Chef"});
    auto* above = MakeRect("Cancel", Root(), 240, 200, 60, 30)->GetGameObject();
    above->AddComponent<Engine::UI::Image>();
    auto* cancel = above->AddComponent<Engine::UI::Button>();
    bar->Filter({"Chef"});
    // Set after Filter, which puts the field into explicit navigation and chooses its downward
    // neighbour; the upward one is the test's own.
    search->navigation.selectOnUp = cancel;
    MoveMouse({5, 5});
    events->SetSelectedGameObject(search->GetGameObject());
    reader->OnUINavigate.Invoke({1, 0}); // no neighbour to the right
    app.RunFrame();
    EXPECT_EQ(events->CurrentSelectedGameObject(), search->GetGameObject());
    reader->OnUINavigate.Invoke({0, 1});
    // The move is held back: the selection is unchanged right after the event and reaches the
    // button with the next frame.
    EXPECT_EQ(events->CurrentSelectedGameObject(), search->GetGameObject());
    app.RunFrame();
    EXPECT_EQ(events->CurrentSelectedGameObject(), above);
    // For the frame in which it gets selected the button has no navigation, so the same press
    // can't carry the selection on from it. One frame later its automatic mode is back.
    EXPECT_EQ(cancel->navigation.mode, Engine::UI::NavigationMode::None);
    app.RunFrame();
    EXPECT_EQ(cancel->navigation.mode, Engine::UI::NavigationMode::Automatic);
}
