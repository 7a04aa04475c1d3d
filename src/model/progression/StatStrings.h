/*
 * Gives the counting code one spelling for each stat id and group name. The text is what keys the
 * maps in Stats and StatGroup, and those maps are serialized, so changing a text separates it from
 * counts saved under the old one, while renaming a constant does not.
 */
#pragma once

namespace QOVA::Model {

// Stat ids and group names shared by the code that counts the player's deeds.
struct StatStrings {
    static constexpr const char* datesCompleted = "datesCompleted";
    static constexpr const char* matchesMade = "matchesMade";
    static constexpr const char* genderSexualityMatchPrefix = "specificMatch";
    static constexpr const char* vipMatchesMade = "vipMatchesMade";
    // The key text has a double s that the constant's name lacks; lookups go by the text.
    static constexpr const char* friendsWithSuccesfulDates = "friendsWithSuccessfulDates";
    static constexpr const char* chemistryPointsCollected = "chemistryPointsCollected";
    static constexpr const char* chemistryPointsSpent = "chemistryPointsSpent";
    static constexpr const char* cherubsCaught = "cherubsCaught";
    static constexpr const char* coinsCaught = "coinsCaught";
    static constexpr const char* coinsReceivedInTips = "coinsReceivedInTips";
    static constexpr const char* reputationPointsEarned = "reputationPointsEarned";
    static constexpr const char* juicySecretsRevealed = "juicySecretsRevealed";
    static constexpr const char* salonTreatmentsDone = "salonTreatmentsDone";
    static constexpr const char* salonVisits = "salonVisits";
    static constexpr const char* giftsBought = "giftsBought";
    static constexpr const char* giftsGifted = "giftsGifted";
    static constexpr const char* giftsReceivedInLetters = "giftsReceivedInLetters";
    static constexpr const char* belvyPinsCollected = "belvyPinsCollected";
    static constexpr const char* uniqueMovieGenresGuessed = "uniqueMovieGenresGuessed";
    static constexpr const char* uniqueKnickersFound = "uniqueKnickersFound";
    static constexpr const char* spiderOutcomesFound = "spiderOutcomesFound";
    static constexpr const char* lostItemsReunited = "lostItemsReunited";
    static constexpr const char* flirtingTechniquesUsed = "flirtingTechniquesUsed";
    // The stored key is singular, unlike the constant's name.
    static constexpr const char* worstFails = "worstFail";
    // This is a group name, not a stat id; Stats creates the group at construction beside the
    // master one.
    static constexpr const char* currentPrestigeGroup = "currentPrestige";

    // An empty group name passed to Stats also leads to this group.
    static constexpr const char* masterGroup = "master";
    static constexpr const char* minigameTrackingGroup = "minigameTracking";
};

} // namespace QOVA::Model
