/*
 * Holds one placement function for the whole program, and gives each screen a lookup that passes a
 * prototype node to the chooser or logs an error. SetPlacement has to run before a scene is built,
 * since PlaceIn uses whatever is set at that moment.
 */
#include "shell/PrototypeNodeChooser.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "platform/Log.h"

namespace QOVA {

namespace {
PrototypeNodeChooser::Placement& CurrentPlacement() {
    static PrototypeNodeChooser::Placement placement;
    return placement;
}
} // namespace

void PrototypeNodeChooser::SetPlacement(Placement placement) { CurrentPlacement() = std::move(placement); }

bool PrototypeNodeChooser::PlacesInStoryScenes() { return static_cast<bool>(CurrentPlacement()); }

void PrototypeNodeChooser::PlaceIn(Engine::GameObject& sceneRoot) {
    // Calling an empty std::function throws, so an unset placement is skipped.
    if (const auto& placement = CurrentPlacement()) placement(sceneRoot);
}

PrototypeNodeChooser* PrototypeNodeChooserLookup::Find(const Engine::Component& screen) {
    // The search runs once even if it finds nothing, so a chooser added later goes unnoticed. The
    // result is also kept whichever screen is passed next, so each screen needs its own lookup.
    if (!_searched) {
        _searched = true;
        // The chooser sits anywhere in the screen's scene, hidden between uses.
        Engine::Transform* root = screen.GetTransform().Root();
        if (root) _chooser = root->GetGameObject()->GetComponentInChildren<PrototypeNodeChooser>(true);
    }
    return _chooser.Get();
}

void PrototypeNodeChooserLookup::Offer(const Engine::Component& screen, OrvaData::StoryContext& context,
                                       const std::string& nodeName) {
    if (auto* chooser = Find(screen)) {
        chooser->ShowDebugPrototypeNodeUI(context, PrototypeNodeChooser::PrototypeHeader, nodeName);
        return;
    }
    Platform::Log::Error("No handler for Prototype node " + nodeName +
                         ". Add one in code or add the UIDebugNodeHandler to the scene.");
}

} // namespace QOVA
