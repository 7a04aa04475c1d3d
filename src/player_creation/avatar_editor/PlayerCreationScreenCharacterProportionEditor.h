#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Label.h"

namespace QOVA::Model {
class CharacterAppearance;
}

namespace QOVA {

// The proportions tab: body, nose, eyes and ears scales in five steps each, written straight into
// the look it is given.
class PlayerCreationScreenCharacterProportionEditor : public Engine::Component {
public:
    static constexpr int MIN_SCALE = 1;
    static constexpr int MAX_SCALE = 5;

    Engine::ObjectRef<Engine::UI::Label> _bodyScaleLabel, _noseScaleLabel, _eyesScaleLabel, _earsScaleLabel;
    std::string bodyScaleKey = "#avatarEditorBodyScale";
    std::string noseScaleKey = "#avatarEditorNoseScale";
    std::string eyesScaleKey = "#avatarEditorEyesScale";
    std::string earsScaleKey = "#avatarEditorEarsScale";

    void Setup(Model::CharacterAppearance* appearance);
    void ChangeBodyScale(int direction);
    void ChangeNoseScale(int direction);
    void ChangeEyesScale(int direction);
    void ChangeEarsScale(int direction);
    void UpdateAllLabels();

    int BodyStep() const { return _bodyScale; }
    int NoseStep() const { return _noseScale; }
    int EyesStep() const { return _eyesScale; }
    int EarsStep() const { return _earsScale; }
    // A scale's step: times five, halves to the even neighbour, held to 1..5.
    static int StepOf(float scale);

private:
    void Change(int& step, float Model::CharacterAppearance::*scale, Engine::UI::Label* label, const std::string& key,
                int direction);
    static void UpdateLabel(Engine::UI::Label* label, const std::string& caption, int step);
    static void PlayDirectionSFX(int direction);

    int _bodyScale = 3, _noseScale = 3, _eyesScale = 3, _earsScale = 3;
    Model::CharacterAppearance* _workingAppearance = nullptr;
};

} // namespace QOVA
