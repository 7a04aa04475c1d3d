#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Label.h"
#include "model/progression/Reputation.h"

namespace QOVA {

// Carries the old tier title away (up on a rise, down on a fall) while the new one bounces.
class ReputationLabelChanger : public Engine::Component {
public:
    float oldReputationMoveY = 50;
    float newReputationBounceScale = 1.2f;
    Engine::ObjectRef<Engine::UI::Label> reputationLabel;
    Engine::ObjectRef<Engine::UI::Label> oldReputationLabel;

    // Runs before the live label takes its new text.
    void AnimateChangeReputation(Model::Reputation oldReputation, Model::Reputation newReputation);

protected:
    void Awake() override;
};

} // namespace QOVA
