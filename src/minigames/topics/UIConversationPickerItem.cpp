/*
 * Shows one topic on a reel entry and passes a click on it to the ConversationPickerMiniGame above
 * it. SetParts has to come before Setup, because a missing part is skipped and not filled in
 * later. Setup binds the icon, name and click to a topic and leaves the entry in its resting form,
 * with the button hidden. After that SetButtonActive shows or hides the button with a tween, while
 * SetInteractable switches it at once and moves the icon between its two parents.
 */
#include "minigames/topics/UIConversationPickerItem.h"

#include "core/helpers/UIToolbox.h"
#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/topics/ConversationPickerMiniGame.h"
#include "model/dates/ConversationTypeHelper.h"
#include "ui/UIButton.h"
#include "ui/UIImage.h"

namespace QOVA {

using Topic = Model::ConversationType;

// The values are the wheel names that EnsureIcons registers, so a name changed here must change
// there too. Unknown has no entry.
UIConversationPickerItem::UIConversationPickerItem()
    : _conversationTypeToIcon{{Topic::Interests, "interests"},
                              {Topic::Occupation, "occupation"},
                              {Topic::Horoscope, "horoscope"},
                              {Topic::Activity, "active_relaxed"},
                              {Topic::Controlling, "control_carefree"},
                              {Topic::Social, "intro_extro"},
                              {Topic::Tradition, "old_new"},
                              {Topic::Romance, "rom_spicy"},
                              {Topic::Face, "facial_hair"},
                              {Topic::Hairstyle, "hair_style"},
                              {Topic::Clothing, "clothing"},
                              {Topic::Weather, "sun"},
                              {Topic::JuicySecrets, "tab_secrets_icon"}} {}

// Uses find so that looking up an unmapped type adds nothing to the map; such a type yields an
// empty name.
std::string UIConversationPickerItem::IconFor(Topic type) const {
    auto it = _conversationTypeToIcon.find(type);
    return it == _conversationTypeToIcon.end() ? std::string() : it->second;
}

// Can be called again to give the entry another topic; icon, label and click all follow the new
// type.
void UIConversationPickerItem::Setup(Topic type) {
    _conversationType = type;
    if (_parts.icon) _parts.icon->ChangeSprite(IconFor(type));
    if (_parts.label) _parts.label->SetText(Model::ConversationTypeHelper::GetDisplayString(type));
    if (_parts.button) {
        // The picker is looked up now, not at click time, so the entry must already sit below it
        // in the hierarchy.
        auto* picker = GetGameObject()->GetComponentInParent<ConversationPickerMiniGame>();
        Engine::ObjectRef<ConversationPickerMiniGame> ref(picker);
        // The topic is captured by value, and the reference is checked on each click because the
        // picker may be gone by then.
        _parts.button->AssignOnClick([ref, type] {
            if (auto* live = ref.Get()) live->ChooseConversationTopic(type);
        });
        // Hiding the button and parking the icon under the non-button parent gives the same layout
        // as SetInteractable(false).
        _parts.button->GetGameObject()->SetActive(false);
    }
    if (_parts.icon && _parts.nonButtonButtonRT)
        _parts.icon->GetTransform().SetParent(&_parts.nonButtonButtonRT->GetTransform(), false);
}

// The label switches at once, while the button grows or shrinks over ButtonSeconds.
void UIConversationPickerItem::SetButtonActive(bool active) {
    if (_parts.label) _parts.label->GetGameObject()->SetActive(active);
    if (!_parts.button) return;
    Engine::GameObject* object = _parts.button->GetGameObject();
    // A hide still under way would otherwise finish later and switch off a button that has just
    // been shown again.
    Engine::Tweens::Kill(object);
    if (active) {
        // Scale goes to zero before the object is activated, so the button doesn't appear at full
        // size before it grows.
        object->GetTransform().SetLocalScale(VXToolbox::UIToolbox::UIVec3Zero());
        object->SetActive(true);
        Engine::ObjectTweens::Scale(object, VXToolbox::UIToolbox::UIVec3One(), ButtonSeconds)
            ->SetEase(Engine::Ease::OutBack);
    } else if (object->ActiveSelf()) {
        // The object stays active until the shrink is over, since the tween would not be seen on
        // an inactive one. The completion goes through a reference because the button may be
        // destroyed in the meantime.
        Engine::ObjectRef<Engine::GameObject> ref(object);
        Engine::ObjectTweens::Scale(object, VXToolbox::UIToolbox::UIVec3Zero(), ButtonSeconds)
            ->SetEase(Engine::Ease::OutBack)
            .OnComplete([ref] {
                if (auto* live = ref.Get()) live->SetActive(false);
            });
    }
}

// Switches without a tween and leaves the label and the button's scale as they are. If the chosen
// parent is missing, the icon stays where it was.
void UIConversationPickerItem::SetInteractable(bool interactable) {
    Engine::UI::RectTransform* parent = interactable ? _parts.buttonParentRT : _parts.nonButtonButtonRT;
    if (_parts.icon && parent) _parts.icon->GetTransform().SetParent(&parent->GetTransform(), false);
    if (_parts.button) _parts.button->GetGameObject()->SetActive(interactable);
}

} // namespace QOVA
