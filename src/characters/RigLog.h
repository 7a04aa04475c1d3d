#pragma once
#include <string>

#include "engine/GameObject.h"
#include "platform/Log.h"

namespace QOVA {

// Rig messages name the object they are about, so a gap in rig content can be found.
inline std::string RigContext(const Engine::GameObject* go) { return go ? " (" + go->Name() + ")" : std::string(); }
inline void RigWarning(const std::string& text, const Engine::GameObject* go = nullptr) {
    Platform::Log::Warning(text + RigContext(go));
}
inline void RigError(const std::string& text, const Engine::GameObject* go = nullptr) {
    Platform::Log::Error(text + RigContext(go));
}

} // namespace QOVA
