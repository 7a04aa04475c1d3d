#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace Engine {
class GameObject;
namespace UI {
class Label;
}
} // namespace Engine

namespace QOVA {

class UIButton;

// Unwraps the gift a couple sent with its letter. The gift itself was given to the player when the
// letter was first read; this screen only shows it and hands control back to the letter.
class UIGiftLetterScreen : public Engine::Component {
public:
    static constexpr float BoxSeconds = 1.5f;
    static constexpr float NameSeconds = 1.25f;

    struct Parts {
        Engine::GameObject* closedBox = nullptr;
        Engine::GameObject* openBox = nullptr;
        Engine::GameObject* giftImage = nullptr;
        UIButton* fullscreenButton = nullptr;
        UIButton* closeLetterButton = nullptr;
        Engine::UI::Label* header = nullptr;
        Engine::UI::Label* giftName = nullptr;
    };
    void SetParts(const Parts& parts);

    // Resets and, for a gift of the table, runs the reveal; `onComplete` once the gift may be taken.
    void Setup(int giftNumber, std::function<void()> onComplete);
    void Close();

    bool CanClose() const { return _canClose; }
    int GiftID() const { return _giftID; }
    UIButton* FullscreenButton() const { return _fullscreenButton.Get(); }

private:
    Engine::Routine Reveal(std::function<void()> onComplete);
    void Reset();

    Engine::ObjectRef<Engine::GameObject> _closedBox, _openBox, _giftImage;
    Engine::ObjectRef<UIButton> _fullscreenButton, _closeLetterButton;
    Engine::ObjectRef<Engine::UI::Label> _header, _giftName;
    int _giftID = -1;
    bool _canClose = false;
};

} // namespace QOVA
