/*
 * Keeps one process-wide list of layer names in which a name's position is its index; looking up
 * an unknown name appends it, so even a lookup can change the list.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace Engine {
namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> names{"Background", "Default", "Foreground", "UI"};
    return names;
}
} // namespace

int SortingLayers::IndexOf(const std::string& name) {
    auto& list = List();
    const std::string& key = name.empty() ? std::string("Default") : name;
    auto it = std::find(list.begin(), list.end(), key);
    if (it != list.end()) return static_cast<int>(it - list.begin());
    list.push_back(key);
    return static_cast<int>(list.size()) - 1;
}

const std::vector<std::string>& SortingLayers::Names() { return List(); }

void SortingLayers::SetOrder(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    // Indices obtained before this point may name other layers afterwards.
    List() = std::move(names);
}

} // namespace Engine
