#pragma once
#include <array>
#include <memory>

#include "model/characters/Character.h"
#include "model/characters/generation/VenueStaff.h"
#include "model/dates/BackgroundCoupleStatus.h"
#include "model/dates/DateVenue.h"
#include "platform/serialization/DataTreeValue.h"

namespace QOVA::Model {

class GameState;

// The people at the venue besides the client and the candidate.
class DateCharacters {
public:
    using Couple = std::array<std::shared_ptr<Character>, 2>;

    Couple LeftBackgroundCouple;
    Couple RightBackgroundCouple;
    BackgroundCoupleStatus LeftBackgroundCoupleStatus = BackgroundCoupleStatus::None;
    BackgroundCoupleStatus RightBackgroundCoupleStatus = BackgroundCoupleStatus::None;
    // The extra diner of the British venue.
    std::shared_ptr<Character> BackgroundCharacter;
    std::shared_ptr<Character> Waiter;
    std::shared_ptr<Character> Manager;
    std::shared_ptr<Character> Chef;

    void Setup(GameState& gameState, DateVenue venue, const std::shared_ptr<VenueStaff>& staff);
    // Made on first demand by the date's story.
    std::shared_ptr<Character> CreateWaiter(GameState& gameState, DateVenue venue);
    void LeftBackgroundCoupleLeave();
    void RightBackgroundCoupleLeave();
    // The manager and the chef are the venue's for good and stay.
    void RemoveFromGameState(GameState& gameState);

    static void Describe(Platform::DataTreeSchema<DateCharacters>& s);
};

} // namespace QOVA::Model
