#pragma once
#include <string>

#include "model/dates/DateOutcome.h"
#include "model/dates/DateVenue.h"
#include "model/dates/WalkoutReason.h"
#include "tools/dev/OrvaDebugTestingData.h"

namespace QOVA::Tools {

// The overrides the post-date analysis and the taxi home share: affluence, scores, the date's
// number, good dates, strikes, a walkout and online people.
struct PostDateOverrides {
    bool _overrideAffluence = false;
    int _clientAffluence = 0, _candidateAffluence = 0;
    bool _overrideDateScore = false;
    int _clientDateScore = 0, _candidateDateScore = 0;
    bool _overrideDateNumber = false;
    int _dateNumber = 0;
    bool _overrideNumGoodDates = false;
    int _numGoodDates = 0;
    bool _overrideStrikes = false;
    int _strikes = 0;
    bool _overrideCandidateWalkout = false;
    bool _overrideOnlineAvatars = false;
    bool _isClientOnlineAvatar = false, _isCandidateOnlineAvatar = false, _isClientOnlineFriend = false,
         _isCandidateOnlineFriend = false;

    // The occupation row of a client of that affluence (1 poorest .. 4 richest).
    static std::string GetJobForAffluence(int affluence);
    // Applies the overrides to the current game, whatever the enabled flag says; false when a
    // step had to stop (logged), which ends the shared steps only.
    bool ApplySharedOverrides() const;
};

template <class T>
class PostDateTestingData : public OrvaDebugTestingData<T>, public PostDateOverrides {
public:
    void Run() override { ApplySharedOverrides(); }
};

class PostDateAnalysisTestingData : public PostDateTestingData<PostDateAnalysisTestingData> {
public:
    bool MakeClientOnlineFriend() const { return _makeClientOnlineFriend; }
    const std::string& ClientOnlineFriendProfileId() const { return _clientOnlineFriendProfileId; }
    bool MakeCandidateOnlineFriend() const { return _makeCandidateOnlineFriend; }
    const std::string& CandidateOnlineFriendProfileId() const { return _candidateOnlineFriendProfileId; }
    // The shared steps, then the date's outcome and walkout reason.
    void Run() override;

    bool _overrideOutcome = false;
    Model::DateOutcome _dateOutcome = Model::DateOutcome::Unknown;
    bool _overrideWalkoutReason = false;
    Model::WalkoutReason _walkoutReason = Model::WalkoutReason::NotApplicable;
    bool _makeClientOnlineFriend = false;
    std::string _clientOnlineFriendProfileId;
    bool _makeCandidateOnlineFriend = false;
    std::string _candidateOnlineFriendProfileId;
};

class TaxiHomeTestingData : public PostDateTestingData<TaxiHomeTestingData> {
public:
    bool OverrideDateVenue() const { return _overrideDateVenue; }
    Model::DateVenue DateVenue() const { return _dateVenue; }
    bool ForceCatAppear() const { return _forceCatAppear; }

    bool _overrideDateVenue = false;
    Model::DateVenue _dateVenue = Model::DateVenue::Unknown;
    bool _forceCatAppear = false;
};

} // namespace QOVA::Tools
