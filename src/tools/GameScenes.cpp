/*
 * Calls the Register function of each scene group in turn, so that scenes can later be loaded by
 * name; the order matters where one group's set includes scenes of another.
 */
#include "tools/GameScenes.h"

#include "agency/flow/AgencyScenes.h"
#include "characters/RigPreviewScenes.h"
#include "date/flow/DateScenes.h"
#include "menus/MenuScenes.h"
#include "minigames/frame/MiniGameScenes.h"
#include "player_creation/PlayerCreationScenes.h"
#include "shell/ShellScenes.h"
#include "tools/dev/DevScenes.h"

namespace QOVA::GameScenes {

void RegisterAll() {
    // Before the shell's scenes, whose main-menu set takes it in.
    PlayerCreationScenes::Register();
    ShellScenes::Register();
    MiniGameScenes::Register();
    MenuScenes::Register();
    DateScenes::Register();
    AgencyScenes::Register();
    RigPreviewScenes::Register();
    Tools::DevScenes::Register();
}

} // namespace QOVA::GameScenes
