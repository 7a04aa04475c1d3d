#pragma once
#include <string>

#include "engine/Component.h"

namespace QOVA {

// A look a button style can switch to; each kind has a controller that knows how to show it.
class UIButtonVisualDefinitionData {
public:
    virtual ~UIButtonVisualDefinitionData() = default;
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

// The component on a button that shows visual definitions of its kind.
class UIButtonVisualDefinitionController : public Engine::Component {
public:
    virtual void Apply(const UIButtonVisualDefinitionData* definition) = 0;
};

} // namespace QOVA
