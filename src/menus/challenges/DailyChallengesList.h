/*
 * Declares the component that turns the day's challenges into rows. SetParts has to come before
 * Setup, because filling the list works on the scene objects stored there.
 */
#pragma once
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ObjectTemplate.h"
#include "platform/Event.h"

namespace Engine {
class GameObject;
}

namespace QOVA::Model {
struct DailyChallengeData;
}

namespace QOVA {

class DailyChallengeListItem;

// The list of the day's challenges, fetched when the game has none for today and kept up to date
// while the model reports progress, completion and claims.
class DailyChallengesList : public Engine::Component {
public:
    // The pointers may stay null: the list checks each before use and skips the work that needs
    // it.
    struct Parts {
        // Clearing the list removes every child of this object, so nothing that should outlast a
        // refill belongs under it.
        Engine::GameObject* contentContainer = nullptr;
        Engine::ObjectTemplate entryTemplate;
        Engine::GameObject* errorMessage = nullptr;
    };
    void SetParts(const Parts& parts);

    void Setup();
    void Populate();
    void ClearContainer();
    void CreateOrUpdateItem(const Model::DailyChallengeData* challenge);
    void RefreshSelectables();
    void BackButtonClicked();
    void OnChallengeUpdated(const std::string& key, int progress, int target);
    void OnChallengeCompleted(const std::string& key);
    void OnChallengeClaimed(const std::string& key, int pearls);

    std::vector<DailyChallengeListItem*> Items() const;
    DailyChallengeListItem* Item(const std::string& key) const;
    bool ShowsError() const;

    // Raised by BackButtonClicked, after the rows are cleared.
    Platform::Event<> OnClosed;

protected:
    void OnDestroy() override;

private:
    void UpdateByKey(const std::string& key);
    void LayoutItems();

    Parts _parts;
    // Insertion order decides the order on screen, so an unordered map would not do.
    tsl::ordered_map<std::string, Engine::ObjectRef<DailyChallengeListItem>> _items;
    // Replaced on each Setup and dropped in OnDestroy.
    std::vector<Platform::Subscription> _modelSubscriptions;
};

} // namespace QOVA
