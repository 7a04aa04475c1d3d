#include "agency/bio/BioDescriptionBubble.h"

#include <algorithm>

#include "core/helpers/GameTweenLibrary.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace QOVA {

bool BioDescriptionInputListener::AnyInputThisFrame() {
    for (Engine::InputDevice* device : Engine::InputSystem::Devices()) {
        if (!device->Enabled()) continue;
        const bool isPad = device->IsLayout("Gamepad");
        for (Engine::InputControl* control : device->AllControls()) {
            if (control->IsButton()) {
                if (control->WasPressedThisFrame()) return true;
            } else if (isPad && control->Magnitude() > 0.2f) {
                // The sticks and the d-pad, as the raw axes read them.
                return true;
            }
        }
    }
    return false;
}

void BioDescriptionInputListener::Update() {
    if (AnyInputThisFrame()) InputWasUsed.Invoke();
}

void BioDescriptionBubble::SetParts(Engine::UI::RectTransform* image, Engine::UI::Label* text,
                                    BioDescriptionInputListener* listener) {
    _image = image;
    _text = text;
    _listener = listener;
    if (image) _imageStart = image->AnchoredPosition();
}

void BioDescriptionBubble::Show(const std::string& text, Platform::Vector3 position, bool blocker) {
    GetGameObject()->SetActive(true);
    const bool block = blocker && useInputBlocker;
    _inputUsed.Reset();
    if (auto* listener = _listener.Get()) {
        listener->GetGameObject()->SetActive(block);
        if (block) _inputUsed = listener->InputWasUsed.Subscribe([this] { Hide(); });
    }
    _shownText = text;
    if (auto* label = _text.Get()) label->SetText(text);
    SetPositions(position);
    Engine::Tweens::Kill(GetGameObject());
    GameTweenLibrary::BounceAppear(GetGameObject());
}

void BioDescriptionBubble::SetPositions(Platform::Vector3 position) {
    GetGameObject()->GetTransform().SetPosition(position);
    auto* image = _image.Get();
    if (!image) return;
    image->SetAnchoredPosition(_imageStart);
    // Keeps the bubble's picture inside the screen horizontally.
    auto* canvas = image->GetGameObject()->GetComponentInParent<Engine::UI::Canvas>();
    if (!canvas) return;
    auto* canvasRect = Engine::UI::RectTransform::Of(canvas->GetGameObject());
    if (!canvasRect) return;
    const auto screen = canvasRect->GetWorldCorners();
    const auto corners = image->GetWorldCorners();
    const float scale = image->GetGameObject()->GetTransform().LossyScale().x;
    float shift = 0;
    if (corners[0].x < screen[0].x) shift = screen[0].x - corners[0].x;
    else if (corners[2].x > screen[2].x) shift = screen[2].x - corners[2].x;
    if (shift != 0 && scale != 0)
        image->SetAnchoredPosition({_imageStart.x + shift / scale, _imageStart.y});
}

void BioDescriptionBubble::Hide() {
    _inputUsed.Reset();
    if (auto* listener = _listener.Get()) listener->GetGameObject()->SetActive(false);
    GetGameObject()->SetActive(false);
}

bool BioDescriptionBubble::IsShown() const { return GetGameObject()->ActiveSelf(); }

bool BioDescriptionBubble::IsBlocking() const {
    auto* listener = _listener.Get();
    return listener && listener->GetGameObject()->ActiveSelf();
}

} // namespace QOVA
