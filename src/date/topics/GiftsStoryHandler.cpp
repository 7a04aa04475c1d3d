/*
 * Runs the gift part of a date: it registers the story nodes that ask whether a gift was chosen,
 * show it, open it, and branch on its price, the candidate's birthday and the candidate's taste.
 * The gift's ID comes from the current pre-date info and is looked up in the gifts table at each
 * use, so no row is kept between nodes. Showing and opening finish later: the node subscribes to
 * the gift's event, starts the action and lets the event move the story on. Those callbacks hold
 * the story weakly, and Cleanup drops both subscriptions.
 */
#include "date/topics/GiftsStoryHandler.h"

#include "core/helpers/DelayedCall.h"
#include "core/story/StoryContext.h"
#include "core/toolbox/StringToolbox.h"
#include "date/flow/RestaurantBackgroundSubSceneRoot.h"
#include "date/flow/RestaurantGift.h"
#include "model/characters/Character.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/dates/PreDateInfo.h"
#include "model/matchmaking/CharacterScoring.h"
#include "model/progression/MinigameStatTracker.h"
#include "model/state/GameState.h"
#include "platform/Clock.h"
#include "shell/Top.h"

namespace QOVA {

namespace {

using OrvaData::StoryContext;

// Missing pre-date info and a date without a gift both come out as an empty ID, so callers need
// just one test.
std::string SelectedGiftID() {
    const auto* info = DateStoryHandler::CurrentPreDateInfo();
    return info ? info->SelectedGiftID.value_or(std::string()) : std::string();
}

// Moves the story on later only while it still runs.
std::weak_ptr<StoryContext> Later(StoryContext& context) { return context.weak_from_this(); }

} // namespace

// Row 0 is not searched, so a found row is at least 1 and callers may test for row > 0 or row < 1.
// A missing "key" column gives the same -1 as a missing gift.
int GiftsStoryHandler::GetSelectedGiftRow(const Model::GenerationTable& gifts) {
    const std::string id = SelectedGiftID();
    const int keyColumn = gifts.ColumnIndex("key");
    if (id.empty() || keyColumn < 0) return -1;
    for (int row = 1; row < gifts.Length(); ++row)
        if (gifts.Cell(row, keyColumn) == id) return row;
    return -1;
}

std::string GiftsStoryHandler::SelectedGiftCell(const std::string& columnName) {
    const auto gifts = Model::GenerationTable::Get(Table);
    const int row = GetSelectedGiftRow(gifts);
    return row > 0 ? gifts.Cell(row, gifts.ColumnIndex(columnName)) : std::string();
}

const char* GiftsStoryHandler::OutputForGiftScore(int score) {
    switch (score) {
    case -2: return "bad";
    case -1: return "poor";
    case 1: return "good";
    case 2: return "great";
    default: return "ok";
    }
}

int GiftsStoryHandler::GiftScore(const Model::GenerationTable& gifts, int row, const Model::Character& candidate) {
    int score = 0;
    const int column = gifts.ColumnIndex(Model::CharacterScoring::ColumnName(candidate.Stereotype));
    // A failed parse sets the score back to 0, so an empty or non-numeric cell ends in the "ok"
    // output.
    if (!VXToolbox::StringToolbox::TryParseInt(gifts.Cell(row, column), score)) score = 0;
    return score;
}

// The year plays no part, so a birthday on 29 February matches only in leap years.
bool GiftsStoryHandler::IsBirthday(const Model::Character& character, int day, int month) {
    return character.BirthdayDay == day && character.BirthdayMonth == month;
}

GiftsStoryHandler::GiftsStoryHandler(RestaurantGift* gift) : _gift(gift) {
    AddPrototype("Has Gift?", [](StoryContext& context) { GoToYesNo(context, !SelectedGiftID().empty()); });
    AddPrototype("Show Gift", [this](StoryContext& context) { ShowGift(context); });
    AddPrototype("Open Gift", [this](StoryContext& context) { OpenGift(context); });
    AddPrototype("Candidate Birthday?", [](StoryContext& context) {
        const auto& state = Model::GameState::Current();
        const auto candidate = state ? state->Candidate() : nullptr;
        // The player's own calendar day, not the game's UTC clock.
        const auto today = Platform::Clock::LocalNow();
        GoToYesNo(context, candidate && IsBirthday(*candidate, today.day, today.month));
    });
    AddPrototype("Expensive Gift?", [](StoryContext& context) {
        // The cell is compared as text. Without a gift it is empty, so the answer is no.
        GoToYesNo(context, SelectedGiftCell("pricing") == "2");
    });
    AddPrototype("Score Gift", [this](StoryContext& context) { ScoreGift(context); });
}

// A gift found through the scene is kept in _gift; while the reference yields null, each call
// looks again.
RestaurantGift* GiftsStoryHandler::Gift() {
    // Without one given, the gift on the restaurant's table.
    if (!_gift.Get()) {
        RestaurantBackgroundSubSceneRoot* background = nullptr;
        if (Top* top = Top::Instance()) top->TryGetSubSceneRoot(background, false);
        if (background) _gift = background->Gift();
    }
    return _gift.Get();
}

void GiftsStoryHandler::Setup(INodeHandlerRegister& handlerRegister) { DateStoryHandler::Setup(handlerRegister); }

void GiftsStoryHandler::Cleanup() {
    DateStoryHandler::Cleanup();
    // A delay already started by OpenGift is not cancelled here. It holds just the weak story
    // pointer and does nothing once the story is gone.
    _shownSubscription.Reset();
    _openedSubscription.Reset();
}

void GiftsStoryHandler::ShowGift(StoryContext& context) {
    auto* gift = Gift();
    if (!gift) {
        context.LogError("The restaurant has no gift to show.");
        return;
    }
    auto story = Later(context);
    // Subscribes before Show, so an event raised during that call is not missed. The handler drops
    // its subscription on the first event, so one node moves the story on once.
    _shownSubscription = gift->OnGiftShown.Subscribe([this, story] {
        _shownSubscription.Reset();
        if (auto running = story.lock()) running->GoToDefaultOutput();
    });
    // The gift stays with the table when the table's scene is there.
    RestaurantBackgroundSubSceneRoot* background = nullptr;
    if (Top* top = Top::Instance()) top->TryGetSubSceneRoot(background, false);
    if (background && !gift->GetTransform().IsChildOf(&background->GetTransform()))
        gift->GetTransform().SetParent(&background->GetTransform(), true);
    gift->Show(SelectedGiftCell("asset name"));
}

void GiftsStoryHandler::OpenGift(StoryContext& context) {
    auto* gift = Gift();
    if (!gift) {
        context.LogError("The restaurant has no gift to open.");
        return;
    }
    auto story = Later(context);
    _openedSubscription = gift->OnGiftOpened.Subscribe([this, story] {
        _openedSubscription.Reset();
        // The story is locked after the delay, not before it, so a story that ends in that second
        // is left alone.
        DelayedCall::AfterSeconds(OpenedDelaySeconds, [story] {
            if (auto running = story.lock()) running->GoToDefaultOutput();
        });
    });
    const std::string id = SelectedGiftID();
    if (!id.empty()) Model::MinigameStatTracker::TrackUniqueFlag(id, Model::MinigameStatType::Gifts, "giftsGifted");
    gift->OpenGift();
}

void GiftsStoryHandler::ScoreGift(StoryContext& context) {
    const auto gifts = Model::GenerationTable::Get(Table);
    const int row = GetSelectedGiftRow(gifts);
    const auto& state = Model::GameState::Current();
    const auto candidate = state ? state->Candidate() : nullptr;
    // Without a known gift or a candidate there is nothing to judge: the story takes the neutral
    // output and no challenge event is reported.
    if (row < 1 || !candidate) {
        context.GoToNamedOutput("ok");
        return;
    }
    const int score = GiftScore(gifts, row, *candidate);
    // The candidate came from state, so state is not null here. A score of 1 reports the event and
    // leads to "good"; -1 reports nothing and leads to "poor".
    if (score > 0) state->Player.DailyChallenges.ReportEvent(Model::ChallengeEventType::LikedGiftGiven, 0);
    context.GoToNamedOutput(OutputForGiftScore(score));
}

} // namespace QOVA
