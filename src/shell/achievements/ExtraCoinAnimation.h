#pragma once
#include "shell/achievements/ExtraResourceAnimation.h"

namespace Engine {
class GameObject;
}

namespace QOVA {

// The reward flight to the root's coin counter; pays coins on arrival.
class ExtraCoinAnimation : public ExtraResourceAnimation {
public:
    Engine::UI::RectTransform* TargetRectTransform() const override;
    void AwardResource(Model::Player& player, int amount) override;
    std::string ClassName() const override { return "ExtraCoinAnimation"; }
    void SetCoinText(Engine::UI::Label* label) { _coinText = label; }
    void SetCoinsText(int coins);

    // A flight under the parent (a rectangle of a canvas).
    static ExtraCoinAnimation* Create(Engine::GameObject* parent);

private:
    Engine::ObjectRef<Engine::UI::Label> _coinText;
};

} // namespace QOVA
