/*
 * Plays a new game through the interface itself: clicks and key events go to the event system, and
 * the pages react as they would to a player. SetUp points the data folder, preferences, settings
 * and locale at known values and TearDown puts the shared state back. Boot brings up the title,
 * whose first button leads to player creation as a sub-scene of the main menu. The test then fills
 * the pages in order, loads the save slot to compare it with the answers, and finally returns to
 * the menu to see that creation stays closed.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "model/characters/Character.h"
#include "model/progression/Player.h"
#include "model/state/GameSettings.h"
#include "model/state/GameState.h"
#include "model/state/SaveData.h"
#include "model/state/SaveHelper.h"
#include "model/text/GameText.h"
#include "core/toolbox/DeviceLanguage.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/MainQueue.h"
#include "platform/PreferenceStore.h"
#include "player_creation/PlayerCreationSceneRoot.h"
#include "player_creation/PlayerCreationScenes.h"
#include "player_creation/PlayerCreationScreenBasicInfo.h"
#include "player_creation/PlayerCreationScreenCharacters.h"
#include "player_creation/PlayerCreationScreenIDCard.h"
#include "player_creation/PlayerCreationScreenInterests.h"
#include "player_creation/PlayerCreationScreenOccupation.h"
#include "player_creation/PlayerCreationScreenPersonalityQuestions.h"
#include "player_creation/PlayerCreationScreenPreferences.h"
#include "player_creation/PlayerCreationScreenStereotype.h"
#include "player_creation/PlayerCreationScreenSummary.h"
#include "player_creation/PlayerCreationScreenWelcome.h"
#include "shell/PlaceholderSceneRoot.h"
#include "shell/PlayableSceneData.h"
#include "shell/ShellScenes.h"
#include "shell/Top.h"
#include "shell/title/TitleSceneRoot.h"
#include "shell/title/TitleScreenAnimationController.h"
#include "support/LogCapture.h"
#include "ui/UIButton.h"
#include "ui/BelvyMessageSpeech.h"
#include "ui/UICharacterButton.h"
#include "ui/UINavigationInputField.h"
#include "ui/UISearchBar.h"
#include "engine/input/InputFixture.h"
#include "PlayerCreationFixture.h"

using namespace QOVA;

namespace CreationFromTitleTests {

// The game as it starts, over a fresh data folder: the title's New Game leads into player creation.
class CreationFromTitleTest : public EngineTest::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        ASSERT_TRUE(ReopenAtDefaultSize());
        // Mouse and keyboard: the pad does not reach the interface's selection yet.
        Engine::InputSystem::AddDevice<Engine::Keyboard>();
        Engine::InputSystem::AddDevice<Engine::Mouse>();
        // Remembered before the path is replaced, so that TearDown can put it back.
        _previousFolder = Platform::DataFolder::PersistentPath();
        Platform::DataFolder::SetPersistentPath(_folder.Path());
        // Reloaded after the path change, here and in TearDown, so that the store follows the
        // folder now in use.
        Platform::PreferenceStore::Reload();
        Model::GameSettings::SetCurrent(std::make_shared<Model::GameSettings>());
        // A fixed locale keeps the language independent of the machine; the test compares English
        // text such as "Choose a type".
        DeviceLanguage::SetLocaleProvider([] { return std::string("en_GB.UTF-8"); });
    }
    void TearDown() override {
        // The base class shuts down first, while the temporary folder and the fixed locale are
        // still in force. The folder object is a member and so outlives this method, which means
        // the path no longer points at it when it is destroyed.
        InputFixture::TearDown();
        DeviceLanguage::SetLocaleProvider({});
        Platform::DataFolder::SetPersistentPath(_previousFolder);
        Platform::PreferenceStore::Reload();
        Model::GameSettings::SetCurrent(std::make_shared<Model::GameSettings>());
        Model::GameText::Reset();
    }

    // Registers the scenes before loading the boot scene by name, then steps the app until the
    // title is there. Returns null if that does not happen within the limit, so callers have to
    // check the result.
    TitleSceneRoot* Boot() {
        Platform::ContentIndex::Rescan();
        Platform::MainQueue::Clear();
        PlayerCreationScenes::Register();
        ShellScenes::Register();
        Engine::SceneManager::LoadSceneAsync(ShellScenes::BootScene);
        TitleSceneRoot* title = nullptr;
        bool reached = app.RunUntil(
            [&] {
                auto* top = Top::Instance();
                // The order of the conditions matters: the top object may not exist yet in the
                // early frames, and the root is asked for only once no scene change is running. On
                // success the call fills the captured title pointer.
                return top && !top->IsChangingScene() && top->TryGetSceneRoot(title, false);
            },
            400);
        return reached ? title : nullptr;
    }
    // A mouse click at the object's centre, as the pointer reaches the interface.
    void Click(Engine::GameObject* object) {
        // Only a screen position is handed on, not the object, so the click also depends on the
        // layout and on what lies at that point. The frame run afterwards lets the interface react
        // before the caller checks anything.
        auto* rect = Engine::UI::RectTransform::Of(object);
        ASSERT_NE(rect, nullptr);
        Engine::UI::EventSystem::Current()->Click(rect->ScreenRect().Center());
        app.RunFrame();
    }
    // A key as the keyboard delivers it to the interface.
    void Key(SDL_Keycode key) {
        // Zero-initialised, so no modifier keys are set. Only the key-down is sent; no key-up
        // follows.
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        Engine::UI::EventSystem::Current()->HandleSdlEvent(e);
        app.RunFrame();
    }
    // Enter on whatever holds the focus.
    void Submit() { Key(SDLK_RETURN); }
    // Needs a field that already has the focus, so the tests click one first. Return follows in
    // the same frame and ends the entry.
    void Type(const std::string& text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // Cuts the text to the event's fixed buffer, which in SDL 2 holds 31 bytes and the
        // terminator; longer text would need several events.
        SDL_strlcpy(e.text.text, text.c_str(), sizeof(e.text.text));
        Engine::UI::EventSystem::Current()->HandleSdlEvent(e);
        SDL_Event enter{};
        enter.type = SDL_KEYDOWN;
        enter.key.keysym.sym = SDLK_RETURN;
        Engine::UI::EventSystem::Current()->HandleSdlEvent(enter);
        app.RunFrame();
    }
    Engine::GameObject* Focus() const { return Engine::UI::EventSystem::Current()->CurrentSelectedGameObject(); }
    // Also advances the app by 40 frames, so checks placed after a shot see a later state than
    // those before it.
    void Shot(const std::string& name) {
        app.RunFrames(40); // the hostess's line has come in
        PlayerCreationTest::SaveScreenshot(name);
    }

    QOVATest::TempDir _folder;
    std::string _previousFolder;
};

TEST_F(CreationFromTitleTest, ANewGameCreatesThePlayerScreenByScreenAndEndsInTheMainMenu) {
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    // The button is clicked only once the title's animation has finished.
    ASSERT_TRUE(app.RunUntil([&] { return title->IsAnimationDone(); }, 600));
    UIButton* play = title->GetComponent<TitleScreenAnimationController>()->Buttons()[0];
    Click(play->GetGameObject());

    Top* top = Top::Instance();
    PlayerCreationSceneRoot* creation = nullptr;
    // Waits for several things at once: the scene change is over, the menu is the main scene,
    // creation is loaded as its sub-scene, and creation is active with a page showing. The last
    // call on the top object fills the creation pointer used from here on.
    ASSERT_TRUE(app.RunUntil(
        [&] {
            PlaceholderSceneRoot* menu = nullptr;
            return !top->IsChangingScene() && top->TryGetSceneRoot(menu, false) &&
                   top->TryGetSubSceneRoot(creation, false) && creation->GetGameObject()->ActiveSelf() &&
                   creation->CurrentScreen();
        },
        600));
    const auto& s = creation->Parts();
    UIButton* next = creation->SharedContinueButton();
    // This is the live game state; what was written to disk is loaded separately into another
    // object further down.
    auto state = Model::GameState::Current();

    // Names typed, birthday and gender stepped with the arrows.
    ASSERT_EQ(creation->CurrentScreen(), s.basicInfo);
    // Continue before the names keeps the page, and the hostess asks for them.
    Click(next->GetGameObject());
    EXPECT_EQ(creation->CurrentScreen(), s.basicInfo);
    EXPECT_EQ(s.basicInfo->LastBelvyKey(), PlayerCreationScreenBasicInfo::NamesNeededKey);
    Engine::GameObject* info = s.basicInfo->GetGameObject();
    Click(Engine::GameObject::Find("FirstNameField"));
    Type("Ada");
    Click(Engine::GameObject::Find("LastNameField"));
    Type("Quill");
    EXPECT_EQ(s.basicInfo->FullName(), "Ada Quill");
    EXPECT_TRUE(next->Button()->IsInteractable());
    // The month starts at 1, so six steps up give 7.
    for (int i = 0; i < 6; ++i) Click(Engine::GameObject::Find("MonthUp"));
    Click(Engine::GameObject::Find("GenderUp"));
    EXPECT_EQ(s.basicInfo->Month(), 7);
    EXPECT_EQ(s.basicInfo->Gender(), Model::Gender::Female);
    Shot("creation_01_basic_info.png");
    (void)info;
    // From here Enter presses continue, which takes the focus on every page.
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(nullptr);
    Click(next->GetGameObject());

    ASSERT_EQ(creation->CurrentScreen(), s.preferences);
    Click(Engine::GameObject::Find("AttractionUp"));
    Click(Engine::GameObject::Find("VegetarianUp"));
    Shot("creation_02_preferences.png");
    // The arrow keys take the focus from the last arrow clicked down to continue.
    ASSERT_EQ(Focus(), Engine::GameObject::Find("VegetarianUp"));
    Key(SDLK_DOWN);
    ASSERT_EQ(Focus(), next->GetGameObject()) << (Focus() ? Focus()->Name() : std::string("nothing"));
    Submit();

    ASSERT_EQ(creation->CurrentScreen(), s.characters);
    // Continue stays disabled until a look is chosen.
    EXPECT_FALSE(next->Button()->IsInteractable());
    Click(Engine::GameObject::Find("Candidate2"));
    // The object names count from 1 and the candidates from 0, so "Candidate2" is Candidate(1).
    EXPECT_EQ(s.characters->SelectedCharacter(), s.characters->Candidate(1));
    Shot("creation_03_looks.png");
    // The click on the candidate took the focus, so it is set back to continue before Enter is
    // sent. The later pages do the same after their clicks.
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(next->GetGameObject());
    Submit();

    ASSERT_EQ(creation->CurrentScreen(), s.personalityQuestionsInfo) << "the editor is skipped";
    Shot("creation_04_questions_info.png");
    // Nothing was clicked on this page, so continue still holds the focus it received when the
    // page opened.
    Submit();
    for (int i = 0; i < 15; ++i) {
        ASSERT_EQ(creation->CurrentScreen(), s.personalityQuestions) << i;
        if (i == 0) Shot("creation_05_question_unanswered.png");
        // Alternates the options: question 0 gets 1, question 1 gets 2, question 14 gets 1 again.
        // An answer carried over from the previous question would therefore fail the check below.
        Click(Engine::GameObject::Find(i % 2 == 0 ? "Answer1" : "Answer2"));
        ASSERT_EQ(s.personalityQuestions->Answer(i), i % 2 == 0 ? 1 : 2)
            << i << " focus " << (Focus() ? Focus()->Name() : "none") << " at "
            << Engine::UI::RectTransform::Of(Engine::GameObject::Find("Answer1"))->ScreenRect().Center().x;
        if (i == 0) Shot("creation_05_question.png");
        Engine::UI::EventSystem::Current()->SetSelectedGameObject(next->GetGameObject());
        Submit();
    }

    ASSERT_EQ(creation->CurrentScreen(), s.interests) << creation->CurrentIndex() << " / " << s.personalityQuestions->QuestionIndex() << " of " << s.personalityQuestions->QuestionCount();
    // Slot 1 from the searchable list, typed into; the others drawn at random.
    for (int slot = 2; slot <= 3; ++slot) Click(Engine::GameObject::Find("Randomize" + std::to_string(slot)));
    Click(Engine::GameObject::Find("Interest1"));
    ASSERT_TRUE(s.interests->IsSearching());
    // Continue is hidden while the list is open, so the page cannot be left in the middle of a
    // search.
    EXPECT_FALSE(next->GetGameObject()->ActiveSelf());
    UISearchBar* bar = s.interests->GetComponentInChildren<UISearchBar>(true);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->SearchInputField()->GetGameObject()->ActiveInHierarchy());
    // The click gives the field the focus that Type needs. Return then ends the entry but leaves
    // the filtered list open.
    Click(bar->SearchInputField()->GetGameObject());
    Type("ing");
    // Copied while the list is open, because the first entry is compared with the chosen interest
    // after it has closed.
    std::vector<std::string> shown = bar->ShownOptions();
    ASSERT_FALSE(shown.empty());
    // The comparison is case-sensitive: an option containing "Ing" but no "ing" would fail.
    for (const auto& text : shown) EXPECT_NE(text.find("ing"), std::string::npos) << text;
    Shot("creation_06_interests_search.png");
    Engine::GameObject* firstShown = nullptr;
    Engine::Transform* optionsAt = bar->GetGameObject()->GetTransform().Find("Options");
    ASSERT_NE(optionsAt, nullptr);
    Engine::Transform& options = *optionsAt;
    // Options that do not match may remain as inactive children, so the first active child is
    // taken. It has to correspond to the first entry of the copied list.
    for (int i = 0; i < options.ChildCount() && !firstShown; ++i)
        if (options.GetChild(i)->GetGameObject()->ActiveSelf()) firstShown = options.GetChild(i)->GetGameObject();
    ASSERT_NE(firstShown, nullptr);
    Click(firstShown);
    EXPECT_FALSE(s.interests->IsSearching());
    EXPECT_EQ(s.interests->InterestName(1), shown.front());
    Shot("creation_06_interests.png");
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(next->GetGameObject());
    Submit();

    ASSERT_EQ(creation->CurrentScreen(), s.occupation);
    // The job from the list, narrowed to one type through the filter panel.
    Click(Engine::GameObject::Find("OccupationButton"));
    ASSERT_TRUE(s.occupation->IsSearching());
    UISearchBar* jobs = s.occupation->GetComponentInChildren<UISearchBar>(true);
    Engine::Transform* jobsRoot = &jobs->GetGameObject()->GetTransform();
    // The path is resolved below this search bar and not by a scene-wide name, which keeps it
    // apart from the bar on the interests page.
    Click(jobsRoot->Find("FilterButton")->GetGameObject());
    ASSERT_TRUE(jobsRoot->Find("FiltersPanel")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(jobs->HeaderLabel()->Text(), "Choose a type");
    Shot("creation_07_occupation_filters.png");
    Click(jobsRoot->Find("FiltersPanel/Filter9")->GetGameObject()); // Geeky
    EXPECT_FALSE(jobsRoot->Find("FiltersPanel")->GetGameObject()->ActiveSelf());
    std::vector<std::string> geeky = jobs->ShownOptions();
    // Compares whole lists, so the order of the jobs has to agree as well as their number. The
    // test below avoids passing on two empty lists.
    EXPECT_EQ(geeky, s.occupation->List().OptionsFor(Model::Stereotype::Geeky));
    ASSERT_FALSE(geeky.empty());
    Engine::Transform* jobOptions = jobsRoot->Find("Options");
    for (int i = 0; i < jobOptions->ChildCount(); ++i)
        if (jobOptions->GetChild(i)->GetGameObject()->ActiveSelf()) {
            Click(jobOptions->GetChild(i)->GetGameObject());
            // The click closes the list, so the loop has to stop after the first active option.
            break;
        }
    EXPECT_FALSE(s.occupation->IsSearching());
    EXPECT_EQ(s.occupation->OccupationName(), geeky.front());
    Shot("creation_07_occupation.png");
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(next->GetGameObject());
    Submit();

    ASSERT_EQ(creation->CurrentScreen(), s.summary);
    Shot("creation_08_summary.png");
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(next->GetGameObject());
    Submit();

    ASSERT_EQ(creation->CurrentScreen(), s.stereotype);
    ASSERT_TRUE(app.RunUntil([&] { return s.stereotype->IsRevealed(); }, 600));
    // The reveal alone does not allow going on; a type has to be clicked first.
    EXPECT_FALSE(next->Button()->IsInteractable());
    Click(Engine::GameObject::Find("Stereotype1"));
    Shot("creation_09_stereotype.png");
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(next->GetGameObject());
    Submit();

    // Saved at the stereotype: the slot holds the avatar and the created flag.
    ASSERT_EQ(creation->CurrentScreen(), s.idCard);
    std::shared_ptr<Model::SaveData> saved;
    // Loads the slot into a new object, so the checks below see what was written and not the live
    // state.
    ASSERT_TRUE(Model::SaveHelper::LoadGame(top->LoadedFilename(), saved));
    ASSERT_TRUE(saved && saved->gameState);
    const Model::Player& player = saved->gameState->Player;
    EXPECT_TRUE(player.HasCreatedCharacter);
    ASSERT_NE(player.Avatar, nullptr);
    EXPECT_EQ(player.Avatar->DisplayName(), "Ada Quill");
    EXPECT_EQ(player.Avatar->BirthdayMonth, 7);
    EXPECT_EQ(player.Avatar->Gender, Model::Gender::Female);
    EXPECT_EQ(player.Avatar->Stereotype, s.stereotype->Stereotype());
    EXPECT_EQ(player.Avatar->Personality->Hobbies[0], s.interests->InterestKey(1));
    EXPECT_EQ(player.Avatar->Personality->Occupation(), s.occupation->OccupationKey());
    EXPECT_TRUE(player.Avatar->Personality->IsVegetarian);
    EXPECT_TRUE(player.Avatar->Personality->ActiveTrait());
    Shot("creation_10_id_card.png");
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(next->GetGameObject());
    Submit();

    ASSERT_EQ(creation->CurrentScreen(), s.welcome);
    Shot("creation_11_welcome_first.png");
    // The player's name is filled into the hostess's greeting.
    std::string greeting = s.welcome->BelvySpeech()->SpeechLabel()->Text();
    EXPECT_NE(greeting.find("Ada"), std::string::npos) << greeting;
    // An '@' left in the text would point to a placeholder that was not filled in.
    EXPECT_EQ(greeting.find('@'), std::string::npos) << greeting;
    // Read before the first Enter, so that the gift shows as a difference of exactly 100.
    int coins = state->Player.Coins();
    Submit();
    EXPECT_EQ(state->Player.Coins(), coins + 100);
    Shot("creation_11_welcome.png");
    // The gift is in the slot at once.
    ASSERT_TRUE(Model::SaveHelper::LoadGame(top->LoadedFilename(), saved));
    // The saved object was loaded anew just above; the one from the stereotype check predates the
    // gift.
    EXPECT_EQ(saved->gameState->Player.Coins(), coins + 100);
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(next->GetGameObject());
    Submit();
    // The second Enter closes the page without giving the coins again.
    EXPECT_EQ(state->Player.Coins(), coins + 100);
    EXPECT_FALSE(creation->GetGameObject()->ActiveSelf());
    PlaceholderSceneRoot* menu = nullptr;
    // The menu was already loaded beneath creation, so it is there as soon as creation closes,
    // with no further scene change to wait for.
    EXPECT_TRUE(top->TryGetSceneRoot(menu, false));
    Shot("creation_12_main_menu.png");

    // Back at the menu later, a created player stays in the menu.
    top->ChangeScene(PlayableSceneData::Find(ShellScenes::MainMenuSet));
    ASSERT_TRUE(app.RunUntil([&] { return !top->IsChangingScene(); }, 600));
    // A few extra frames give the sub-scene time to open, so that the inactive check below is not
    // made too early.
    app.RunFrames(3);
    PlayerCreationSceneRoot* again = nullptr;
    // The sub-scene is still loaded along with the menu; only its root object stays inactive.
    ASSERT_TRUE(top->TryGetSubSceneRoot(again, false));
    EXPECT_FALSE(again->GetGameObject()->ActiveSelf());
}

} // namespace CreationFromTitleTests
