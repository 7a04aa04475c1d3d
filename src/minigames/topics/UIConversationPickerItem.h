#pragma once
#include <map>
#include <string>

#include "engine/Component.h"
#include "model/progression/ConversationType.h"

namespace Engine::UI {
class Label;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

class UIButton;
class UIImage;

// One entry of a reel of the wheel topic picker: the type's icon and name, and a button that
// picks it while the entry sits on the payline.
class UIConversationPickerItem : public Engine::Component {
public:
    static constexpr float ButtonSeconds = 0.25f;

    struct Parts {
        UIButton* button = nullptr;
        Engine::UI::RectTransform* buttonParentRT = nullptr;
        Engine::UI::RectTransform* nonButtonButtonRT = nullptr;
        Engine::UI::RectTransform* rectTransform = nullptr;
        Engine::UI::Label* label = nullptr;
        UIImage* icon = nullptr;
    };
    UIConversationPickerItem();
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    Engine::UI::RectTransform* RectTransform() const { return _parts.rectTransform; }
    Model::ConversationType ConversationType() const { return _conversationType; }
    // The sprite name of a type's icon on the reels.
    std::string IconFor(Model::ConversationType type) const;

    void Setup(Model::ConversationType type);
    void SetButtonActive(bool active);
    void SetInteractable(bool interactable);

private:
    Parts _parts;
    Model::ConversationType _conversationType = Model::ConversationType::Unknown;
    std::map<Model::ConversationType, std::string> _conversationTypeToIcon;
};

} // namespace QOVA
