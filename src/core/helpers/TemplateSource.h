#pragma once
#include "engine/Component.h"
#include "engine/ObjectTemplate.h"

namespace VXToolbox {

// Remembers the template an object was built from, so the object can be cloned: scene objects
// have no generic copy, a clone is a fresh build of the same template.
class TemplateSource : public Engine::Component {
public:
    explicit TemplateSource(Engine::ObjectTemplate source) : Source(std::move(source)) {}
    Engine::ObjectTemplate Source;
};

} // namespace VXToolbox
