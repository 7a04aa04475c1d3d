/*
 * Adjusts a game state's saved tree around saving and loading. Saving adds the client's id beside
 * the state; before loading, an old salon visit count on the player moves into the statistics;
 * after loading, the state reconnects its records and unlocks are tidied up.
 */
#include "model/state/GameStateProcessor.h"

#include "model/state/GameState.h"
#include "platform/serialization/DataTreeSerializer.h"

namespace QOVA::Model {
namespace {

using Platform::DataTree;

// Adds to an integer stat of one group of a saved "statGroupDict", creating what is missing.
void AddToSavedStat(DataTree& groups, const char* groupName, const char* statId, std::int64_t amount) {
    // Indexing creates a missing key as null, which the next line turns into an object. An entry
    // of another kind is replaced the same way.
    DataTree& group = groups[groupName];
    if (!group.is_object()) group = DataTree::object();
    DataTree& stats = group["statDict"];
    if (!stats.is_object()) stats = DataTree::object();
    // A stat that is missing or not an integer counts as 0. A saved 3 with an amount of 4 is
    // written back as "$content" 7.
    std::int64_t current = 0;
    if (auto it = stats.find(statId); it != stats.end() && it->is_object()) {
        auto content = it->find("$content");
        if (content != it->end() && content->is_number_integer()) current = content->get<std::int64_t>();
    }
    stats[statId] = DataTree{{"$type", "System.Int32"}, {"$content", current + amount}};
}

} // namespace

void GameStateProcessor::OnAfterSerialize(const GameState& state, DataTree& tree) {
    auto& client = state.Client();
    // The client is written only once the history has at least one date. Otherwise no id is saved,
    // and the loaded game has no client.
    if (!client || !state.ClientDatingHistory || state.ClientDatingHistory->NumDates() < 1) return;
    GameStateSerializedProperties properties;
    properties.ClientID = client->ID();
    tree["_serializedProperties"] = Platform::DataTreeSerializer::ToTree(properties);
}

void GameStateProcessor::OnBeforeDeserialize(DataTree& tree) {
    if (!tree.is_object()) return;
    auto player = tree.find("Player");
    if (player == tree.end() || !player->is_object()) return;
    auto visits = player->find("NumSalonVisits");
    if (visits == player->end()) return;
    // A value that is not an integer counts as 0 and is not moved.
    std::int64_t value = visits->is_number_integer() ? visits->get<std::int64_t>() : 0;
    if (value > 0) {
        auto stats = player->find("Stats");
        if (stats != player->end() && stats->is_object()) {
            auto groups = stats->find("statGroupDict");
            if (groups != stats->end() && groups->is_object()) {
                AddToSavedStat(*groups, "master", "salonVisits", value);
                AddToSavedStat(*groups, "currentPrestige", "salonVisits", value);
            }
        }
    }
    // Runs for a zero count too, so the old key is gone before the player is read.
    player->erase("NumSalonVisits");
}

// Has to ask for the same key as OnBeforeDeserialize: if this says no, that step does not run and
// old visits stay unconverted.
bool GameStateProcessor::BeforeDeserializeNeeded(const DataTree& tree) const {
    const DataTree* player = Platform::DataTreeDetail::FindKey(tree, "Player");
    return player && player->is_object() && Platform::DataTreeDetail::FindKey(*player, "NumSalonVisits");
}

void GameStateProcessor::OnAfterDeserialize(GameState& state) {
    // Comes first, so that the lobby, characters and client are back in place before the unlocks
    // are changed.
    state.PostDeserialize();
    state.Progression.DropRepeatedUnlocks();
    // A saved online id implies these two unlocks, whatever the save itself says about them.
    if (state.Online.HasID()) {
        state.Progression.OnlineUnlocked = true;
        state.Progression.BelvyPinsUnlocked = true;
    }
}

} // namespace QOVA::Model
