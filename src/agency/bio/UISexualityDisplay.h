#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "model/characters/AttractedTo.h"
#include "model/characters/Gender.h"
#include "model/characters/Stereotype.h"
#include "ui/UIImage.h"

namespace Engine::UI {
class Label;
}

namespace QOVA {

namespace Model {
class Character;
}

// The icon of whom a character is attracted to.
class UISexualityDisplay : public Engine::Component {
public:
    void SetImage(UIImage* image) { _image = image; }
    void Setup(const Model::Character& character);
    // Empty for a value that names no icon.
    static std::string SpriteFor(Model::AttractedTo attractedTo);

private:
    Engine::ObjectRef<UIImage> _image;
};

// A stereotype's badge and its name.
class UIStereotypeDisplay : public Engine::Component {
public:
    void SetParts(UIImage* image, Engine::UI::Label* label) {
        _image = image;
        _label = label;
    }
    void Setup(Model::Stereotype stereotype, Model::Gender gender);
    Engine::UI::Label* Label() const { return _label.Get(); }

private:
    Engine::ObjectRef<UIImage> _image;
    Engine::ObjectRef<Engine::UI::Label> _label;
};

} // namespace QOVA
