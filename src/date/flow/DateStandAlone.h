#pragma once

namespace QOVA {

// What a date screen run by itself makes for its start: the people the game state lacks, and a date.
class DateStandAlone {
public:
    // A random full client when there is none, and with `candidateToo` a random candidate when there
    // is none; true when anyone was made.
    static bool MakeMissingCouple(bool candidateToo = true);
    // A date at the British venue for the current couple.
    static void StartDate();
};

} // namespace QOVA
