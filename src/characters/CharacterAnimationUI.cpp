/*
 * Fills six dropdowns for previewing a rig and turns each choice into a call on the rig's parts.
 * Setup stores the data and fills the lists, OnEnable hooks every non-null dropdown to Apply, and
 * Apply uses the chosen index to pick from the list behind that dropdown. The move calls and
 * PlayCurrentAnimation go to Apply directly, so they work without a listener. All of this rests on
 * each dropdown showing its entries in the same order as its stored list.
 */
#include "characters/CharacterAnimationUI.h"

#include <algorithm>
#include <string>

#include "characters/PreviewIndex.h"
#include "platform/EnumInfo.h"

namespace QOVA {
namespace {

const std::string kClipPrefix = "characterAnim_";

// Every defined value in ascending order, shown by name.
template <class E>
std::vector<E> FillWithEnum(Engine::UI::Dropdown* dropdown) {
    // The caller keeps the returned order to turn a dropdown index back into an enum value, so the
    // names are built from the sorted list. The order is returned even when there is no dropdown.
    std::vector<E> order = Platform::EnumInfo<E>::Values();
    std::sort(order.begin(), order.end());
    std::vector<std::string> names;
    for (auto value : order) names.emplace_back(Platform::EnumInfo<E>::NameOf(value));
    if (dropdown) {
        dropdown->ClearOptions();
        dropdown->AddOptions(names);
    }
    return order;
}

void Fill(Engine::UI::Dropdown* dropdown, const std::vector<std::string>& names) {
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(names);
}

} // namespace

void CharacterAnimationUI::Setup(const Parts& parts, std::vector<ExpressionDataPtr> expressionDatas,
                                 std::vector<Engine::AnimationClipPtr> animationClips) {
    // Listening again, since a component is enabled as soon as it is added.
    bool listening = IsActiveAndEnabled();
    // Old listeners come off before the parts change and the lists are refilled, so filling cannot
    // reach Apply with half-replaced data; OnEnable then hooks the new dropdowns.
    if (listening) OnDisable();
    _parts = parts;
    _expressionDatas = std::move(expressionDatas);
    _animationClips = std::move(animationClips);
    std::vector<std::string> clipNames;
    for (auto& clip : _animationClips) {
        // A null clip still gets an entry, with an empty name, so that indexes keep matching
        // _animationClips. "characterAnim_Wave" is shown as "Wave".
        std::string name = clip ? clip->name : std::string();
        if (auto at = name.find(kClipPrefix); at != std::string::npos) name.erase(at, kClipPrefix.size());
        clipNames.push_back(name);
    }
    Fill(_parts.animationDropdown, clipNames);
    std::vector<std::string> expressionNames;
    for (auto& data : _expressionDatas) expressionNames.push_back(data ? data->ExpressionName() : std::string());
    Fill(_parts.expressionDropdown, expressionNames);
    _eyebrowsShapesOrder = FillWithEnum<EyebrowsShape>(_parts.eyebrowsDropdown);
    _eyesShapesOrder = FillWithEnum<EyesShape>(_parts.eyesDropdown);
    _mouthShapesOrder = FillWithEnum<MouthShape>(_parts.mouthDropdown);
    _eyesDirectionsOrder = FillWithEnum<EyesDirection>(_parts.eyesDirectionsDropdown);
    if (listening) OnEnable();
}

void CharacterAnimationUI::OnEnable() {
    for (auto* dropdown : {_parts.animationDropdown, _parts.expressionDropdown, _parts.eyebrowsDropdown,
                           _parts.eyesDropdown, _parts.mouthDropdown, _parts.eyesDirectionsDropdown}) {
        if (!dropdown) continue;
        int id = dropdown->onValueChanged.AddListener([this, dropdown](int index) { Apply(dropdown, index); });
        _listeners.emplace_back(dropdown, id);
    }
}

void CharacterAnimationUI::OnDisable() {
    for (auto& [dropdown, id] : _listeners) dropdown->onValueChanged.RemoveListener(id);
    _listeners.clear();
}

void CharacterAnimationUI::Apply(Engine::UI::Dropdown* dropdown, int index) {
    auto* animation = _parts.characterAnimation;
    // Out-of-range indexes, negative ones included, are ignored for every list.
    auto at = [index](const auto& list) { return index >= 0 && index < static_cast<int>(list.size()); };
    if (dropdown == _parts.animationDropdown) {
        if (!at(_animationClips)) return;
        // The reset runs before the clip starts, and also when the chosen entry is null.
        if (animation) animation->ResetToDefault();
        if (_parts.characterAnimationPlayer) _parts.characterAnimationPlayer->PlayAnimation(_animationClips[index]);
    } else if (dropdown == _parts.expressionDropdown) {
        if (animation && at(_expressionDatas) && _expressionDatas[index])
            animation->ChangeExpression(_expressionDatas[index]->ExpressionName());
    } else if (!animation) {
        // The remaining dropdowns all act on the character animation, so one test covers them.
        return;
    } else if (dropdown == _parts.eyebrowsDropdown) {
        if (at(_eyebrowsShapesOrder)) animation->ChangeEyebrows(_eyebrowsShapesOrder[index]);
    } else if (dropdown == _parts.eyesDropdown) {
        if (at(_eyesShapesOrder)) animation->ChangeEyes(_eyesShapesOrder[index]);
    } else if (dropdown == _parts.mouthDropdown) {
        if (at(_mouthShapesOrder)) animation->ChangeMouth(_mouthShapesOrder[index]);
    } else if (dropdown == _parts.eyesDirectionsDropdown) {
        if (at(_eyesDirectionsOrder)) animation->LookInDirection(_eyesDirectionsOrder[index]);
    }
}

void CharacterAnimationUI::StopAnimation() {
    if (_parts.characterAnimationPlayer) _parts.characterAnimationPlayer->StopAnimation();
    if (_parts.characterAnimation) _parts.characterAnimation->ResetToDefault(true);
}

void CharacterAnimationUI::PlayCurrentAnimation() {
    if (_parts.animationDropdown) Apply(_parts.animationDropdown, _parts.animationDropdown->Value());
}

int CharacterAnimationUI::GetMovedIndexOnDropDown(const Engine::UI::Dropdown* dropdown, int length, int toMove) {
    // A null dropdown counts as standing at index 0.
    return MovedPreviewIndex(dropdown ? dropdown->Value() : 0, length, toMove);
}

void CharacterAnimationUI::Move(Engine::UI::Dropdown* dropdown, int length, int toMove) {
    if (!dropdown || length <= 0) return;
    int index = GetMovedIndexOnDropDown(dropdown, length, toMove);
    // Set silently because Apply follows directly; a notifying set would run Apply a second time
    // through the listener.
    dropdown->SetValueWithoutNotify(index);
    Apply(dropdown, index);
}

void CharacterAnimationUI::ToggleIdle() {
    auto* idling = _parts.characterIdling;
    if (!idling) return;
    // Blinking follows the idling state rather than a flag of its own, so one toggle switches
    // both.
    if (idling->IsIdling) {
        idling->StopIdling();
        if (_parts.eyesController) _parts.eyesController->StopBlinking();
    } else {
        idling->StartIdling(false, true);
        if (_parts.eyesController) _parts.eyesController->StartBlinking();
    }
}

} // namespace QOVA
