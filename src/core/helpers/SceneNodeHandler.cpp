/*
 * Skips the removal at destruction when no register is set.
 */
#include "core/helpers/SceneNodeHandler.h"

namespace QOVA {

void SceneNodeHandler::OnDestroy() {
    if (Register() != nullptr) RemoveHandlers();
}

} // namespace QOVA
