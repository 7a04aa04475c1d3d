/*
 * Sets the three keys of a save slot's record; existing files are read back by these names.
 */
#include "model/state/SaveData.h"

#include "model/state/GameState.h"
#include "platform/serialization/DataTreeSerializer.h"

namespace QOVA::Model {

void SaveData::Describe(Platform::DataTreeSchema<SaveData>& s) {
    s.Member("gameState", &SaveData::gameState)
        .Member("lastSaved", &SaveData::lastSaved)
        .Member("version", &SaveData::version);
}

} // namespace QOVA::Model
