/*
 * Fills the player's card from the current game state and shows or hides it. Setup does the work:
 * it reads the player and their avatar, picks sprites through GenderSprite and AttractionSprite,
 * looks up the two colour preferences in spreadsheet tables and dresses the rig that the portrait
 * mirrors. The widgets and sprites must have been assigned beforehand. Missing data leaves the
 * affected widget as it was, so a partly filled card is possible. Show and Hide only switch the
 * object, so changed player data needs another Setup.
 */
#include "menus/main_menu/MainMenuPlayerSummary.h"

#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/ColorToolbox.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/characters/Character.h"
#include "model/characters/HoroscopeHelper.h"
#include "model/characters/PersonalityTraitHelper.h"
#include "model/state/GameState.h"
#include "platform/EnumInfo.h"
#include "platform/Log.h"

namespace QOVA {

namespace {
// A missing image or a null sprite changes nothing. That is how an unknown gender or attraction,
// which yields nullptr, keeps the picture already there.
void SetSprite(const Engine::ObjectRef<Engine::UI::Image>& image, const Engine::SpritePtr& sprite) {
    if (auto* i = image.Get(); i && sprite) i->sprite = sprite;
}
void SetText(const Engine::ObjectRef<Engine::UI::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

// The preference is a row key of the colour table; a key no row has leaves the image's colour.
void ColourFromTable(const std::shared_ptr<SpreadsheetTable>& table, const std::string& key,
                     const Engine::ObjectRef<Engine::UI::Image>& image) {
    Engine::UI::Image* target = image.Get();
    if (!target || !table || key.empty()) return;
    // A negative index means the table has no such column, and the swatch keeps its colour.
    const int hex = table->GetColumnIndexByName("hex");
    if (hex < 0) return;
    // Row 0 is skipped, so a key equal to its first cell can never match there.
    for (int i = 1; i < table->Length(); ++i) {
        const auto& row = table->Item(i);
        // The first cell is the key. A matching row too short to reach the hex column is passed
        // over and the search goes on.
        if (row.empty() || row[0] != key || hex >= static_cast<int>(row.size())) continue;
        Platform::Color colour;
        // The colour is applied only when the text parses; otherwise a warning names the table and
        // row.
        if (VXToolbox::ColorToolbox::TryHexToColor(row[static_cast<std::size_t>(hex)], colour)) target->SetColor(colour);
        else Platform::Log::Warning("[MainMenuPlayerSummary] " + table->name + ": row " + key + ", hex: not a colour");
        // The first usable match ends the search, even if its text was not a colour.
        return;
    }
}
} // namespace

// The switch has no default, so the log line below is reached only by a value outside the named
// genders, for instance a bad number cast to the enum.
Engine::SpritePtr MainMenuPlayerSummary::GenderSprite(Model::Gender gender) const {
    switch (gender) {
    case Model::Gender::Male: return _maleIcon;
    case Model::Gender::Female: return _femaleIcon;
    case Model::Gender::NonBinary: return _nonBinaryIcon;
    }
    Platform::Log::Error("[MainMenuPlayerSummary] Unknown gender " + std::to_string(static_cast<int>(gender)));
    return nullptr;
}

// Works like GenderSprite: one sprite per named value, an error and nullptr for any other.
Engine::SpritePtr MainMenuPlayerSummary::AttractionSprite(Model::AttractedTo attraction) const {
    using Model::AttractedTo;
    switch (attraction) {
    case AttractedTo::Men: return _menIcon;
    case AttractedTo::Women: return _womenIcon;
    case AttractedTo::MenWomen: return _menWomenIcon;
    case AttractedTo::NonBinary: return _likesNonBinaryIcon;
    case AttractedTo::NonBinaryAndMen: return _nonBinaryAndMenIcon;
    case AttractedTo::NonBinaryAndWomen: return _nonBinaryAndWomenIcon;
    case AttractedTo::All: return _allIcon;
    }
    Platform::Log::Error("[MainMenuPlayerSummary] Unknown attraction " + std::to_string(static_cast<int>(attraction)));
    return nullptr;
}

// Goes from the general to the specific and returns at the first thing missing. Without a state
// nothing on the card changes; with a state but no avatar only the name is set.
void MainMenuPlayerSummary::Setup() {
    _eyeColorTable = SpreadsheetDatabase::Instance().GetTable("eye_colour");
    _hairColorTable = SpreadsheetDatabase::Instance().GetTable("hair_colour");
    const auto& state = Model::GameState::Current();
    if (!state) return;
    const auto& player = state->Player;
    SetText(_nameLabel, player.GetDisplayName());
    const std::shared_ptr<Model::Character>& avatar = player.Avatar;
    if (!avatar) return;
    SetSprite(_genderImage, GenderSprite(avatar->Gender));
    SetText(_birthdateLabel, avatar->GetBirthdayFormatted());
    const Model::Horoscope sign = avatar->GetHoroscope();
    SetText(_horoscopeLabel, Model::HoroscopeHelper::GetDisplayName(sign));
    const auto signIndex = static_cast<std::size_t>(sign);
    // An out-of-range sign keeps the old icon. A negative value would become a huge unsigned index
    // and fail this check too.
    if (signIndex < _starSignIcons.size()) SetSprite(_horoscopeImage, _starSignIcons[signIndex]);
    SetSprite(_attractedToImage, AttractionSprite(avatar->AttractedTo));
    // Without a personality the preferences and trait rows keep what they had, but the portrait
    // below is still set up.
    if (const auto& p = avatar->Personality) {
        ColourFromTable(_eyeColorTable, p->EyeColourPreference, _eyeColorImage);
        ColourFromTable(_hairColorTable, p->HairColourPreference, _hairColorImage);
        SetSprite(_vegetarianImage, p->IsVegetarian ? _yesIcon : _noIcon);
        SetSprite(_believesInHoroscopeImage, p->HoroscopeBelief ? _yesIcon : _noIcon);
        for (int i = 0; i < Traits; ++i) {
            // The flag picks both the sprite and the wording, so the icon and the label always
            // describe the same side of the trait.
            const bool set = p->Traits[static_cast<std::size_t>(i)];
            const auto& sprites = _traitSprites[static_cast<std::size_t>(i)];
            SetSprite(_personalityImages[static_cast<std::size_t>(i)], set ? sprites.first : sprites.second);
            SetText(_personalityLabels[static_cast<std::size_t>(i)],
                    Model::PersonalityTraitHelper::GetDisplayStringByTraitIndex(i, set, avatar->Gender));
        }
    }
    if (auto* rig = _sceneCharacter.Get()) {
        // The rig has to be dressed first, because the mirror is set up from the rig's customizer.
        rig->Setup(avatar);
        if (auto* mirror = _uiCharacter.Get()) mirror->Setup(rig->GetCharacterCustomizer());
    }
}

void MainMenuPlayerSummary::Show() { GetGameObject()->SetActive(true); }
void MainMenuPlayerSummary::Hide() { GetGameObject()->SetActive(false); }

} // namespace QOVA
