#pragma once
#include <optional>
#include <string>

#include "date/topics/DateStoryHandler.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"

namespace QOVA {

class RestaurantGift;

namespace Model {
class Character;
class GenerationTable;
} // namespace Model

// The gift chosen at the gift shop: the client hands it over, the candidate opens it, and the
// story reacts to how well it suits the candidate, to its price and to the candidate's birthday.
class GiftsStoryHandler : public DateStoryHandler {
public:
    static constexpr const char* Story = "Gifts";
    static constexpr const char* Table = "gifts";
    static constexpr float OpenedDelaySeconds = 1.0f;

    // The first row of "gifts" from row 1 on whose "key" is the date's gift; -1 without one.
    static int GetSelectedGiftRow(const Model::GenerationTable& gifts);
    // The cell of the date's gift in that column; empty without a gift.
    static std::string SelectedGiftCell(const std::string& columnName);
    // "bad" .. "great" for -2 .. 2, "ok" for anything else.
    static const char* OutputForGiftScore(int score);
    // The column named after the candidate's stereotype read as an integer (0 when not a number).
    static int GiftScore(const Model::GenerationTable& gifts, int row, const Model::Character& candidate);
    // Day and month of the birthday against the given day and month.
    static bool IsBirthday(const Model::Character& character, int day, int month);

    // Without a gift given, the one on the restaurant's table is used.
    explicit GiftsStoryHandler(RestaurantGift* gift = nullptr);

    std::string StoryName() const override { return Story; }
    void Setup(INodeHandlerRegister& handlerRegister) override;
    void Cleanup() override;

private:
    RestaurantGift* Gift();
    void ShowGift(OrvaData::StoryContext& context);
    void OpenGift(OrvaData::StoryContext& context);
    void ScoreGift(OrvaData::StoryContext& context);

    Engine::ObjectRef<RestaurantGift> _gift;
    Engine::Subscription _shownSubscription;
    Engine::Subscription _openedSubscription;
};

} // namespace QOVA
