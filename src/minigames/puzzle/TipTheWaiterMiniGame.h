#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ObjectRef.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"
#include "platform/EnumInfo.h"
#include "ui/UIButtonStateStyleData.h"

namespace Engine::UI {
class Label;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

class UIButton;

QOVA_ENUM(TipTheWaiterMiniGameResult, Fail = -1, Unknown = 0, Success = 1)

// The designer's values of the tip game, read from "TipTheWaiterMiniGame" in the tuning folder.
struct TipTheWaiterTuning {
    std::vector<std::int32_t> easyPercentages{10, 20}, mediumPercentages{15, 25}, hardPercentages{12, 18};
    float easyDeviation = 200, mediumDeviation = 100, hardDeviation = 50; // pence, 50..500
    std::int32_t minBillAmount = 1000, maxBillAmount = 7000;              // pence, 1000..7000
    std::int32_t choiceCount = 4;                                         // 3..4
    std::int32_t timesCanCheat = 1;
    std::int32_t cheatCost = 20;

    // Missing or out-of-range values are logged and kept within their ranges.
    static TipTheWaiterTuning Load(const std::string& address = "TipTheWaiterMiniGame");
};

// The bill is shown, the client names a percentage and the player picks the right tip.
class TipTheWaiterMiniGame : public MiniGameObject<MiniGameParams> {
public:
    std::function<void(TipTheWaiterMiniGameResult)> OnComplete;

    void SetTuning(const TipTheWaiterTuning& tuning);
    const TipTheWaiterTuning& Tuning() const { return _tuning; }
    struct Parts {
        Engine::UI::RectTransform* bill = nullptr;
        std::vector<UIButton*> choiceButtons;
        Engine::UI::Label* tipPercentageLabel = nullptr;
        Engine::UI::Label* billAmountLabel = nullptr;
        Engine::GameObject* food = nullptr;
        Engine::GameObject* clientFood = nullptr;
        Engine::GameObject* dessert = nullptr;
        Engine::UI::Label* chosenFoodLabel = nullptr;
        Engine::UI::Label* chosenClientFoodLabel = nullptr;
        Engine::UI::Label* chosenDessertLabel = nullptr;
        Engine::UI::Label* clientFoodQuantity = nullptr;
        Engine::UI::Label* foodQuantity = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    void SetDisabledButtonStyle(UIButtonStyle style) { _disabledButtonStyle = std::move(style); }

    void Setup(const MiniGameParams& params) override;
    void Show(bool animate) override;
    std::string TipPercentage() const;

    std::int32_t GetTipPercentage(Model::Difficulty difficulty);
    float GetDeviation(Model::Difficulty difficulty) const;
    void SetUpChoices(Model::Difficulty difficulty);
    void SetUpChoiceButtons();
    void SetupBillItems();
    void OnValueSelected(float amount);

    const std::vector<float>& Choices() const { return _choices; }
    float BillAmount() const { return _billAmount; }
    float CorrectTipAmount() const { return _correctTipAmount; }
    TipTheWaiterMiniGameResult Result() const { return _result; }
    // True while the button still offers a pick (not taken away by a hint).
    bool IsChoiceLive(std::size_t index) const;

    // The drawn bill in pence to pounds, rounded to a multiple of 10 pence with halves to even.
    static float BillFromPence(std::int32_t pence);
    static float RightTip(float bill, std::int32_t percentage);
    static float RoundToPennies(double amount);
    static bool AreEqual(float a, float b);
    static std::string FormatAmount(float amount);

    static constexpr float MinimumAmount = 0.25f;
    static constexpr float BillSlideSeconds = 0.6f;
    static constexpr const char* TutorialKey = "#tutorial58";
    static constexpr const char* SuccessKey = "#tip";

protected:
    void OnCheatApplied() override;

private:
    void EndGame();
    void DisableChoice(std::size_t index);

    TipTheWaiterTuning _tuning;
    Parts _parts;
    UIButtonStyle _disabledButtonStyle;
    std::vector<float> _choices;
    float _billAmount = 0;
    std::int32_t _tipPercentage = 0;
    float _correctTipAmount = 0;
    TipTheWaiterMiniGameResult _result = TipTheWaiterMiniGameResult::Unknown;
};

} // namespace QOVA
