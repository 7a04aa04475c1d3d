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
#include "ui/UICoverage.h"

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
    // Placed at its full size: a bounce still under way would make it seem smaller than it is.
    Engine::Tweens::Kill(GetGameObject());
    GetGameObject()->GetTransform().SetLocalScale({1, 1, 1});
    SetPositions(position);
    GameTweenLibrary::BounceAppear(GetGameObject());
}

void BioDescriptionBubble::SetPositions(Platform::Vector3 position) {
    GetGameObject()->GetTransform().SetPosition(position);
    auto* image = _image.Get();
    if (!image) return;
    image->SetAnchoredPosition(_imageStart);
    auto* canvas = image->GetGameObject()->GetComponentInParent<Engine::UI::Canvas>();
    if (!canvas) return;
    auto* canvasRect = Engine::UI::RectTransform::Of(canvas->GetGameObject());
    if (!canvasRect) return;
    const auto screen = canvasRect->GetWorldCorners();
    const auto corners = image->GetWorldCorners();
    const float scale = image->GetGameObject()->GetTransform().LossyScale().x;
    // Beside the card, level with the item, on the side towards the screen's middle first, where it
    // fits on the screen and covers no text or control: over the card it would hide the item's
    // neighbours, which the player may go to next.
    if (auto* bubbleRect = Engine::UI::RectTransform::Of(GetGameObject()); bubbleRect && scale != 0)
        if (auto* card = bubbleRect->ParentRect()) {
            Engine::UI::Canvas::ForceUpdateCanvases();
            const auto box = card->GetWorldCorners();
            const float width = corners[2].x - corners[0].x, gap = 16 * scale;
            const bool rightFirst = box[0].x + box[2].x < screen[0].x + screen[2].x;
            for (bool right : {rightFirst, !rightFirst}) {
                const float room = right ? screen[2].x - box[2].x : box[0].x - screen[0].x;
                if (room < width + 2 * gap) continue;
                const float centre = right ? box[2].x + gap + width / 2 : box[0].x - gap - width / 2;
                // Centred on its picture, so it grows where it stays.
                GetGameObject()->GetTransform().SetPosition({centre, position.y, position.z});
                image->SetAnchoredPosition({0, 0});
                if (UICoverage::CoveredAreaExcept(UICoverage::DrawnParts(*image->GetGameObject(), false),
                                                  *GetGameObject()) <= 0)
                    return;
            }
            GetGameObject()->GetTransform().SetPosition(position);
            image->SetAnchoredPosition(_imageStart);
        }
    // Otherwise over the item, kept inside the screen horizontally.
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
