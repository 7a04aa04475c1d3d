#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/Math.h"

namespace Engine {

// Named float and colour values on a renderer. There are no shaders: the values the game sets
// become a colour multiplied into the renderer's tint. "_Color" multiplies; "_Contrast" (0..1)
// pulls the colour toward "_ContrastTint" (background characters fade into the scene).
class Material {
public:
    explicit Material(std::string name = "Default") : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetFloat(const std::string& key, float value) { _floats[key] = value; }
    void SetColor(const std::string& key, Platform::Color value) { _colors[key] = value; }
    float GetFloat(const std::string& key, float fallback = 0) const;
    Platform::Color GetColor(const std::string& key, Platform::Color fallback = Platform::Color::White()) const;
    bool HasFloat(const std::string& key) const { return _floats.count(key) > 0; }
    bool HasColor(const std::string& key) const { return _colors.count(key) > 0; }

    // The tint after this material's values.
    Platform::Color Apply(Platform::Color tint) const;
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

private:
    std::string _name;
    std::map<std::string, float> _floats;
    std::map<std::string, Platform::Color> _colors;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace Engine
