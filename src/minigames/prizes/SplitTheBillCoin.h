#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "platform/Math.h"

namespace Engine {
class Transform;
}

namespace QOVA {

// A dropped coin; its shadow keeps its offset and stays upright while the coin rolls.
class SplitTheBillCoin : public Engine::Component {
public:
    void SetShadow(Engine::Transform* shadow) { _shadow = shadow; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Engine::Transform* _shadow = nullptr;
    Platform::Vector3 _offset;
};

} // namespace QOVA
