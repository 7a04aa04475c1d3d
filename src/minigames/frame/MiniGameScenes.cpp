/*
 * Installs the currency messages on the spending controllers, then registers the listed games'
 * scenes.
 */
#include "minigames/frame/MiniGameScenes.h"

#include "minigames/frame/InsufficientFundsMessage.h"
#include "minigames/frame/MiniGameRegistry.h"

namespace QOVA {

void MiniGameScenes::Register() {
    InsufficientFundsMessage::InstallBoth();
    MiniGameRegistry::RegisterScenes();
}

} // namespace QOVA
