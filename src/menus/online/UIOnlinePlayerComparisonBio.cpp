/*
 * Fills one side of the player comparison from an online player. The name is shown in any case;
 * the other parts depend on the player's character and are hidden together when there is none. The
 * liked colours are looked up by key in the colour tables, with white as the fallback.
 */
#include "menus/online/UIOnlinePlayerComparisonBio.h"

#include "agency/bio/UIBio.h"
#include "agency/bio/UISexualityDisplay.h"
#include "characters/ColorData.h"
#include "core/helpers/UIImageFilenamesHelper.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/characters/Character.h"
#include "model/characters/HoroscopeHelper.h"
#include "online/OnlinePlayer.h"
#include "online/PeerText.h"
#include "ui/UIImage.h"

namespace QOVA {

namespace {
// The colour of a liked colour's row; white when the table or the row is missing.
Platform::Color LikedColour(const char* table, const std::string& key) {
    // The key is turned into a row index, and the index into a colour of the same table. A
    // negative index means the key is not there.
    const auto rows = SpreadsheetDatabase::Instance().GetTable(table);
    if (!rows) return Platform::Color::White();
    const int row = rows->GetRowIndexByKey(key);
    return row < 0 ? Platform::Color::White() : ColorData::GetColor(table, row);
}
} // namespace

void UIOnlinePlayerComparisonBio::SetParts(const Parts& parts) {
    _parts = parts;
    // The name is written by the player, so markup in it must not be interpreted.
    if (_parts.nameLabel) _parts.nameLabel->richText = false;
}

void UIOnlinePlayerComparisonBio::Setup(const OnlinePlayer& onlinePlayer) {
    if (_parts.nameLabel) _parts.nameLabel->SetText(PeerText::Plain(onlinePlayer.Name));
    const auto& character = onlinePlayer.Character;
    // The parts have different types, so the list holds them as their common base, and null
    // entries are skipped. The name label is left out because it does not need a character.
    // Visibility is set both ways, so parts hidden for one player come back for the next.
    for (Engine::Component* part : std::initializer_list<Engine::Component*>{
             _parts.genderImage, _parts.horoscopeImage, _parts.horoscopeLabel, _parts.stereotypeDisplay,
             _parts.sexualityUI, _parts.eyeColorLikeImage, _parts.hairColorLikeImage})
        if (part) part->GetGameObject()->SetActive(character != nullptr);
    // Has to follow the loop: returning earlier would leave the previous player's details on
    // screen.
    if (!character) return;
    if (_parts.genderImage) _parts.genderImage->ChangeSprite(UIBio::GenderSprite(static_cast<int>(character->Gender)));
    const auto sign = character->GetHoroscope();
    if (_parts.horoscopeLabel) _parts.horoscopeLabel->SetText(Model::HoroscopeHelper::GetDisplayName(sign));
    if (_parts.horoscopeImage) _parts.horoscopeImage->ChangeSprite(UIImageFilenamesHelper::GetHoroscopeImage(sign));
    if (_parts.stereotypeDisplay) _parts.stereotypeDisplay->Setup(character->Stereotype, character->Gender);
    if (_parts.sexualityUI) _parts.sexualityUI->Setup(*character);
    // The liked colours belong to the personality, which may be missing even when there is a
    // character, so they come after the parts that need the character alone.
    if (!character->Personality) return;
    if (_parts.eyeColorLikeImage)
        _parts.eyeColorLikeImage->SetColor(LikedColour("eye_colour", character->Personality->EyeColourPreference));
    if (_parts.hairColorLikeImage)
        _parts.hairColorLikeImage->SetColor(LikedColour("hair_colour", character->Personality->HairColourPreference));
}

} // namespace QOVA
