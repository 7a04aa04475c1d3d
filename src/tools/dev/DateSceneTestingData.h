#pragma once
#include <optional>
#include <string>

#include "model/dates/DateVenue.h"
#include "tools/dev/OrvaDebugTestingData.h"

namespace QOVA {
class PlayableSceneData;
}

namespace QOVA::Tools {

// Forces the running date's gift, salon changes, first-date flag and chemistry.
class DateSceneTestingData : public OrvaDebugTestingData<DateSceneTestingData> {
public:
    static constexpr const char* FakeItemFormat = "debug_fake_item_{0}";

    const std::string& StoryToLoad() const { return _storyToLoad; }
    bool HandleDilemmaForStory() const { return _handleDilemmaForStory; }
    bool SkipTaxiArrive() const { return _skipTaxiArrive; }
    bool OverrideFood() const { return _overrideFood; }
    const std::string& FoodKey() const { return _foodKey; }

    // Applies the overrides to the current game's date whatever the enabled flag says.
    void Run() override;
    // How many fake salon changes a makeover rating stands for (0 to 5 gives 0, 1, 2, 3, 4, 6).
    static int FakeItemCountForRating(int rating);
    const PlayableSceneData* GetPlayableSceneDataForDateVenue() const { return nullptr; }
    // A random client and candidate when the game has none, and a date at the forced venue.
    void SetupGameStateForDebugVenue();

    bool _overrideDateVenue = false;
    Model::DateVenue _dateVenue = Model::DateVenue::Unknown;
    std::string _storyToLoad;
    bool _handleDilemmaForStory = false;
    bool _overrideGift = false;
    std::string _giftKey;
    bool _overrideFood = false;
    std::string _foodKey;
    bool _overrideChemistry = false;
    int _numChemistryPoints = 0;
    bool _overrideMakeoverRating = false;
    int _makeoverRating = 0;
    bool _overrideIsFirstDate = false;
    bool _isFirstDate = false;
    bool _skipTaxiArrive = false;
};

} // namespace QOVA::Tools
