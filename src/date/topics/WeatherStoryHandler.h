#pragma once
#include "date/topics/DateStoryHandler.h"

namespace QOVA {

// Small talk about the weather: the client says it is good or bad, and is right or not.
class WeatherStoryHandler : public DateStoryHandler {
public:
    static constexpr const char* GoodWeatherKey = "#weatherchoice01";
    static constexpr const char* BadWeatherKey = "#weatherchoice02";

    WeatherStoryHandler();
    std::string StoryName() const override { return "Weather"; }
    void Setup(INodeHandlerRegister& handlerRegister) override;
    // Remembers that the weather was talked about on this date.
    void Cleanup() override;

private:
    void Choice(OrvaData::StoryContext& context);
};

} // namespace QOVA
