/*
 * Registers both members with the serialization schema under the names they are stored by.
 */
#include "model/characters/generation/VenueStaff.h"

#include "platform/serialization/DataTreeSerializer.h"

namespace QOVA::Model {

void VenueStaff::Describe(Platform::DataTreeSchema<VenueStaff>& s) {
    s.Member("Manager", &VenueStaff::Manager).Member("Chef", &VenueStaff::Chef);
}

} // namespace QOVA::Model
