#include "shell/achievements/AchievementsSubSceneRoot.h"

#include "engine/GameObject.h"
#include "input/InputReader.h"
#include "shell/Top.h"
#include "shell/achievements/AchievementList.h"

namespace QOVA {

namespace {
InputReader* Reader() { return Top::Instance() ? Top::Instance()->GetInputReader() : nullptr; }
} // namespace

void AchievementsSubSceneRoot::Setup() {
    if (_list) _list->Setup();
    InputReader* reader = Reader();
    if (!reader) return;
    reader->EnableAchievementsControls();
    _socials = reader->OnAchievementsSocials.Subscribe([this] {
        if (_list) _list->SocialButtonClicked();
    });
}

void AchievementsSubSceneRoot::OnCloseClicked() {
    _socials.Reset();
    if (InputReader* reader = Reader()) reader->DisableAchievementsControls();
    GetGameObject()->SetActive(false);
    OnClosed.Invoke();
}

} // namespace QOVA
