/*
 * Holds the record of a date and sorts its outcome by the numeric value of DateOutcome, so the
 * sign and range of those values matter.
 */
#pragma once
#include "model/dates/DateOutcome.h"
#include "model/dates/DateVenue.h"
#include "model/dates/WalkoutReason.h"
#include "platform/serialization/DataTreeValue.h"

namespace QOVA::Model {

// One date of a client with a candidate: where, and how it ended.
class DateHistory {
public:
    DateHistory() = default;
    // The outcome stays Unknown and the walkout reason NotApplicable until they are set from
    // outside.
    DateHistory(DateVenue venue, bool wasLate) : Venue(venue), WasLate(wasLate) {}

    DateVenue Venue = DateVenue::Unknown;
    DateOutcome Outcome = DateOutcome::Unknown;
    Model::WalkoutReason WalkoutReason = Model::WalkoutReason::NotApplicable;
    bool WasLate = false;

    // Covers Success, GreatSuccess and SeeAgain (1 to 3). Unknown is 0 and so is neither good nor
    // bad.
    static bool IsGood(DateOutcome outcome) { return static_cast<int>(outcome) >= 1 && static_cast<int>(outcome) <= 3; }
    static bool IsBad(DateOutcome outcome) {
        return static_cast<int>(outcome) >= -3 && static_cast<int>(outcome) <= -1;
    }
    // A match ends the stay of both at the agency.
    static bool IsMatch(DateOutcome outcome) {
        // Narrower than IsGood: SeeAgain is a good outcome but no match.
        return outcome == DateOutcome::Success || outcome == DateOutcome::GreatSuccess;
    }

    bool IsGoodDate() const { return IsGood(Outcome); }

    static void Describe(Platform::DataTreeSchema<DateHistory>& s) {
        s.Member("Venue", &DateHistory::Venue)
            .Member("Outcome", &DateHistory::Outcome)
            .Member("WalkoutReason", &DateHistory::WalkoutReason)
            .Member("WasLate", &DateHistory::WasLate);
    }
};

} // namespace QOVA::Model
