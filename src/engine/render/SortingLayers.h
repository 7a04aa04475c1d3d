#pragma once
#include <string>
#include <vector>

namespace Engine {

// Named sorting layers, drawn in list order (lower first). "Default" always exists; a name
// that was never declared is added after the others the first time it is used.
class SortingLayers {
public:
    static int IndexOf(const std::string& name);
    static const std::vector<std::string>& Names();
    // Replaces the order; "Default" is kept (first) when the list leaves it out.
    static void SetOrder(std::vector<std::string> names);
};

} // namespace Engine
