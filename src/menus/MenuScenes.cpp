#include "menus/MenuScenes.h"

#include "menus/exterior/AgencyExteriorStandAlone.h"
#include "menus/town_map/LocationsSubSceneRoot.h"

namespace QOVA {

void MenuScenes::Register() {
    AgencyExteriorStandAlone::RegisterScene();
    LocationsSubSceneRoot::RegisterScene();
}

} // namespace QOVA
