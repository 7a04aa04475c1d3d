#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "model/characters/Gender.h"

namespace QOVA::Model {

class Character;

// Turns subject names ("client", "candidate", "customers", "male", "random" ...) into the
// gender of gendered word forms. Letters and screens derive their own and install them on
// GameText while they build texts.
class GameTextSubjectProvider {
public:
    // Where the default provider finds the people of the running game. Each lookup may be
    // empty or answer null; the person then counts as missing.
    struct GameStateLookups {
        std::function<std::shared_ptr<Character>()> PlayerAvatar;
        std::function<std::shared_ptr<Character>()> Client;
        std::function<std::shared_ptr<Character>()> Candidate;
        std::function<std::shared_ptr<Character>()> VenueManager;
        std::function<std::shared_ptr<Character>()> VenueChef;
        std::function<std::shared_ptr<Character>()> VenueWaiter;
    };

    virtual ~GameTextSubjectProvider() = default;

    virtual Gender GetSubjectFromName(std::string_view subjectName);
    // The gender of word forms that address client and candidate together.
    virtual Gender GetCustomersGender(const Character* client, const Character* candidate);

    // Female when there is no date or no such person.
    Gender GetVenueChefGender() const;
    Gender GetVenueWaiterGender() const;
    Gender GetVenueManagerGender() const;
    // Deterministic: non-binary 1 in 10, otherwise a coin between female and male.
    Gender GetRandomGender() const;

    static std::shared_ptr<GameTextSubjectProvider> GetDefault();

    static void SetGameStateLookups(GameStateLookups lookups);
    static const GameStateLookups& Lookups();
};

} // namespace QOVA::Model
