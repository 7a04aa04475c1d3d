/*
 * Lets the client call the weather good or bad, compares that with the current date's weather, and
 * records on the date that it was discussed.
 */
#include "date/topics/WeatherStoryHandler.h"

#include "core/story/StoryContext.h"
#include "model/dates/Date.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"

namespace QOVA {

namespace {
// Null when there is no game state or no date; the date stays owned by the state, so the pointer
// is fetched anew at each use.
Model::Date* DateInProgress() {
    const auto& state = Model::GameState::Current();
    return state && state->Date ? state->Date.get() : nullptr;
}
} // namespace

WeatherStoryHandler::WeatherStoryHandler() {
    AddPrototype("Had Conversation?", [](OrvaData::StoryContext& context) {
        const auto* date = DateInProgress();
        GoToYesNo(context, date && date->DiscussedWeather);
    });
}

void WeatherStoryHandler::Setup(INodeHandlerRegister& handlerRegister) {
    DateStoryHandler::Setup(handlerRegister);
    RegisterChoice([this](OrvaData::StoryContext& context) { Choice(context); });
    const auto* date = DateInProgress();
    Platform::Log::Message(std::string("Weather is good? ") + (date && date->IsGoodWeather ? "True" : "False"));
}

void WeatherStoryHandler::Cleanup() {
    DateStoryHandler::Cleanup();
    // Set at the end of the run, so "Had Conversation?" reports an earlier talk on this date and
    // not the one under way.
    if (auto* date = DateInProgress()) date->DiscussedWeather = true;
}

void WeatherStoryHandler::Choice(OrvaData::StoryContext& context) {
    ChoiceBubbleContext bubble = CreateChoiceBubbleContext(context, false);
    auto option = [&](const char* key, bool saysGood) {
        UIChoiceBubble::ConfigItem item;
        item.displayText = Model::GameText::GetString(key);
        item.style = UIChoiceBubble::ButtonStyle::Pink;
        item.onSelected = OnStory(context, [saysGood](OrvaData::StoryContext& story) {
            // The weather is read when the option is picked. Without a date it counts as bad, so
            // "bad" is then correct. The output value is added before the story leaves the node.
            const auto* date = DateInProgress();
            const bool good = date && date->IsGoodWeather;
            AddBoolOutputToCurrentStoryNode(story, "isCorrect", saysGood == good);
            story.GoToNamedOutput(saysGood ? "good" : "bad");
        });
        bubble.AddConfigItem(std::move(item));
    };
    option(GoodWeatherKey, true);
    option(BadWeatherKey, false);
    ShowChoiceBubble(bubble);
}

} // namespace QOVA
