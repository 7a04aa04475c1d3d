#pragma once
#include <vector>

#include "engine/ObjectRef.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
}

namespace QOVA {

class DiningSetup;
class RestaurantGift;

// The venue's dining room behind the conversation: the table with the two place settings, the
// props in front of it and the gift box. Switched on and off with the restaurant.
class RestaurantBackgroundSubSceneRoot : public SubSceneRoot {
public:
    struct Parts {
        bool hasBackgroundStaffCharacter = false;
        std::vector<Engine::GameObject*> foregroundObjects;
        DiningSetup* clientDining = nullptr;
        DiningSetup* candidateDining = nullptr;
        RestaurantGift* gift = nullptr;
    };
    void SetParts(const Parts& parts);

    bool IsLoaded() override { return true; }

    bool HasBackgroundStaffCharacter() const { return _hasBackgroundStaffCharacter; }
    std::vector<Engine::GameObject*> ForegroundObjects() const;
    DiningSetup* ClientDining() const { return _clientDining.Get(); }
    DiningSetup* CandidateDining() const { return _candidateDining.Get(); }
    RestaurantGift* Gift() const { return _gift.Get(); }

private:
    bool _hasBackgroundStaffCharacter = false;
    std::vector<Engine::ObjectRef<Engine::GameObject>> _foregroundObjects;
    Engine::ObjectRef<DiningSetup> _clientDining;
    Engine::ObjectRef<DiningSetup> _candidateDining;
    Engine::ObjectRef<RestaurantGift> _gift;
};

} // namespace QOVA
