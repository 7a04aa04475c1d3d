#include "core/helpers/SetOtherObjectsActiveWithObject.h"

#include "engine/GameObject.h"

namespace QOVA {

void SetOtherObjectsActiveWithObject::SetAll(bool active) {
    for (auto& ref : _objects) {
        Engine::GameObject* go = ref.Get();
        // A missing object is skipped; one already in the wanted state is left alone.
        if (go && go->ActiveSelf() != active) go->SetActive(active);
    }
}

void SetOtherObjectsActiveWithObject::OnEnable() { SetAll(true); }
void SetOtherObjectsActiveWithObject::OnDisable() { SetAll(false); }

} // namespace QOVA
