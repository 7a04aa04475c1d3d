/*
 * Gathers the menu scenes' registration behind one call: the exterior, locations, letters, daily
 * challenges and achievements roots register in turn, then MainMenuScenes registers its own. It
 * keeps no state.
 */
#include "menus/MenuScenes.h"

#include "menus/exterior/AgencyExteriorStandAlone.h"
#include "menus/challenges/DailyChallengesSubSceneRoot.h"
#include "menus/letters/LettersSceneRoot.h"
#include "menus/main_menu/MainMenuSceneBuilder.h"
#include "menus/town_map/LocationsSubSceneRoot.h"
#include "shell/achievements/AchievementsSubSceneRoot.h"

namespace QOVA {

void MenuScenes::Register() {
    AgencyExteriorStandAlone::RegisterScene();
    LocationsSubSceneRoot::RegisterScene();
    LettersSceneRoot::RegisterScene();
    DailyChallengesSubSceneRoot::RegisterScene();
    AchievementsSubSceneRoot::RegisterScene();
    MainMenuScenes::Register();
}

} // namespace QOVA
