#pragma once
#include "shell/achievements/ExtraResourceAnimation.h"

namespace Engine {
class GameObject;
}

namespace QOVA {

// The reward flight to the root's pearl counter; pays pearls on arrival.
class ExtraPearlAnimation : public ExtraResourceAnimation {
public:
    Engine::UI::RectTransform* TargetRectTransform() const override;
    void AwardResource(Model::Player& player, int amount) override;
    std::string ClassName() const override { return "ExtraPearlAnimation"; }

    static ExtraPearlAnimation* Create(Engine::GameObject* parent);
};

} // namespace QOVA
