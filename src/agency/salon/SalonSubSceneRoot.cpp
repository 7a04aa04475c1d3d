/*
 * Runs the salon visit that comes before a date. SceneBegin counts the visit, copies the client's
 * look and sets up the parts; the Enter coroutine then plays the stylist's greeting, slides the
 * menu in and turns input on. From the menu the player opens one treatment screen or the compare
 * view at a time, and the matching close method brings the menu back. Clicks, cancel presses and
 * input shortcuts go through object references that are checked when they fire. The look copied at
 * the start is what the makeover rating and the change list for the date are measured against.
 * GoToDate ends the visit, and the _left flag lets that happen once.
 */
#include "agency/salon/SalonSubSceneRoot.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "agency/flow/DatingAgencySceneRoot.h"
#include "agency/salon/SalonCompareUI.h"
#include "agency/salon/SalonScreens.h"
#include "agency/salon/SalonWidgets.h"
#include "characters/CharacterEmote.h"
#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "core/story/StoryContext.h"
#include "core/toolbox/RandomToolbox.h"
#include "core/story/StoryJson.h"
#include "core/story/StoryManager.h"
#include "date/flow/DateNodeHandler.h"
#include "date/flow/LocalisedPlaylistNodeValidation.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/InputReader.h"
#include "minigames/frame/PlayerCoinsController.h"
#include "model/characters/CharacterAppearanceHelper.h"
#include "model/characters/CharacterClientState.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/dates/ClientDatingHistory.h"
#include "model/dates/PreDateInfo.h"
#include "model/progression/StatStrings.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
using Model::GameText;
using SalonUi::SetShown;

// The visit is counted under this group in SceneBegin and read back under it in HandlePrototype,
// so both places must keep using the same name.
constexpr const char* kPrestigeGroup = "currentPrestige";
constexpr const char* kAchievement = "#achievement7";

// Gives null when there is no game state, so callers test the one result instead of checking state
// and client separately.
std::shared_ptr<Model::Character> CurrentClient() {
    const auto& state = Model::GameState::Current();
    return state ? state->Client() : nullptr;
}

// Tolerates a missing button, which lets the setup code wire every part without testing each one
// first.
void Assign(UIButton* button, std::function<void()> action) {
    if (button) button->AssignOnClick(std::move(action));
}

void Interactable(Engine::UI::CanvasGroup* group, bool on) {
    if (group) group->interactable = on;
}
} // namespace

// ---------------------------------------------------------------- menu

void SalonMenuUI::Setup(SalonSubSceneRoot* salon) {
    // Must be set before the stylist message is set up further down, because that step asks the
    // salon for the stylist.
    _salon = salon;
    const auto client = CurrentClient();
    // Without a client the menu falls back to the male layout: facial hair shown, makeup hidden.
    const Model::Gender gender = client ? client->Gender : Model::Gender::Male;
    // The two tests overlap on purpose of layout: a non-binary client passes both and gets both
    // sections, while the other two genders get one each.
    const bool facial = gender != Model::Gender::Female;
    const bool makeup = gender != Model::Gender::Male;
    for (Engine::Component* part : {static_cast<Engine::Component*>(_parts.facialHairButton),
                                    static_cast<Engine::Component*>(_parts.facialHairAdvice)})
        SetShown(part, facial);
    SetShown(_parts.facialHairSection, facial);
    for (Engine::Component* part : {static_cast<Engine::Component*>(_parts.makeupButton),
                                    static_cast<Engine::Component*>(_parts.makeupAdvice)})
        SetShown(part, makeup);
    SetShown(_parts.makeupSection, makeup);
    // Runs after the general show and hide above, since it narrows the advice buttons that were
    // just shown.
    if (gender == Model::Gender::NonBinary) ApplyNonBinaryAdviceRule();
    if (_parts.rect) {
        const auto size = _parts.rect->SizeDelta();
        // The long panel is needed only when both the facial hair and the makeup sections are
        // present.
        const float height = gender == Model::Gender::NonBinary ? _parts.longHeight : _parts.shortHeight;
        _parts.rect->SetSizeDelta({size.x, height});
        // Positions run downwards from the panel's centre. With a height of 600 and a row spacing
        // of 100, the title sits at 230, the first active row at 130 and the next at 30.
        float y = height / 2 - 70;
        if (_parts.title) _parts.title->SetAnchoredPosition({0, y});
        y -= _parts.rowSpacing;
        for (Engine::GameObject* row : _parts.rows) {
            // Inactive rows do not use up a step, so hidden sections leave no gap. This relies on
            // the sections having been shown or hidden before the layout runs.
            if (!row || !row->ActiveSelf()) continue;
            if (auto* rect = row->GetComponent<Engine::UI::RectTransform>()) rect->SetAnchoredPosition({0, y});
            y -= _parts.rowSpacing;
        }
    }
    struct Pairing {
        UIButton* treatment;
        UIButton* advice;
        SalonAppearanceCategory category;
    };
    // Hair colour has a treatment button and a level label but no entry here, so it never becomes
    // the remembered advice and has no hint.
    const Pairing pairings[] = {{_parts.hairStyleButton, _parts.hairStyleAdvice, SalonAppearanceCategory::Hairstyle},
                                {_parts.facialHairButton, _parts.facialHairAdvice, SalonAppearanceCategory::FacialHair},
                                {_parts.makeupButton, _parts.makeupAdvice, SalonAppearanceCategory::Makeup},
                                {_parts.outfitButton, _parts.outfitAdvice, SalonAppearanceCategory::Clothes}};
    // The handlers hold this reference instead of a bare pointer; when Get returns null the
    // handler simply does nothing.
    Engine::ObjectRef<SalonMenuUI> self(this);
    for (const auto& p : pairings) {
        if (!p.treatment) continue;
        UIButton* advice = p.advice;
        const auto category = p.category;
        // Old handlers are cleared first, so running Setup again for a new visit still leaves one
        // select and one deselect handler on the button.
        p.treatment->ClearOnSelect();
        p.treatment->ClearOnDeselect();
        p.treatment->AssignOnSelect([self, advice, category] {
            auto* menu = self.Get();
            if (!menu) return;
            // Selecting a treatment records which advice the shortcut in HandleSalonAdvice will
            // open, even when the advice button itself is hidden; that method checks visibility
            // again.
            menu->_rememberedAdvice = category;
            menu->_rememberedAdviceButton = advice;
            if (SalonUi::IsShown(advice)) menu->SetAdviceStyle(advice, true);
        });
        p.treatment->AssignOnDeselect([self, advice, category] {
            auto* menu = self.Get();
            if (!menu) return;
            // Only clears the memory if it still belongs to this treatment. If the newly selected
            // button has already stored its own category, a late deselect from the old one must
            // not wipe it.
            if (menu->_rememberedAdvice == category) {
                menu->_rememberedAdvice = SalonAppearanceCategory::Unknown;
                menu->_rememberedAdviceButton = nullptr;
            }
            menu->SetAdviceStyle(advice, false);
        });
        Assign(advice, [self, category] {
            static const std::pair<SalonAppearanceCategory, const char*> logs[] = {
                {SalonAppearanceCategory::Hairstyle, "Show Hair Style Hint"},
                {SalonAppearanceCategory::FacialHair, "Show Facial Decor Hint"},
                {SalonAppearanceCategory::Makeup, "Show Makeup Hint"},
                {SalonAppearanceCategory::Clothes, "Show Outfit Hint"}};
            for (const auto& [c, line] : logs)
                if (c == category) Platform::Log::Message(line);
            if (auto* menu = self.Get()) menu->ShowHint(category);
        });
    }
    const auto& state = Model::GameState::Current();
    if (state) {
        const auto& p = state->Progression;
        // The order must match _parts.levelLabels: hair colour, hair style, facial hair, makeup,
        // outfit.
        const std::int32_t levels[5] = {p.SalonHairColourLevel, p.SalonHairStyleLevel, p.SalonFacialHairLevel,
                                        p.SalonMakeUpLevel, p.SalonOutfitLevel};
        // Stored levels start at zero while the label counts from one, so a level of 0 is shown as
        // 1. The pattern comes from the localised text, which is why it is passed as a runtime
        // format string.
        for (int i = 0; i < 5; ++i)
            if (auto* label = _parts.levelLabels[static_cast<std::size_t>(i)])
                label->SetText(fmt::format(fmt::runtime(GameText::GetString("#salonLevel")), levels[i] + 1));
    }
    if (_parts.stylistMessage) {
        if (auto* salon = _salon.Get()) _parts.stylistMessage->Setup(salon->Stylist());
        SetShown(_parts.stylistMessage, false);
    }
}

// Offers facial hair or makeup advice only if the client's look already has such a feature; for
// makeup, one of blush, eyeshadow or lipstick is enough. The treatment buttons are not touched.
// Without a client the buttons stay as they are.
void SalonMenuUI::ApplyNonBinaryAdviceRule() {
    const auto client = CurrentClient();
    if (!client) return;
    // TryGetFeature needs somewhere to write the row, but only its yes or no answer matters here.
    std::int32_t row = 0;
    const auto& look = client->Appearance;
    SetShown(_parts.facialHairAdvice, look.TryGetFeature(Model::CharacterFeatureStrings::facialHair, row));
    SetShown(_parts.makeupAdvice, look.TryGetFeature(Model::CharacterFeatureStrings::blush, row) ||
                                      look.TryGetFeature(Model::CharacterFeatureStrings::eyeshadow, row) ||
                                      look.TryGetFeature(Model::CharacterFeatureStrings::lipstickColor, row));
}

// Tints the image on the button's first child, not the button itself. If the child order in the
// button changes, the tint lands on another object or, if that has no image, nowhere.
void SalonMenuUI::SetAdviceStyle(UIButton* advice, bool selected) {
    if (!advice) return;
    auto& transform = advice->GetGameObject()->GetTransform();
    if (transform.ChildCount() > 0)
        if (auto* face = transform.GetChild(0)->GetGameObject()->GetComponent<Engine::UI::Image>())
            face->SetColor(selected ? _parts.adviceSelectedFace : _parts.adviceDefaultFace);
}

void SalonMenuUI::OnEnable() {
    // The look can have changed since Setup ran, so the non-binary advice rule is worked out again
    // whenever the menu is enabled.
    if (const auto client = CurrentClient(); client && client->Gender == Model::Gender::NonBinary) ApplyNonBinaryAdviceRule();
    Top* top = Top::Instance();
    if (InputReader* reader = top ? top->GetInputReader() : nullptr) {
        Engine::ObjectRef<SalonMenuUI> self(this);
        // The subscription lives in _advice and is dropped in OnDisable, so the shortcut works
        // only while the menu is enabled.
        _advice = reader->OnSalonAdvice.Subscribe([self] {
            if (auto* menu = self.Get()) menu->HandleSalonAdvice();
        });
    }
}

void SalonMenuUI::OnDisable() {
    _advice.Reset();
    // The memory is cleared along with the tint, so the menu does not come back with advice
    // remembered for a button that is no longer selected.
    _rememberedAdvice = SalonAppearanceCategory::Unknown;
    _rememberedAdviceButton = nullptr;
    for (UIButton* advice : {_parts.hairStyleAdvice, _parts.facialHairAdvice, _parts.makeupAdvice, _parts.outfitAdvice})
        SetAdviceStyle(advice, false);
}

void SalonMenuUI::HandleSalonAdvice() {
    // The remembered button may be hidden, for example when the non-binary rule withheld it; the
    // shortcut must then not reveal advice that the menu itself does not offer.
    if (_rememberedAdvice == SalonAppearanceCategory::Unknown || !SalonUi::IsShown(_rememberedAdviceButton)) return;
    ShowHint(_rememberedAdvice);
}

void SalonMenuUI::AnimateIn(std::function<void()> onAnimationComplete) {
    _animating = true;
    StartRoutine(SlideIn(std::move(onAnimationComplete)));
}

// Locks the menu, slides it from x 1630 to its resting place in half a second, then reports
// completion before unlocking the menu and focusing hair colour. Without a rect the slide is
// skipped but the callback still runs, so a waiting caller is not held up.
Engine::Routine SalonMenuUI::SlideIn(std::function<void()> onAnimationComplete) {
    Interactable(_parts.canvasGroup, false);
    OneShotAudio::Event("GenericHUDAppearSFX")();
    if (auto* rect = SalonUi::RectOf(this)) {
        // The resting place is read before the slide moves the rect; only x is animated, y stays
        // as laid out.
        const Platform::Vector2 home = rect->AnchoredPosition();
        co_await SalonUi::Slide(rect, {1630, home.y}, home, 0.5f);
    }
    _animating = false;
    if (onAnimationComplete) onAnimationComplete();
    Interactable(_parts.canvasGroup, true);
    SalonUi::Focus(_parts.hairColourButton);
}

// Looks up the advice by comparing the client's present look with the candidate, then shows it in
// the stylist's bubble. The sound comes before the checks, so a press is heard even when there is
// no text to show.
void SalonMenuUI::ShowHint(SalonAppearanceCategory hintCategory) {
    OneShotAudio::Event("SalonHintSFX")();
    const auto client = CurrentClient();
    auto* salon = _salon.Get();
    if (!client || !salon || !salon->Candidate() || !_parts.stylistMessage) return;
    const std::string text = _hints.AdviceText(hintCategory, false, *client, *salon->Candidate(), client->Appearance);
    if (text.empty()) return;
    Engine::ObjectRef<SalonMenuUI> self(this);
    // Set anew for each hint and before Show, so that dismissing the bubble acts on the hint now
    // being read and not on an earlier one.
    _parts.stylistMessage->onDismissed = [self, hintCategory] {
        // The focus goes back to the treatment whose advice was read.
        auto* menu = self.Get();
        if (!menu) return;
        // Any category that is not one of the three tested here falls through to the outfit
        // button.
        UIButton* treatment = hintCategory == SalonAppearanceCategory::Hairstyle    ? menu->_parts.hairStyleButton
                              : hintCategory == SalonAppearanceCategory::FacialHair ? menu->_parts.facialHairButton
                              : hintCategory == SalonAppearanceCategory::Makeup     ? menu->_parts.makeupButton
                                                                                    : menu->_parts.outfitButton;
        SalonUi::Focus(treatment);
    };
    _parts.stylistMessage->Show(text, true);
}

// ---------------------------------------------------------------- greeting story

SalonStylistIntro::SalonStylistIntro() : _manager(std::make_unique<OrvaData::StoryManager>()) {}
// Defined here because destroying the unique_ptr needs StoryManager as a complete type.
SalonStylistIntro::~SalonStylistIntro() = default;

// The returned words are the names of the story node's outputs, so they must match the story data
// exactly. The count already includes the present visit, which is why the first one is 1 and not
// 0.
std::string SalonStylistIntro::IsFirstPlayerVisitOutput(int prestigeVisits) { return prestigeVisits == 1 ? "Yes" : "No"; }

// Names the output for the highest threshold reached: a first visit gives "1", 3 visits give "2"
// and 7 give "5".
std::string SalonStylistIntro::MinClientVisitsOutput(int clientVisits) {
    if (clientVisits == 1) return "1";
    return clientVisits >= 5 ? "5" : "2";
}

void SalonStylistIntro::ProcessPrototypeNode(OrvaData::StoryContext& context) {
    const OrvaData::Json* nameValue = context.GetValueFromCurrentNodeOrInputs("nodeName", true);
    if (!nameValue) return;
    const std::string prototype = OrvaData::StoryJson::AsString(nameValue);
    // The salon's own node names take priority; only a name that HandlePrototype turns down is
    // passed on to the debug handler.
    if (!HandlePrototype(context, prototype)) _debugNodeHandler.Offer(*this, context, prototype);
}

// Loads the greeting story and wires it up. The context is returned first, then the callbacks and
// node handlers are attached to it, and Start is called only from the loaded callback. The
// stylist's name is registered as a text symbol for the length of the story and removed when it
// ends.
void SalonStylistIntro::DoIntro(std::function<void()> onIntroComplete) {
    const auto& state = Model::GameState::Current();
    _stylist = state && state->PersistentCharacters ? state->PersistentCharacters->GetOrCreateSalonStylist(*state) : nullptr;
    // Kept as a member because it is needed only when the story has ended, long after this method
    // has returned.
    _onComplete = std::move(onIntroComplete);
    _manager->Init();
    LocalisedPlaylistNodeValidation::Install(*_manager);
    DateNodeHandler().Setup(*_manager);
    const std::string name = "Salon Intro";
    _context = _manager->LoadRootStory(name);
    Engine::ObjectRef<SalonStylistIntro> self(this);
    _context->onStoryLoaded = [self, name](OrvaData::StoryContext& context, bool loaded) {
        auto* intro = self.Get();
        if (!loaded) {
            Platform::Log::Error("Failed to load story: " + name);
            if (intro) intro->_context.reset();
            return;
        }
        Platform::Log::Message("Playing story: " + name);
        // The story refers to characters by ID in text form, so the ID is converted and set before
        // Start, when the first nodes can already ask for it.
        if (intro && intro->_stylist) context.SetReferenceVariable("stylist", std::to_string(intro->_stylist->ID()));
        context.Start();
    };
    _context->StoryEnded.Add([self](OrvaData::StoryContext&) {
        auto* intro = self.Get();
        if (!intro) return;
        Platform::Log::Message("The salon intro story has ended");
        GameText::RemoveSymbolProcessor("@StylistFirstName");
        // The callback is moved to a local and the context released before it is called, so it
        // runs at most once and finds the intro already finished.
        auto done = std::move(intro->_onComplete);
        intro->_context.reset();
        if (done) done();
    });
    // Node types without a handler of their own go through this one and take their first output,
    // so they do not hold up the greeting.
    _context->DefaultNodeHandler = &OrvaData::StoryContext::FollowFirstOutput;
    _context->RegisterNodeHandler("prototype", [self](OrvaData::StoryContext& context) {
        if (auto* intro = self.Get()) intro->ProcessPrototypeNode(context);
    });
    // The stylist's lines show in the salon's speech bubble and wait for the player's tap.
    _context->RegisterNodeHandler("characterDialogueTypeless", [self](OrvaData::StoryContext& context) {
        auto* intro = self.Get();
        // The dialogue value comes in two forms: an object holding the text key under "_ref", or
        // the key as a plain value.
        const OrvaData::Json* value = context.GetValueFromCurrentNodeOrInputs("dialogue", true);
        std::string key;
        if (value && value->is_object()) key = OrvaData::StoryJson::String(*value, "_ref");
        else if (value) key = OrvaData::StoryJson::AsString(value);
        // With no bubble or no key there is nothing for the player to tap, so the story moves on
        // at once instead of waiting for a dismissal that cannot come.
        if (!intro || !intro->_message || key.empty()) {
            context.GoToDefaultOutput();
            return;
        }
        // The bubble outlives the story, so its handler holds the context weakly; a dismissal
        // after the context was released does nothing.
        std::weak_ptr<OrvaData::StoryContext> weak = intro->_context;
        intro->_message->onDismissed = [weak] {
            if (auto running = weak.lock()) running->GoToDefaultOutput();
        };
        // Lines without voice types come in variants a to e.
        char letter = static_cast<char>(VXToolbox::RandomToolbox::Range(97, 102, true));
        // These languages have no c or e lines of their own here: e becomes d and c becomes a,
        // which leaves a, b and d as possible letters.
        if (GameText::UsingLanguageWithFewerVoiceTypes()) {
            if (letter == 'e') letter = 'd';
            if (letter == 'c') letter = 'a';
        }
        // The letter is joined straight onto the key, so a key "hello" with the letter b looks up
        // "hellob". Symbols such as the stylist's name are filled in at this point.
        intro->_message->Show(GameText::GetStringAndReplaceSymbols(key + letter), true);
    });
    if (_stylist) GameText::AddLocalisedStringForSymbol("@StylistFirstName", _stylist->FirstName());
}

// Returns true once it has sent the story down an output. False means that the name is unknown
// here and no output was taken, so the caller may still offer the node elsewhere.
bool SalonStylistIntro::HandlePrototype(OrvaData::StoryContext& context, const std::string& name) {
    const auto& state = Model::GameState::Current();
    if (name == "Is First Player Visit") {
        const int visits = state ? state->Player.Stats.GetIntStatValue(Model::StatStrings::salonVisits, kPrestigeGroup) : 0;
        context.GoToNamedOutput(IsFirstPlayerVisitOutput(visits));
        return true;
    }
    if (name == "Min Client Visits") {
        const auto client = state ? state->Client() : nullptr;
        const auto clientState = client && client->GameState ? client->ClientState() : nullptr;
        // A client without saved state is treated as being on a first visit.
        context.GoToNamedOutput(MinClientVisitsOutput(clientState ? clientState->NumSalonVisits : 1));
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- root

void SalonSubSceneRoot::SetParts(const Parts& parts) {
    _parts = parts;
    Engine::ObjectRef<SalonSubSceneRoot> self(this);
    // Turns a member function into a click handler that looks up the root when clicked, so a click
    // that arrives after the root is gone has no effect.
    auto call = [self](void (SalonSubSceneRoot::*method)()) {
        return [self, method] {
            if (auto* root = self.Get()) (root->*method)();
        };
    };
    Assign(_parts.addTimeButton, call(&SalonSubSceneRoot::AddTime));
    Assign(_parts.compareButton, call(&SalonSubSceneRoot::OpenCompare));
    Assign(_parts.leaveButton, call(&SalonSubSceneRoot::GoToDate));
    if (auto* menu = _parts.menu) {
        const auto& m = menu->GetParts();
        Assign(m.hairColourButton, call(&SalonSubSceneRoot::OpenHairColour));
        Assign(m.hairStyleButton, call(&SalonSubSceneRoot::OpenHairStyles));
        Assign(m.facialHairButton, call(&SalonSubSceneRoot::OpenFacialHair));
        Assign(m.makeupButton, call(&SalonSubSceneRoot::OpenMakeup));
        Assign(m.outfitButton, call(&SalonSubSceneRoot::OpenOutfits));
    }
    if (_parts.preview) _parts.preview->SetSalon(this);
    // Cancel reaches the focused button from the keys and the pad alike; every button steps back.
    for (UIButton* button : GetComponentsInChildren<UIButton>(true)) WireCancel(button);
    if (auto* compare = _parts.compare) Assign(compare->GetParts().backButton, call(&SalonSubSceneRoot::CloseCompare));
}

std::shared_ptr<Model::Character> SalonSubSceneRoot::Stylist() const {
    const auto& state = Model::GameState::Current();
    return state && state->PersistentCharacters ? state->PersistentCharacters->GetOrCreateSalonStylist(*state) : nullptr;
}

int SalonSubSceneRoot::MinutesUntilDate() const {
    const auto& state = Model::GameState::Current();
    // 60 minutes stands in when no pre-date data exists, so the clock and the add-time check still
    // have a number to work with.
    return state && state->PreDateInfo ? state->PreDateInfo->MinutesUntilDate : 60;
}

// Hides everything that has its own moment to appear. Enter shows the menu after the greeting; the
// screens, compare and preview wait for the player.
void SalonSubSceneRoot::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    for (Engine::Component* part :
         {static_cast<Engine::Component*>(_parts.menu), static_cast<Engine::Component*>(_parts.hairColour),
          static_cast<Engine::Component*>(_parts.hairStyle), static_cast<Engine::Component*>(_parts.facialHair),
          static_cast<Engine::Component*>(_parts.makeup), static_cast<Engine::Component*>(_parts.outfit),
          static_cast<Engine::Component*>(_parts.compare), static_cast<Engine::Component*>(_parts.preview),
          static_cast<Engine::Component*>(_parts.addTimeButton)})
        SetShown(part, false);
}

// Fills in just enough state to open the salon on its own. An existing client is left alone, along
// with its candidate and history; the pre-date data is added in either case if missing.
void SalonSubSceneRoot::CreateTestData() {
    const auto& state = Model::GameState::Current();
    if (!state) return;
    if (!state->PreDateInfo) state->PreDateInfo = std::make_shared<Model::PreDateInfo>();
    if (state->Client()) return;
    auto client = Model::Character::Create(state->GenerateID());
    Model::CharacterCreator::SetupRandomCharacter(*client, false);
    client->AddGameStateData(true);
    auto candidate = Model::Character::Create(state->GenerateID());
    Model::CharacterCreator::SetupRandomCharacter(*candidate, false);
    candidate->AddGameStateData(false);
    state->SetClient(client);
    state->SetCandidate(candidate);
    state->ClientDatingHistory = std::make_shared<Model::ClientDatingHistory>();
}

// Starts a visit from scratch. The order matters: visit counts and the candidate are settled
// before the parts are set up, and the Enter coroutine is started last, when all it uses is in
// place.
void SalonSubSceneRoot::SceneBegin() {
    SubSceneRoot::SceneBegin();
    const auto& state = Model::GameState::Current();
    // _ready stays false until Enter has finished, which keeps cancel presses from acting during
    // the greeting and the slide.
    _ready = _left = false;
    _changedFeatures.clear();
    _currentCategory = SalonAppearanceCategory::Unknown;
    // Returning here also means that Enter never starts and _ready stays false.
    if (!state || !state->Client()) {
        Platform::Log::Error("[Salon] The salon opened without a client");
        return;
    }
    if (!state->PreDateInfo) state->PreDateInfo = std::make_shared<Model::PreDateInfo>();
    const auto client = state->Client();
    // Both the overall and the prestige count are updated before the greeting starts, because the
    // greeting chooses its branch from the prestige count.
    state->Player.Stats.UpdateStat(Model::StatStrings::salonVisits);
    state->Player.Stats.UpdateStat(Model::StatStrings::salonVisits, kPrestigeGroup);
    if (client->GameState)
        if (auto clientState = client->ClientState()) ++clientState->NumSalonVisits;
    _candidate = state->Candidate();
    // Both spellings are registered because texts may use either. SceneEnd removes the same four
    // names, so a symbol added here must be added there too.
    GameText::AddLocalisedStringForSymbol("@clientFirstName", client->FirstName());
    GameText::AddLocalisedStringForSymbol("@ClientFirstName", client->FirstName());
    const std::string candidateName = _candidate ? _candidate->FirstName() : std::string();
    GameText::AddLocalisedStringForSymbol("@candidateFirstName", candidateName);
    GameText::AddLocalisedStringForSymbol("@CandidateFirstName", candidateName);

    if (auto* figure = _parts.client) {
        figure->GetGameObject()->SetActive(true);
        figure->Setup(client);
        if (auto* emote = figure->Emote()) emote->ChangeExpression("default");
    }
    // Taken before a treatment can change the client. _hasStart marks it as valid; the rating and
    // the change list are skipped without it.
    _startAppearance = client->Appearance;
    _hasStart = true;
    if (_parts.candidate && _candidate) {
        _parts.candidate->Setup(_candidate);
        if (_parts.candidateIcon) _parts.candidateIcon->Setup(_parts.candidate->GetCharacterCustomizer());
    }
    if (_parts.compareLabel)
        _parts.compareLabel->SetText(fmt::format(fmt::runtime(GameText::GetString("#salonCompare")), candidateName));
    if (_parts.stylist) {
        SetShown(_parts.stylist, true);
        _parts.stylist->Setup(Stylist());
    }
    // Comes after _candidate is set, since the menu's hints read the candidate through this root.
    if (_parts.menu) _parts.menu->Setup(this);
    if (_parts.compare) _parts.compare->Setup(_candidate);
    for (SalonScreenUI* screen : {static_cast<SalonScreenUI*>(_parts.hairColour), static_cast<SalonScreenUI*>(_parts.hairStyle),
                                  static_cast<SalonScreenUI*>(_parts.facialHair), static_cast<SalonScreenUI*>(_parts.makeup),
                                  static_cast<SalonScreenUI*>(_parts.outfit)})
        if (screen) screen->Setup(this);
    if (_parts.dateClock) _parts.dateClock->SetTime(MinutesUntilDate());
    SetShown(_parts.dateClock, true);
    SetShown(_parts.rating, true);
    SetShown(_parts.compareButton, false);
    SetShown(_parts.leaveButton, false);
    Interactable(_parts.mainCanvasGroup, true);
    OneShotAudio::Event("GenericHUDAppearSFX")();
    _sequence = StartRoutine(Enter());
}

// The timed opening: the stylist rises into view, the greeting plays, the stylist sinks away, the
// menu slides in, and only then does the salon take input.
Engine::Routine SalonSubSceneRoot::Enter() {
    if (_parts.stylist) {
        auto& transform = _parts.stylist->GetGameObject()->GetTransform();
        const Platform::Vector3 home = transform.LocalPosition();
        Engine::ObjectRef<SceneCharacter> stylist(_parts.stylist);
        // The duration and drop are read once, so changing the parts mid-move cannot disturb it. A
        // duration of zero or less skips the loop and with it the division.
        const float seconds = _parts.stylistEnterSeconds, drop = _parts.stylistDrop;
        float elapsed = 0;
        while (elapsed < seconds) {
            // Eases out, fast at first and slow at the end. Halfway through the time t is 1 - 0.5
            // cubed = 0.875, so only an eighth of the drop is left.
            const float t = 1 - std::pow(1 - elapsed / seconds, 3.0f);
            if (auto* s = stylist.Get()) s->GetGameObject()->GetTransform().SetLocalPosition({home.x, home.y - drop * (1 - t), home.z});
            co_await Engine::Wait::NextFrame();
            elapsed += Engine::Time::DeltaTime();
        }
        // The last step in the loop stops short of the end, so the exact resting place is set
        // here. The exit move below reads it again as its own start.
        transform.SetLocalPosition(home);
    }
    co_await Engine::Wait::Seconds(0.25f);
    // Without an intro part the story counts as done and the wait below is skipped.
    bool storyDone = _parts.intro == nullptr;
    if (_parts.intro) {
        Engine::ObjectRef<SalonSubSceneRoot> self(this);
        _parts.intro->DoIntro([self] {
            if (auto* root = self.Get()) root->_introDone = true;
        });
        _introDone = false;
        storyDone = false;
    }
    while (!storyDone && !_introDone) co_await Engine::Wait::NextFrame();
    if (auto* figure = _parts.client)
        if (auto* emote = figure->Emote()) emote->ChangeExpression("default player");
    if (_parts.stylist) {
        auto& transform = _parts.stylist->GetGameObject()->GetTransform();
        const Platform::Vector3 home = transform.LocalPosition();
        const float seconds = _parts.stylistEnterSeconds, drop = _parts.stylistDrop;
        Engine::ObjectRef<SceneCharacter> stylist(_parts.stylist);
        float elapsed = 0;
        while (elapsed < seconds) {
            const float t = elapsed / seconds;
            // Eases in, the reverse feel of the entrance. Halfway through the time it is 1 -
            // cos(45 degrees), about 0.29, so the stylist has sunk less than a third of the way.
            const float e = 1 - std::cos(t * 1.5707963f);
            if (auto* s = stylist.Get()) s->GetGameObject()->GetTransform().SetLocalPosition({home.x, home.y - drop * e, home.z});
            co_await Engine::Wait::NextFrame();
            elapsed += Engine::Time::DeltaTime();
        }
        // Puts the stylist back at the resting place for the next entrance. There is no wait
        // between this and the hiding below, so the jump is not seen.
        transform.SetLocalPosition(home);
    }
    SetShown(_parts.menu, true);
    SetShown(_parts.stylist, false);
    SetShown(_parts.compareButton, true);
    SetShown(_parts.leaveButton, true);
    RefreshMakeoverRating();
    bool slid = _parts.menu == nullptr;
    Engine::ObjectRef<SalonSubSceneRoot> self(this);
    if (_parts.menu) {
        // Cleared before the slide starts, so a completion that comes back at once still counts.
        _menuIn = false;
        _parts.menu->AnimateIn([self] {
            if (auto* root = self.Get()) root->_menuIn = true;
        });
    }
    while (!slid && !_menuIn) co_await Engine::Wait::NextFrame();
    if (Top* top = Top::Instance()) {
        // Input and _ready are switched on from the tutorial's callback, so shortcuts and cancel
        // do not act on the salon before then. Without a shell to show the tutorial they are
        // switched on directly.
        top->ShowTutorial("#tutorial22", [self] {
            auto* root = self.Get();
            if (!root) return;
            root->SubscribeSalonInput();
            root->_ready = true;
        });
    } else {
        SubscribeSalonInput();
        _ready = true;
    }
}

void SalonSubSceneRoot::SceneEnd() {
    SubSceneRoot::SceneEnd();
    for (const char* symbol : {"@clientFirstName", "@ClientFirstName", "@candidateFirstName", "@CandidateFirstName"})
        GameText::RemoveSymbolProcessor(symbol);
    // OnDisable does the same; whichever comes second finds no subscriptions and returns.
    UnsubscribeSalonInput();
}

void SalonSubSceneRoot::OnDisable() {
    UnsubscribeSalonInput();
    SubSceneRoot::OnDisable();
}

// Shared way into the treatments. A missing screen returns before the menu is hidden, so the
// player is not left without either. The tutorial may be null, as it is for makeup.
void SalonSubSceneRoot::OpenScreen(SalonScreenUI* screen, SalonAppearanceCategory category, const char* tutorial) {
    if (!screen) return;
    _currentCategory = category;
    SetShown(_parts.menu, false);
    // The way out waits until the treatment screen and its preview are done.
    SetShown(_parts.compareButton, false);
    SetShown(_parts.leaveButton, false);
    screen->Show(true);
    if (tutorial)
        if (Top* top = Top::Instance()) top->ShowTutorial(tutorial);
    OneShotAudio::Event("SalonSelectSFX")();
}

// The reverse of OpenScreen. The menu is shown before focus moves into it, and focus goes to hair
// colour whichever screen was closed.
void SalonSubSceneRoot::CloseScreen(SalonScreenUI* screen) {
    _currentCategory = SalonAppearanceCategory::Unknown;
    SetShown(_parts.menu, true);
    SetShown(_parts.compareButton, true);
    SetShown(_parts.leaveButton, true);
    if (screen) screen->Hide();
    if (_parts.menu) SalonUi::Focus(_parts.menu->GetParts().hairColourButton);
}

void SalonSubSceneRoot::OpenHairColour() { OpenScreen(_parts.hairColour, SalonAppearanceCategory::HairColor, "#tutorial23"); }
void SalonSubSceneRoot::OpenHairStyles() { OpenScreen(_parts.hairStyle, SalonAppearanceCategory::Hairstyle, "#tutorial24"); }
void SalonSubSceneRoot::OpenOutfits() { OpenScreen(_parts.outfit, SalonAppearanceCategory::Clothes, "#tutorial25"); }
void SalonSubSceneRoot::OpenFacialHair() { OpenScreen(_parts.facialHair, SalonAppearanceCategory::FacialHair, "#tutorial27"); }
void SalonSubSceneRoot::OpenMakeup() { OpenScreen(_parts.makeup, SalonAppearanceCategory::Makeup, nullptr); }
void SalonSubSceneRoot::CloseHairColour() { CloseScreen(_parts.hairColour); }
void SalonSubSceneRoot::CloseHairStyles() { CloseScreen(_parts.hairStyle); }
void SalonSubSceneRoot::CloseFacialDecor() { CloseScreen(_parts.facialHair); }
void SalonSubSceneRoot::CloseMakeup() { CloseScreen(_parts.makeup); }
void SalonSubSceneRoot::CloseOutfits() { CloseScreen(_parts.outfit); }

// Hides more than OpenScreen does: the clock, the rating and the add-time button go too. Hiding
// that button also turns off its shortcut, which works only while the button is shown.
void SalonSubSceneRoot::OpenCompare() {
    SetShown(_parts.menu, false);
    if (_parts.compare) _parts.compare->Show();
    OneShotAudio::Event("SalonSelectSFX")();
    SetShown(_parts.addTimeButton, false);
    SetShown(_parts.dateClock, false);
    SetShown(_parts.rating, false);
    SetShown(_parts.compareButton, false);
    SetShown(_parts.leaveButton, false);
}

void SalonSubSceneRoot::CloseCompare() {
    SetShown(_parts.menu, true);
    if (_parts.compare) _parts.compare->Hide();
    // The button is not simply shown again; whether it returns depends on how many minutes are
    // already left.
    UpdateAddTimeButton();
    SetShown(_parts.dateClock, true);
    SetShown(_parts.rating, true);
    SetShown(_parts.compareButton, true);
    SetShown(_parts.leaveButton, true);
    SalonUi::Focus(_parts.compareButton);
}

// Returns from the preview to the menu. The rating is worked out again here because the look may
// have changed since it was last shown.
void SalonSubSceneRoot::ClosePreview() {
    SetShown(_parts.menu, true);
    SetShown(_parts.compareButton, true);
    SetShown(_parts.leaveButton, true);
    if (_parts.preview) _parts.preview->Hide();
    UpdateAddTimeButton();
    RefreshMakeoverRating();
    if (_parts.menu) SalonUi::Focus(_parts.menu->GetParts().hairColourButton);
}

// ShowsAddTime is the single test for whether more time may be bought; the button, the purchase
// and the check after it all use it, so they cannot disagree.
void SalonSubSceneRoot::UpdateAddTimeButton() { SetShown(_parts.addTimeButton, ShowsAddTime(MinutesUntilDate())); }

void SalonSubSceneRoot::RefreshMakeoverRating() {
    const auto client = CurrentClient();
    if (!_parts.rating || !_hasStart || !client) return;
    _parts.rating->UpdateRating(Model::CharacterAppearanceHelper::CalculateMakeoverRating(_startAppearance, client->Appearance));
}

void SalonSubSceneRoot::NotifyAppearanceChanged() {
    // The temporary shared pointer lives until the call returns, so the raw pointer is valid
    // during UpdateMatches but must not be kept on the strength of this call. It is null when
    // there is no client.
    if (_parts.compare) _parts.compare->UpdateMatches(CurrentClient().get());
}

// True for all five treatments, or for four when exactly one of makeup and facial hair is among
// them, since most clients are offered only one of those two. Makeup plus three others counts;
// makeup and facial hair plus two others does not.
bool SalonSubSceneRoot::EarnsMakeoverAchievement(const std::set<std::string>& changed) {
    if (changed.size() == 5) return true;
    const int faceTreatments = static_cast<int>(changed.count("makeup") + changed.count("facialHair"));
    return changed.size() == 4 && faceTreatments == 1;
}

void SalonSubSceneRoot::AddChangedFeature(const std::string& feature) {
    // A set, so repeating the same treatment adds nothing to the count. It is emptied at the start
    // of each visit.
    _changedFeatures.insert(feature);
    const auto& state = Model::GameState::Current();
    if (state && EarnsMakeoverAchievement(_changedFeatures)) state->Player.Achievements.UnlockAchievement(kAchievement);
}

void SalonSubSceneRoot::AddTime() {
    const auto& state = Model::GameState::Current();
    if (!state || !state->PreDateInfo) return;
    // The button may still be reached by a shortcut or a stale click once enough time was bought.
    if (!ShowsAddTime(state->PreDateInfo->MinutesUntilDate)) return;
    Engine::ObjectRef<SalonSubSceneRoot> self(this);
    // The minutes are added only in the callback, and state and root are looked up again there
    // instead of being carried over from before the spend.
    PlayerCoinsController::TrySpend(coinCostAddTime, [self] {
        auto* root = self.Get();
        const auto& s = Model::GameState::Current();
        if (!root || !s || !s->PreDateInfo) return;
        s->PreDateInfo->MinutesUntilDate += minutesPerPurchase;
        if (root->_parts.dateClock) root->_parts.dateClock->SetTime(s->PreDateInfo->MinutesUntilDate);
        if (!ShowsAddTime(s->PreDateInfo->MinutesUntilDate)) {
            // Once enough time is bought the button disappears, so focus moves to the menu,
            // provided the menu is showing.
            SetShown(root->_parts.addTimeButton, false);
            if (root->_parts.menu && SalonUi::IsShown(root->_parts.menu))
                SalonUi::Focus(root->_parts.menu->GetParts().hairColourButton);
        }
    });
}

// Lists what differs between the two looks by name only, clothing first and then features; the
// changed values are not kept.
std::vector<std::string> SalonSubSceneRoot::AppearanceChangeKeys(const Model::CharacterAppearance& start,
                                                                 const Model::CharacterAppearance& current) {
    const auto diff = Model::CharacterAppearanceHelper::GetAppearanceDiff(start, current, false, false);
    std::vector<std::string> keys;
    for (const auto& [key, row] : diff.Clothing) keys.push_back(key);
    for (const auto& [key, row] : diff.Features) keys.push_back(key);
    return keys;
}

void SalonSubSceneRoot::GoToDate() {
    DatingAgencySceneRoot* agency = nullptr;
    Top* top = Top::Instance();
    // All conditions are checked before anything is written, so a press that cannot leave yet adds
    // no changes. After a successful one, _left stops a second press from adding the same keys
    // again.
    if (!top || !top->TryGetSceneRoot(agency, false) || !agency || _left) return;
    const auto& state = Model::GameState::Current();
    const auto client = CurrentClient();
    if (state && client && _hasStart) {
        // The date reads the changes from here, so the holder is created if it is missing instead
        // of losing them.
        if (!state->PreDateInfo) state->PreDateInfo = std::make_shared<Model::PreDateInfo>();
        for (auto& key : AppearanceChangeKeys(_startAppearance, client->Appearance))
            state->PreDateInfo->AppearanceChanges.push_back(std::move(key));
    }
    _left = true;
    Interactable(_parts.mainCanvasGroup, false);
    // Shortcuts are cut off before the next screen is requested, so they cannot act on the salon
    // while it is being left.
    UnsubscribeSalonInput();
    agency->GoToNextScreen();
}

void SalonSubSceneRoot::WireCancel(UIButton* button) {
    if (!button) return;
    Engine::ObjectRef<SalonSubSceneRoot> self(this);
    button->ClearOnCancel();
    button->AssignOnCancel([self] {
        if (auto* root = self.Get(); root && root->_ready) root->StepBack();
    });
}

// Gives the cancel press to the first layer found open and stops there: preview, then a style
// picker, then compare, then the treatment screen. Pickers are tested before their screens because
// they open on top of them. With only the menu showing, nothing happens.
void SalonSubSceneRoot::StepBack() {
    if (_left) return;
    if (_parts.preview && SalonUi::IsShown(_parts.preview)) {
        _parts.preview->Cancel(); // ignored until its buttons take input, and during the treatment
        return;
    }
    for (SalonScreenUI* screen : {static_cast<SalonScreenUI*>(_parts.hairStyle), static_cast<SalonScreenUI*>(_parts.facialHair),
                                  static_cast<SalonScreenUI*>(_parts.makeup), static_cast<SalonScreenUI*>(_parts.outfit)}) {
        SalonStereotypeUI* picker = screen ? screen->GetScreenParts().stereotypePicker : nullptr;
        if (picker && SalonUi::IsShown(picker)) {
            picker->OnCancel();
            return;
        }
    }
    if (_parts.compare && SalonUi::IsShown(_parts.compare)) {
        // Compare has two levels: the first press leaves info mode, the next one closes the view.
        if (_parts.compare->IsInfoModeActive())
            _parts.compare->ExitInfoMode();
        else
            CloseCompare();
        return;
    }
    if (SalonScreenUI* screen = GetActiveScreen()) screen->OnCancel();
}

// Finds the screen by what is visible, not by _currentCategory. Null means that no treatment is
// open, as in the menu or compare.
SalonScreenUI* SalonSubSceneRoot::GetActiveScreen() const {
    for (SalonScreenUI* screen : {static_cast<SalonScreenUI*>(_parts.hairColour), static_cast<SalonScreenUI*>(_parts.hairStyle),
                                  static_cast<SalonScreenUI*>(_parts.facialHair), static_cast<SalonScreenUI*>(_parts.makeup),
                                  static_cast<SalonScreenUI*>(_parts.outfit)})
        if (SalonUi::IsShown(screen)) return screen;
    return nullptr;
}

void SalonSubSceneRoot::SubscribeSalonInput() {
    Top* top = Top::Instance();
    InputReader* reader = top ? top->GetInputReader() : nullptr;
    if (!reader) return;
    // Drops earlier subscriptions so that a second call does not make each shortcut fire twice. It
    // must come before EnableSalonControls, because unsubscribing disables those controls.
    UnsubscribeSalonInput();
    reader->EnableSalonControls();
    Engine::ObjectRef<SalonSubSceneRoot> self(this);
    // Gives the compare view only while it is shown, so the page, cheat and info shortcuts do
    // nothing elsewhere in the salon.
    auto compareShown = [self]() -> SalonCompareUI* {
        auto* root = self.Get();
        return root && SalonUi::IsShown(root->_parts.compare) ? root->_parts.compare : nullptr;
    };
    _input.push_back(reader->OnNextPage.Subscribe([compareShown] {
        if (auto* c = compareShown()) c->NextBioPage();
    }));
    _input.push_back(reader->OnPreviousPage.Subscribe([compareShown] {
        if (auto* c = compareShown()) c->PreviousBioPage();
    }));
    _input.push_back(reader->OnSalonCheat.Subscribe([compareShown] {
        if (auto* c = compareShown()) c->Cheat();
    }));
    _input.push_back(reader->OnSalonInformation.Subscribe([compareShown] {
        if (auto* c = compareShown()) c->ToggleInfoMode();
    }));
    _input.push_back(reader->OnSalonExitInformation.Subscribe([self] {
        auto* root = self.Get();
        if (root && root->_parts.compare) root->_parts.compare->ExitInfoMode();
    }));
    _input.push_back(reader->OnSalonInfoNext.Subscribe([compareShown] {
        if (auto* c = compareShown()) c->NavigateInfoNext();
    }));
    _input.push_back(reader->OnSalonInfoPrevious.Subscribe([compareShown] {
        if (auto* c = compareShown()) c->NavigateInfoPrevious();
    }));
    _input.push_back(reader->OnSalonAddTime.Subscribe([self] {
        auto* root = self.Get();
        // Follows the button's visibility, so the shortcut is off whenever the button is hidden.
        if (root && SalonUi::IsShown(root->_parts.addTimeButton)) root->AddTime();
    }));
    _input.push_back(reader->OnSalonChangeStyle.Subscribe([self] {
        auto* root = self.Get();
        SalonScreenUI* screen = root ? root->GetActiveScreen() : nullptr;
        // The screen decides whether its style button is usable at the moment; the shortcut must
        // not get past that. Refresh below follows the same rule.
        if (screen && screen->IsStereotypeActive()) screen->OnStereotypeButtonPressed();
    }));
    _input.push_back(reader->OnSalonRefresh.Subscribe([self] {
        auto* root = self.Get();
        SalonScreenUI* screen = root ? root->GetActiveScreen() : nullptr;
        if (screen && screen->IsRefreshActive()) screen->RefreshButtonClicked();
    }));
}

void SalonSubSceneRoot::UnsubscribeSalonInput() {
    // An empty list means that the controls were never enabled here or are already off, so
    // repeated calls do not disable them again.
    if (_input.empty()) return;
    _input.clear();
    if (Top* top = Top::Instance())
        if (InputReader* reader = top->GetInputReader()) reader->DisableSalonControls();
}

} // namespace QOVA
