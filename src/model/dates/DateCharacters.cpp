/*
 * Fills a venue with the people around the date and takes them out of the game state again. Setup
 * borrows the manager and the chef from the venue's staff and creates the background diners; the
 * waiter is added later by CreateWaiter. Everyone created here gets an ID from the game state and
 * is listed in its TemporaryCharacters, and RemoveFromGameState later goes through the same
 * people.
 */
#include "model/dates/DateCharacters.h"

#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/WaiterCharacterCreator.h"
#include "model/state/GameState.h"

namespace QOVA::Model {
namespace {

std::shared_ptr<Character> CreateBackgroundPerson(GameState& gameState) {
    auto person = Character::Create(gameState.GenerateID());
    CharacterCreator::SetupRandomCharacter(*person, false);
    // The list and the caller share one character object, so a change made through either is seen
    // by both.
    gameState.TemporaryCharacters.push_back(person);
    return person;
}

} // namespace

void DateCharacters::Setup(GameState& gameState, DateVenue venue, const std::shared_ptr<VenueStaff>& staff) {
    // Without staff, the manager and the chef keep their current value, which is null in a new
    // object.
    if (staff) {
        Manager = staff->Manager;
        Chef = staff->Chef;
    }
    // People are created in a fixed order: the British venue's extra diner, the left couple, then
    // the right one. A British date makes five people, any other four, and a new order would hand
    // out the IDs differently.
    if (venue == DateVenue::British) BackgroundCharacter = CreateBackgroundPerson(gameState);
    for (auto& person : LeftBackgroundCouple) person = CreateBackgroundPerson(gameState);
    for (auto& person : RightBackgroundCouple) person = CreateBackgroundPerson(gameState);
    LeftBackgroundCoupleStatus = BackgroundCoupleStatus::Present;
    RightBackgroundCoupleStatus = BackgroundCoupleStatus::Present;
}

std::shared_ptr<Character> DateCharacters::CreateWaiter(GameState& gameState, DateVenue venue) {
    // Later calls return the same waiter and ignore the venue, so a date has one waiter at most.
    if (Waiter) return Waiter;
    Waiter = Character::Create(gameState.GenerateID());
    WaiterCharacterCreator::SetupWaiter(*Waiter, venue);
    gameState.TemporaryCharacters.push_back(Waiter);
    return Waiter;
}

void DateCharacters::LeftBackgroundCoupleLeave() {
    // A couple can leave just once, and a status of None stays None because nobody was there to
    // leave.
    if (LeftBackgroundCoupleStatus == BackgroundCoupleStatus::Present)
        LeftBackgroundCoupleStatus = BackgroundCoupleStatus::HasLeft;
}

void DateCharacters::RightBackgroundCoupleLeave() {
    if (RightBackgroundCoupleStatus == BackgroundCoupleStatus::Present)
        RightBackgroundCoupleStatus = BackgroundCoupleStatus::HasLeft;
}

void DateCharacters::RemoveFromGameState(GameState& gameState) {
    // The members keep their pointers after this. BackgroundCharacter can be null here outside the
    // British venue, and Waiter can be null if CreateWaiter was not called.
    for (auto& person : LeftBackgroundCouple) gameState.RemoveCharacter(person, false);
    for (auto& person : RightBackgroundCouple) gameState.RemoveCharacter(person, false);
    gameState.RemoveCharacter(BackgroundCharacter, false);
    gameState.RemoveCharacter(Waiter, false);
}

void DateCharacters::Describe(Platform::DataTreeSchema<DateCharacters>& s) {
    using D = DateCharacters;
    s.Member("LeftBackgroundCouple", &D::LeftBackgroundCouple)
        .Member("RightBackgroundCouple", &D::RightBackgroundCouple)
        .Member("LeftBackgroundCoupleStatus", &D::LeftBackgroundCoupleStatus)
        .Member("RightBackgroundCoupleStatus", &D::RightBackgroundCoupleStatus)
        .Member("BackgroundCharacter", &D::BackgroundCharacter)
        .Member("Waiter", &D::Waiter)
        .Member("Manager", &D::Manager)
        .Member("Chef", &D::Chef);
}

} // namespace QOVA::Model
