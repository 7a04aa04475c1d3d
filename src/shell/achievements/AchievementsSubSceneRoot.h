#pragma once
#include "platform/Event.h"
#include "shell/SubSceneRoot.h"

namespace QOVA {

class AchievementList;

// The achievements sub-screen: its list, and the achievements controls while it shows.
class AchievementsSubSceneRoot : public SubSceneRoot {
public:
    void SetList(AchievementList* list) { _list = list; }
    AchievementList* List() const { return _list; }

    Platform::Event<> OnClosed;

    void Setup();
    void OnCloseClicked();
    bool IsLoaded() override { return true; }

private:
    AchievementList* _list = nullptr;
    Platform::Subscription _socials;
};

} // namespace QOVA
