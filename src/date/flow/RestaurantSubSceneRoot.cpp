/*
 * Runs the evening at the restaurant from loading to the next screen. SceneLoaded draws the two
 * dilemmas, sets up the story manager and its handlers and dresses the people; SceneBegin then
 * loads the root story, which drives the rest. Its prototype nodes pass through
 * ProcessPrototypeNode to the first handler that knows them, while each child story that loads can
 * make a topic or dilemma handler the current one until it ends. Choices and results are kept in
 * the game state's Date, which the transitions read to lay and clear the table. Callbacks hold an
 * ObjectRef to this component and do nothing once it is gone.
 */
#include "date/flow/RestaurantSubSceneRoot.h"

#include "characters/BackgroundCoupleController.h"
#include "characters/Earpiece.h"
#include "characters/SceneCharacter.h"
#include "core/helpers/DelayedCall.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/story/StoryContext.h"
#include "core/story/StoryJson.h"
#include "core/story/StoryManager.h"
#include "core/toolbox/RandomToolbox.h"
#include "date/conversation/DateDisplays.h"
#include "date/conversation/PersonalityTraitPanels.h"
#include "date/flow/CandidateDateFoodSplat.h"
#include "date/flow/CharacterNodeHandler.h"
#include "date/flow/DateArt.h"
#include "date/flow/DateNodeHandler.h"
#include "date/flow/DateSceneRoot.h"
#include "date/flow/DateStandAlone.h"
#include "date/flow/DiningSetup.h"
#include "date/flow/LocalisedPlaylistNodeValidation.h"
#include "date/flow/RestaurantBackgroundSubSceneRoot.h"
#include "date/flow/RestaurantGift.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioManager.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "input/UISelectableCandidate.h"
#include "model/characters/Character.h"
#include "model/dates/DateVenueHelper.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "ui/DialoguePlayer.h"
#include "ui/UIChoiceBubble.h"
#include "ui/UIFullscreenButton.h"

namespace QOVA {

namespace {
using OrvaData::StoryContext;


// Hostess redraws stop after one pass over the rotation; a rotation with nothing she can play falls
// back on the first dilemma of the table that she can (and that is not `avoid`), rather than
// looping for ever or handing her a dilemma she cannot play.
template <class Draw>
std::string DrawForHostess(std::string key, std::size_t rotationSize, const char* which, const char* tableName,
                           const std::string& avoid, Draw draw) {
    // With a rotation of three this redraws at most three times after the first draw, and with an
    // empty rotation not at all.
    for (std::size_t tries = 0; key == RestaurantSubSceneRoot::RuinedClothesKey && tries < rotationSize; ++tries)
        key = draw();
    // Any other key, whether from the first draw or a redraw, is returned as it is without
    // touching the table.
    if (key != RestaurantSubSceneRoot::RuinedClothesKey) return key;
    std::string fallback;
    // A missing table simply leaves the fallback empty. The search starts at row 1 and stops at
    // the first row with a usable key in its first cell; an empty `avoid` rules nothing out, since
    // empty keys are skipped anyway.
    if (auto table = SpreadsheetDatabase::Instance().GetTable(tableName))
        for (int row = 1; row < table->Length() && fallback.empty(); ++row) {
            const auto& cells = table->Item(row);
            if (!cells.empty() && !cells[0].empty() && cells[0] != RestaurantSubSceneRoot::RuinedClothesKey &&
                cells[0] != avoid)
                fallback = cells[0];
        }
    Platform::Log::Warning(std::string("The ") + which + " dilemma rotation holds nothing else the hostess can play; " +
                           (fallback.empty() ? "keeping " + key : "playing " + fallback) + " instead.");
    // If the table offers nothing either, the unplayable key is kept, so the caller gets back a
    // key in every case.
    return fallback.empty() ? key : fallback;
}
} // namespace

RestaurantSubSceneRoot::RestaurantSubSceneRoot() : _storyManager(std::make_unique<OrvaData::StoryManager>()) {}

RestaurantSubSceneRoot::~RestaurantSubSceneRoot() {
    // Topic handlers registered on child stories; those stories go with the manager.
    _topicHandlers.clear();
}

// Replaces everything that was set before, dilemma handlers included, but leaves the topic
// handlers alone. Scene objects are kept as object references and checked at each use, whereas
// dilemma handlers are plain pointers and have to outlive this component. Unlike
// SetDilemmaHandlers it activates nothing.
void RestaurantSubSceneRoot::SetParts(const Parts& parts) {
    _sceneNodeHandlers.clear();
    for (auto* handler : parts.sceneNodeHandlers) _sceneNodeHandlers.emplace_back(handler);
    _dilemmaHandlers = parts.dilemmaHandlers;
    _menuDilemmaHandler = parts.menuDilemmaHandler;
    _dialoguePlayer = parts.dialoguePlayer;
    _choiceBubble = parts.choiceBubble;
    _clientCharacter = parts.clientCharacter;
    _candidateCharacter = parts.candidateCharacter;
    _clientEarpiece = parts.clientEarpiece;
    _dateStrikes = parts.dateStrikes;
    _chemistryDisplay = parts.chemistryDisplay;
    _personalityPanels = parts.personalityPanels;
    _restaurants = parts.restaurants;
    _leftCouple = parts.leftCouple;
    _rightCouple = parts.rightCouple;
    _staffCharacter = parts.staffCharacter;
    _fullscreenDarkenImage = parts.fullscreenDarkenImage;
    _uiMinigameParentRT = parts.uiMinigameParentRT;
}

IPersonalityTraitPanels* RestaurantSubSceneRoot::PersonalityTraits() const { return _personalityPanels.Get(); }

// Works before and after loading: before, the handlers wait for SceneLoaded to activate them;
// after, the active list is rebuilt at once.
void RestaurantSubSceneRoot::SetDilemmaHandlers(std::vector<RestaurantDilemmaHandler*> handlers,
                                                RestaurantDilemmaHandler* menuHandler) {
    _dilemmaHandlers = std::move(handlers);
    _menuDilemmaHandler = menuHandler;
    if (_loaded) ActivateDilemmaHandlers();
}

// Narrows all known dilemmas to the ones this date can use: those whose story is tonight's mid or
// end dilemma, plus the menu, which is added whatever was drawn. The two story names have to be
// settled first. Each call starts the list afresh and sends OnSceneLoaded to every handler in it,
// including any that were active before.
void RestaurantSubSceneRoot::ActivateDilemmaHandlers() {
    _activeDilemmaHandlers.clear();
    for (auto* handler : _dilemmaHandlers)
        if (handler && (handler->StoryName() == _midDateDilemmaStoryName ||
                        handler->StoryName() == _endDateDilemmaStoryName))
            _activeDilemmaHandlers.push_back(handler);
    if (_menuDilemmaHandler) _activeDilemmaHandlers.push_back(_menuDilemmaHandler);
    for (auto* handler : _activeDilemmaHandlers) handler->OnSceneLoaded(GetGameObject());
}

// Takes ownership; a null handler is ignored. When two handlers share a story name, the one added
// first gets the story.
void RestaurantSubSceneRoot::AddTopicHandler(std::unique_ptr<RestaurantTopicHandler> handler) {
    if (handler) _topicHandlers.push_back(std::move(handler));
}

// Looks through the mid date table and then the end date table. A missing table, an unknown key or
// an empty story name moves on to the next one, and an empty string comes back if neither has a
// name.
std::string RestaurantSubSceneRoot::GetDilemmaNameFromKey(const std::string& key) {
    for (const char* tableName : {"mid_date_dilemmas", "end_date_dilemmas"}) {
        auto table = SpreadsheetDatabase::Instance().GetTable(tableName);
        if (!table || table->GetRowIndexByKey(key) < 0) continue;
        const std::string& name = table->GetValue(key, "story name");
        if (!name.empty()) return name;
    }
    return {};
}

// Picks tonight's two dilemmas and stores their keys in the Date. The mid date one is settled
// first because the end date draw takes it as an argument.
void RestaurantSubSceneRoot::DrawDilemmas(Model::GameState& state) {
    auto& progression = state.Progression;
    std::string mid = progression.GetNextMidDateDilemma();
    std::string end = progression.GetNextEndDateDilemma(mid);
    if (state.Client() && state.Client()->IsBelvyTressil()) {
        mid = DrawForHostess(mid, progression.MidDateDilemmasUnlocked.size(), "mid date", "mid_date_dilemmas", {},
                             [&] { return progression.GetNextMidDateDilemma(); });
        // The lambda holds `mid` by reference, so these redraws see the value after its own
        // redraws above; swapping the two statements would change that. `mid` is also what the
        // fallback has to avoid, so the hostess does not get the same key twice from it.
        end = DrawForHostess(end, progression.EndDateDilemmasUnlocked.size(), "end date", "end_date_dilemmas", mid,
                             [&] { return progression.GetNextEndDateDilemma(mid); });
    }
    if (state.Date) {
        state.Date->MidDateDilemma = mid;
        state.Date->EndDateDilemma = end;
    }
}

// Several steps lean on earlier ones: the story names decide which dilemma handlers become active,
// the manager is initialised before handlers are set up on it, and the background is looked up
// before the staff and the dining places ask for it.
void RestaurantSubSceneRoot::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    const auto& state = Model::GameState::Current();
    if (state && state->Date) {
        // Without a date nothing is drawn, and both story names stay as they were.
        DrawDilemmas(*state);
        _midDateDilemmaStoryName = GetDilemmaNameFromKey(state->Date->MidDateDilemma);
        _endDateDilemmaStoryName = GetDilemmaNameFromKey(state->Date->EndDateDilemma);
    }
    Platform::Log::Message("Mid date story is " + _midDateDilemmaStoryName);
    Platform::Log::Message("End date story is " + _endDateDilemmaStoryName);

    _storyManager->Init();
    LocalisedPlaylistNodeValidation::Install(*_storyManager);
    CharacterNodeHandler().Setup(*_storyManager);
    DateNodeHandler().Setup(*_storyManager);
    // Set up in the order of the Parts list; references whose handler is gone are passed over.
    for (auto& ref : _sceneNodeHandlers)
        if (auto* handler = ref.Get()) {
            handler->OnSceneLoaded(GetGameObject());
            handler->Setup(*_storyManager);
        }

    // Just noted here; SceneBegin does the actual loading through LoadRootStory.
    _storyToLoad = RootStory;
    // From now on SetDilemmaHandlers activates new handlers itself, so this is set together with
    // the first activation below.
    _loaded = true;
    ActivateDilemmaHandlers();

    Top* top = Top::Instance();
    // Stays null when there is no Top or no background scene. Every later use checks for that and
    // goes without food, gift or staff.
    RestaurantBackgroundSubSceneRoot* background = nullptr;
    if (top) top->TryGetSubSceneRoot(background, false);
    _background = background;

    if (state) {
        // The couple is dressed now although both are switched off just below, so they look right
        // as soon as the story shows them.
        if (auto* c = _clientCharacter.Get(); c && state->Client()) c->Setup(state->Client());
        if (auto* c = _candidateCharacter.Get(); c && state->Candidate()) c->Setup(state->Candidate());
    }
    if (auto* earpiece = _clientEarpiece.Get()) earpiece->Show();
    // The root story brings the couple on.
    for (auto* c : {_clientCharacter.Get(), _candidateCharacter.Get()})
        if (c) c->GetGameObject()->SetActive(false);
    SetUpBackgroundPeople();

    // Lets texts name the couple through these two symbols. SceneEnd removes them again, so a
    // symbol added here needs its removal there.
    if (state && state->Client()) Model::GameText::AddLiteralStringForSymbol("@ClientFirstName", state->Client()->FirstName());
    if (state && state->Candidate())
        Model::GameText::AddLiteralStringForSymbol("@CandidateFirstName", state->Candidate()->FirstName());

    if (auto* panels = _personalityPanels.Get()) {
        panels->Setup();
        panels->MoveOffscreen(false);
    }
    if (auto* strikes = _dateStrikes.Get()) strikes->OnSceneLoaded();
    if (auto* chemistry = _chemistryDisplay.Get()) chemistry->OnSceneLoaded();

    if (auto* bubble = _choiceBubble.Get()) {
        Engine::ObjectRef<RestaurantSubSceneRoot> self(this);
        _choiceSubscription = bubble->OnChoice.Subscribe([self](const UIChoiceBubble::ConfigItem& item) {
            // The earpiece talks the client through anything but a lie.
            if (item.truthOrLie != UIChoiceBubble::TruthOrLie::Lie)
                if (auto* root = self.Get()) root->EarpieceTalk();
        });
    }
    // The table starts bare; the dishes arrive with transition 1 in PutFoodOnTable.
    if (background) {
        if (auto* dining = background->ClientDining()) dining->HideAll();
        if (auto* dining = background->CandidateDining()) dining->HideAll();
    }
}

// Dresses and shows whoever the date has in the room. Without a date `characters` is null, both
// couples count as absent and the staff member is hidden too.
void RestaurantSubSceneRoot::SetUpBackgroundPeople() {
    const auto& state = Model::GameState::Current();
    const Model::DateCharacters* characters = state && state->Date ? &state->Date->Characters : nullptr;
    // Only a couple still at its table is dressed; an empty table stays empty.
    auto dress = [](BackgroundCoupleController* couple, const Model::DateCharacters::Couple* people, bool present) {
        // `people` is null when there is no date, but `present` is false then as well, so it is
        // dereferenced only after the check for `present`. A couple with one person missing still
        // sits down, and just the diner who has a person is set up.
        if (!couple) return;
        couple->GetGameObject()->SetActive(present);
        if (!present) return;
        SceneCharacter* diners[2] = {couple->Character1(), couple->Character2()};
        for (int i = 0; i < 2; ++i)
            if (diners[i] && (*people)[i]) diners[i]->Setup((*people)[i]);
    };
    dress(_leftCouple.Get(), characters ? &characters->LeftBackgroundCouple : nullptr,
          characters && characters->LeftBackgroundCoupleStatus == Model::BackgroundCoupleStatus::Present);
    dress(_rightCouple.Get(), characters ? &characters->RightBackgroundCouple : nullptr,
          characters && characters->RightBackgroundCoupleStatus == Model::BackgroundCoupleStatus::Present);

    SceneCharacter* staff = _staffCharacter.Get();
    if (!staff) return;
    auto* background = _background.Get();
    // Choosing between a member and nullptr yields a temporary, whose life this reference extends
    // to the end of the function.
    const auto& person = characters ? characters->BackgroundCharacter : nullptr;
    // Three things are needed for staff to walk about: a person drawn for it, a loaded background,
    // and a venue that has a place for staff.
    if (!person || !background || !background->HasBackgroundStaffCharacter()) {
        staff->GetGameObject()->SetActive(false);
        return;
    }
    staff->GetGameObject()->SetActive(true);
    staff->Setup(person);
    // The round through the room starts anywhere in it, so no two dates look alike; the draw is
    // not the date's, so a replayed date still draws the same.
    Engine::Transform* seat = staff->GetTransform().Parent();
    // Climbs from the character over its seat to the round, the object that BuildStaff gave the
    // walk clip. Another level in that nesting would make this lookup miss the animation, and the
    // staff member would stand still without an error.
    Engine::Transform* round = seat ? seat->Parent() : nullptr;
    // The time is set once Play has succeeded. In a round of 14 seconds, a draw of 10.5 starts the
    // walk in the middle of the room, halfway back and facing the other way.
    if (auto* walk = round ? round->GetGameObject()->GetComponent<Engine::Animation>() : nullptr)
        if (walk->Play(StaffWalkClip))
            if (Engine::AnimationState* round = walk->GetState(StaffWalkClip))
                round->time = VXToolbox::RandomToolbox::Range(0.0f, round->Length(), false);
}

void RestaurantSubSceneRoot::EarpieceTalk() {
    if (auto* earpiece = _clientEarpiece.Get()) earpiece->Talk();
}

// The scene counts as loaded once every active dilemma handler has its dependencies; with none
// active it is ready at once. A handler added later by ActivateDilemmaHandler is asked as well.
bool RestaurantSubSceneRoot::IsLoaded() {
    for (auto* handler : _activeDilemmaHandlers)
        if (!handler->HasLoadedDependencies()) return false;
    return true;
}

void RestaurantSubSceneRoot::SceneBegin() {
    SubSceneRoot::SceneBegin();
    LoadRootStory();
    // A couple that SetUpBackgroundPeople switched off has nobody at its table and does not start
    // talking.
    for (auto* couple : {_leftCouple.Get(), _rightCouple.Get()})
        if (couple && couple->GetGameObject()->ActiveInHierarchy()) couple->StartConversation();
    // Kept so that OnRootStoryEnded can stop it.
    _ambience = Engine::AudioManager::Play(AmbienceGroup, 1);
}

void RestaurantSubSceneRoot::OnDisable() {
    SubSceneRoot::OnDisable();
}

// Gives the focus back when it is lost, so that a player without a pointer can go on. It acts only
// while nothing active is selected; a selected object that has since been hidden counts as lost.
void RestaurantSubSceneRoot::Update() {
    auto* events = Engine::UI::EventSystem::Current();
    if (!events) return;
    auto* focused = events->CurrentSelectedGameObject();
    if (focused && focused->ActiveInHierarchy()) return;
    Engine::GameObject* wanted = nullptr;
    // An open choice bubble comes before the continue button. If none of its answers can be picked
    // yet, nothing is selected in this frame and the button is not tried instead.
    if (auto* bubble = _choiceBubble.Get(); bubble && bubble->GetGameObject()->ActiveInHierarchy()) {
        for (auto* candidate : bubble->GetGameObject()->GetComponentsInChildren<UISelectableCandidate>(false))
            if (candidate->IsInteractable()) {
                wanted = candidate->GetGameObject();
                break;
            }
    } else if (auto* player = _dialoguePlayer.Get(); player && player->continueButton &&
                                                     player->continueButton->GetGameObject()->ActiveInHierarchy()) {
        wanted = player->continueButton->GetGameObject();
    }
    if (wanted) events->SetSelectedGameObject(wanted);
}

// Does nothing without a story name, so SceneLoaded has to run first. The name is copied because
// the callbacks below outlive this call.
void RestaurantSubSceneRoot::LoadRootStory() {
    if (_storyToLoad.empty()) return;
    const std::string name = _storyToLoad;
    Engine::ObjectRef<RestaurantSubSceneRoot> self(this);
    // Set before the root story is loaded, so no child story can arrive without being offered to
    // the topic and dilemma handlers.
    _storyManager->onChildStoryLoaded = [self](StoryContext&, StoryContext& child) {
        if (auto* root = self.Get()) root->OnChildStoryLoaded(child);
    };
    _rootStory = _storyManager->LoadRootStory(name);
    // The couple's ids go into the story's variables before Start, so that its first nodes can
    // already read them. If loading fails, the error is logged and the story is not started.
    _rootStory->onStoryLoaded = [name](StoryContext& context, bool loaded) {
        if (!loaded) {
            Platform::Log::Error("Failed to load story: " + name);
            return;
        }
        Platform::Log::Message("Playing story: " + name);
        const auto& state = Model::GameState::Current();
        if (state && state->Client()) context.SetReferenceVariable("client", std::to_string(state->Client()->ID()));
        if (state && state->Candidate())
            context.SetReferenceVariable("candidate", std::to_string(state->Candidate()->ID()));
        context.Start();
    };
    _rootStory->StoryEnded.Add([self](StoryContext&) {
        if (auto* root = self.Get()) root->OnRootStoryEnded();
    });
    // A node type without a handler of its own follows its first output, so the story does not
    // stop there.
    _rootStory->DefaultNodeHandler = &OrvaData::StoryContext::FollowFirstOutput;
    _rootStory->RegisterNodeHandler("prototype", [self](StoryContext& context) {
        if (auto* root = self.Get()) root->ProcessPrototypeNode(context);
    });
}

// Finds the handler that owns the story by its name, trying topics first and active dilemmas after
// that, and makes it current. From then on ProcessPrototypeNode asks it before the scene's own
// handlers.
void RestaurantSubSceneRoot::OnChildStoryLoaded(StoryContext& child) {
    const std::string& name = child.StoryName();
    // A story that no handler owns leaves the current handlers as they are: a dilemma's story
    // may hold a topic's, and the dilemma still answers once the topic is over.
    bool found = false;
    for (auto& topic : _topicHandlers)
        if (topic->StoryName() == name) {
            // The handler has to be set up on the child story and made current before it is told
            // that the story has started.
            topic->Setup(child);
            _currentTopicHandler = topic.get();
            topic->OnStoryStarted();
            found = true;
            break;
        }
    if (!found)
        for (auto* dilemma : _activeDilemmaHandlers)
            if (dilemma->StoryName() == name) {
                dilemma->Setup(child);
                _currentDilemmaHandler = dilemma;
                break;
            }
    Engine::ObjectRef<RestaurantSubSceneRoot> self(this);
    // Runs after the handler's Setup, so whatever that added to StoryEnded is dropped here. A
    // handler does its closing work in Cleanup, which the callback below calls.
    child.StoryEnded.Clear();
    child.StoryEnded.Add([self](StoryContext& ended) {
        auto* root = self.Get();
        if (!root) return;
        // The topic is closed before the dilemma because it is the inner one. When a dilemma's
        // story opens a topic, the first end clears the topic and leaves the dilemma current; the
        // next end then cleans up the dilemma.
        if (root->_currentTopicHandler) {
            root->_currentTopicHandler->Cleanup();
            root->_currentTopicHandler = nullptr;
        } else if (root->_currentDilemmaHandler) {
            // Remembered for OnRootStoryEnded, where a date without the menu can earn an
            // achievement.
            if (root->_menuDilemmaHandler && ended.StoryName() == root->_menuDilemmaHandler->StoryName())
                root->_hasPlayedMenuDilemma = true;
            root->_currentDilemmaHandler->Cleanup();
            root->_currentDilemmaHandler = nullptr;
        }
    });
}

// Covers the nodes this component answers itself. An unknown name gives null, which tells
// ProcessPrototypeNode to pass the node to the debug handler.
OrvaData::PrototypeNodeHandler RestaurantSubSceneRoot::OwnPrototypeHandler(const std::string& name) {
    Engine::ObjectRef<RestaurantSubSceneRoot> self(this);
    // Both dilemma nodes share one function, which tells them apart by the node name when it runs.
    // The story name is read at that moment too, so a mid date dilemma swapped by
    // ValidateMidDateDilemma is the one that plays.
    if (name == MidDateDilemmaPrototype || name == EndDateDilemmaPrototype)
        return [self](StoryContext& context, const std::string& node) {
            if (auto* root = self.Get())
                root->PlayDilemma(context, node == MidDateDilemmaPrototype ? root->_midDateDilemmaStoryName
                                                                           : root->_endDateDilemmaStoryName);
        };
    if (name == CheckDilemmaAddedStrikePrototype)
        return [self](StoryContext& context, const std::string&) {
            // Compares with the count PlayDilemma took at the start: one strike then and two now
            // answers "Yes", an unchanged count "No". Without a date the count is 0.
            auto* root = self.Get();
            const auto& state = Model::GameState::Current();
            const int strikes = state && state->Date ? state->Date->Strikes : 0;
            context.GoToNamedOutput(root && strikes > root->_numStrikesOnDilemmaStart ? "Yes" : "No");
        };
    return nullptr;
}

// Offers the node to the topic, the dilemma, the scene's handlers and this component's own, in
// that order, and runs the first function it gets back. The innermost story can thereby override a
// node name that the scene also knows.
void RestaurantSubSceneRoot::ProcessPrototypeNode(StoryContext& context) {
    const OrvaData::Json* nameValue = context.GetValueFromCurrentNodeOrInputs("nodeName", true);
    if (!nameValue) return;
    const std::string name = OrvaData::StoryJson::AsString(nameValue);
    OrvaData::PrototypeNodeHandler handler;
    if (_currentTopicHandler) handler = _currentTopicHandler->GetPrototypeNodeHandler(context, name);
    if (!handler && _currentDilemmaHandler) handler = _currentDilemmaHandler->GetPrototypeNodeHandler(context, name);
    for (auto& ref : _sceneNodeHandlers) {
        if (handler) break;
        if (auto* scene = ref.Get()) handler = scene->GetPrototypeNodeHandler(context, name);
    }
    if (!handler) handler = OwnPrototypeHandler(name);
    if (handler) {
        handler(context, name);
        return;
    }
    _debugNodeHandler.Offer(*this, context, name);
}

// Passes the story name on to the story graph instead of starting anything itself; the child story
// reaches its handler later through OnChildStoryLoaded. A story without an active handler is
// refused with an error.
void RestaurantSubSceneRoot::PlayDilemma(StoryContext& context, const std::string& storyName) {
    const auto& state = Model::GameState::Current();
    // Taken before the dilemma can add any strikes, as the base for the later check.
    _numStrikesOnDilemmaStart = state && state->Date ? state->Date->Strikes : 0;
    for (auto* handler : _activeDilemmaHandlers)
        if (handler->StoryName() == storyName) {
            // Written before the story moves on, so that the nodes that follow can read the name.
            context.NodeOutputData().MakeNodeOutputVariable(context.CurrentNode(), "storyName", "string", storyName);
            context.GoToDefaultOutput();
            return;
        }
    context.LogError("Failed to find active dilemma handler for " + storyName + ".", true);
}

// Adds a single known handler to the active list, at most once, and leaves the others in place. A
// name that no handler has changes nothing. With loadNow the handler gets the OnSceneLoaded call
// that it missed when the scene was loaded.
void RestaurantSubSceneRoot::ActivateDilemmaHandler(const std::string& storyName, bool loadNow) {
    for (auto* handler : _dilemmaHandlers) {
        if (!handler || handler->StoryName() != storyName) continue;
        if (std::find(_activeDilemmaHandlers.begin(), _activeDilemmaHandlers.end(), handler) ==
            _activeDilemmaHandlers.end()) {
            _activeDilemmaHandlers.push_back(handler);
            if (loadNow) handler->OnSceneLoaded(GetGameObject());
        }
        return;
    }
}

// Replaces the shared meal dilemma when the couple ordered different dishes, since there is no
// common meal to share then. An empty client key means that the client has the candidate's dish,
// so that case keeps the dilemma, as do equal keys.
void RestaurantSubSceneRoot::ValidateMidDateDilemma() {
    const auto& state = Model::GameState::Current();
    if (!state || !state->Date) return;
    auto& date = *state->Date;
    if (date.ChosenClientFoodKey.empty() || date.ChosenClientFoodKey == date.ChosenFoodKey ||
        _midDateDilemmaStoryName != ShareTheMealStory)
        return;
    Platform::Log::Message(
        "Skipping Share the Meal mid date dilemma: the client ordered different meals than the candidate.");
    // The key in the Date and the story name here have to change together: the state keeps the
    // first, while PlayDilemma looks for the second.
    date.MidDateDilemma = state->Progression.GetNextMidDateDilemma(ShareMealKey);
    _midDateDilemmaStoryName = GetDilemmaNameFromKey(date.MidDateDilemma);
    Platform::Log::Message("New mid date dilemma: " + _midDateDilemmaStoryName);
    // The scene is loaded already, so the new handler has to be loaded at once.
    ActivateDilemmaHandler(_midDateDilemmaStoryName, true);
}

// Looks up both dishes in the venue's food table and lays the two places. It needs the background
// scene and a date, and does nothing without them.
void RestaurantSubSceneRoot::PutFoodOnTable() {
    auto* background = _background.Get();
    const auto& state = Model::GameState::Current();
    if (!background || !state || !state->Date) return;
    const auto& date = *state->Date;
    const std::string candidateDish = date.ChosenFoodKey;
    // With candidate dish A and no dish for the client, both get A; if neither has ordered, both
    // keys are empty and nothing is laid.
    const std::string clientDish = date.ChosenClientFoodKey.empty() ? candidateDish : date.ChosenClientFoodKey;
    const RestaurantAsset* asset = RestaurantAsset::Find(_restaurants, date.Venue);
    const std::string& tableName = Model::DateVenueHelper::DateVenueToFoodSheet(date.Venue);
    auto table = SpreadsheetDatabase::Instance().GetTable(tableName);
    // Fills in the picture and the kind of dish for one key. The type is set first, so it has a
    // value on every way out; after a failed lookup the picture stays null and the type stays
    // Plate.
    auto dish = [&](const std::string& key, Engine::SpritePtr& sprite, DiningSetup::DiningSetupType& type) {
        type = DiningSetup::DiningSetupType::Plate;
        // Nothing was ordered (the menu was not played): the place stays bare.
        if (key.empty()) return;
        // A missing table ends up here as row -1 and is logged in the same way as a missing dish.
        const int row = table ? table->GetRowIndexByKey(key) : -1;
        if (row < 0) {
            Platform::Log::Error("Failed to find row index for " + key + " in " + tableName + ".");
            return;
        }
        const int column = table->GetColumnIndexByName("Asset Name");
        if (column < 0) {
            Platform::Log::Error("Failed to find sprite asset name for " + key + " in " + tableName + ".");
            return;
        }
        const auto& cells = table->Item(row);
        // A row may be shorter than the column's index, in which case the asset name is empty.
        const std::string assetName = column < static_cast<int>(cells.size()) ? cells[column] : std::string();
        // The venue's dishes are registered in its food atlas with the background scene.
        sprite = Engine::Sprites::Get(asset ? asset->foodAtlas : DateArt::FoodAtlas(date.Venue), "Food/" + assetName);
        // Second choice when the venue's atlas does not hold the picture.
        if (!sprite) sprite = DateArt::Food(assetName);
        // The column is optional: a table without it serves everything on plates.
        if (table->GetColumnIndexByName("bowl/plate") >= 0 && table->GetValue(key, "bowl/plate") == "bowl")
            type = DiningSetup::DiningSetupType::Bowl;
    };
    Engine::SpritePtr clientSprite, candidateSprite;
    DiningSetup::DiningSetupType clientType, candidateType;
    dish(clientDish, clientSprite, clientType);
    dish(candidateDish, candidateSprite, candidateType);
    // Just an empty key leaves a place as it was. A dish that could not be found is still passed
    // on, with no picture and as a plate.
    if (auto* dining = background->ClientDining(); dining && !clientDish.empty()) dining->Setup(clientSprite, clientType);
    if (auto* dining = background->CandidateDining(); dining && !candidateDish.empty())
        dining->Setup(candidateSprite, candidateType);
}

// The client's place is cleared on every call. The candidate's food stays only if
// CandidateIgnoreFood holds and neither of the two dilemmas named here was drawn; either of them
// needs the place cleared.
void RestaurantSubSceneRoot::TakeFoodAway() {
    auto* background = _background.Get();
    const auto& state = Model::GameState::Current();
    if (!background || !state || !state->Date) return;
    const auto& date = *state->Date;
    if (auto* dining = background->ClientDining()) dining->HideFoodAndCutlery();
    if (date.MidDateDilemma == "#trolley" || date.EndDateDilemma == "#divideDessert" || !date.CandidateIgnoreFood())
        if (auto* dining = background->CandidateDining()) dining->HideFoodAndCutlery();
}

// Changes the room between the parts of the date. Transition 1 brings the food, transition 2
// clears it and sends one couple home; speech and expressions are reset for any number.
void RestaurantSubSceneRoot::UpdateSceneInTransition(int transitionNumber) {
    if (auto* player = _dialoguePlayer.Get()) player->HideAllCharacters(true, true);
    for (auto* c : {_clientCharacter.Get(), _candidateCharacter.Get()})
        if (c && c->Emote()) c->Emote()->ChangeExpression("default");
    if (transitionNumber == 1) {
        if (auto* background = _background.Get())
            if (auto* gift = background->Gift()) gift->Hide();
        // Runs here because the dishes must have been chosen before they can be compared.
        ValidateMidDateDilemma();
        PutFoodOnTable();
    } else if (transitionNumber == 2) {
        TakeFoodAway();
        // The search includes inactive children, so the splat is found whether or not it is
        // showing.
        if (auto* candidate = _candidateCharacter.Get())
            if (auto* splat = candidate->GetGameObject()->GetComponentInChildren<CandidateDateFoodSplat>(true))
                splat->GetGameObject()->SetActive(false);
        const auto& state = Model::GameState::Current();
        // One of the two background couples leaves, picked at random. The leaving is also recorded
        // in the Date, so the state agrees with what the room shows.
        if (VXToolbox::RandomToolbox::RandomBool(true)) {
            if (auto* couple = _leftCouple.Get()) couple->Hide();
            if (state && state->Date) state->Date->Characters.LeftBackgroundCoupleLeave();
        } else {
            if (auto* couple = _rightCouple.Get()) couple->Hide();
            if (state && state->Date) state->Date->Characters.RightBackgroundCoupleLeave();
        }
    }
    // Told last and for every number, so listeners find the room already changed.
    for (auto* listener : _transitionListeners) listener->InTransitionUpdate(transitionNumber);
}

// Closes the evening: settles the achievement, stops the ambience and asks the date's scene root
// for the next screen. Without a Top or a DateSceneRoot no screen change is requested.
void RestaurantSubSceneRoot::OnRootStoryEnded() {
    Platform::Log::Message("The story has ended");
    _storyEnded = true;
    const auto& state = Model::GameState::Current();
    // Counts as not late when there is no date or no information from before it.
    const bool late = state && state->Date && state->Date->PreDateInfo && state->Date->PreDateInfo->WasLateEnoughForWalkout();
    // Earned by finishing a date on which the menu was never played, unless the lateness was bad
    // enough for a walkout.
    if (!_hasPlayedMenuDilemma && !late && state) state->Player.Achievements.UnlockAchievement(NoMenuAchievement);
    if (_ambience.IsPlaying()) _ambience.Stop();
    DateSceneRoot* date = nullptr;
    if (Top* top = Top::Instance(); top && top->TryGetSceneRoot(date)) date->GoToNextScreen();
}

void RestaurantSubSceneRoot::SceneEnd() {
    SubSceneRoot::SceneEnd();
    // Stops the pending delayed calls, so that none of them fires after the scene has ended.
    DelayedCall::StopAllCalls();
    // Both symbols are removed even if one of the couple was missing and its name was never added.
    Model::GameText::RemoveSymbolProcessor("@ClientFirstName");
    Model::GameText::RemoveSymbolProcessor("@CandidateFirstName");
}

// Supplies a couple and a date when the scene is run on its own. A state that already has a client
// is left untouched, so a real date is not overwritten.
void RestaurantSubSceneRoot::CreateTestData() {
    const auto& state = Model::GameState::Current();
    if (!state || state->Client()) return;
    // The couple comes first, so that it is in place when the date starts.
    DateStandAlone::MakeMissingCouple();
    DateStandAlone::StartDate();
}

// Null when the background scene was not found during loading or has gone since; callers have to
// check.
Engine::GameObject* RestaurantSubSceneRoot::BackgroundRoot() const {
    auto* background = _background.Get();
    return background ? background->GetGameObject() : nullptr;
}

} // namespace QOVA
