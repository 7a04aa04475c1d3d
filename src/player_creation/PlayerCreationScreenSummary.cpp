/*
 * Draws a character's data onto a card and picks the set of buttons that goes with the current
 * mode. Show decides on buttons, position and speech and calls Fill for the contents; Fill can
 * also be called alone to redraw them. The flag for unconfirmed edits outlives single calls of
 * Show and is cleared by AcceptEdit or CancelEdit.
 */
#include "player_creation/PlayerCreationScreenSummary.h"

#include "core/helpers/SceneToolbox.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/ColorToolbox.h"
#include "model/characters/Character.h"
#include "model/text/GameText.h"
#include "model/text/TranslationText.h"
#include "player_creation/PlayerCreationArt.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageSpeech.h"
#include "ui/UICharacterButton.h"

namespace QOVA {

namespace {
// The first row (the header included) whose key is the preference; the colour stays when none is.
void ColourFromTable(const char* tableName, const std::string& key, Engine::UI::Image* image) {
    if (!image) return;
    auto table = SpreadsheetDatabase::Instance().GetTable(tableName);
    if (!table || table->Length() == 0) return;
    int hex = table->GetColumnIndexByName("hex");
    for (int i = 0; i < table->Length(); ++i) {
        const auto& row = table->Item(i);
        if (row.empty() || row[0] != key) continue;
        // The search ends at the first matching row even if that row has no cell in the hex
        // column, and the image then keeps its colour.
        if (hex >= 0 && hex < static_cast<int>(row.size()))
            image->SetColor(VXToolbox::ColorToolbox::HexToColor(row[static_cast<std::size_t>(hex)]));
        return;
    }
}

using VXToolbox::SetActive;
} // namespace

void PlayerCreationScreenSummary::Show(PlayerCreationSceneRoot*, bool hasChanges,
                                       const std::shared_ptr<Model::Character>& character) {
    // The flag is only ever raised here. A later Show with hasChanges false still offers
    // confirmation until the edit is accepted or cancelled.
    if (IsShowcaseMode && hasChanges) _hasChangesToConfirm = true;
    // Exactly one of the three button sets is on. In showcase mode with a pending edit the results
    // are true, false, false; without one false, true, false; in a first creation false, false,
    // true.
    SetActive(_parts.confirmEditButtons, IsShowcaseMode && _hasChangesToConfirm);
    SetActive(_parts.showcaseButtons, IsShowcaseMode && !_hasChangesToConfirm);
    SetActive(_parts.creationButtons, !IsShowcaseMode);
    if (_parts.content) {
        Platform::Vector2 at = _parts.content->AnchoredPosition();
        // Sets y outright and doesn't add to it, so showing the card repeatedly doesn't move it
        // further.
        _parts.content->SetAnchoredPosition({at.x, IsShowcaseMode ? _parts.showcaseOffset : 0});
    }
    MakeVisible();
    // Without a character the card keeps its earlier contents.
    if (character) Fill(*character, character);
    SetContinueInteractable(true);
    // The edit buttons start hidden on each Show, even if they were open when the card was left.
    SetShowEditButtons(false);
    if (auto* speech = BelvySpeech()) {
        if (IsShowcaseMode)
            speech->GetGameObject()->SetActive(false);
        else
            ShowBelvyMessage(speech, "#belvyNewPlayer20");
    }
}

// The reference supplies the texts and icons, while the shared pointer is there for the portrait
// button, which is set up from it. With a null pointer everything but the portrait is drawn.
void PlayerCreationScreenSummary::Fill(const Model::Character& character,
                                       const std::shared_ptr<Model::Character>& shared) {
    if (_parts.nameLabel) _parts.nameLabel->SetText(character.DisplayName());
    if (_parts.genderImage) _parts.genderImage->sprite = PlayerCreationArt::GenderIcon(character.Gender);
    if (_parts.birthdayLabel) _parts.birthdayLabel->SetText(character.GetBirthdayFormatted());
    if (_parts.starSignImage) _parts.starSignImage->sprite = PlayerCreationArt::StarSignIcon(character.GetHoroscope());
    if (_parts.attractionImage) _parts.attractionImage->sprite = PlayerCreationArt::AttractionIcon(character.AttractedTo);
    const auto& p = character.Personality;
    // Without personality data the widgets in this block are left untouched, not cleared.
    if (p) {
        ColourFromTable("eye_colour", p->EyeColourPreference, _parts.eyeColourImage);
        ColourFromTable("hair_colour", p->HairColourPreference, _parts.hairColourImage);
        if (_parts.vegetarianImage) _parts.vegetarianImage->sprite = PlayerCreationArt::FoodIcon(p->IsVegetarian, true);
        if (_parts.horoscopeImage) _parts.horoscopeImage->GetGameObject()->SetActive(!p->HoroscopeBelief);
        // The position in this array is both the image slot and the number given to TraitIcon, so
        // the order must not change on its own.
        const bool traits[] = {p->ActiveTrait(), p->ControllingTrait(), p->IntrovertTrait(), p->OldTrait(),
                               p->RomanticTrait()};
        for (int i = 0; i < 5; ++i)
            if (auto* image = _parts.personalityImages[static_cast<std::size_t>(i)])
                image->sprite = PlayerCreationArt::TraitIcon(i, traits[i]);
        // An empty occupation blanks the label, so text from an earlier character doesn't stay;
        // the hobbies below work the same way.
        if (_parts.occupationLabel)
            _parts.occupationLabel->SetText(
                p->Occupation().empty() ? std::string()
                                        : Model::GameText::GetStringAndReplaceSymbolsWithGender(p->Occupation(), character.Gender));
        for (std::size_t i = 0; i < 3; ++i)
            if (auto* label = _parts.interestLabels[i])
                label->SetText(p->Hobbies[i].empty() ? std::string()
                                                     : Model::TranslationText::GetInterestString(
                                                           Model::GameText::Language(), p->Hobbies[i], character.Gender, false));
    }
    if (_parts.character && shared) _parts.character->Setup(shared);
}

void PlayerCreationScreenSummary::SetShowEditButtons(bool show) { SetActive(_parts.editButtons, show); }

void PlayerCreationScreenSummary::ToggleEditButtons() {
    // The current state is read from the object itself, so there is no separate flag to keep in
    // step when Show hides the buttons.
    SetShowEditButtons(!(_parts.editButtons && _parts.editButtons->ActiveSelf()));
    OneShotAudio::Event("GenericGUISelectSFX")();
}

} // namespace QOVA
