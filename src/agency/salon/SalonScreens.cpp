/*
 * Carries a treatment from the offered looks to the one the client ends up wearing. A screen fills
 * its buttons, and a choice there sets up the shared preview, shows it and hides the screen.
 * Cancelling brings that screen back with its offers unchanged; confirming spends the coins,
 * writes the look to the client, plays the treatment clock and closes the preview. Proposal
 * screens work on a copy of the client until that point, whereas the hair colour screen recolours
 * the client at once and has to restore the old row when the player backs out.
 */
#include "agency/salon/SalonScreens.h"

#include <cmath>
#include <fmt/format.h>

#include "agency/salon/SalonCompareUI.h"
#include "agency/salon/SalonSubSceneRoot.h"
#include "agency/salon/SalonWidgets.h"
#include "characters/ColorData.h"
#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/RandomToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "input/InputManager.h"
#include "minigames/frame/PlayerCoinsController.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/StereotypeHelper.h"
#include "model/matchmaking/CharacterScoring.h"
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

// Expects a hash sign followed by six hex digits, seven characters in all. "#FF8000" reads as
// 0xFF8000 and splits into 255, 128 and 0, giving about (1, 0.5, 0). An empty cell or the wrong
// length logs a warning naming the field and gives mid grey, so one bad table row still gets a
// button.
Platform::Color ParseHex(const std::string& hex, const std::string& field) {
    unsigned value = 0;
    const bool ok = hex.size() == 7 && hex[0] == '#' &&
                    std::sscanf(hex.c_str() + 1, "%6x", &value) == 1;
    if (!ok) {
        Platform::Log::Warning("[Salon] hair_colour field '" + field + "': '" + hex +
                               "' is not an HTML colour; drawing it grey");
        return {0.5f, 0.5f, 0.5f, 1};
    }
    return {static_cast<float>((value >> 16) & 0xff) / 255.0f, static_cast<float>((value >> 8) & 0xff) / 255.0f,
            static_cast<float>(value & 0xff) / 255.0f, 1};
}

// The image on the button's own object is its edge, so recolouring that leaves the face alone. A
// missing button or image is passed over.
void SetEdge(UIButton* button, Platform::Color edge) {
    if (!button) return;
    if (auto* image = button->GetGameObject()->GetComponent<Engine::UI::Image>()) image->SetColor(edge);
}

// Scales the width alone, so the buttons unfold sideways. At 0 they cannot be seen.
void SetLowerScale(Engine::UI::CanvasGroup* group, float x) {
    if (group) group->GetGameObject()->GetTransform().SetLocalScale({x, 1, 1});
}
} // namespace

// A null appearance means the character's own look, which is how an offer slot with nothing to
// propose still shows a person. That slot reads "0-0" minutes and 0 coins.
void UISalonCharacterButton::Setup(std::shared_ptr<Model::Character> character,
                                   const Model::CharacterAppearance* appearance, int timeMin, int timeMax, int coins) {
    UICharacterButton::Setup(character, appearance ? appearance : (character ? &character->Appearance : nullptr));
    if (timeLabel) timeLabel->SetText(fmt::format("{0}-{1}", timeMin, timeMax));
    if (coinLabel) coinLabel->SetText(std::to_string(coins));
}

// Null hides the swatches altogether, for a button without an offer. Otherwise the three parts are
// matched by position with colourTables and with the swatches built in the scene, so the three
// orders must stay the same.
void UISalonCharacterButton::ShowMakeup(const Model::CharacterAppearance* look) {
    SetShown(makeupSwatches, look != nullptr);
    if (!look) return;
    // Pairs the feature that says whether something is worn with the one that gives its colour.
    // Lipstick has no separate item, so its colour row plays both roles: row 1 counts as none, and
    // row 2 is the first to show a colour. Blush at item 2 shows whatever colour row it has,
    // including 1.
    static const std::pair<const std::string*, const std::string*> parts[] = {
        {&Model::CharacterFeatureStrings::blush, &Model::CharacterFeatureStrings::blushColor},
        {&Model::CharacterFeatureStrings::eyeshadow, &Model::CharacterFeatureStrings::eyeshadowColor},
        {&Model::CharacterFeatureStrings::lipstickColor, &Model::CharacterFeatureStrings::lipstickColor}};
    static const char* colourTables[] = {"blush_colour", "eyeshadow_colour", "lipstick_colour"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* swatch = swatches[i];
        if (!swatch) continue;
        std::int32_t item = 0, colour = 0;
        // Row 1 of each is "none": a bare face shows a pale dot.
        const bool worn = look->TryGetFeature(*parts[i].first, item) && item > 1 &&
                          look->TryGetFeature(*parts[i].second, colour) && colour > 0;
        swatch->SetColor(worn ? ColorData::GetColor(colourTables[i], colour) : Platform::Color{0.92f, 0.92f, 0.94f, 1});
    }
}

// ---------------------------------------------------------------- screens

void SalonScreenUI::SetScreenParts(const ScreenParts& parts) {
    _screen = parts;
    // The callbacks hold a reference that yields null once the screen is gone, and not a bare
    // this, because a button may keep its callback longer than the screen exists. The same pattern
    // is used throughout the code below.
    Engine::ObjectRef<SalonScreenUI> self(this);
    if (_screen.stereotypeButton)
        _screen.stereotypeButton->AssignOnClick([self] {
            if (auto* s = self.Get()) s->OnStereotypeButtonPressed();
        });
    if (_screen.refreshButton)
        _screen.refreshButton->AssignOnClick([self] {
            if (auto* s = self.Get()) s->RefreshButtonClicked();
        });
    if (_screen.cancelButton)
        _screen.cancelButton->AssignOnClick([self] {
            if (auto* s = self.Get()) s->OnCancel();
        });
}

// Looked up afresh on each call and not cached, so a change of client is picked up. It is null
// when there is no game state or no client, and callers have to check.
std::shared_ptr<Model::Character> SalonScreenUI::Client() {
    const auto& state = Model::GameState::Current();
    return state ? state->Client() : nullptr;
}

bool SalonScreenUI::IsStereotypeActive() const { return SalonUi::IsShown(_screen.stereotypeButton); }
bool SalonScreenUI::IsRefreshActive() const { return SalonUi::IsShown(_screen.refreshButton); }

// Starts the stereotype choice at the client's own. It changes afterwards only when the picker
// reports a choice, so calling Setup again drops what the player picked.
void SalonScreenUI::Setup(SalonSubSceneRoot* salon) {
    _salon = salon;
    if (auto client = Client()) SelectedStereotype = client->Stereotype;
}

// The base screen ignores the flag. The proposal screens use it to decide between new offers and
// the ones already on the buttons.
void SalonScreenUI::Show(bool) { GetGameObject()->SetActive(true); }
void SalonScreenUI::Hide() { GetGameObject()->SetActive(false); }

// Screens without this button return at once. The display text depends on gender, and Male stands
// in when there is no client.
void SalonScreenUI::SetStereotypeButton() {
    UIButton* button = _screen.stereotypeButton;
    if (!button) return;
    const auto client = Client();
    const Model::Gender gender = client ? client->Gender : Model::Gender::Male;
    if (auto* label = button->Label())
        label->SetText(fmt::format(fmt::runtime(GameText::GetString("#salonStyleFor")),
                                   Model::StereotypeHelper::GetDisplayString(SelectedStereotype, gender)));
}

// Asks for the offers again with the same stereotype. For hairstyles and facial hair the
// difference comes from SelectTopOptions, which puts equal scores in random order; when the best
// three have distinct scores, the same three return.
void SalonScreenUI::RefreshButtonClicked() {
    PopulateButtons();
    OneShotAudio::Event("SalonSelectSFX")();
}

// The screen hides itself while the picker is open, and both of the picker's answers bring it
// back.
void SalonScreenUI::OnStereotypeButtonPressed() {
    SalonStereotypeUI* picker = _screen.stereotypePicker;
    if (!picker) return;
    Hide();
    OneShotAudio::Event("SalonSelectSFX")();
    Engine::ObjectRef<SalonScreenUI> self(this);
    picker->Show(
        SelectedStereotype,
        [self](Model::Stereotype chosen) {
            auto* screen = self.Get();
            if (!screen) return;
            // Has to be stored before PopulateButtons, because MakeOptions reads it to score the
            // looks, and before SetStereotypeButton, which prints it.
            screen->SelectedStereotype = chosen;
            screen->PopulateButtons();
            screen->SetStereotypeButton();
            screen->Show(true);
        },
        [self] {
            // Backing out also passes true, so a proposal screen draws its offers again although
            // the stereotype is the same.
            if (auto* screen = self.Get()) screen->Show(true);
        });
}

// With false, the buttons and _options keep what they had. The preview relies on this after a
// cancel: the player returns to the same three looks and not to a new draw.
void SalonProposalScreenUI::Show(bool refreshItems) {
    SalonScreenUI::Show(refreshItems);
    if (refreshItems) {
        SetStereotypeButton();
        PopulateButtons();
    }
    if (buttons[0]) SalonUi::Focus(buttons[0]->Button());
}

// Replaces _options and binds the three buttons to it by index. With two options, buttons 0 and 1
// show them, and button 2 shows the client as they are at no cost. Pointers from OptionAt point
// into _options, so they must not be kept across this call.
void SalonProposalScreenUI::PopulateButtons() {
    const auto client = Client();
    if (!client) return;
    _options = MakeOptions(*client);
    for (int i = 0; i < 3; ++i) {
        UISalonCharacterButton* button = buttons[static_cast<std::size_t>(i)];
        if (!button) continue;
        const SalonOption* option = OptionAt(i);
        if (option)
            button->Setup(client, &option->Appearance(), option->TimeCostMin(), option->TimeCostMax(), option->CoinCost());
        else
            button->Setup(client, nullptr, 0, 0, 0);
        // The click captures the index and not the option, so it looks up whatever list is current
        // when the button is pressed.
        Engine::ObjectRef<SalonProposalScreenUI> self(this);
        if (UIButton* ui = button->Button())
            ui->AssignOnClick([self, i] {
                if (auto* s = self.Get()) s->Choose(i);
            });
    }
}

// Null for an index outside the list, which callers take to mean an empty button. With two
// options, index 2 gives null.
const SalonOption* SalonProposalScreenUI::OptionAt(int index) const {
    return index >= 0 && index < static_cast<int>(_options.size()) ? &_options[static_cast<std::size_t>(index)] : nullptr;
}

// Turns a click into a preview. The look goes onto a copy of the client, so trying it on changes
// nothing in the game state; the real client is written in SalonPreviewUI::Confirm.
void SalonProposalScreenUI::Choose(int index) {
    const auto client = Client();
    SalonPreviewUI* preview = _screen.preview;
    if (!client || !preview) return;
    const SalonOption* option = OptionAt(index);
    if (!option) {
        // An empty button previews the unchanged look for nothing.
        preview->Setup(client, 0, 0, 0, Key());
    } else if (IsGenerated()) {
        // A generated look costing 100 can be chosen; at 101 the click ends here, with the screen
        // still open and no sound.
        if (!SalonProposals::CanChooseGenerated(option->CoinCost())) return;
        auto look = std::make_shared<Model::Character>(*client);
        // The copy is detached from both states, so it serves as a figure to dress and nothing
        // more. The original keeps its links.
        look->GameState = nullptr;
        look->OnlineState = nullptr;
        look->Appearance = option->Appearance();
        preview->Setup(look, option->TimeCostMin(), option->TimeCostMax(), option->CoinCost(), Key());
    } else {
        // Only the feature changes: hats and hair accessories stay as the client wears them.
        auto look = std::make_shared<Model::Character>(*client);
        look->GameState = nullptr;
        look->OnlineState = nullptr;
        std::int32_t row = 0;
        // The option's look was prepared for scoring and may hold other accessory rows than the
        // client's, so just the row under Key() is taken over. If the option lacks that key, the
        // copy keeps the client's look.
        if (option->Appearance().TryGetFeature(Key(), row)) look->Appearance.Features[Key()] = row;
        preview->Setup(look, option->TimeCostMin(), option->TimeCostMax(), option->CoinCost(), Key());
    }
    // The preview is given this screen so that Cancel knows where to return. Setup has to come
    // before Show, since Show starts the opening sequence, which reads the previewed look.
    preview->Show(this);
    Hide();
    if (!IsGenerated()) OneShotAudio::Event("SalonSelectSFX")();
}

// FeatureProposals scores every row on offer for the chosen stereotype, and SelectTopOptions cuts
// that down to three at most. Feature key and table name come from the concrete screen, so
// hairstyles and facial hair share this code.
std::vector<SalonOption> SalonFeatureUI::MakeOptions(const Model::Character& client) {
    return SalonProposals::SelectTopOptions(
        SalonProposals::FeatureProposals(client, FeatureKey(), TableName(), SelectedStereotype));
}

// Leaving is up to the salon root, which has a separate closing call for each screen. Without a
// salon the press does nothing.
void SalonHairStyleUI::OnCancel() {
    if (auto* salon = Salon()) salon->CloseHairStyles();
}
void SalonFacialHairUI::OnCancel() {
    if (auto* salon = Salon()) salon->CloseFacialDecor();
}
void SalonMakeupUI::OnCancel() {
    if (auto* salon = Salon()) salon->CloseMakeup();
}
// The base call has to come first: it fills _options, and the swatches are read from there. A
// button without an option gets null, which hides its swatches.
void SalonMakeupUI::PopulateButtons() {
    SalonProposalScreenUI::PopulateButtons();
    for (int i = 0; i < 3; ++i)
        if (auto* button = buttons[static_cast<std::size_t>(i)])
            button->ShowMakeup(OptionAt(i) ? &OptionAt(i)->Appearance() : nullptr);
}

// Unlike the feature screens, this list does not pass through SelectTopOptions; the first three
// entries go onto the buttons in the order they arrive.
std::vector<SalonOption> SalonMakeupUI::MakeOptions(const Model::Character& client) {
    return SalonProposals::MakeupProposals(client, SelectedStereotype);
}
// Remembers the client's own stereotype apart from SelectedStereotype. The two are equal here and
// part ways once the player picks another style.
void SalonOutfitUI::Setup(SalonSubSceneRoot* salon) {
    SalonProposalScreenUI::Setup(salon);
    if (auto client = Client()) _clientStereotype = client->Stereotype;
}
void SalonOutfitUI::OnCancel() {
    if (auto* salon = Salon()) salon->CloseOutfits();
}
std::vector<SalonOption> SalonOutfitUI::MakeOptions(const Model::Character& client) {
    return SalonProposals::OutfitProposals(client, SelectedStereotype);
}

// ---------------------------------------------------------------- hair colour

void SalonHairColorUI::Setup(SalonSubSceneRoot* salon) {
    // _currentColour is the row the client really has, as opposed to the one being tried on. It
    // keeps its earlier value when the client has no hair colour feature.
    SalonScreenUI::Setup(salon);
    std::int32_t row = 0;
    if (auto client = Client(); client && client->Appearance.TryGetFeature(Model::CharacterFeatureStrings::hairColor, row))
        _currentColour = row;
    if (_parts.continueButton) {
        Engine::ObjectRef<SalonHairColorUI> self(this);
        _parts.continueButton->AssignOnClick([self] {
            if (auto* s = self.Get()) s->OnContinue();
        });
    }
}

// Fetched again on every showing and every pick, because the times depend on the salon's service
// levels. An unknown key or unreadable cells would show as "45-60".
void SalonHairColorUI::ReadTimes() {
    std::tie(_timeMin, _timeMax) = SalonTimeCalculator::GetTimeRange("hairColour");
    if (_parts.timeCostLabel) _parts.timeCostLabel->SetText(fmt::format("{0}-{1}", _timeMin, _timeMax));
}

// Ignores the flag for its own part and always rebuilds. The client's row is read first because
// PopulateButtons draws the edges and picks the focus from it, and the Continue button compares
// against it.
void SalonHairColorUI::Show(bool refreshItems) {
    SalonScreenUI::Show(refreshItems);
    std::int32_t row = 0;
    if (auto client = Client(); client && client->Appearance.TryGetFeature(Model::CharacterFeatureStrings::hairColor, row))
        _currentColour = row;
    ReadTimes();
    PopulateButtons();
    UpdateContinueButton();
}

// The client's present colour wins over the selection. With current row 3 and selected row 4, row
// 3 gives 2, row 4 gives 1 and row 5 gives 0; if row 3 itself is selected, it still gives 2.
int SalonHairColorUI::StyleFor(int row, int currentColour, int selectedColour) {
    if (row == currentColour) return 2;
    return row == selectedColour ? 1 : 0;
}

void SalonHairColorUI::UpdateButtonStyle(UIButton* button, int row) {
    const int style = StyleFor(row, _currentColour, _selectedColour);
    SetEdge(button, style == 2 ? _parts.currentEdge : style == 1 ? _parts.selectedEdge : _parts.defaultEdge);
}

void SalonHairColorUI::PopulateButtons() {
    if (_parts.buttonParent) {
        auto& parent = _parts.buttonParent->GetTransform();
        // Runs backwards so that the remaining indices stay valid even if a destroyed child leaves
        // the list immediately.
        for (int i = parent.ChildCount() - 1; i >= 0; --i) Engine::Destroy(parent.GetChild(i)->GetGameObject());
    }
    // The stored pointers refer to the buttons just destroyed, so they are dropped before the
    // early return below can leave them behind.
    _buttons.clear();
    const auto table = SpreadsheetDatabase::Instance().GetTable("hair_colour");
    if (!table || !_parts.makeButton || !_parts.buttonParent) {
        if (!table) Platform::Log::Error("[Salon] The table hair_colour is missing; no colours to offer");
        return;
    }
    const int nameColumn = table->GetColumnIndexByName("name");
    const int hexColumn = table->GetColumnIndexByName("hex");
    UIButton* focus = nullptr;
    // Colours start at table row 1, and the button for row r is stored at r - 1. The selection
    // code depends on that offset, which holds as long as makeButton returns a button for each
    // row.
    for (int r = 1; r < table->Length(); ++r) {
        const auto& cells = table->Item(r);
        // Column lookups are checked by the sign and by the row's length, so a missing column or a
        // short row reads as empty text instead of going out of bounds.
        auto cell = [&cells](int column) -> std::string {
            return column >= 0 && column < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(column)]
                                                                          : std::string();
        };
        UIButton* button = _parts.makeButton(_parts.buttonParent, r - 1);
        if (!button) continue;
        // These buttons are created anew on each rebuild, so the cancel wiring has to be repeated
        // for each one.
        if (auto* salon = Salon()) salon->WireCancel(button);
        button->GetGameObject()->SetName("HairColor Button " + cell(nameColumn));
        if (auto* label = button->Label()) label->SetText(GameText::GetString(cell(0)));
        auto& children = button->GetGameObject()->GetTransform();
        for (int c = 0; c < children.ChildCount(); ++c) {
            Engine::GameObject* child = children.GetChild(c)->GetGameObject();
            // The name is the link to the button factory in the scene, which adds a child called
            // "Swatch" to be coloured here.
            if (child->Name() != "Swatch") continue;
            if (auto* swatch = child->GetComponent<Engine::UI::Image>()) swatch->SetColor(ParseHex(cell(hexColumn), "hex"));
        }
        // This table keeps its cost under "price", not under the default "cost" column. A cell
        // that cannot be read counts as 0 coins.
        const int price = SalonProposals::RowCost("hair_colour", r, "price");
        _buttons.push_back(button);
        if (r == _currentColour) focus = button;
        UpdateButtonStyle(button, r);
        Engine::ObjectRef<SalonHairColorUI> self(this);
        button->AssignOnClick([self, r, price] {
            if (auto* s = self.Get()) s->OnButtonSelected(r, price);
        });
    }
    // Focus goes to the client's present colour, or to the first button when that row is not in
    // the table.
    if (!focus && !_buttons.empty()) focus = _buttons.front();
    SalonUi::Focus(focus);
}

void SalonHairColorUI::OnButtonSelected(int row, int price) {
    // Uses the old selection to find the button to reset, so it must run before _selectedColour is
    // overwritten. Rows count from 1 and 0 means nothing is selected, hence the lower bound and
    // the - 1.
    if (_selectedColour > 0 && _selectedColour <= static_cast<int>(_buttons.size()))
        SetEdge(_buttons[static_cast<std::size_t>(_selectedColour - 1)], _parts.defaultEdge);
    ReadTimes();
    _selectedCost = price;
    if (_parts.coinCostLabel) _parts.coinCostLabel->SetText(std::to_string(price));
    _selectedColour = row;
    // The pick shows on the figure in the chair straight away, before any payment.
    ChangeClientHairColor(row);
    if (row > 0 && row <= static_cast<int>(_buttons.size()))
        UpdateButtonStyle(_buttons[static_cast<std::size_t>(row - 1)], row);
    UpdateContinueButton();
    OneShotAudio::Event("SalonSelectSFX")();
}

// Writes to the real client and not to a copy, then dresses the room's figure again. A row tried
// on is therefore in the game state until PreviewCancelled or OnCancel writes _currentColour back,
// and a new way out of this screen would have to do the same. Row 0 and below are ignored.
void SalonHairColorUI::ChangeClientHairColor(int row) {
    const auto client = Client();
    if (!client || row <= 0) return;
    client->Appearance.Features[Model::CharacterFeatureStrings::hairColor] = row;
    if (auto* salon = Salon())
        if (auto* figure = salon->GetParts().client) figure->Setup(client);
}

// Continue needs a pick that differs from what the client already has, so nobody pays for their
// present colour. OnContinue repeats the test for presses that arrive another way.
void SalonHairColorUI::UpdateContinueButton() {
    if (!_parts.continueButton) return;
    if (auto* button = _parts.continueButton->Button())
        button->SetInteractable(_selectedColour != 0 && _selectedColour != _currentColour);
}

void SalonHairColorUI::OnContinue() {
    const auto client = Client();
    SalonPreviewUI* preview = _screen.preview;
    if (!client || !preview || _selectedColour == 0 || _selectedColour == _currentColour) return;
    ChangeClientHairColor(_selectedColour);
    Hide();
    // The client itself goes into the preview, since the new colour is already on it.
    preview->Setup(client, _timeMin, _timeMax, _selectedCost, "hairColor");
    preview->Show(this);
    Engine::ObjectRef<SalonHairColorUI> self(this);
    // Subscribed for this one visit. The preview is shared, so both handlers drop both
    // subscriptions; otherwise a later cancel on the hairstyle screen would also reset the hair
    // colour.
    _cancelled = preview->OnChangeCancelled.Subscribe([self] {
        if (auto* s = self.Get()) s->PreviewCancelled();
    });
    _confirmed = preview->OnChangeConfirmed.Subscribe([self] {
        if (auto* s = self.Get()) s->PreviewConfirmed();
    });
    OneShotAudio::Event("SalonSelectSFX")();
}

// The preview raises this before it shows the screen again, and that order matters. With current
// row 3 and row 5 on trial, row 3 is written back first, so Show then reads 3 as the client's
// colour and finds nothing selected.
void SalonHairColorUI::PreviewCancelled() {
    ChangeClientHairColor(_currentColour);
    _selectedColour = 0;
    _cancelled.Reset();
    _confirmed.Reset();
}

// The row on trial becomes the current one, which disables Continue until another colour is
// picked. It runs after the treatment, once the preview has been closed.
void SalonHairColorUI::PreviewConfirmed() {
    _currentColour = _selectedColour;
    _cancelled.Reset();
    _confirmed.Reset();
    if (auto* salon = Salon()) salon->NotifyAppearanceChanged();
}

void SalonHairColorUI::OnCancel() {
    ChangeClientHairColor(_currentColour);
    if (_selectedColour > 0) {
        const int selected = _selectedColour;
        // Cleared before the button is restyled, because UpdateButtonStyle compares against it and
        // would otherwise paint the button as selected again. The local copy is still needed to
        // find the button.
        _selectedColour = 0;
        if (selected <= static_cast<int>(_buttons.size()))
            UpdateButtonStyle(_buttons[static_cast<std::size_t>(selected - 1)], selected);
    }
    if (auto* salon = Salon()) salon->CloseHairColour();
}

// ---------------------------------------------------------------- preview

void SalonPreviewUI::SetParts(const Parts& parts) {
    _parts = parts;
    Engine::ObjectRef<SalonPreviewUI> self(this);
    if (_parts.confirmButton)
        _parts.confirmButton->AssignOnClick([self] {
            if (auto* p = self.Get()) p->Confirm();
        });
    if (_parts.cancelButton)
        _parts.cancelButton->AssignOnClick([self] {
            if (auto* p = self.Get()) p->Cancel();
        });
}

// Uses the stored salon while it exists and otherwise asks Top on each call; the result of that
// search is not kept. It can be null, which the callers handle.
SalonSubSceneRoot* SalonPreviewUI::Salon() const {
    if (auto* salon = _salon.Get()) return salon;
    SalonSubSceneRoot* found = nullptr;
    if (Top* top = Top::Instance()) top->TryGetSubSceneRoot(found, false);
    return found;
}

// Sets the amount shown and the amount Confirm will charge in one place, so the two cannot differ.
void SalonPreviewUI::SetSelectedColorCoinCost(int price) {
    _price = price;
    if (_parts.coinCostLabel) _parts.coinCostLabel->SetText(std::to_string(price));
}

// Dresses the off-screen rig in the proposed look and points the portrait at it. Call it before
// Show: the opening sequence reads the look, and Confirm uses the minutes, the price and the
// feature name stored here.
void SalonPreviewUI::Setup(std::shared_ptr<Model::Character> character, int minutesMin, int minutesMax, int price,
                           const std::string& featureChange) {
    _character = std::move(character);
    if (_parts.offscreenFigure && _character) {
        _parts.offscreenFigure->Setup(_character);
        if (_parts.mirror) _parts.mirror->Setup(_parts.offscreenFigure->GetCharacterCustomizer());
    }
    _min = minutesMin;
    _max = minutesMax;
    if (_parts.timeRange) _parts.timeRange->Setup(minutesMin, minutesMax);
    SetSelectedColorCoinCost(price);
    _featureChange = featureChange;
    const auto& state = Model::GameState::Current();
    if (_parts.stylistMessage && state && state->PersistentCharacters)
        _parts.stylistMessage->Setup(state->PersistentCharacters->GetOrCreateSalonStylist(*state));
}

// Prefers what the rig is wearing and falls back to the character given to Setup. The pointer may
// lead straight into the client's own data, as with hair colour, so copy the look before changing
// the client.
const Model::CharacterAppearance* SalonPreviewUI::PreviewedAppearance() const {
    if (_parts.offscreenFigure && _parts.offscreenFigure->Appearance()) return _parts.offscreenFigure->Appearance();
    return _character ? &_character->Appearance : nullptr;
}

// Resets everything a previous visit left behind. The buttons are locked twice until Open has
// finished: the group is not interactable, and _ready makes Confirm and Cancel return early for
// input that reaches them another way.
void SalonPreviewUI::Show(SalonScreenUI* prevScreen) {
    _prevScreen = prevScreen;
    GetGameObject()->SetActive(true);
    _ready = false;
    _confirming = false;
    if (_parts.lowerRegion) _parts.lowerRegion->interactable = false;
    SetLowerScale(_parts.lowerRegion, 0);
    SetShown(_parts.reactionBubble, false);
    _opening = StartRoutine(Open());
}

// The stylist's hint comes first, the client's reaction half a second later, and after another
// half second the buttons unfold for a quarter of a second. Hair colour has neither hint nor
// reaction, so its buttons start to unfold at once.
Engine::Routine SalonPreviewUI::Open() {
    SalonSubSceneRoot* salon = Salon();
    const bool colour = salon && salon->CurrentCategory() == SalonAppearanceCategory::HairColor;
    if (!colour) {
        ShowHint();
        co_await Engine::Wait::Seconds(0.5f);
        ShowClientOpinion();
        co_await Engine::Wait::Seconds(0.5f);
    } else {
        SetShown(_parts.stylistMessage, false);
    }
    OneShotAudio::Event("GenericButtonAppearSFX")();
    float elapsed = 0;
    while (elapsed < 0.25f) {
        const float t = elapsed / 0.25f;
        const float c1 = 1.70158f, c3 = c1 + 1;
        // An ease-out that overshoots: the width is 0 at t = 0, about 1.09 at t = 0.5, and settles
        // back to 1 at t = 1. The two constants belong together, since c3 has to be c1 + 1 for the
        // curve to start at 0.
        SetLowerScale(_parts.lowerRegion, 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f));
        co_await Engine::Wait::NextFrame();
        elapsed += Engine::Time::DeltaTime();
    }
    // The loop ends once the time is up, without drawing t = 1, so the exact final width is set
    // here.
    SetLowerScale(_parts.lowerRegion, 1);
    if (_parts.lowerRegion) _parts.lowerRegion->interactable = true;
    _ready = true;
    SalonUi::Focus(_parts.confirmButton);
}

void SalonPreviewUI::Hide() {
    SetShown(_parts.stylistMessage, false);
    SetShown(_parts.reactionBubble, false);
    GetGameObject()->SetActive(false);
}

// Subscribers are told before the screen reappears, so the hair colour is restored by the time
// that screen reads it. False keeps the offers that were on the buttons.
void SalonPreviewUI::Cancel() {
    if (!_ready || _confirming) return;
    OnChangeCancelled.Invoke();
    Hide();
    if (auto* screen = _prevScreen.Get()) screen->Show(false);
}

void SalonPreviewUI::Confirm() {
    if (!_ready || _confirming) return;
    Engine::ObjectRef<SalonPreviewUI> self(this);
    // Everything that changes the game sits inside the callback, so nothing is applied unless
    // TrySpend calls it. Preview, state and client are looked up again in there, because they may
    // have changed since the press.
    PlayerCoinsController::TrySpend(_price, [self] {
        auto* preview = self.Get();
        const auto& state = Model::GameState::Current();
        if (!preview || !state || !state->Client()) return;
        // Blocks a second confirm and a late cancel until TreatmentFinished clears it.
        preview->_confirming = true;
        // A real copy, not a reference: for hair colour the previewed look can be the client's own
        // appearance, and ClearAll below would empty it before it was assigned back.
        const Model::CharacterAppearance look =
            preview->PreviewedAppearance() ? *preview->PreviewedAppearance() : state->Client()->Appearance;
        preview->Hide();
        if (SalonSubSceneRoot* salon = preview->Salon()) salon->AddChangedFeature(preview->_featureChange);
        state->Player.Stats.UpdateStat(Model::StatStrings::salonTreatmentsDone);
        // The new look is the client's for good from this moment.
        auto& appearance = state->Client()->Appearance;
        appearance.ClearAll();
        appearance = look;
        // Input stays frozen while the clock plays, and TreatmentFinished releases it. A new path
        // out of here must reach that method, or the game stays locked; without a timer it is
        // called directly for that reason.
        if (Top* top = Top::Instance())
            if (auto* input = top->GetInputManager()) input->FreezeInput();
        if (auto* timer = preview->_parts.treatmentTimer)
            timer->Play(preview->_min, preview->_max, [self] {
                if (auto* p = self.Get()) p->TreatmentFinished();
            });
        else
            preview->TreatmentFinished();
    });
}

// Ends what Confirm began, with the client already wearing the new look.
void SalonPreviewUI::TreatmentFinished() {
    _confirming = false;
    if (Top* top = Top::Instance())
        if (auto* input = top->GetInputManager()) input->UnfreezeInput();
    const auto& state = Model::GameState::Current();
    if (_parts.offscreenFigure && state && state->Client()) {
        _parts.offscreenFigure->Setup(state->Client());
        // The portrait now follows the client's figure in the room. The next Setup points it back
        // at the off-screen rig.
        if (_parts.mirror && _parts.client) _parts.mirror->Setup(_parts.client->GetCharacterCustomizer());
    }
    SalonSubSceneRoot* salon = Salon();
    if (salon)
        salon->ClosePreview();
    else
        Hide();
    // Raised last, after the preview is closed, so handlers such as PreviewConfirmed find the
    // salon already past it.
    OnChangeConfirmed.Invoke();
}

// The advice weighs the look against the candidate, so without one there is no hint. An empty
// answer hides the bubble, so the previous advice does not stay up.
void SalonPreviewUI::ShowHint() {
    const auto& state = Model::GameState::Current();
    SalonSubSceneRoot* salon = Salon();
    const Model::CharacterAppearance* look = PreviewedAppearance();
    if (!state || !state->Client() || !salon || !salon->Candidate() || !look || !_parts.stylistMessage) return;
    const std::string text =
        _hints.AdviceText(salon->CurrentCategory(), true, *state->Client(), *salon->Candidate(), *look);
    if (text.empty()) {
        SetShown(_parts.stylistMessage, false);
        return;
    }
    _parts.stylistMessage->Show(text, false);
}

// Picks the table rows for a liked, neutral or disliked look and hands them to the random draw as
// its bounds: a score of 2 gives 1 and 4, a score of 0 gives 4 and 6, and -1 gives 6 and 9. The
// bands share their end values, so changing one bound means looking at its neighbour.
std::pair<int, int> SalonPreviewUI::ReactionRows(int score) {
    if (score > 0) return {1, 4};
    if (score == 0) return {4, 6};
    return {6, 9};
}

void SalonPreviewUI::ShowClientOpinion() {
    // This runs after a wait, and the preview may have been hidden in the meantime.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    SalonSubSceneRoot* salon = Salon();
    const auto category = salon ? salon->CurrentCategory() : SalonAppearanceCategory::Unknown;
    if (category != SalonAppearanceCategory::Hairstyle && category != SalonAppearanceCategory::Clothes &&
        category != SalonAppearanceCategory::FacialHair && category != SalonAppearanceCategory::Makeup)
        return;
    const auto& state = Model::GameState::Current();
    const Model::CharacterAppearance* look = PreviewedAppearance();
    if (!state || !state->Client() || !look) return;
    const auto& client = *state->Client();
    // Hairstyles have their own scoring. Outfits, facial hair and makeup all go through
    // ScoreClothes, which judges the look as a whole.
    const int score = category == SalonAppearanceCategory::Hairstyle
                          ? Model::CharacterScoring::ScoreHairstyle(client, *look, true)
                          : Model::CharacterScoring::ScoreClothes(client, *look);
    const auto [first, last] = ReactionRows(score);
    const int row = VXToolbox::RandomToolbox::Range(first, last, true);
    _lastReactionRow = row;
    const auto table = SpreadsheetDatabase::Instance().GetTable("salon_client_opinions");
    // A table shorter than the drawn row logs an error and shows no reaction; the buttons still
    // appear, since Open carries on.
    if (!table || row >= table->Length()) {
        Platform::Log::Error("[Salon] salon_client_opinions has no row " + std::to_string(row) + "; no reaction shown");
        return;
    }
    const auto& cells = table->Item(row);
    // The first cell holds the text key, which is adapted to the client's voice before lookup, so
    // the same row can read differently from one client to another.
    const std::string key = cells.empty() ? std::string() : cells[0];
    const std::string text = GameText::GetStringAndReplaceSymbols(GameText::ConvertKeyForVoiceType(key, client.SpeechVoice));
    const int animationColumn = table->GetColumnIndexByName("animation");
    const std::string animation = animationColumn >= 0 && animationColumn < static_cast<int>(cells.size())
                                      ? cells[static_cast<std::size_t>(animationColumn)]
                                      : std::string();
    if (_parts.reactionLabel) _parts.reactionLabel->SetText(text);
    SetShown(_parts.reactionBubble, true);
    // Played on the figure in the room and not on the previewed one. The table holds the name
    // without its prefix, and an empty cell means the text appears without a movement.
    if (_parts.client && !animation.empty()) _parts.client->PlayAnimation("characterAnim_" + animation, true, 1);
}

} // namespace QOVA
