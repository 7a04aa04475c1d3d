#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "model/progression/Reputation.h"
#include "platform/Math.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

class ReputationStyleSheet;

// Fades a group through its own alpha (the group is its object's colour target); none does nothing.
void FadeGroup(Engine::UI::CanvasGroup* group, float alpha, float seconds);

// The coins a date earned: the rows fly in one by one and stack above the running total, the tips
// first, the fee under its reputation title, then the date-number and friend bonuses; the total then
// flies to the coin counter, which pays it on landing.
class PostDateAnalysisTotalCoinsUI : public Engine::Component {
public:
    enum class RowKind { Tips, Fee, DateBonus, AvatarBonus };
    struct Row {
        Engine::UI::RectTransform* rect = nullptr;
        Engine::UI::Label* value = nullptr;
        Engine::UI::CanvasGroup* group = nullptr;
        Engine::UI::Image* background = nullptr;
    };
    struct Timings {
        float rowAnimationDuration = 0.4f;
        float pauseBetweenRows = 0.25f;
        float flyInDistance = 92; // a row settles wholly above the total
        float finalPause = 0.5f;
        float travelSpeed = 1400; // canvas units a second
        float minTravelDuration = 0.4f, maxTravelDuration = 1.2f;
    };
    struct Parts {
        Engine::UI::CanvasGroup* group = nullptr;
        Engine::UI::RectTransform* background = nullptr; // behind the rows; grows upwards from its bottom
        Engine::UI::RectTransform* totalRect = nullptr;
        Engine::UI::Label* totalText = nullptr;
        Engine::UI::CanvasGroup* totalGroup = nullptr;
        Row tips, fee, dateBonus, avatarBonus;
        Engine::UI::Label* feeTitle = nullptr;
        std::shared_ptr<ReputationStyleSheet> styleSheet;
        Engine::UI::Label* dateBonusLabel = nullptr;
        Timings timings;
    };
    void SetParts(const Parts& parts);

    void Setup(int fee, Model::Reputation reputation, int tips, int extraDateBonus, int dateNumber, int avatarBonus);
    // The rows, then the total's flight; `onLanded` runs when the total reaches the counter.
    Engine::Routine Show(std::function<void()> onLanded);
    // Every row in its final place at once, under the whole total.
    void SkipToEnd();
    // Fades out in a second.
    void Hide();
    // Flies the total to the coin counter; false, and nothing flies, when it cannot.
    bool AddCoinsAnimation(std::function<void()> onLanded);

    int Total() const { return _fee + _tips + _dateBonus + _avatarBonus; }
    int RunningTotal() const { return _runningTotal; }
    const std::vector<RowKind>& ShownRows() const { return _shownRows; }
    const Row& GetRow(RowKind kind) const;
    float RowHeight() const;
    Engine::UI::Label* TotalText() const { return _parts.totalText; }
    const Parts& GetParts() const { return _parts; }
    bool IsFlying() const { return _flying; }

private:
    std::vector<RowKind> RowsToShow() const;
    void PrepareRow(RowKind kind);
    void AnimateRow(RowKind kind, int value);
    void SetTotal(int value);
    Platform::Vector2 TotalPosition() const;

    Parts _parts;
    int _fee = 0, _tips = 0, _dateBonus = 0, _avatarBonus = 0, _dateNumber = 1;
    Model::Reputation _reputation = Model::Reputation::Poor;
    int _runningTotal = 0;
    std::vector<RowKind> _shownRows;
    bool _flying = false;
};

} // namespace QOVA
