/*
 * Keeps one state per message key in a serialized map. As a key holds a single state, the last
 * setter wins: flagging a seen message makes HasSeenMessage return false, and marking it seen
 * clears the flag.
 */
#pragma once
#include <string>

#include <tsl/ordered_map.h>

#include "model/progression/TutorialState.h"
#include "platform/serialization/DataTreeValue.h"

namespace QOVA::Model {

// Which tutorial messages the player has seen or flagged; a key without an entry is NotSeen.
class Tutorial {
public:
    tsl::ordered_map<std::string, TutorialState> tutorialDict;

    void Setup() { tutorialDict.clear(); }
    void SetMessageSeen(const std::string& key) { tutorialDict[key] = TutorialState::Seen; }
    bool HasSeenMessage(const std::string& key) const { return StateOf(key) == TutorialState::Seen; }
    void SetMessageFlagged(const std::string& key) { tutorialDict[key] = TutorialState::Flagged; }
    bool IsMessageFlagged(const std::string& key) const { return StateOf(key) == TutorialState::Flagged; }

    static void Describe(Platform::DataTreeSchema<Tutorial>& s) { s.Member("tutorialDict", &Tutorial::tutorialDict); }

private:
    // Uses find because the index operator would insert an entry and cannot be called on a const
    // map.
    TutorialState StateOf(const std::string& key) const {
        auto it = tutorialDict.find(key);
        return it == tutorialDict.end() ? TutorialState::NotSeen : it->second;
    }
};

} // namespace QOVA::Model
