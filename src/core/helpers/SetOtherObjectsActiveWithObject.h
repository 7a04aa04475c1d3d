#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace QOVA {

// Switches the listed objects on and off together with this component's object.
class SetOtherObjectsActiveWithObject : public Engine::Component {
public:
    // Editor field.
    std::vector<Engine::ObjectRef<Engine::GameObject>> _objects;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetAll(bool active);
};

} // namespace QOVA
