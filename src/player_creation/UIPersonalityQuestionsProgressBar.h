#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace QOVA {

class UIPersonalityQuestionsProgressBar;

// One trait's group of three questions on the progress bar: a light per question, the current one pulsing.
class UIProgressItem : public Engine::Component {
public:
    UIPersonalityQuestionsProgressBar* progressBar = nullptr;
    Engine::ObjectRef<Engine::UI::Image> icon, background;
    Engine::ObjectRef<Engine::UI::Label> label;
    std::vector<Engine::ObjectRef<Engine::UI::Image>> lights;
    Platform::Color startColour{0.45f, 0.35f, 0.55f, 1};
    Platform::Color endColour{0.95f, 0.55f, 0.75f, 1};

    int CurrentQuestionIndex() const { return _currentQuestionIndex; }
    void SetCurrentQuestionIndex(int index);
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active);
    void Activate(int questionIndex);
    void Deactivate() { SetIsActive(false); }

protected:
    void Update() override;

private:
    int _currentQuestionIndex = 0;
    bool _isActive = false;
};

// Five items, one per trait, showing how far through the fifteen questions the player is.
class UIPersonalityQuestionsProgressBar : public Engine::Component {
public:
    static constexpr int TOTAL_QUESTIONS = 15;
    std::vector<Engine::ObjectRef<UIProgressItem>> items;

    void Setup();
    int QuestionIndex() const { return _questionIndex; }
    void SetQuestionIndex(int index);
    void StartGlobalTweenValue();
    float GlobalTweenValue() const { return _globalTweenValue; }

protected:
    void Update() override;

private:
    int _questionIndex = 0;
    float _globalTweenValue = 0;
    float _pulseTime = 0;
};

} // namespace QOVA
