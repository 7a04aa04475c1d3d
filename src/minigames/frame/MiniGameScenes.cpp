#include "minigames/frame/MiniGameScenes.h"

#include "minigames/frame/InsufficientFundsMessage.h"
#include "minigames/puzzle/TipTheWaiterMiniGameSubScene.h"

namespace QOVA {

void MiniGameScenes::Register() {
    InsufficientFundsMessage::InstallBoth();
    TipTheWaiterMiniGameSubScene::RegisterScene();
}

} // namespace QOVA
