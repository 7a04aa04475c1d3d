/*
 * Builds a single screen of styled buttons, prompts, labels and text fields, each held in a chosen
 * state, and saves it as a picture. The fixture prepares a larger screen, a fresh event system and
 * canvas, the English strings and the skin sprites, and offers small helpers that place a widget
 * by position and size. The test makes the gamepad the current input before building anything,
 * because prompts and the search bar depend on it, then fills the screen panel by panel. Frames
 * run before the shot, and a few expectations check results that a picture would not assert.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "support/screen/ScreenCheck.h"
#include "engine/render/Sprites.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/OnScreenKeyboardReceiver.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "model/text/StringsLanguageLoader.h"
#include "platform/TextAssets.h"
#include "ui/UIButtonStyles.h"
#include "ui/UICategoryPager.h"
#include "ui/UICheatButton.h"
#include "ui/UIFullscreenButtonDisplay.h"
#include "ui/UIInputPromptText.h"
#include "ui/UILabelLocalise.h"
#include "ui/UINavigationInputField.h"
#include "ui/UIPairwrightButtonVisualController.h"
#include "ui/UIResultLabel.h"
#include "ui/UISearchBar.h"
#include "ui/UiWidgetFixture.h"

using namespace QOVA;
using B = UIButtonBaseState;
using I = UIButtonInputState;

namespace {

// The widgets of buttons, labels, prompts, layout and fields laid out in each state on a 1280x720
// screen; the picture goes to screenshots/ui_buttons_and_fields.png in the build folder.
class ButtonsAndFieldsGalleryTest : public QOVATest::UiWidgetFixture {
protected:
    // The base set-up runs first, then the screen is reopened, and only then are events and canvas
    // assigned, so that the helpers work with objects of the new screen. If the reopening fails,
    // the fatal assertion ends SetUp and GoogleTest skips the test body, but TearDown still runs.
    void SetUp() override {
        UiWidgetFixture::SetUp();
        // A screen of a real size: the fixture's small one is for the rule tests.
        ASSERT_TRUE(ReopenAtDefaultSize());
        events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        // With a constant pixel size the coordinates in the test can be read as pixels, so a 1280
        // by 720 background fills the screen.
        canvas->scaleMode = Engine::UI::ScaleMode::ConstantPixelSize;
        auto strings = std::make_shared<Model::GameTextStrings>();
        // If the text cannot be read, the table stays empty and set-up still goes on to install
        // it.
        if (auto csv = Platform::TextAssets::ReadNow("en_UIText"))
            Model::StringsLanguageLoader::AddStringsFromFile(*strings, *csv);
        Model::GameText::SetStrings(strings);
        // Done before any helper asks for a sprite by name.
        UIButtonStyles::RegisterSkinSprites();
        app.RunFrame();
    }
    // The strings are global state, so they are reset here, or a later test in the same run would
    // still see them.
    void TearDown() override {
        Model::GameText::Reset();
        UiWidgetFixture::TearDown();
    }
    // Builds through the same template code as registered buttons, with the style given by name.
    // The caption also becomes the object's name.
    UIButton* Styled(const std::string& style, Engine::GameObject* parent, float x, float y, float w, float h,
                     const std::string& caption) {
        return UIButtonTemplates::BuildButton(*MakeRect(caption, parent, x, y, w, h)->GetGameObject(), style, caption);
    }
    // The label is no raycast target, so text lying over a button does not take the pointer from
    // it.
    Engine::UI::Label* Text(Engine::GameObject* parent, float x, float y, float w, float h, const std::string& text,
                            float size, Platform::Color colour = {0.17f, 0.13f, 0.2f, 1}) {
        auto* rect = MakeRect("Text", parent, x, y, w, h);
        auto* label = rect->GetGameObject()->AddComponent<Engine::UI::Label>();
        label->SetText(text);
        label->fontSize = size;
        label->SetColor(colour);
        label->raycastTarget = false;
        return label;
    }
    // The sliced type keeps the sprite's border at its size while the middle stretches, so one
    // picture serves panels as different as 460 by 200 and 1240 by 210. Call it before the
    // contents of a section, which share Root as parent and have to appear over it.
    Engine::UI::Image* Panel(float x, float y, float w, float h, Platform::Color colour) {
        auto* image = MakeRect("Panel", Root(), x, y, w, h)->GetGameObject()->AddComponent<Engine::UI::Image>();
        image->sprite = Engine::Sprites::Get("UI_Panel");
        image->type = Engine::UI::ImageType::Sliced;
        image->SetColor(colour);
        image->raycastTarget = false;
        return image;
    }
    Engine::UI::InputField* Field(float x, float y, float w, const std::string& text, bool password = false) {
        auto* rect = MakeRect("Field", Root(), x, y, w, 44);
        auto* image = rect->GetGameObject()->AddComponent<Engine::UI::Image>();
        image->sprite = Engine::Sprites::Get("UI_Button");
        image->type = Engine::UI::ImageType::Sliced;
        auto* field = rect->GetGameObject()->AddComponent<UINavigationInputField>();
        // The text is inset by 14 on both sides: a field 360 wide gets a label of 332.
        auto* label = MakeRect("Text", rect->GetGameObject(), 14, 0, w - 28, 44)
                          ->GetGameObject()
                          ->AddComponent<Engine::UI::Label>();
        label->fontSize = 22;
        label->SetColor({0.15f, 0.12f, 0.2f, 1});
        label->raycastTarget = false;
        field->textComponent = label;
        // Without blinking, the caret does not make the picture depend on the moment it is taken.
        field->caretBlinkRate = 0;
        if (password) field->contentType = Engine::UI::InputContentType::Password;
        // Comes last, when the label and the content type are set, so that a password is already
        // known as one when its text arrives. No change handler is told.
        field->SetTextWithoutNotify(text);
        return field;
    }
};

} // namespace

TEST_F(ButtonsAndFieldsGalleryTest, EveryWidgetInEachState) {
    AddAllDevices();
    CreateRoot();
    Tap(pad->ButtonSouth()); // prompts show under a gamepad
    ASSERT_EQ(manager->CurrentInputType(), InputType::Gamepad);
    // Created before the other widgets, since it covers the whole canvas and has to lie beneath
    // them.
    auto* background =
        MakeRect("Background", Root(), 0, 0, 1280, 720)->GetGameObject()->AddComponent<Engine::UI::Image>();
    background->SetColor({0.98f, 0.93f, 0.9f, 1});
    background->raycastTarget = false;

    // Button states, primary and secondary looks.
    Panel(20, 470, 760, 230, {1, 1, 1, 0.85f});
    Text(Root(), 40, 650, 400, 40, "Button states", 28);
    struct StateCase {
        const char* caption;
        B state;
        I input;
        bool interactable;
    };
    // Only the disabled case clears the interactable flag; in the others the state or the input
    // alone makes the look.
    const StateCase states[] = {{"Normal", B::Normal, I::None, true},
                                {"Hovered", B::Normal, I::Hovered, true},
                                {"Pressed", B::Normal, I::Pressed, true},
                                {"Highlighted", B::Highlighted, I::None, true},
                                {"Disabled", B::Disabled, I::None, false}};
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i) {
            const StateCase& c = states[i];
            // Buttons are 144 wide at steps of 148, leaving a gap of 4. The fifth starts at 40 + 4
            // * 148 = 632 and ends at 776, just inside the panel's edge at 780. The primary row,
            // at y 575, stands above the secondary one at 490.
            UIButton* b = Styled(row == 0 ? "Primary" : "Secondary", Root(), 40 + i * 148, row == 0 ? 575 : 490, 144,
                                 58, c.caption);
            auto* controller = b->ButtonStateController();
            // The flag is cleared before the state is set, because the controller polls it while
            // frames run; a Disabled look on a button still marked interactable would disagree
            // with the flag.
            if (!c.interactable) controller->SetInteractable(false);
            controller->ForceInputStateChange(c.input);
            controller->UpdateState(c.state, false);
        }

    // Family: back with its prompt, cheat with a price tag, tabs, continue, icon.
    Panel(800, 470, 460, 230, {1, 1, 1, 0.85f});
    Text(Root(), 820, 650, 400, 40, "Button family", 28);
    UIButton* back = Styled("Back", Root(), 820, 575, 200, 58, Model::GameText::GetString("#uiBack"));
    // Recalculates at once with the gamepad current, so that the prompt appears; the end of the
    // test expects it to be active.
    back->ButtonStateController()->ForceRecalculateInputState();
    UIButton* hint = Styled("Cheat", Root(), 1040, 575, 200, 58, Model::GameText::GetString("#uiCheatPrice"));
    // The tag is a child of the button, so its position counts from there. It reaches 150 + 64 =
    // 214 and 38 + 34 = 72 on a button of 200 by 58, and so sticks out past one corner.
    auto* tag = MakeRect("PriceTag", hint->GetGameObject(), 150, 38, 64, 34)
                    ->GetGameObject()
                    ->AddComponent<Engine::UI::Image>();
    tag->sprite = Engine::Sprites::Get("UI_Pill");
    tag->type = Engine::UI::ImageType::Sliced;
    tag->SetColor({1, 0.8f, 0.25f, 1});
    tag->raycastTarget = false;
    // Starts empty because the cheat button fills in the price. It is handed over before Setup,
    // which brings the 25.
    auto* costLabel = MakeLabel(tag->GetGameObject(), "", 20);
    costLabel->SetColor({0.35f, 0.2f, 0.05f, 1});
    auto* cheat = hint->GetGameObject()->AddComponent<UICheatButton>();
    cheat->SetCostLabel(costLabel);
    cheat->Setup(
        25, [] {}, false);
    UIButton* tabA = Styled("Tab", Root(), 820, 490, 130, 58, "Dates");
    Styled("Tab", Root(), 960, 490, 130, 58, "Letters");
    // One tab of the pair is highlighted, so the picture shows both looks next to each other.
    tabA->ButtonStateController()->Highlight();
    UIButton* next = Styled("Continue", Root(), 1100, 490, 140, 58, Model::GameText::GetString("#uiContinue"));
    events->SetSelectedGameObject(next->GetGameObject()); // the focus frame shows the gamepad's place

    // Prompt glyphs of every family, and a prompt text for the pad in use.
    Panel(20, 250, 760, 200, {1, 1, 1, 0.85f});
    Text(Root(), 40, 400, 600, 40, "Prompts", 28);
    // Left empty here: the component added next writes the text, with each name after an @ sign
    // taken as an input action and shown as the current device's prompt.
    auto* prompt = Text(Root(), 40, 350, 720, 44, "", 26);
    prompt->GetGameObject()->AddComponent<UIInputPromptText>()->SetText(
        "Press @UI/Submit to choose, @UI/Cancel to go back");
    // These tags name the sheet and the sprite outright, so unlike the line above they do not
    // follow the device in use and several families can stand side by side.
    Text(Root(), 40, 300, 720, 44,
         "Xbox <sprite=\"ButtonPrompts_Xbox\" name=\"Xbox_A\"><sprite=\"ButtonPrompts_Xbox\" name=\"Xbox_B\">"
         "<sprite=\"ButtonPrompts_Xbox\" name=\"Xbox_X\"><sprite=\"ButtonPrompts_Xbox\" name=\"Xbox_Y\">  PlayStation "
         "<sprite=\"ButtonPrompts_PlayStation\" name=\"PS_Cross\"><sprite=\"ButtonPrompts_PlayStation\" "
         "name=\"PS_Circle\">"
         "<sprite=\"ButtonPrompts_PlayStation\" name=\"PS_Square\"><sprite=\"ButtonPrompts_PlayStation\" "
         "name=\"PS_Triangle\">",
         24);
    Text(Root(), 40, 258, 720, 44,
         "Switch <sprite=\"ButtonPrompts_Switch\" name=\"Switch_A\"><sprite=\"ButtonPrompts_Switch\" "
         "name=\"Switch_Plus\">"
         "  Keys <sprite=\"ButtonPrompts_MouseKeyboard\" name=\"Key_Enter\"><sprite=\"ButtonPrompts_MouseKeyboard\" "
         "name=\"Key_Escape\">"
         "<sprite=\"ButtonPrompts_MouseKeyboard\" name=\"Key_Space\"><sprite=\"ButtonPrompts_MouseKeyboard\" "
         "name=\"Mouse_Left\">",
         24);

    // Labels: localised, a missing key, verdicts, the continue hint and page dots.
    Panel(800, 250, 460, 200, {1, 1, 1, 0.85f});
    Text(Root(), 820, 400, 400, 40, "Labels", 28);
    // The key is set after the component was added, so UpdateText is called to write the text for
    // it straight away.
    auto* localised = Text(Root(), 820, 360, 420, 36, "", 24)->GetGameObject()->AddComponent<UILabelLocalise>();
    localised->SetKey("#uiTapToContinue");
    localised->UpdateText();
    auto* missing = Text(Root(), 820, 325, 420, 36, "", 24)->GetGameObject()->AddComponent<UILabelLocalise>();
    missing->SetKey("#uiNoSuchKey");
    missing->UpdateText();
    // The two verdicts are placed inside this root: 200 for the first, a gap of 20 and 200 for the
    // second make up its width of 420.
    auto* resultRoot = MakeRect("Result", Root(), 820, 265, 420, 56)->GetGameObject();
    auto* wrong = MakeRect("Wrong", resultRoot, 0, 0, 200, 56);
    Text(wrong->GetGameObject(), 0, 0, 200, 56, Model::GameText::GetString("#uiResultWrong"), 34,
         {0.85f, 0.2f, 0.25f, 1});
    auto* correct = MakeRect("Correct", resultRoot, 220, 0, 200, 56);
    Text(correct->GetGameObject(), 0, 0, 200, 56, Model::GameText::GetString("#uiResultCorrect"), 34,
         {0.2f, 0.6f, 0.3f, 1});
    auto* result = resultRoot->AddComponent<UIResultLabel>();
    result->SetRectangles(wrong, correct);
    // Showing one verdict hides the other, so the line that switches the wrong one back on has to
    // come after this call.
    result->ShowResult(ResultLabelType::Correct, nullptr);
    wrong->GetGameObject()->SetActive(true); // both verdicts side by side for the picture
    std::vector<Engine::UI::Image*> dots;
    // Dots are 16 wide at steps of 24, so the gap is 8. The last runs from 1120 + 4 * 24 = 1216 to
    // 1232, still inside the panel that ends at 1260.
    for (int i = 0; i < 5; ++i) {
        auto* dot =
            MakeRect("Dot", Root(), 1120 + i * 24, 410, 16, 16)->GetGameObject()->AddComponent<Engine::UI::Image>();
        dot->sprite = Engine::Sprites::Get("UI_Pill");
        dot->raycastTarget = false;
        dots.push_back(dot);
    }
    auto* pager = Root()->AddComponent<UICategoryPager>();
    // Only the dots are handed over, with the two tints that tell them apart; the other three
    // parts are null in this picture.
    pager->SetParts(nullptr, nullptr, nullptr, dots, {0.9f, 0.32f, 0.48f, 1}, {0.8f, 0.78f, 0.82f, 1});
    pager->Setup(4, 1, "Hobbies");

    // Fields: typed text shown as typed, a password, a search bar filtered by what was typed.
    Panel(20, 20, 1240, 210, {1, 1, 1, 0.85f});
    Text(Root(), 40, 180, 400, 40, "Text fields", 28);
    // Typed into the field exactly like this: shown as typed, never read as markup.
    Field(40, 120, 360, "Alex <b>Morgan</b>");
    Field(40, 60, 360, "secret", true);
    auto* barRoot = MakeRect("SearchBar", Root(), 440, 30, 800, 190)->GetGameObject();
    // The bar stays inactive while its parts are made and is switched on after SetParts, so
    // whatever it does on becoming active finds them in place.
    barRoot->SetActive(false);
    auto* search = MakeRect("SearchField", barRoot, 0, 140, 360, 44)->GetGameObject();
    auto* searchImage = search->AddComponent<Engine::UI::Image>();
    searchImage->sprite = Engine::Sprites::Get("UI_Button");
    searchImage->type = Engine::UI::ImageType::Sliced;
    auto* searchField = search->AddComponent<UINavigationInputField>();
    auto* searchText = MakeRect("Text", search, 14, 0, 332, 44)->GetGameObject()->AddComponent<Engine::UI::Label>();
    searchText->fontSize = 22;
    searchText->SetColor({0.15f, 0.12f, 0.2f, 1});
    searchField->textComponent = searchText;
    // The gamepad face of the search field, in use now.
    auto* padSearch = MakeRect("PadSearch", barRoot, 0, 140, 360, 44)->GetGameObject();
    // This face has the same rectangle as the ordinary field. Just one of the two may show at a
    // time, and the bar chooses by input type.
    auto* padImage = padSearch->AddComponent<Engine::UI::Image>();
    padImage->sprite = Engine::Sprites::Get("UI_Button");
    padImage->type = Engine::UI::ImageType::Sliced;
    auto* padField = padSearch->AddComponent<Engine::UI::InputField>();
    auto* padText = MakeRect("Text", padSearch, 14, 0, 332, 44)->GetGameObject()->AddComponent<Engine::UI::Label>();
    padText->fontSize = 22;
    padText->SetColor({0.15f, 0.12f, 0.2f, 1});
    padField->textComponent = padText;
    auto* receiver = padSearch->AddComponent<Engine::UI::OnScreenKeyboardReceiver>();
    // Links the receiver to the gamepad field; the bar itself is given the receiver and not this
    // field.
    receiver->field = padField;
    auto* options = MakeRect("Options", barRoot, 0, 0, 800, 130);
    auto* grid = options->GetGameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    grid->spacing = 10;
    // Without forced expansion the options keep their own width instead of sharing out the row.
    // Two options take 180 + 10 + 180 = 370 of the 800 available.
    grid->childForceExpandWidth = false;
    grid->childForceExpandHeight = false;
    UISearchBar::Parts parts;
    parts.optionsContainer = options;
    parts.searchInputField = searchField;
    parts.headerLabel = Text(barRoot, 380, 140, 300, 44, Model::GameText::GetString("#uiSearchHint"), 22,
                             {0.45f, 0.42f, 0.5f, 1});
    parts.searchInputFieldOSK = receiver;
    // The bar calls this when it needs an option button and passes the container that becomes its
    // parent. The lambda holds this, so it must not be called after the fixture is gone.
    parts.optionTemplate = [this](Engine::Transform& container) {
        UIButton* option = Styled("Option", container.GetGameObject(), 0, 0, 180, 52, "option");
        // The layout group sizes its children from their layout element, so the width of 180 is
        // stated here as well as in the rectangle.
        option->GetGameObject()->AddComponent<Engine::UI::LayoutElement>()->preferredWidth = 180;
        return option->GetGameObject();
    };
    auto* bar = barRoot->AddComponent<UISearchBar>();
    bar->SetParts(parts);
    barRoot->SetActive(true);
    bar->Setup({"Cooking", "Rock Climbing", "Board Games", "Cocktails", "Knitting"});
    // Sets the text silently and then calls the handler by hand, so the filter runs through one
    // explicit call and needs no keyboard.
    receiver->SetTextWithoutNotify("co");
    bar->OnOSKInputFieldValueChanged("co");
    EXPECT_FALSE(searchField->GetGameObject()->ActiveSelf()); // the gamepad face shows under a gamepad
    // The typed "co" matches without regard to case: Cooking and Cocktails remain in their
    // original order, while Rock Climbing, Board Games and Knitting do not contain it.
    EXPECT_EQ(bar->ShownOptions(), (std::vector<std::string>{"Cooking", "Cocktails"}));

    // Gives colour fades and scale tweens time to reach their ends, so the picture shows settled
    // states.
    app.RunFrames(30);
    // A person's text is drawn as typed and the missing key as itself.
    EXPECT_EQ(missing->GetComponent<Engine::UI::Label>()->Text(), "#uiNoSuchKey");
    EXPECT_TRUE(back->PromptIcon()->GetGameObject()->ActiveSelf());
    // Checks the glyph itself and not whether the icon is active: the cheat style must have found
    // a picture for its prompt.
    EXPECT_FALSE(hint->PromptIcon()->sprite == nullptr);
    app.RunFrame();
    QOVATest::Screen::Shot("ui_buttons_and_fields");
}
