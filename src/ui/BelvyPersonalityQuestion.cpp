/*
 * Fills in a question and two answer options, sets the face to Positive and bounces the panel in;
 * hiding goes through UIBounceHide.
 */
#include "ui/BelvyPersonalityQuestion.h"

#include "core/helpers/GameTweenLibrary.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/BelvyFace.h"
#include "ui/UIBounceHide.h"

namespace QOVA {

void BelvyPersonalityQuestion::SetParts(Engine::UI::Label* question, Engine::UI::Label* option1,
                                        Engine::UI::Label* option2, BelvyFace* face) {
    _questionLabel = question;
    _option1Label = option1;
    _option2Label = option2;
    _belvyFace = face;
}

void BelvyPersonalityQuestion::Show(const std::string& question, const std::string& option1,
                                    const std::string& option2) {
    GetGameObject()->SetActive(true);
    // A part that was never set, or whose object is gone, is skipped, so the question can appear
    // without a face or with fewer labels.
    if (_questionLabel) _questionLabel->SetText(question);
    if (_option1Label) _option1Label->SetText(option1);
    if (_option2Label) _option2Label->SetText(option2);
    if (_belvyFace) _belvyFace->ChangeFace(BelvyFaceType::Positive);
    if (_currentTween) Engine::Tweens::Kill(_currentTween->Id(), false);
    GameTweenLibrary::BounceAppear(GetGameObject());
}

void BelvyPersonalityQuestion::Hide(bool animate) { UIBounceHide::Hide(GetGameObject(), animate, _currentTween); }

} // namespace QOVA
