#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "platform/Event.h"

namespace Engine {
class Scene;
}

namespace QOVA {

namespace Model {
class AgencyProgression;
}
class AgencyExteriorUI;
class AgencyExteriorUpgrader;

// The building on its own in its street, with the chooser for the next upgrade: what the level-up
// does, to see and try the sections outside a level-up. Choices go into the current game's agency.
class AgencyExteriorStandAlone : public Engine::Component {
public:
    static constexpr const char* SceneName = "AgencyExteriorTest";

    Engine::ObjectRef<AgencyExteriorUpgrader> _upgrader;
    Engine::ObjectRef<AgencyExteriorUI> _chooser;

    // Puts up the stored upgrades in stored order; a new agency shows sections 0 and 1 in their first look.
    static void ShowSavedAgency(AgencyExteriorUpgrader& upgrader, const Model::AgencyProgression& progression);

    static void BuildScene(Engine::Scene& scene);
    static void RegisterScene();

protected:
    void Start() override;

private:
    void Confirm();
    void BeginChoice(int level);

    std::vector<Platform::Subscription> _subscriptions;
    int _choosing = -1;
};

} // namespace QOVA
