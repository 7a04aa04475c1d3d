/*
 * Plays small JSON stories into a prototype node and works the chooser and value editor that open
 * there, partly by key and pad input and partly by calling the editor directly. The handler
 * registered in SetUp passes the story context to the chooser, which lists the flow outputs as
 * options; once one is taken, the editor asks for the data outputs one after another. After the
 * last value the story follows the chosen output, and the "wait" node it reaches is read from
 * story.waitingOn. Story work is drained before a test looks for that move. The last test builds a
 * context of its own, so that it can end the story while the editor is open.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "core/story/StoryTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "support/PlayerInput.h"
#include "support/screen/ScreenCheck.h"
#include "tools/dev/UIDebugNodeHandler.h"
#include "ui/UiWidgetFixture.h"

using namespace StoryTest;
using QOVA::Tools::UIDebugNodeHandler;

namespace StoryNodeChooserTests {

// A story that stops at one prototype node with the given outputs; "wait" nodes mark where it went.
Json PrototypeStory(const Json& outputs) {
    // Start leads straight to "proto", so the chooser's work begins as soon as the story runs.
    // "left" and "right" have no outputs, so the story cannot run past them and the name of the
    // waiting node tells which output was followed: taking {"toRight", Flow("right")} leaves
    // waitingOn as {"right"}. An empty object for the outputs gives a node with no way on at all.
    return Story({{"start", StartNode("proto")},
                  {"proto", Node("prototype", {{"nodeName", "Ask the waiter"}}, {{"in", FlowIn()}}, outputs)},
                  {"left", Node("wait", {}, {{"in", FlowIn()}})},
                  {"right", Node("wait", {}, {{"in", FlowIn()}})}});
}

// The chooser and the objects around it are built anew in SetUp for each test. The prototype
// handler captures the fixture and reads its chooser pointer when the node is reached, so no story
// may run on after the fixture is gone.
class StoryNodeChooserTest : public QOVATest::UiWidgetFixture {
protected:
    void SetUp() override {
        UiWidgetFixture::SetUp();
        // A screen of a real size, as the gallery's.
        app.Shutdown();
        // The app set up by the base fixture was shut down just above and starts again with
        // default options apart from headless. What hung on the first app has to be made again
        // after this: input first, then the devices, then the scene root and the UI objects.
        Engine::Application::Options options;
        options.headless = true;
        ASSERT_TRUE(app.Init(options));
        Engine::InputSystem::Reset();
        Engine::InputSystem::Attach(app, false);
        AddAllDevices();
        CreateRoot();
        events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        canvas->scaleMode = Engine::UI::ScaleMode::ConstantPixelSize;
        chooser = UIDebugNodeHandler::Create(&canvas->GetTransform());
        story.manager.RegisterNodeHandler("prototype", [this](OrvaData::StoryContext& context) {
            // The name may come from the node's own data or from its inputs; it becomes the
            // chooser's info text.
            const Json* name = context.GetValueFromCurrentNodeOrInputs("nodeName");
            chooser->ShowDebugPrototypeNodeUI(context, UIDebugNodeHandler::PrototypeHeader,
                                              OrvaData::StoryJson::AsString(name));
        });
        // The new components get one frame before a test starts a story that needs them to take
        // the focus.
        app.RunFrame();
    }
    std::vector<std::string> OptionNames() const {
        std::vector<std::string> names;
        // The options' own order is kept, so comparing this list checks the order as well as the
        // names.
        for (auto* option : chooser->Chooser()->Options()) names.push_back(option->OutputName());
        return names;
    }
    std::string Selected() const {
        // With nothing selected the result is an empty string, so a comparison fails with a
        // readable message instead of reading through null.
        auto* selected = events->CurrentSelectedGameObject();
        return selected ? selected->Name() : "";
    }
    // A key as the window reports it, to the focused control.
    void PressKey(SDL_Keycode key, SDL_Scancode code) { QOVATest::PressKey(app, key, code); }
    // Types into the selected field as a player would, then moves down to Continue and presses it.
    void TypeAndContinue(const std::string& text) {
        // InsertText adds to what the field holds, so the starting text is cleared first;
        // otherwise "-42" would be mixed with the "0" an integer begins with.
        auto* field = chooser->ValueEditor()->_inputField.Get();
        field->SetText("");
        field->InsertText(text);
        Tap(*pad->Control("dpad/down"));
        // A failed ASSERT returns from this helper alone: the button is then not pressed on the
        // wrong control, but the calling test goes on.
        ASSERT_EQ(Selected(), "Continue");
        Tap(pad->ButtonSouth());
    }
    UIDebugNodeHandler* chooser = nullptr;
    StoryHarness story;
};

TEST_F(StoryNodeChooserTest, TwoFlowOutputsAreListedInOrderAndTheChosenOneIsFollowed) {
    auto context = story.Run("chooser_flow", PrototypeStory({{"toLeft", Flow("left")}, {"toRight", Flow("right")}}));
    ASSERT_TRUE(chooser->Chooser()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(OptionNames(), (std::vector<std::string>{"toLeft", "toRight"}));
    EXPECT_EQ(chooser->Chooser()->NodeTypeText(), "Node Type: Prototype");
    EXPECT_EQ(chooser->Chooser()->InfoText(), "Ask the waiter");
    // The first option takes the focus without any input, so one press down is enough to reach the
    // second.
    EXPECT_EQ(Selected(), "Option toLeft");
    PressKey(SDLK_DOWN, SDL_SCANCODE_DOWN);
    EXPECT_EQ(Selected(), "Option toRight");
    app.RunFrame();
    QOVATest::Screen::Shot("tools_story_node_chooser");
    PressKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
    // The story's pending work has to run before waitingOn can show the node it moved to.
    StoryFixtures::Drain();
    EXPECT_EQ(story.waitingOn, std::vector<std::string>{"right"});
    EXPECT_FALSE(chooser->Chooser()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(chooser->Chooser()->Options().empty());
    // Neither output carries data, so the choice finishes the node and the editor never has to
    // open.
    EXPECT_FALSE(chooser->ValueEditor()->GetGameObject()->ActiveSelf());
}

TEST_F(StoryNodeChooserTest, DataOutputsAreEditedOneByOneAfterTheChoice) {
    auto context = story.Run("chooser_values", PrototypeStory({{"count", Out("integer")},
                                                               {"go", Flow("left")},
                                                               {"ok", Out("bool")},
                                                               {"ratio", Out("number")},
                                                               {"who", Out("reference")}}));
    // "go" stands between the data outputs but is the sole flow output, so it alone becomes an
    // option. The other four are left for the editor, which takes them as count, ok, ratio, who.
    ASSERT_EQ(OptionNames(), std::vector<std::string>{"go"});
    Tap(pad->ButtonSouth());
    auto* editor = chooser->ValueEditor();
    ASSERT_TRUE(editor->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(story.waitingOn.empty()); // the story waits for the values
    // An integer starts at 0 with integer entry.
    EXPECT_TRUE(editor->ShowsField());
    EXPECT_FALSE(editor->ShowsToggle());
    EXPECT_EQ(editor->TypeText(), "integer");
    EXPECT_EQ(editor->_inputField.Get()->Text(), "0");
    EXPECT_EQ(editor->_inputField.Get()->contentType, Engine::UI::InputContentType::IntegerNumber);
    // The output already reads 0 while the editor is still waiting for the first Continue.
    EXPECT_EQ(StoryHarness::Output(*context, "proto", "count", "integer"), 0);
    app.RunFrame();
    QOVATest::Screen::Shot("tools_story_value_editor");
    // One editor serves all the values: Continue stores this one and shows the next output in the
    // same panel, so the pointer stays good while the type, field and toggle change.
    TypeAndContinue("-42");
    // A bool shows the toggle, off; the pad turns it on.
    ASSERT_TRUE(editor->ShowsToggle());
    EXPECT_FALSE(editor->ShowsField());
    EXPECT_FALSE(editor->_boolToggle.Get()->IsOn());
    EXPECT_EQ(Selected(), "Toggle");
    Tap(pad->ButtonSouth());
    EXPECT_TRUE(editor->_boolToggle.Get()->IsOn());
    Tap(*pad->Control("dpad/down"));
    Tap(pad->ButtonSouth());
    // A number takes decimals; another type is edited as text.
    ASSERT_TRUE(editor->ShowsField());
    EXPECT_EQ(editor->_inputField.Get()->contentType, Engine::UI::InputContentType::DecimalNumber);
    TypeAndContinue("2.5");
    EXPECT_EQ(editor->TypeText(), "reference");
    EXPECT_EQ(editor->_inputField.Get()->Text(), "");
    EXPECT_EQ(editor->_inputField.Get()->contentType, Engine::UI::InputContentType::Standard);
    TypeAndContinue("waiter");
    StoryFixtures::Drain();

    // Each value is read back in its own type, not as the text that was typed. 2.5 has an exact
    // binary form, so plain equality holds.
    EXPECT_EQ(StoryHarness::Output(*context, "proto", "count", "integer"), -42);
    EXPECT_EQ(StoryHarness::Output(*context, "proto", "ok", "bool"), true);
    EXPECT_EQ(StoryHarness::Output(*context, "proto", "ratio", "number"), 2.5);
    EXPECT_EQ(StoryHarness::Output(*context, "proto", "who", "reference"), "waiter");
    EXPECT_EQ(story.waitingOn, std::vector<std::string>{"left"});
    EXPECT_FALSE(editor->GetGameObject()->ActiveSelf());
}

TEST_F(StoryNodeChooserTest, TextThatIsNotANumberIsReportedAndTheEditorStaysOpen) {
    auto context = story.Run("chooser_parse", PrototypeStory({{"go", Flow("left")}, {"count", Out("integer")},
                                                              {"ratio", Out("number")}}));
    Tap(pad->ButtonSouth());
    auto* editor = chooser->ValueEditor();
    struct Case {
        const char* text;
        const char* failure;
    };
    // Each text fails in its own way: nothing to read, a sign without digits, and a number beyond
    // 2147483647, the largest 32-bit int.
    for (const Case& c : {Case{"", "Trying to parse string as int failed."},
                          Case{"-", "Trying to parse string as int failed."},
                          Case{"99999999999", "Trying to parse string as int failed."}}) {
        SCOPED_TRACE(c.text);
        // A new capture for each case keeps the message of an earlier case from satisfying this
        // one.
        QOVATest::LogCapture log;
        // Setting the text and calling ContinueClicked directly leaves out focus and typing, so
        // the parser gets exactly this text. The failed parse must leave the output at 0 and the
        // editor on "count".
        editor->_inputField.Get()->SetText(c.text);
        editor->ContinueClicked();
        EXPECT_TRUE(log.Contains(c.failure));
        EXPECT_TRUE(editor->GetGameObject()->ActiveSelf());
        EXPECT_EQ(editor->TypeText(), "integer");
        EXPECT_EQ(StoryHarness::Output(*context, "proto", "count", "integer"), 0);
    }
    editor->_inputField.Get()->SetText("7");
    editor->ContinueClicked();
    EXPECT_EQ(StoryHarness::Output(*context, "proto", "count", "integer"), 7);
    ASSERT_EQ(editor->TypeText(), "number");
    QOVATest::LogCapture log;
    editor->_inputField.Get()->SetText("");
    editor->ContinueClicked();
    EXPECT_TRUE(log.Contains("Trying to parse string as double failed."));
    EXPECT_EQ(StoryHarness::Output(*context, "proto", "ratio", "number"), 0.0);
    editor->_inputField.Get()->SetText("-0.25");
    editor->ContinueClicked();
    StoryFixtures::Drain();
    EXPECT_EQ(StoryHarness::Output(*context, "proto", "ratio", "number"), -0.25);
    EXPECT_EQ(story.waitingOn, std::vector<std::string>{"left"});
}

TEST_F(StoryNodeChooserTest, ANodeWithoutOutputsWaits) {
    // The capture has to be in place before the story runs, because the message is written as the
    // node is reached.
    QOVATest::LogCapture log;
    auto context = story.Run("chooser_none", PrototypeStory(Json::object()));
    EXPECT_TRUE(log.Contains("Node has no outputs"));
    EXPECT_FALSE(chooser->Chooser()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(chooser->ValueEditor()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(story.waitingOn.empty());
}

TEST_F(StoryNodeChooserTest, ValuesWithoutAFlowOutputAreSetAndTheStoryWaitsInsteadOfAskingAgain) {
    QOVATest::LogCapture log;
    auto context = story.Run("chooser_data_only", PrototypeStory({{"ok", Out("bool")}}));
    auto* editor = chooser->ValueEditor();
    // With no flow output there is nothing to choose, so the editor opens at once and the chooser
    // stays hidden. After the one value there is still no way on, and the node must end in a log
    // message, not in a second round of the same question.
    ASSERT_TRUE(editor->ShowsToggle());
    EXPECT_FALSE(chooser->Chooser()->GetGameObject()->ActiveSelf());
    editor->_boolToggle.Get()->SetIsOn(true);
    editor->ContinueClicked();
    StoryFixtures::Drain();
    EXPECT_EQ(StoryHarness::Output(*context, "proto", "ok", "bool"), true);
    EXPECT_FALSE(editor->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(log.Contains("Node has no flow output to follow"));
}

TEST_F(StoryNodeChooserTest, AStoryThatEndsWhileAValueIsEditedIsNotWrittenTo) {
    // This context is made by hand, without the harness, so that the reset below can end the
    // story. Without a manager it needs its own handlers for the node types: "start" moves on by
    // its default output and "wait" does nothing.
    auto context = std::make_shared<OrvaData::StoryContext>();
    context->RegisterNodeHandler("prototype", [this](OrvaData::StoryContext& c) {
        chooser->ShowDebugPrototypeNodeUI(c, UIDebugNodeHandler::PrototypeHeader, "Ask the waiter");
    });
    context->RegisterNodeHandler("start", [](OrvaData::StoryContext& c) { c.GoToDefaultOutput(); });
    context->RegisterNodeHandler("wait", [](OrvaData::StoryContext&) {});
    context->ReadStoryDocument(PrototypeStory({{"count", Out("integer")}}));
    context->Start();
    auto* editor = chooser->ValueEditor();
    ASSERT_TRUE(editor->GetGameObject()->ActiveSelf());
    ASSERT_EQ(editor->TypeText(), "integer");
    context.reset(); // the story's records go with it
    editor->_inputField.Get()->SetText("5");
    editor->ContinueClicked();
    EXPECT_FALSE(editor->GetGameObject()->ActiveSelf());
    // The text was still parsed, so the editor holds 5; what is left out is the write to the story
    // that has gone.
    EXPECT_EQ(editor->Value(), 5);
}

} // namespace StoryNodeChooserTests
