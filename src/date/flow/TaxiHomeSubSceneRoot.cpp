/*
 * Runs the ride home as a story: SceneLoaded registers the node handlers,
 * SceneActivatedBeforeBegin resets the ride and checks for a walkout, and SceneBegin loads the
 * story and computes both decision scores. Story nodes call back into ProcessPrototypeNode and
 * Choice; the player's pick is stored and Go sends the story down a named output. The client's
 * choice and the actual outcome are separate fields, because the candidate's answer can turn one
 * into something else. When the story ends, Continue pays owed cat coins, records the outcome and
 * asks for the next screen.
 */
#include "date/flow/TaxiHomeSubSceneRoot.h"

#include <fmt/format.h>

#include "characters/Earpiece.h"
#include "characters/SceneCharacter.h"
#include "core/helpers/SceneNodeHandler.h"
#include "core/story/OrvaDataResourceManager.h"
#include "core/story/StoryContext.h"
#include "core/story/StoryJson.h"
#include "core/story/StoryManager.h"
#include "core/toolbox/RandomToolbox.h"
#include "date/flow/DateNodeHandler.h"
#include "date/flow/DateSceneRoot.h"
#include "date/flow/DateStandAlone.h"
#include "date/flow/LocalisedPlaylistNodeValidation.h"
#include "date/flow/TaxiHomeCat.h"
#include "date/flow/StreetBackground.h"
#include "date/flow/TaxiHomeRules.h"
#include "engine/animation/Animation.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/InputReader.h"
#include "model/characters/Character.h"
#include "model/dates/Date.h"
#include "model/dates/DateVenueHelper.h"
#include "model/progression/StatStrings.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/EnumInfo.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "shell/TutorialMessageDisplay.h"
#include "shell/achievements/ExtraCoinAnimation.h"
#include "shell/audio/OneShotAudio.h"
#include "shell/audio/VocalTools.h"
#include "ui/DialoguePlayer.h"
#include "ui/UIButton.h"
#include "ui/UIChoiceBubble.h"
#include "ui/UIChoiceBubbleButton.h"

namespace QOVA {

namespace {
using Model::DateOutcome;
using Model::GameText;
using OrvaData::StoryContext;
using OrvaData::StoryJson;
using Style = UIChoiceBubble::ButtonStyle;

// A non-owning pointer that may be null. Methods and callbacks fetch it anew instead of storing
// it, because the current state can change between calls.
Model::GameState* State() { return Model::GameState::Current().get(); }

// Success and GreatSuccess share one text, so the player sees a single proposal and is not told
// which of the two it aims for. ChoiceIcon pairs them in the same way.
std::string ChoiceKey(DateOutcome outcome) {
    switch (outcome) {
    case DateOutcome::Success:
    case DateOutcome::GreatSuccess: return "#taxihome02";
    case DateOutcome::SeeAgain: return "#taxihome03";
    case DateOutcome::Rejected: return "#taxihome04";
    default: return {};
    }
}

std::string ChoiceIcon(DateOutcome outcome) {
    switch (outcome) {
    case DateOutcome::Success:
    case DateOutcome::GreatSuccess: return "IC_Emoji_Happy";
    case DateOutcome::SeeAgain: return "IC_Emoji_Neutral";
    case DateOutcome::Rejected: return "IC_Emoji_Mad";
    default: return {};
    }
}

Style ConfirmStyle(DateOutcome outcome) {
    if (outcome == DateOutcome::Rejected) return Style::Red;
    return outcome == DateOutcome::SeeAgain ? Style::Yellow : Style::Green;
}

using OrvaData::TextKey;

// A character without a personality counts as affluence 1, which DecisionScore maps to the first
// column of the thresholds.
std::int32_t Affluence(const Model::Character& c) { return c.Personality ? c.Personality->Affluence() : 1; }
} // namespace

TaxiHomeSubSceneRoot::TaxiHomeSubSceneRoot() : storyManager(std::make_unique<OrvaData::StoryManager>()) {}

// Defined here, where StoryManager is a complete type, as the unique_ptr needs that to delete it.
TaxiHomeSubSceneRoot::~TaxiHomeSubSceneRoot() = default;

void TaxiHomeSubSceneRoot::SetParts(const Parts& parts) {
    // Cleared first so that a second call replaces the handlers instead of adding to them and
    // setting them up twice.
    _sceneNodeHandlers.clear();
    for (auto* handler : parts.sceneNodeHandlers) _sceneNodeHandlers.emplace_back(handler);
    _clientCharacter = parts.client;
    _candidateCharacter = parts.candidate;
    _clientEarpiece = parts.clientEarpiece;
    _dialoguePlayer = parts.dialoguePlayer;
    _choiceBubble = parts.choiceBubble;
    _tutorialPointer = parts.tutorialPointer;
    _cat = parts.cat;
    _canvas = parts.canvas;
    _sceneParentGO = parts.sceneParentGO;
    _restaurants = parts.restaurants;
    _taxiAnimation = parts.taxiAnimation;
}

void TaxiHomeSubSceneRoot::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    storyManager->Init();
    LocalisedPlaylistNodeValidation::Install(*storyManager);
    // This handler is a temporary that is gone after the statement, so nothing that Setup
    // registers may point back to it.
    DateNodeHandler().Setup(*storyManager);
    for (auto& handler : _sceneNodeHandlers)
        if (auto* h = handler.Get()) h->Setup(*storyManager);
    // Registered after the scene's handlers: the ride's own choices replace the conversation's.
    Engine::ObjectRef<TaxiHomeSubSceneRoot> self(this);
    storyManager->RegisterNodeHandler("choice", [self](StoryContext& context) {
        if (auto* root = self.Get()) root->Choice(context);
    });
    if (auto* pointer = _tutorialPointer.Get()) pointer->SetActive(false);

    const auto* state = State();
    // Without a state or a date the venue is Unknown, and the background is still requested with
    // that value.
    const Model::DateVenue venue = state && state->Date ? state->Date->Venue : Model::DateVenue::Unknown;
    StreetBackground::Load(
        _restaurants, venue, [](const RestaurantAsset& asset) { return asset.taxiHomeBackgroundObject; },
        _sceneParentGO.Get(), "taxi-home background", [self](Engine::GameObject* background) {
            auto* root = self.Get();
            if (!root) return;
            root->_background = background;
            if (background) background->SetActive(true);
            // Says that loading has finished, not that there is a background: it is also set when
            // the loader hands over null.
            root->_hasLoadedBackground = true;
        });
}

void TaxiHomeSubSceneRoot::SceneActivatedBeforeBegin() {
    SubSceneRoot::SceneActivatedBeforeBegin();
    auto* state = State();
    // Lets Continue run again for this ride; left at true from an earlier one, the end of the
    // story would be ignored and the date would never move on.
    _ended = false;
    _stage = Stage::Waiting;
    _clientDateOutcome = _actualDateOutcome = DateOutcome::Unknown;
    _walkoutReason = Model::WalkoutReason::NotApplicable;
    _catCoinsOwed = 0;
    if (auto* bubble = _choiceBubble.Get()) bubble->GetGameObject()->SetActive(false);
    if (!state || !state->Date) return;
    // Kept for the whole ride, since it decides three things later: the lifted scores, the pointer
    // at the proposal and the refusal of an outcome that is no match.
    _isTutorialDate = state->Player.Stats.GetIntStatValue(Model::StatStrings::datesCompleted) == 0;
    const TaxiHome::Walkout walkout = TaxiHome::CheckWalkout(*state->Date);
    if (walkout.happens) {
        // Setting both outcomes now makes the walkout stand without a choice in the taxi. Even if
        // the candidate's opinion were asked, AnswerFromCandidate has no case for CandidateWalkout
        // and hands the current outcome back.
        _clientDateOutcome = _actualDateOutcome = DateOutcome::CandidateWalkout;
        _walkoutReason = walkout.reason;
    }
    if (auto* c = _clientCharacter.Get(); c && state->Client()) c->Setup(state->Client());
    if (auto* earpiece = _clientEarpiece.Get()) earpiece->Show();
    // A candidate who walked out is not built; the story walks the couple on.
    if (auto* c = _candidateCharacter.Get(); c && !walkout.happens && state->Candidate()) c->Setup(state->Candidate());
    for (auto* c : {_clientCharacter.Get(), _candidateCharacter.Get()})
        if (c) c->GetGameObject()->SetActive(false);
    if (auto* taxi = _taxiAnimation.Get()) taxi->GetGameObject()->SetActive(false);
    // One ride in five has the cat.
    _catPresent = VXToolbox::RandomToolbox::Next(TaxiHome::CatChance, true) == 0;
    if (auto* cat = _cat.Get()) {
        // A cat caught on an earlier ride was left shrunk and inactive. Reset restores its scale
        // and makes it catchable, and SetCatActive then decides whether it is on the street this
        // time.
        cat->Reset();
        cat->SetCatActive(_catPresent);
        Engine::ObjectRef<TaxiHomeSubSceneRoot> self(this);
        _catSubscription = cat->OnCatClicked.Subscribe([self] {
            if (auto* root = self.Get()) root->OnCatClicked();
        });
    }
}

void TaxiHomeSubSceneRoot::SceneBegin() {
    SubSceneRoot::SceneBegin();
    // The taxi draws up to the kerb as the couple come out.
    if (auto* taxi = _taxiAnimation.Get()) {
        taxi->GetGameObject()->SetActive(true);
        taxi->Play(TaxiClip);
        // Applies the clip's first pose at once. The taxi is built at x = 0 but the clip starts at
        // x = -17, so without this it could appear at the kerb for a moment before driving in.
        taxi->Sample();
    }
    _venueExteriorSFX = Engine::AudioManager::Play(AmbienceGroup, 1);
    OneShotAudio::Event("TaxiArrivedSFX")();

    // The callbacks can be attached only to the story returned here, and the opinion nodes read
    // scores computed further down. Both must be in place before the story starts running.
    _rootStory = storyManager->LoadRootStory(STORY_NAME);
    Engine::ObjectRef<TaxiHomeSubSceneRoot> self(this);
    _rootStory->onStoryLoaded = [](StoryContext& context, bool loaded) {
        if (!loaded) {
            Platform::Log::Error(std::string("Failed to load story: ") + STORY_NAME);
            return;
        }
        Platform::Log::Message(std::string("Playing story: ") + STORY_NAME);
        // The story refers to the couple by ID, passed as text. The variables have to be set
        // before Start, because nodes may read them from the first one on.
        if (auto* state = State()) {
            if (state->Client()) context.SetReferenceVariable("client", std::to_string(state->Client()->ID()));
            if (state->Candidate()) context.SetReferenceVariable("candidate", std::to_string(state->Candidate()->ID()));
        }
        context.Start();
    };
    _rootStory->StoryEnded.Add([self](StoryContext&) {
        if (auto* root = self.Get()) root->OnStoryEnded();
    });
    // A node kind without a handler is logged and passed through its first output, so it does not
    // halt the story.
    _rootStory->DefaultNodeHandler = [](StoryContext& context) {
        Platform::Log::Message("default node handler for " + context.CurrentNode().DefinitionKey());
        return StoryContext::FollowFirstOutput(context);
    };
    _rootStory->RegisterNodeHandler("prototype", [self](StoryContext& context) {
        if (auto* root = self.Get()) root->ProcessPrototypeNode(context);
    });

    auto* state = State();
    if (state && state->Date && state->Client() && state->Candidate()) {
        auto& date = *state->Date;
        // Has to come before the two DecisionScore calls: a first date that scored 50 is looked up
        // as 80. The lifted scores are written into the date itself and so remain there after the
        // ride.
        if (_isTutorialDate) TaxiHome::LiftTutorialScores(date);
        const auto thresholds = Model::GenerationTable::Get(TaxiHome::ThresholdsTable);
        _clientScore = TaxiHome::DecisionScore(thresholds, date.ClientScore, Affluence(*state->Client()));
        _candidateScore = TaxiHome::DecisionScore(thresholds, date.CandidateScore, Affluence(*state->Candidate()));
        Platform::Log::Message(fmt::format("End of date scores (Client = {0}) / (Candidate = {1})", date.ClientScore,
                                           date.CandidateScore));
    }
    if (Top* top = Top::Instance(); top && top->GetInputReader()) {
        InputReader* reader = top->GetInputReader();
        // Paired with Continue, which disables these controls again and drops the subscription.
        reader->EnableTaxiHomeControls();
        _reginaSubscription = reader->OnTaxiHomeTriggerRegina.Subscribe([self] {
            if (auto* root = self.Get())
                if (auto* cat = root->_cat.Get()) cat->HandleTriggerRegina();
        });
    }
}

void TaxiHomeSubSceneRoot::CreateTestData() {
    auto* state = State();
    // Does nothing once there is a client, so a date already in progress is not replaced. The
    // couple is made before the date is started.
    if (!state || state->Client()) return;
    DateStandAlone::MakeMissingCouple();
    DateStandAlone::StartDate();
}

void TaxiHomeSubSceneRoot::ProcessPrototypeNode(StoryContext& context) {
    // The node names compared below, and the output names sent back, are part of the story's data;
    // a change on either side must be made on the other too.
    const OrvaData::Json* nameValue = context.GetValueFromCurrentNodeOrInputs("nodeName", true);
    if (!nameValue) return;
    const std::string name = StoryJson::AsString(nameValue);
    auto* state = State();
    if (name == "Candidate Walkout?") {
        // Asked anew instead of reading the stored outcome. It agrees with the check made on
        // activation as long as lateness and strikes do not change during the ride.
        const bool walkout = state && state->Date && TaxiHome::CheckWalkout(*state->Date).happens;
        context.GoToNamedOutput(walkout ? "True" : "False");
    } else if (name == "Client opinion") {
        // The client starts to speak here, which ends the chance to catch the cat.
        if (auto* cat = _cat.Get()) cat->TriggerJumpAnimation();
        context.GoToNamedOutput(TaxiHome::OpinionName(_clientScore));
    } else if (name == "Candidate opinion") {
        // Settled before the output is followed, because later nodes depend on it. If the client
        // chose SeeAgain and the candidate scores 0, the outcome stays Unknown until ShowBeg turns
        // it into SeeAgain or Rejected.
        _actualDateOutcome = TaxiHome::AnswerFromCandidate(_clientDateOutcome, _candidateScore, _actualDateOutcome);
        context.GoToNamedOutput(TaxiHome::OpinionName(_candidateScore));
    } else {
        _debugNodeHandler.Offer(*this, context, name);
    }
}

void TaxiHomeSubSceneRoot::Choice(StoryContext& context) {
    // Held weakly, since the buttons answer long after this handler has returned. If the story is
    // gone by then, lock() gives null and the click has no effect on it.
    _choiceContext = context.shared_from_this();
    auto* state = State();
    const std::string key = TextKey(context.GetValueFromCurrentNodeOrInputs("header", false));
    std::string header;
    // An unknown key costs only the header: it is logged, the header stays empty and the choice is
    // still shown.
    if (!OrvaData::OrvaDataResourceManager::GetResourceData(key)) {
        context.LogError("Failed to get resource ID " + key + ". Choice bubble header will be empty.", false);
    } else {
        const auto voice = state && state->Client() ? state->Client()->SpeechVoice : Model::VoiceType::Normal;
        // The key is first converted for the client's voice, so the wording fits how she speaks;
        // Normal is used when there is no client.
        header = GameText::GetStringAndReplaceSymbols(GameText::ConvertKeyForVoiceType(key, voice));
    }
    const OrvaData::Json* datasetValue = context.GetValueFromCurrentNodeOrInputs("dataset", false);
    const std::string dataset = datasetValue ? StoryJson::AsString(datasetValue) : std::string();
    if (dataset == "proposal") {
        ShowFirstStage(header);
    } else if (dataset == "beg") {
        ShowBeg(header);
    } else if (auto* bubble = _choiceBubble.Get()) {
        // Nothing to choose: the story cannot go on from here.
        UIChoiceBubble::Config config;
        config.SetHeader(header);
        bubble->ShowChoice(config);
    }
    if (auto* client = _clientCharacter.Get(); client && client->GetGameObject()->ActiveInHierarchy())
        client->PlayAnimation("characterAnim_worried_player", true, 1);
}

void TaxiHomeSubSceneRoot::ShowFirstStage(const std::string& header) {
    auto* state = State();
    auto* bubble = _choiceBubble.Get();
    if (!bubble || !state || !state->Candidate()) return;
    _stage = Stage::Choose;
    // The number of dates in this history limits seeing again: OptionsFor refuses it above two.
    const auto history = state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(state->Candidate()->ID());
    const auto options = TaxiHome::OptionsFor(_clientScore, static_cast<std::int32_t>(history->Dates.size()));
    Engine::ObjectRef<TaxiHomeSubSceneRoot> self(this);
    // Makes one click callback per outcome. Clicking records nothing yet; it only opens the
    // confirmation with that outcome.
    auto then = [self](DateOutcome outcome) {
        return [self, outcome] {
            if (auto* root = self.Get()) root->ShowSecondStage(outcome);
        };
    };
    UIChoiceBubble::Config config;
    config.SetHeader(header);
    // The label always uses the Success text, while the callback carries options.proposal, which
    // is GreatSuccess for a client who scored 2. An option that is not allowed is shown disabled
    // instead of being left out, so the slots keep their places.
    config.Items().push_back({GameText::GetString(ChoiceKey(DateOutcome::Success)), ChoiceIcon(DateOutcome::Success),
                              options.canPropose ? Style::Green : Style::Disabled, UIChoiceBubble::TruthOrLie::Neither,
                              then(options.proposal)});
    config.Items().push_back({GameText::GetString(ChoiceKey(DateOutcome::SeeAgain)), ChoiceIcon(DateOutcome::SeeAgain),
                              options.canSeeAgain ? Style::Yellow : Style::Disabled, UIChoiceBubble::TruthOrLie::Neither,
                              then(DateOutcome::SeeAgain)});
    config.Items().push_back({GameText::GetString(ChoiceKey(DateOutcome::Rejected)), ChoiceIcon(DateOutcome::Rejected),
                              Style::Red, UIChoiceBubble::TruthOrLie::Neither, then(DateOutcome::Rejected)});
    bubble->ShowChoice(config);
    if (Top* top = Top::Instance())
        top->ShowTutorial("#tutorial39", [self] {
            auto* root = self.Get();
            // The callback may come after the player has moved on, so the stage is checked again;
            // otherwise the pointer could appear over the confirmation.
            if (!root || !root->_isTutorialDate || root->_stage != Stage::Choose) return;
            if (auto* pointer = root->_tutorialPointer.Get()) pointer->SetActive(true);
        });
}

void TaxiHomeSubSceneRoot::ShowSecondStage(DateOutcome outcome) {
    auto* bubble = _choiceBubble.Get();
    if (!bubble) return;
    _stage = Stage::Confirm;
    if (auto* pointer = _tutorialPointer.Get()) pointer->SetActive(false);
    Engine::ObjectRef<TaxiHomeSubSceneRoot> self(this);
    UIChoiceBubble::Config config;
    config.SetHeader(GameText::GetStringAndReplaceSymbols("#taxihome09"));
    config.Items().push_back({GameText::GetString(ChoiceKey(outcome)), ChoiceIcon(outcome), ConfirmStyle(outcome),
                              UIChoiceBubble::TruthOrLie::Neither, [self, outcome] {
                                  auto* root = self.Get();
                                  if (!root) return;
                                  const bool match = Model::DateHistory::IsMatch(outcome);
                                  // On the first date an outcome that is no match is refused
                                  // before anything is stored. After the hostess's message the
                                  // same confirmation returns, so Back is the way to another
                                  // choice; without a display it returns at once.
                                  if (!match && root->_isTutorialDate) {
                                      // The very first date is meant to end in a match: the hostess says so.
                                      auto again = [self, outcome] {
                                          if (auto* r = self.Get()) r->ShowSecondStage(outcome);
                                      };
                                      Top* top = Top::Instance();
                                      if (auto* display = top ? top->GetTutorialDisplay() : nullptr)
                                          display->ShowMessage(BelvyFaceType::Negative,
                                                               GameText::GetStringAndReplaceSymbols(HostessKey),
                                                               BelvyMessagePosition::Top, again, false);
                                      else
                                          again();
                                      // In her own voice, every time she has to say it.
                                      if (VocalTools* voice = top ? top->GetVocalTools() : nullptr) {
                                          voice->PlayBelvyVoice(BelvyFaceType::Negative, HostessKey);
                                          voice->AllowBelvyVOToBeReplayed(HostessKey);
                                      }
                                      return;
                                  }
                                  root->_clientDateOutcome = outcome;
                                  // A rejection is final without the candidate, and
                                  // AnswerFromCandidate would return the current outcome for it
                                  // unchanged. A proposal or see-again leaves the actual outcome
                                  // open until the candidate's opinion is reached.
                                  if (outcome == DateOutcome::Rejected) root->_actualDateOutcome = DateOutcome::Rejected;
                                  if (auto* earpiece = root->_clientEarpiece.Get()) earpiece->Talk();
                                  root->Go(match                                  ? "becomeCouple"
                                           : outcome == DateOutcome::Rejected ? "beFriends"
                                                                                : "seeAgain");
                              }});
    config.Items().push_back({GameText::GetString(BackKey), "IC_Back", Style::Pink, UIChoiceBubble::TruthOrLie::Neither,
                              [self] {
                                  auto* root = self.Get();
                                  if (!root) return;
                                  // The whole choice is asked anew.
                                  if (auto context = root->_choiceContext.lock()) root->Choice(*context);
                              }});
    bubble->ShowChoice(config);
    // The first date gets no hint at this stage. GreatSuccess shares the last hint with Success.
    if (!_isTutorialDate) {
        const char* tutorial = outcome == DateOutcome::Rejected   ? "#tutorial42"
                               : outcome == DateOutcome::SeeAgain ? "#tutorial41"
                                                                  : "#tutorial40";
        if (Top* top = Top::Instance()) top->ShowTutorial(tutorial);
    }
}

void TaxiHomeSubSceneRoot::ShowBeg(const std::string& header) {
    auto* bubble = _choiceBubble.Get();
    if (!bubble) return;
    _stage = Stage::Beg;
    Engine::ObjectRef<TaxiHomeSubSceneRoot> self(this);
    auto answer = [self](bool beg) {
        return [self, beg] {
            auto* root = self.Get();
            if (!root) return;
            // Stored before Go, which moves the story on and may lead to its end, where Continue
            // records this value.
            root->_actualDateOutcome = TaxiHome::BegOutcome(beg);
            root->Go(beg ? "beg" : "dontBeg");
        };
    };
    UIChoiceBubble::Config config;
    config.SetHeader(header);
    config.Items().push_back(
        {GameText::GetString("#taxihome07"), "", Style::Green, UIChoiceBubble::TruthOrLie::Neither, answer(true)});
    config.Items().push_back(
        {GameText::GetString("#taxihome08"), "", Style::Red, UIChoiceBubble::TruthOrLie::Neither, answer(false)});
    bubble->ShowChoice(config);
    if (Top* top = Top::Instance()) top->ShowTutorial("#tutorial43");
}

void TaxiHomeSubSceneRoot::Go(const std::string& output) {
    // Set before the story moves: following the output may reach another choice straight away, and
    // setting Waiting afterwards would overwrite the stage that choice has set.
    _stage = Stage::Waiting;
    if (auto context = _choiceContext.lock()) context->GoToNamedOutput(output);
}

// Gives null for a hidden bubble, a slot out of range or a button that is switched off, so a
// non-null result means the slot is on offer. It may still be disabled.
UIButton* TaxiHomeSubSceneRoot::Option(int slot) const {
    auto* bubble = _choiceBubble.Get();
    if (!bubble || !bubble->GetGameObject()->ActiveInHierarchy()) return nullptr;
    const auto& buttons = bubble->Buttons();
    if (slot < 0 || slot >= static_cast<int>(buttons.size())) return nullptr;
    auto* choice = buttons[static_cast<std::size_t>(slot)].Get();
    return choice && choice->GetGameObject()->ActiveSelf() ? choice->InnerButton() : nullptr;
}

Engine::UI::Label* TaxiHomeSubSceneRoot::Header() const {
    auto* bubble = _choiceBubble.Get();
    return bubble ? bubble->HeaderLabel() : nullptr;
}

void TaxiHomeSubSceneRoot::ChooseOption(int slot) {
    auto* bubble = _choiceBubble.Get();
    // Option also serves as the range and null check for the indexing below, so it has to stay
    // ahead of it.
    if (!bubble || !Option(slot)) return;
    auto* choice = bubble->Buttons()[static_cast<std::size_t>(slot)].Get();
    // A disabled option cannot be chosen, by any device.
    if (!choice->IsInteractable()) return;
    bubble->ButtonClicked(choice);
}

void TaxiHomeSubSceneRoot::CatchCat() {
    // A cat that has already been caught or has jumped away is still visible for a while, but
    // TriggerCatClick ignores it.
    if (auto* cat = _cat.Get(); cat && _catPresent && cat->GetGameObject()->ActiveInHierarchy()) cat->TriggerCatClick();
}

void TaxiHomeSubSceneRoot::OnCatClicked() {
    auto* state = State();
    if (!state || !state->Date) return;
    const auto difficulty = Model::DateVenueHelper::GetDifficultyForVenue(state->Date->Venue);
    const int coins = TaxiHome::CatCoins(Model::GenerationTable::Get(TaxiHome::CatTable), difficulty);
    OneShotAudio::Event("CatClickedSFX")();
    if (coins <= 0) return;
    // Noted as a debt before the coins start to fly, so that Continue can pay them if the ride
    // ends while they are in the air.
    _catCoinsOwed = coins;
    auto* canvas = _canvas.Get();
    auto* cat = _cat.Get();
    ExtraCoinAnimation* flight = canvas ? ExtraCoinAnimation::Create(canvas) : nullptr;
    if (!flight) {
        // Nothing to fly with: the coins are the player's all the same.
        CreditCatCoins();
        return;
    }
    // The ride pays once the flight lands, or at once when it cannot start.
    flight->SetPaysOnArrival(false);
    Engine::ObjectRef<TaxiHomeSubSceneRoot> self(this);
    // Held apart from the root, so the flying object is destroyed on landing even when the scene
    // root no longer exists.
    Engine::ObjectRef<Engine::GameObject> flightObject(flight->GetGameObject());
    flight->PlayAnimationFromUI(cat ? Engine::UI::RectTransform::Of(cat->GetGameObject()) : nullptr, coins,
                                [self, flightObject] {
                                    if (auto* root = self.Get()) root->CreditCatCoins();
                                    if (auto* f = flightObject.Get()) Engine::Destroy(f);
                                });
}

void TaxiHomeSubSceneRoot::CreditCatCoins() {
    if (_catCoinsOwed <= 0) return;
    const int coins = _catCoinsOwed;
    // Cleared before paying, so the landing and the end of the ride cannot both pay. With 5 coins
    // owed, Continue credits 5 and a later landing finds 0 and returns.
    _catCoinsOwed = 0;
    if (auto* state = State()) state->Player.AddCoins(coins);
}

void TaxiHomeSubSceneRoot::OnStoryEnded() {
    Platform::Log::Message("The story has ended");
    Continue();
}

void TaxiHomeSubSceneRoot::Continue() {
    // The ride ends once per activation; a second call would record the outcome and advance the
    // date again.
    if (_ended) return;
    _ended = true;
    _stage = Stage::Ended;
    if (Top* top = Top::Instance(); top && top->GetInputReader()) top->GetInputReader()->DisableTaxiHomeControls();
    _reginaSubscription.Reset();
    if (_venueExteriorSFX.IsPlaying()) _venueExteriorSFX.Stop();
    // A cat's coins still in the air when the ride ends are not lost with it.
    CreditCatCoins();
    if (auto* bubble = _choiceBubble.Get()) bubble->GetGameObject()->SetActive(false);
    auto* state = State();
    if (state && state->ClientDatingHistory && state->Candidate()) {
        auto* record = state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(state->Candidate()->ID())->CurrentDate();
        // An undecided ride does not wipe a result the record already has: with Unknown here and
        // Success there, Success stays. A decided outcome replaces whatever was recorded, together
        // with the walkout reason.
        if (record && (_actualDateOutcome != DateOutcome::Unknown || record->Outcome == DateOutcome::Unknown)) {
            record->Outcome = _actualDateOutcome;
            record->WalkoutReason = _walkoutReason;
        }
        Platform::Log::Message(fmt::format("Finishing date with {0} with outcome: {1}", state->Candidate()->FirstName(),
                                           Platform::EnumInfo<DateOutcome>::ToString(record ? record->Outcome : _actualDateOutcome)));
    }
    DateSceneRoot* date = nullptr;
    // Comes last because the next screen may take this scene's place, while the steps above still
    // need its objects and the current date.
    if (Top* top = Top::Instance(); top && top->TryGetSceneRoot(date)) date->GoToNextScreen();
}

} // namespace QOVA
