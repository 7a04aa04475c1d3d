#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/ObjectTemplate.h"

namespace Engine {

// Object templates by address (the asset loader resolves template addresses here).
class TemplateRegistry {
public:
    // Replaces an earlier template at the address.
    static void Register(const std::string& address, ObjectTemplate objectTemplate);
    // The template is named after the address's last segment ("Prefabs/Card" -> "Card").
    static void Register(const std::string& address, std::function<void(GameObject&)> build);
    static void Unregister(const std::string& address);
    static const ObjectTemplate* Find(const std::string& address);
    static std::vector<std::string> Addresses();
};

} // namespace Engine
