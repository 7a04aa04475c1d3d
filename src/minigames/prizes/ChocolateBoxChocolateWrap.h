#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace Engine::UI {
class CanvasGroup;
class Label;
} // namespace Engine::UI

namespace QOVA {

// The paper under a chocolate: once the chocolate is gone it tells how many disliked chocolates
// lie around the place and whether the favourite is among them.
class ChocolateBoxChocolateWrap : public Engine::Component {
public:
    static constexpr float FadeSeconds = 0.5f;

    void SetParts(Engine::UI::CanvasGroup* resultAround, Engine::UI::Label* correctAround,
                  Engine::UI::Label* wrongAround);
    // Counts hidden.
    void Setup();
    void ShowResultAround(int favoriteAround, int wrongAround);

    Engine::UI::CanvasGroup* ResultAroundCanvasGroup() const { return _resultAroundCanvasGroup.Get(); }
    Engine::UI::Label* CorrectAroundText() const { return _correctAroundText.Get(); }
    Engine::UI::Label* WrongAroundText() const { return _wrongAroundText.Get(); }

private:
    Engine::ObjectRef<Engine::UI::CanvasGroup> _resultAroundCanvasGroup;
    Engine::ObjectRef<Engine::UI::Label> _correctAroundText;
    Engine::ObjectRef<Engine::UI::Label> _wrongAroundText;
};

} // namespace QOVA
