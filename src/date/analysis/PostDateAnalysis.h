#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "date/analysis/PostDateRewards.h"
#include "model/characters/Gender.h"
#include "model/dates/DateOutcome.h"

namespace QOVA {
class OnlineManager;
}
namespace QOVA::Model {
class GameState;
class Player;
} // namespace QOVA::Model

namespace QOVA::DateAnalysis {

// What the end of a date settles before its panels play, and the rewards it credits while they do.
// Every reward reaches the player once, however the panels are played or skipped.
class PostDateAnalysis {
public:
    static constexpr std::int32_t PearlsPerFriend = 10;
    static constexpr std::int32_t BadDatesBeforeTheClientLeaves = 2;

    struct Result {
        Model::DateOutcome outcome = Model::DateOutcome::Unknown;
        std::int32_t dateNumber = 1;
        std::int32_t hearts = 0;      // good dates with this candidate, or the client's bad dates
        bool brokenHearts = false;    // a bad outcome shows its hearts broken
        bool clientLeaves = false;    // the client has had enough of the agency
        bool good = false;            // the label's style
        bool showStars = false;
        std::string labelKey, summaryKey;
        Rewards rewards;
        Model::Reputation reputationAtStart = Model::Reputation::Poor;
        Comment clientComment, candidateComment;
    };

    // Reads the finished date from the game state and settles the letters, achievements, stats and
    // online reports. False (and nothing done) without a client, a candidate or a date.
    bool Begin(Model::GameState& state, OnlineManager* online);
    const Result& Get() const { return _result; }

    // Each credits its part once; a second call does nothing and answers false.
    bool CreditCoins(Model::Player& player);
    bool CreditPearls(Model::Player& player);
    bool CreditExperience(Model::Player& player);
    bool CreditReputation(Model::Player& player);
    bool CoinsCredited() const { return _coinsCredited; }
    bool PearlsCredited() const { return _pearlsCredited; }

    // The comments table's answer for one side, with the text looked up and its symbols replaced.
    static std::string CommentText(const Comment& comment, Model::Gender speakerGender);

private:
    void CreateCoupleLetter(Model::GameState& state);
    void CheckMatchAchievements(Model::GameState& state);
    void SendOnlineLetters(Model::GameState& state, OnlineManager* online);

    Result _result;
    bool _begun = false;
    bool _coinsCredited = false, _pearlsCredited = false, _experienceCredited = false, _reputationCredited = false;
};

} // namespace QOVA::DateAnalysis
