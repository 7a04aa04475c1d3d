#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace QOVA {

// Switches the listed objects on and off together with this component's object.
class SetOtherObjectsActiveWithObject : public Engine::Component {
public:
    // Set by the screen's builder.
    void SetObjects(std::vector<Engine::ObjectRef<Engine::GameObject>> objects) { _objects = std::move(objects); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Engine::ObjectRef<Engine::GameObject>> _objects;
    void SetAll(bool active);
};

} // namespace QOVA
