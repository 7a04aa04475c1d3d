#pragma once
#include <string>

#include "core/helpers/ISceneLoadedCallback.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Label.h"

namespace QOVA {

// Shows the text of a fixed text key in the current language. A key without a text shows the
// key itself, so a label is never left empty.
class UILabelLocalise : public Engine::Component, public ISceneLoadedCallback {
public:
    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }

    virtual void UpdateText();
    void OnSceneLoaded() override { UpdateText(); }

protected:
    void OnEnable() override;
    Engine::UI::Label* Text();

    std::string _key;

private:
    Engine::ObjectRef<Engine::UI::Label> _text;
};

} // namespace QOVA
