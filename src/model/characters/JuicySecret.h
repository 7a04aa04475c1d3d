#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace Platform {
template <typename T>
class DataTreeSchema;
}

namespace QOVA::Model {

// One juicy secret of a character and how much of it the player has learned.
class JuicySecret {
public:
    static constexpr int NUMBER_OF_TOPICS = 3;

    // Row key of "juicy_secrets"; empty when no secret matched.
    std::string Key;
    // Row keys of "juicy_secrets_topics": the root topic, a child of it, a grandchild.
    std::array<std::string, NUMBER_OF_TOPICS> Topics;
    std::int32_t NumTopicsRevealed = 0;

    // Saved members, by the names the save file uses.
    static void Describe(Platform::DataTreeSchema<JuicySecret>& s);

    bool IsRevealed() const { return NumTopicsRevealed > 0; }
    bool IsFullyRevealed() const { return NumTopicsRevealed == NUMBER_OF_TOPICS; }
};

} // namespace QOVA::Model
