/*
 * Lists a date's earnings row by row above a growing total, then sends the total across the screen
 * to the coin counter. Setup stores the amounts; after that Show plays the rows over time, or
 * SkipToEnd puts them straight into their final places. Both take the rows from RowsToShow and
 * their spacing from RowHeight, so the animated and the skipped layout must be kept in step.
 * AddCoinsAnimation flies the total for Show and for outside callers alike. The panel pays nothing
 * itself: it reports the landing through a callback, and the caller does the crediting.
 */
#include "date/analysis/PostDateAnalysisTotalCoinsUI.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "date/analysis/PostDateAnalysisSubSceneRoot.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Wait.h"
#include "engine/render/Graphics.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/ReputationStyleSheet.h"
#include "ui/SparkleEffect.h"
#include "ui/UICoinsDisplay.h"

namespace QOVA {

namespace {
using Engine::ObjectTweens;


// Leaves red, green and blue as they are.
void SetImageAlpha(Engine::UI::Image* image, float alpha) {
    if (!image) return;
    auto colour = image->GetColor();
    colour.a = alpha;
    image->SetColor(colour);
}
} // namespace

// The tween sits on the group's own object, so that is the object to pass to Kill when the fade
// has to stop.
void FadeGroup(Engine::UI::CanvasGroup* group, float alpha, float seconds) {
    if (group) ObjectTweens::Alpha(group->GetGameObject(), alpha, seconds);
}

void PostDateAnalysisTotalCoinsUI::SetParts(const Parts& parts) { _parts = parts; }

// Stores the values and touches no label; PrepareRow and the row methods write the texts when the
// rows are shown.
void PostDateAnalysisTotalCoinsUI::Setup(int fee, Model::Reputation reputation, int tips, int extraDateBonus,
                                         int dateNumber, int avatarBonus) {
    _fee = fee;
    _reputation = reputation;
    _tips = tips;
    _dateBonus = extraDateBonus;
    _dateNumber = dateNumber;
    _avatarBonus = avatarBonus;
}

const PostDateAnalysisTotalCoinsUI::Row& PostDateAnalysisTotalCoinsUI::GetRow(RowKind kind) const {
    switch (kind) {
    case RowKind::Tips: return _parts.tips;
    case RowKind::Fee: return _parts.fee;
    case RowKind::DateBonus: return _parts.dateBonus;
    // Any kind without a case of its own ends up at the avatar bonus row, so a new RowKind needs a
    // case here.
    default: return _parts.avatarBonus;
    }
}

// The fee row stands for all the others because RowsToShow includes it every time. Spacing and
// background height are both built on this value.
float PostDateAnalysisTotalCoinsUI::RowHeight() const {
    return _parts.fee.rect ? _parts.fee.rect->SizeDelta().y : 80.0f;
}

// The order is the order of arrival, and the first row ends up on top. The fee is listed even at
// 0, the others from 1 up: tips 0, fee 50, date bonus 20 and avatar bonus 0 give Fee and
// DateBonus.
std::vector<PostDateAnalysisTotalCoinsUI::RowKind> PostDateAnalysisTotalCoinsUI::RowsToShow() const {
    std::vector<RowKind> rows;
    if (_tips > 0) rows.push_back(RowKind::Tips);
    rows.push_back(RowKind::Fee);
    if (_dateBonus > 0) rows.push_back(RowKind::DateBonus);
    if (_avatarBonus > 0) rows.push_back(RowKind::AvatarBonus);
    return rows;
}

// Row heights are set directly from this y, which presumes that the rows and the total are
// anchored alike.
Platform::Vector2 PostDateAnalysisTotalCoinsUI::TotalPosition() const {
    return _parts.totalRect ? _parts.totalRect->AnchoredPosition() : Platform::Vector2{};
}

void PostDateAnalysisTotalCoinsUI::SetTotal(int value) {
    _runningTotal = value;
    if (auto* text = _parts.totalText) text->SetText(std::to_string(value));
}

// Fills in the texts that depend on the date; the tips and avatar bonus rows need nothing here.
// AnimateRow and SkipToEnd both call it, so a row reads the same either way.
void PostDateAnalysisTotalCoinsUI::PrepareRow(RowKind kind) {
    if (kind == RowKind::Fee) {
        if (auto* title = _parts.feeTitle) {
            title->SetText(Model::GameText::GetString(PostDateAnalysisSubSceneRoot::FeeTitleKey(static_cast<int>(_reputation))));
            if (!_parts.styleSheet) {
                // The title keeps the look it already has, and the row is still shown.
                Platform::Log::Error("ReputationStyleSheet is not assigned in the Inspector!");
            } else {
                const VertexGradient gradient = _parts.styleSheet->GetGradient(_reputation);
                // The label takes a top and a bottom colour, so the left corners stand for the
                // whole width.
                title->gradient = std::make_pair(gradient.topLeft, gradient.bottomLeft);
                const auto material = _parts.styleSheet->GetMaterial(_reputation);
                // A thin edge only: the row's title is small.
                title->outlineWidth = material ? std::min(material->outlineWidth, 1) : 0;
                if (material) title->outlineColor = material->outlineColor;
            }
        }
    }
    if (kind == RowKind::DateBonus)
        if (auto* label = _parts.dateBonusLabel) {
            const std::string key = PostDateAnalysisSubSceneRoot::DateBonusKey(_dateNumber);
            // A first date has no key, and its label is emptied without a text lookup.
            label->SetText(key.empty() ? std::string() : Model::GameText::GetString(key));
        }
}

// Starts a new row at the total's height, lifts it by flyInDistance and pushes the rows in
// _shownRows up by one row height. With a height of 80, the first of three rows ends 160 above the
// last. The caller adds the kind to _shownRows afterwards; done earlier, the row would be pushed
// up along with the older ones.
void PostDateAnalysisTotalCoinsUI::AnimateRow(RowKind kind, int value) {
    const Row& row = GetRow(kind);
    const Timings& t = _parts.timings;
    const float height = RowHeight();
    PrepareRow(kind);
    if (row.rect) {
        Engine::GameObject* object = row.rect->GetGameObject();
        // A tween left from an earlier run would compete with the new move for the row's position.
        Engine::Tweens::Kill(object);
        object->SetActive(true);
        const Platform::Vector2 total = TotalPosition();
        const float x = row.rect->AnchoredPosition().x;
        row.rect->SetAnchoredPosition({x, total.y});
        // The background is switched off below while the row rises, and fades in over half a
        // second once it has arrived. The ObjectRef covers an image that is gone by then.
        ObjectTweens::AnchoredY(object, total.y + t.flyInDistance, t.rowAnimationDuration)
            ->SetEase(Engine::Ease::Linear)
            .OnComplete([background = Engine::ObjectRef<Engine::UI::Image>(row.background)] {
                if (auto* b = background.Get()) {
                    SetImageAlpha(b, 0);
                    b->GetGameObject()->SetActive(true);
                    ObjectTweens::Alpha(b->GetGameObject(), 1, 0.5f);
                }
            });
    }
    if (row.background) row.background->GetGameObject()->SetActive(false);
    if (row.value) row.value->SetText(std::to_string(value));
    if (row.group) {
        row.group->alpha = 0;
        FadeGroup(row.group, 1, t.rowAnimationDuration);
    }
    // The rows already in move up to make room.
    for (RowKind shown : _shownRows)
        if (const Row& above = GetRow(shown); above.rect)
            ObjectTweens::AnchoredY(above.rect->GetGameObject(), above.rect->AnchoredPosition().y + height,
                                    t.rowAnimationDuration)
                ->SetEase(Engine::Ease::Linear);
    // Grows by one row height per row from the zero set in Show, so three rows of 80 reach the 240
    // that SkipToEnd sets directly.
    if (auto* background = _parts.background) {
        const Platform::Vector2 size = background->SizeDelta();
        ObjectTweens::Size(background->GetGameObject(), {size.x, size.y + height}, t.rowAnimationDuration)
            ->SetEase(Engine::Ease::OutCubic);
    }
    OneShotAudio::PlayOneShot("rewards_money_banking");
}

// onLanded is taken by value because the routine runs on long after the call that started it has
// returned.
Engine::Routine PostDateAnalysisTotalCoinsUI::Show(std::function<void()> onLanded) {
    const Timings& t = _parts.timings;
    if (auto* group = _parts.group) group->alpha = 1;
    if (auto* background = _parts.background) background->SetSizeDelta({background->SizeDelta().x, 0});
    // All four rows are cleared, including those that RowsToShow will leave out this time.
    for (RowKind kind : {RowKind::Tips, RowKind::Fee, RowKind::DateBonus, RowKind::AvatarBonus}) {
        const Row& row = GetRow(kind);
        if (row.group) row.group->alpha = 0;
        if (row.rect) row.rect->GetGameObject()->SetActive(false);
    }
    _shownRows.clear();
    _flying = false;
    if (auto* text = _parts.totalText) text->GetGameObject()->GetTransform().SetLocalScale({1, 1, 1});
    SetTotal(0);
    if (auto* group = _parts.totalGroup) {
        group->alpha = 0;
        FadeGroup(group, 1, 1);
    }
    co_await Engine::Wait::Seconds(t.rowAnimationDuration);

    int running = 0;
    for (RowKind kind : RowsToShow()) {
        const int value = kind == RowKind::Tips        ? _tips
                          : kind == RowKind::Fee       ? _fee
                          : kind == RowKind::DateBonus ? _dateBonus
                                                       : _avatarBonus;
        // The total runs ahead with each row: tips 15, fee 100 and date bonus 20 show 15, 115 and
        // then 135.
        running += value;
        SetTotal(running);
        AnimateRow(kind, value);
        _shownRows.push_back(kind);
        // Covers the whole move, because the next AnimateRow takes the current positions and
        // background height as its starting point. A shorter wait would leave the rows unevenly
        // spaced.
        co_await Engine::Wait::Seconds(t.rowAnimationDuration + t.pauseBetweenRows);
    }
    co_await Engine::Wait::Seconds(t.finalPause);

    // Landing and timeout both call land, and the flag lets the first one through. It is shared
    // because the flight's callback can outlive this routine when SkipToEnd stops it.
    auto landed = std::make_shared<bool>(false);
    auto land = [landed, onLanded] {
        if (*landed) return;
        *landed = true;
        if (onLanded) onLanded();
    };
    // A false result means the callback will not be called, so the landing is reported here.
    if (!AddCoinsAnimation(land)) land();
    // A flight that never lands (its object gone) still pays, so the screen cannot stall.
    const double deadline = Engine::Time::ScaledTime() + PostDateAnalysisSubSceneRoot::MaxFlightSeconds;
    // A plain pointer is enough for the wait, since landed stays in the routine's frame
    // throughout.
    const bool* hasLanded = landed.get();
    co_await Engine::Wait::Until([hasLanded, deadline] { return *hasLanded || Engine::Time::ScaledTime() >= deadline; });
    land();
    co_await Engine::Wait::Seconds(t.finalPause);
}

// Builds the final layout from scratch, so it works whether Show is halfway through or has not
// started. Stopping the routines also ends Show's timeout, which leaves the caller to watch over a
// flight still in the air.
void PostDateAnalysisTotalCoinsUI::SkipToEnd() {
    StopAllRoutines();
    const std::vector<RowKind> rows = RowsToShow();
    const Timings& t = _parts.timings;
    const float height = RowHeight();
    // A total already on its way to the counter keeps going: the panel's fade ends its flight.
    if (auto* group = _parts.group; group && !_flying) {
        Engine::Tweens::Kill(group->GetGameObject());
        group->alpha = 1;
    }
    // Show launches the flight after its last row, so a total in the air already carries the full
    // sum and needs no update.
    if (!_flying) {
        SetTotal(Total());
        if (auto* group = _parts.totalGroup) {
            Engine::Tweens::Kill(group->GetGameObject());
            group->alpha = 1;
        }
    }
    if (auto* background = _parts.background) {
        Engine::Tweens::Kill(background->GetGameObject());
        background->SetSizeDelta({background->SizeDelta().x, height * static_cast<float>(rows.size())});
    }
    // Hides all the rows first; the loop below switches on the ones that have something to show.
    for (RowKind kind : {RowKind::Tips, RowKind::Fee, RowKind::DateBonus, RowKind::AvatarBonus})
        if (const Row& row = GetRow(kind); row.rect) row.rect->GetGameObject()->SetActive(false);
    const Platform::Vector2 total = TotalPosition();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = GetRow(rows[i]);
        PrepareRow(rows[i]);
        if (!row.rect) continue;
        Engine::GameObject* object = row.rect->GetGameObject();
        Engine::Tweens::Kill(object);
        object->SetActive(true);
        // Repeats where AnimateRow would have left the row. With three rows of 80, the offsets
        // above the last row are 160, 80 and 0.
        row.rect->SetAnchoredPosition({row.rect->AnchoredPosition().x,
                                       total.y + t.flyInDistance + static_cast<float>(rows.size() - 1 - i) * height});
        if (row.group) {
            Engine::Tweens::Kill(row.group->GetGameObject());
            row.group->alpha = 1;
        }
        if (row.background) {
            Engine::Tweens::Kill(row.background->GetGameObject());
            row.background->GetGameObject()->SetActive(true);
            // The row's arrival may already have set the alpha to 0, and the fade that would raise
            // it has just been killed.
            SetImageAlpha(row.background, 1);
        }
        if (row.value)
            row.value->SetText(std::to_string(rows[i] == RowKind::Tips        ? _tips
                                              : rows[i] == RowKind::Fee       ? _fee
                                              : rows[i] == RowKind::DateBonus ? _dateBonus
                                                                              : _avatarBonus));
    }
    _shownRows = rows;
}

// Fades the whole panel over a second and leaves its object active.
void PostDateAnalysisTotalCoinsUI::Hide() {
    if (auto* group = _parts.group) FadeGroup(group, 0, 1);
}

// Returns true once the flight has started, and onLanded then follows at its end. The checks that
// return false all come before the first change to the panel, so the caller can simply pay at
// once.
bool PostDateAnalysisTotalCoinsUI::AddCoinsAnimation(std::function<void()> onLanded) {
    Engine::UI::Label* text = _parts.totalText;
    Engine::UI::RectTransform* rect = _parts.totalRect;
    Engine::Transform* parentTransform = rect ? rect->GetTransform().Parent() : nullptr;
    Engine::UI::RectTransform* parent =
        parentTransform ? Engine::UI::RectTransform::Of(parentTransform->GetGameObject()) : nullptr;
    if (!text || !parent) {
        Platform::Log::Error("[PostDateAnalysis] The element to animate has no parent RectTransform.");
        return false;
    }
    // The coin counter's coin, on the screen; the top right corner where it sits without a counter.
    Platform::Vector2 screen{static_cast<float>(Engine::Graphics::ScreenWidth()) * 0.92f,
                             static_cast<float>(Engine::Graphics::ScreenHeight()) * 0.92f};
    // If the counter, its coin or the canvas is missing, screen keeps its fallback: 1766 by 994 on
    // a 1920 by 1080 display.
    Top* top = Top::Instance();
    Engine::GameObject* counterObject = top ? top->CoinsDisplay() : nullptr;
    UICoinsDisplay* counter = counterObject ? counterObject->GetComponent<UICoinsDisplay>() : nullptr;
    if (counter && counter->CoinImage()) {
        auto* coinRect = Engine::UI::RectTransform::Of(counter->CoinImage()->GetGameObject());
        Engine::UI::Canvas* counterCanvas = coinRect ? coinRect->GetCanvas() : nullptr;
        if (counterCanvas)
            screen = counterCanvas->WorldToScreen(coinRect->WorldCenter());
        else
            Platform::Log::Error("The target UICoinDisplay has no parent Canvas!");
    }
    Engine::UI::Canvas* canvas = rect->GetCanvas();
    if (!canvas) {
        Platform::Log::Error("[PostDateAnalysis] The total has no canvas to fly on.");
        return false;
    }
    Platform::Vector2 target, from;
    // The counter may sit on another canvas, so both ends go through screen space into the
    // parent's local space. Their difference can then be added to the anchored position, whatever
    // the anchors are.
    if (!parent->ScreenPointToLocalPoint(screen, target) ||
        !parent->ScreenPointToLocalPoint(canvas->WorldToScreen(rect->WorldCenter()), from))
        return false;
    // The total stops one of its own widths to the left of the coin's centre.
    target.x -= rect->GetRect().width;
    const float distance = std::hypot(target.x - from.x, target.y - from.y);
    const Timings& t = _parts.timings;
    // At speed 600 a distance of 900 takes 1.5 s, or 1.2 s if that is the maximum. The speed is
    // held at 1 or more to avoid dividing by zero, and the upper bound is raised to the minimum
    // because std::clamp requires ordered bounds.
    const float seconds =
        std::clamp(distance / std::max(t.travelSpeed, 1.0f), t.minTravelDuration, std::max(t.minTravelDuration, t.maxTravelDuration));
    Platform::Log::Message(fmt::format("Animating from ({0:.0f}, {1:.0f}) to ({2:.0f}, {3:.0f}) over {4:.2f}s (distance: {5:.0f})",
                                       from.x, from.y, target.x, target.y, seconds, distance));
    // Stays set after the landing, until the next Show. SkipToEnd reads it to leave the total and
    // the panel's fade alone.
    _flying = true;
    Engine::GameObject* flying = rect->GetGameObject();
    Engine::Tweens::Kill(flying);
    ObjectTweens::Scale(flying, {0.5f, 0.5f, 1}, 0.4f)->SetEase(Engine::Ease::InOutSine);
    const Platform::Vector2 at = rect->AnchoredPosition();
    Engine::ObjectRef<PostDateAnalysisTotalCoinsUI> self(this);
    Engine::ObjectRef<UICoinsDisplay> counterRef(counter);
    // On arrival the counter sparkles, the panel fades out in 0.2 s, and onLanded runs after that
    // fade. Without a panel group there is nothing to fade and it runs on arrival.
    ObjectTweens::AnchoredPosition(flying, at + (target - from), seconds)
        ->SetEase(Engine::Ease::InSine)
        .OnComplete([self, counterRef, onLanded = std::move(onLanded)] {
            if (auto* c = counterRef.Get())
                if (SparkleEffect* sparkle = c->CoinSparkleEffect()) sparkle->Play();
            auto* panel = self.Get();
            Engine::UI::CanvasGroup* group = panel ? panel->_parts.group : nullptr;
            if (!group) {
                if (onLanded) onLanded();
                return;
            }
            Engine::ObjectRef<Engine::UI::CanvasGroup> ref(group);
            ObjectTweens::Value(group->GetGameObject(), group->alpha, 0, 0.2f,
                                [ref](const float& a) {
                                    if (auto* g = ref.Get()) g->alpha = a;
                                })
                ->OnComplete([onLanded] {
                    if (onLanded) onLanded();
                });
        });
    return true;
}

} // namespace QOVA
