/*
 * Picks the icon names and the caption for a character's attraction and stereotype and hands them
 * to widgets set beforehand, skipping a widget that is missing.
 */
#include "agency/bio/UISexualityDisplay.h"

#include "core/helpers/UIImageFilenamesHelper.h"
#include "engine/ui/Label.h"
#include "model/characters/Character.h"
#include "model/characters/StereotypeHelper.h"
#include "ui/UIImage.h"

namespace QOVA {

std::string UISexualityDisplay::SpriteFor(Model::AttractedTo attractedTo) {
    using A = Model::AttractedTo;
    // The names returned have to exist in the image's atlas; RegisterLobbyIcons draws the same
    // seven for the lobby's bubbles.
    switch (attractedTo) {
    case A::Men: return "IC_Sexuality_M";
    case A::Women: return "IC_Sexuality_F";
    case A::MenWomen: return "IC_Sexuality_FM";
    case A::NonBinary: return "IC_Sexuality_N";
    case A::NonBinaryAndMen: return "IC_Sexuality_MN";
    case A::NonBinaryAndWomen: return "IC_Sexuality_FN";
    case A::All: return "IC_Sexuality_All";
    default: return {};
    }
}

void UISexualityDisplay::Setup(const Model::Character& character) {
    const std::string sprite = SpriteFor(character.AttractedTo);
    // An empty name changes nothing, so the image goes on showing what it showed before.
    if (auto* image = _image.Get(); image && !sprite.empty()) image->ChangeSprite(sprite);
}

void UIStereotypeDisplay::Setup(Model::Stereotype stereotype, Model::Gender gender) {
    if (auto* image = _image.Get()) image->ChangeSprite(UIImageFilenamesHelper::GetStereotypeImage(stereotype));
    if (auto* label = _label.Get()) label->SetText(Model::StereotypeHelper::GetDisplayString(stereotype, gender));
}

} // namespace QOVA
