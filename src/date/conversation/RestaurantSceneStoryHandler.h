/*
 * Declares the handler that gives the restaurant's root story its breaks, walkout check and flying
 * bonus. The story layer calls GetPrototypeNodeHandler with a node's name, and the closure it gets
 * back leads to the private methods. SetParts and OnSceneLoaded prepare the state that those
 * methods use.
 */
#pragma once
#include <string>

#include "core/helpers/SceneNodeHandler.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"

namespace QOVA {

class FlyingItemMiniGame;
class SceneConversationHandler;
class UIDateStrikes;

// The root story's evening: the two breaks, the check for a walkout and the flying bonus event.
class RestaurantSceneStoryHandler : public SceneNodeHandler {
public:
    // These four strings are compared with the story's node names exactly, spaces and capitals
    // included, so a renamed node needs the same change here.
    static constexpr const char* PassTime1 = "Pass Time 1";
    static constexpr const char* PassTime2 = "Pass Time 2";
    static constexpr const char* CandidateWalkout = "Candidate Walkout";
    static constexpr const char* FlyingBonusEvent = "Flying Bonus Event";
    // Each fade takes this long, so a break with a fader lasts about 1.25 + 3 + 1.25 = 5.5
    // seconds, plus any wait for loading.
    static constexpr float FadeSeconds = 1.25f;
    static constexpr float HoldSeconds = 3.0f;

    struct Parts {
        FlyingItemMiniGame* flyingItemMiniGame = nullptr;
        UIDateStrikes* dateStrikes = nullptr;
        SceneConversationHandler* sceneConversationHandler = nullptr;
    };
    void SetParts(const Parts& parts);

    OrvaData::PrototypeNodeHandler GetPrototypeNodeHandler(OrvaData::StoryContext& context,
                                                           const std::string& prototypeNodeName) override;
    void OnSceneLoaded(Engine::GameObject* sceneRootGO) override;

    bool HasSetupFlyingDateEvent() const { return _hasSetupFlyingDateEvent; }
    // Goes up when a break starts and down just before its story moves on, so it is above zero
    // while one is under way.
    int BreaksRunning() const { return _breaksRunning; }

private:
    void PassTimeTransition(int number, OrvaData::StoryContext& context);
    Engine::Routine PassTimeRoutine(int number, std::weak_ptr<OrvaData::StoryContext> story);
    void FlyingBonus(OrvaData::StoryContext& context);

    Engine::ObjectRef<FlyingItemMiniGame> _flyingItemMiniGame;
    Engine::ObjectRef<UIDateStrikes> _dateStrikes;
    Engine::ObjectRef<SceneConversationHandler> _sceneConversationHandler;
    bool _hasSetupFlyingDateEvent = false;
    int _breaksRunning = 0;
};

} // namespace QOVA
