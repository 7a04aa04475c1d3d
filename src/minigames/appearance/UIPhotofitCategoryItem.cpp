/*
 * Runs one row of the photofit: the arrows step through the options, a light per option shows the
 * pick, and a hint can take one option out. Setup resets the row and draws the option the hint
 * would remove; the two scroll methods look for the next index and hand it to Select, which moves
 * the light and tells the listener. An index of -1 means that nothing is picked yet. The lights
 * must be set before Setup, because their number bounds the indexes.
 */
#include "minigames/appearance/UIPhotofitCategoryItem.h"

#include "core/helpers/GameTweenLibrary.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStateController.h"

namespace QOVA {

void UIPhotofitOptionLight::TurnOn() {
    _disabled = false;
    if (!_lightOnImage) return;
    _lightOnImage->SetEnabled(true);
    _lightOnImage->SetColor(_onColor);
    GameTweenLibrary::BounceAttract(GetGameObject());
}

void UIPhotofitOptionLight::TurnOff() {
    if (_lightOnImage) _lightOnImage->SetEnabled(false);
}

void UIPhotofitOptionLight::Disable() {
    _disabled = true;
    if (!_lightOnImage) return;
    _lightOnImage->SetEnabled(true);
    _lightOnImage->SetColor(_disabledColor);
}

// A disabled light keeps its image enabled, in grey, so the image alone can't tell a picked option
// from a removed one.
bool UIPhotofitOptionLight::IsOn() const { return _lightOnImage && _lightOnImage->Enabled() && !_disabled; }

std::string UIPhotofitCategoryItem::IconFor(const std::string& category) {
    if (category == "glasses") return "Specs";
    if (category == "hair") return "Hair";
    if (category == "hat") return "Hat";
    if (category == "facialHair") return "Beard";
    return "Clothes";
}

void UIPhotofitCategoryItem::Setup(const std::string& category, const std::string& title, int correctIndex) {
    _selectedIndex = -1;
    _hasCheated = false;
    for (auto* light : _parts.lights) light->TurnOff();
    if (_parts.headerLabel) _parts.headerLabel->SetText(title);
    if (_parts.questionMark) _parts.questionMark->SetActive(true);
    if (_parts.iconLabel) _parts.iconLabel->SetText(IconFor(category));
    const int count = Lights();
    if (count == 0) {
        _cheatIndex = -1;
        return;
    }
    // A wrong option beside the right one, as a replay would draw it.
    const int step = VXToolbox::RandomToolbox::RandomBool(true) ? -1 : 1;
    // In C++ the first % can leave a negative number; adding count and taking % again brings it
    // into range. With three lights, correctIndex 0 and step -1: -1 % 3 is -1, plus 3 is 2, the
    // last option.
    _cheatIndex = ((correctIndex + step) % count + count) % count;
}

void UIPhotofitCategoryItem::ScrollRight() {
    const int count = Lights();
    if (count == 0) return;
    int index = _selectedIndex;
    for (int tries = 0; tries < count; ++tries) {
        // With nothing picked (-1) or at the last option this goes to 0. With three options, pick
        // 0 and option 1 removed, the loop passes over 1 and stops at 2.
        index = index < 0 || index >= count - 1 ? 0 : index + 1;
        if (!(_hasCheated && index == _cheatIndex)) break;
    }
    Select(index);
}

void UIPhotofitCategoryItem::ScrollLeft() {
    const int count = Lights();
    if (count == 0) return;
    int index = _selectedIndex;
    for (int tries = 0; tries < count; ++tries) {
        // Both -1 and 0 lead to the last option.
        index = index <= 0 ? count - 1 : index - 1;
        if (!(_hasCheated && index == _cheatIndex)) break;
    }
    Select(index);
}

void UIPhotofitCategoryItem::Select(int index) {
    // The old light goes out before the new one comes on: in a row of one light they are the same,
    // and the other order would leave it dark.
    if (_selectedIndex >= 0 && _selectedIndex < Lights())
        _parts.lights[static_cast<std::size_t>(_selectedIndex)]->TurnOff();
    if (_parts.questionMark) _parts.questionMark->SetActive(false);
    _selectedIndex = index;
    _parts.lights[static_cast<std::size_t>(index)]->TurnOn();
    if (OnSelectedIndexChanged) OnSelectedIndexChanged(index);
    OneShotAudio::Event("GenericMakeSelectionSFX")();
}

void UIPhotofitCategoryItem::Cheat() {
    _hasCheated = true;
    if (_cheatIndex < 0 || _cheatIndex >= Lights()) return;
    // _hasCheated is already set, so this scroll can't land on the removed option again. It must
    // come before Disable, since Select turns the old light off and would hide the grey.
    if (_selectedIndex == _cheatIndex) ScrollRight();
    _parts.lights[static_cast<std::size_t>(_cheatIndex)]->Disable();
}

void UIPhotofitCategoryItem::TryTriggerNextPage() {
    if (_isSelected) ScrollRight();
}

void UIPhotofitCategoryItem::TryTriggerPreviousPage() {
    if (_isSelected) ScrollLeft();
}

void UIPhotofitCategoryItem::OnSelect() {
    _isSelected = true;
    auto restyle = [](UIButton* button, const UIButtonStyle& style) {
        if (!button || !style) return;
        if (auto* controller = button->ButtonStateController()) {
            controller->ChangeStyle(style);
            controller->ForceInputStateChange(UIButtonInputState::None);
        }
    };
    restyle(_parts.nextButton, _parts.gamepadSelectedNextButtonStyle);
    restyle(_parts.previousButton, _parts.gamepadSelectedPreviousButtonStyle);
}

void UIPhotofitCategoryItem::OnDeselect() {
    _isSelected = false;
    for (UIButton* button : {_parts.nextButton, _parts.previousButton})
        if (button && _parts.defaultButtonStyle)
            if (auto* controller = button->ButtonStateController()) controller->ChangeStyle(_parts.defaultButtonStyle);
}

} // namespace QOVA
