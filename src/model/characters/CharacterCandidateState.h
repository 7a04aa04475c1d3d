#pragma once

namespace Platform {
template <typename T>
class DataTreeSchema;
}

namespace QOVA::Model {

// What the agency keeps about a character while they are a candidate.
class CharacterCandidateState {
public:
    // The player has learned the candidate's stereotype.
    bool IsTypeRevealed = false;
    bool HasBeenOnDate = false;
    // Pinned in the black book.
    bool IsPinned = false;

    // Saved members, by the names the save file uses.
    static void Describe(Platform::DataTreeSchema<CharacterCandidateState>& s);
};

} // namespace QOVA::Model
