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

using Type = Model::ConversationType;

UIConversationPickerItem::UIConversationPickerItem()
    : _conversationTypeToIcon{{Type::Interests, "interests"},
                              {Type::Occupation, "occupation"},
                              {Type::Horoscope, "horoscope"},
                              {Type::Activity, "active_relaxed"},
                              {Type::Controlling, "control_carefree"},
                              {Type::Social, "intro_extro"},
                              {Type::Tradition, "old_new"},
                              {Type::Romance, "rom_spicy"},
                              {Type::Face, "facial_hair"},
                              {Type::Hairstyle, "hair_style"},
                              {Type::Clothing, "clothing"},
                              {Type::Weather, "sun"},
                              {Type::JuicySecrets, "tab_secrets_icon"}} {}

std::string UIConversationPickerItem::IconFor(Type type) const {
    auto it = _conversationTypeToIcon.find(type);
    return it == _conversationTypeToIcon.end() ? std::string() : it->second;
}

void UIConversationPickerItem::Setup(Type type) {
    _conversationType = type;
    if (_parts.icon) _parts.icon->ChangeSprite(IconFor(type));
    if (_parts.label) _parts.label->SetText(Model::ConversationTypeHelper::GetDisplayString(type));
    if (_parts.button) {
        auto* picker = GetGameObject()->GetComponentInParent<ConversationPickerMiniGame>();
        Engine::ObjectRef<ConversationPickerMiniGame> ref(picker);
        _parts.button->AssignOnClick([ref, type] {
            if (auto* live = ref.Get()) live->ChooseConversationTopic(type);
        });
        _parts.button->GetGameObject()->SetActive(false);
    }
    if (_parts.icon && _parts.nonButtonButtonRT)
        _parts.icon->GetTransform().SetParent(&_parts.nonButtonButtonRT->GetTransform(), false);
}

void UIConversationPickerItem::SetButtonActive(bool active) {
    if (_parts.label) _parts.label->GetGameObject()->SetActive(active);
    if (!_parts.button) return;
    Engine::GameObject* object = _parts.button->GetGameObject();
    Engine::Tweens::Kill(object);
    if (active) {
        object->GetTransform().SetLocalScale(VXToolbox::UIToolbox::UIVec3Zero());
        object->SetActive(true);
        Engine::ObjectTweens::Scale(object, VXToolbox::UIToolbox::UIVec3One(), ButtonSeconds)
            ->SetEase(Engine::Ease::OutBack);
    } else if (object->ActiveSelf()) {
        Engine::ObjectRef<Engine::GameObject> ref(object);
        Engine::ObjectTweens::Scale(object, VXToolbox::UIToolbox::UIVec3Zero(), ButtonSeconds)
            ->SetEase(Engine::Ease::OutBack)
            .OnComplete([ref] {
                if (auto* live = ref.Get()) live->SetActive(false);
            });
    }
}

void UIConversationPickerItem::SetInteractable(bool interactable) {
    Engine::UI::RectTransform* parent = interactable ? _parts.buttonParentRT : _parts.nonButtonButtonRT;
    if (_parts.icon && parent) _parts.icon->GetTransform().SetParent(&parent->GetTransform(), false);
    if (_parts.button) _parts.button->GetGameObject()->SetActive(interactable);
}

} // namespace QOVA
