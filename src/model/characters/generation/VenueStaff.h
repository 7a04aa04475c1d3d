#pragma once
#include <memory>

#include "model/characters/Character.h"
#include "platform/serialization/DataTreeSchema.h"

namespace QOVA::Model {

// The manager and the chef of one venue, kept for the whole game.
class VenueStaff {
public:
    // Empty, for reading a save file.
    VenueStaff() = default;
    VenueStaff(std::shared_ptr<Character> manager, std::shared_ptr<Character> chef)
        : Manager(std::move(manager)), Chef(std::move(chef)) {}

    std::shared_ptr<Character> Manager;
    std::shared_ptr<Character> Chef;

    static void Describe(Platform::DataTreeSchema<VenueStaff>& s);
};

} // namespace QOVA::Model
