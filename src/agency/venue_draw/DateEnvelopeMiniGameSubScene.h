#pragma once
#include <memory>

#include "date/flow/RestaurantAsset.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "model/dates/DateVenue.h"
#include "shell/SubSceneRoot.h"

namespace QOVA {

class DateEnvelopeMiniGame;

// The venue draw's sub-screen: each visit sets the draw up afresh and hands its result to the agency.
class DateEnvelopeMiniGameSubScene : public SubSceneRoot {
public:
    void SetMiniGame(DateEnvelopeMiniGame* game);
    DateEnvelopeMiniGame* MiniGame() const;

    void SceneBegin() override;
    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void EnvelopeContinueButtonClicked(std::shared_ptr<const RestaurantAsset> restaurant, Model::DateVenue venue);

private:
    Engine::ObjectRef<DateEnvelopeMiniGame> _miniGame;
    Engine::Subscription _complete;
};

} // namespace QOVA
