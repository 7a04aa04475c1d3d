/*
 * Declares a component that refers to a question label, two option labels and a face, handed in
 * together through SetParts and read back through plain accessors. Show takes one text for each
 * label, and Hide lets the caller choose whether to animate.
 */
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace QOVA {

// Declared only by name here, so code that uses what Face returns must include the BelvyFace
// header itself.
class BelvyFace;

// The hostess asking the player-creation personality question with its two options.
class BelvyPersonalityQuestion : public Engine::Component {
public:
    void SetParts(Engine::UI::Label* question, Engine::UI::Label* option1, Engine::UI::Label* option2, BelvyFace* face);
    Engine::UI::Label* QuestionLabel() const { return _questionLabel.Get(); }
    Engine::UI::Label* Option1Label() const { return _option1Label.Get(); }
    Engine::UI::Label* Option2Label() const { return _option2Label.Get(); }
    BelvyFace* Face() const { return _belvyFace.Get(); }

    void Show(const std::string& question, const std::string& option1, const std::string& option2);
    void Hide(bool animate);

private:
    Engine::ObjectRef<Engine::UI::Label> _questionLabel, _option1Label, _option2Label;
    Engine::ObjectRef<BelvyFace> _belvyFace;
    Engine::TweenPtr _currentTween;
};

} // namespace QOVA
