#pragma once
#include <array>
#include <string>
#include <vector>

#include "date/topics/DateStoryHandler.h"
#include "model/characters/Horoscope.h"

namespace QOVA {

namespace Model {
class Character;
}

// Star signs: the client says whether they believe in horoscopes and which sign they are; when
// the truth would not please the candidate, the player may claim a sign the candidate loves or,
// as a trap, one the candidate dislikes. The candidate judges the sign the client claimed.
class HoroscopesStoryHandler : public DateStoryHandler {
public:
    static constexpr const char* Story = "Horoscopes";
    static constexpr const char* Table = "horoscopes";

    // From the judge's row of "horoscopes", every sign but `except`, in order: those rated 2 and
    // those rated below 0.
    static void GetLovedAndDislikedSigns(const Model::Character& judge, Model::Horoscope except,
                                         std::vector<Model::Horoscope>& loved,
                                         std::vector<Model::Horoscope>& disliked);
    // The text of "#horoscope" and the sign's number.
    static std::string SignText(Model::Horoscope sign);

    HoroscopesStoryHandler();

    std::string StoryName() const override { return Story; }
    void Setup(INodeHandlerRegister& handlerRegister) override;
    void Cleanup() override;

    // The signs offered: the real one first, then the alternatives (fewer when the candidate's row
    // loves or dislikes too few signs).
    std::vector<Model::Horoscope> HoroscopeChoices() const {
        return {_horoscopeChoices.begin(), _horoscopeChoices.begin() + _horoscopeChoiceCount};
    }
    bool HoroscopeChoicesGenerated() const { return _horoscopeChoicesGenerated; }
    // The sign and belief the client stated in this run, else the client's real ones.
    Model::Horoscope ClaimedHoroscope() const;
    bool ClaimedHoroscopeBelief() const;

private:
    void Choice(OrvaData::StoryContext& context);
    void BeliefChoice(OrvaData::StoryContext& context, StoryHandlerChoiceBubbleHelper::ChoiceBubbleContext& bubble);
    void SignChoice(OrvaData::StoryContext& context, StoryHandlerChoiceBubbleHelper::ChoiceBubbleContext& bubble);
    void GenerateAlternatives(const Model::Character& candidate, Model::Horoscope clientSign);
    void StateSign(Model::Horoscope sign);

    bool _chosenClientHoroscopeBelief = false;
    std::array<Model::Horoscope, 3> _horoscopeChoices{};
    int _horoscopeChoiceCount = 0;
    bool _horoscopeChoicesGenerated = false;
    // What the client stated in this run; before that the readers take the client's real answer.
    bool _beliefStated = false;
    bool _signStated = false;
    Model::Horoscope _chosenClientHoroscope = Model::Horoscope::Aries;
};

} // namespace QOVA
