#include "menus/MenuScenes.h"

#include "menus/exterior/AgencyExteriorStandAlone.h"

namespace QOVA {

void MenuScenes::Register() { AgencyExteriorStandAlone::RegisterScene(); }

} // namespace QOVA
