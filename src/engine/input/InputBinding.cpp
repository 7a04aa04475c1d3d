/*
 * Splits a binding's group text and tests it for one group by exact, case-sensitive comparison.
 */
#include "engine/input/InputBinding.h"

namespace Engine {

std::vector<std::string> InputBinding::GroupList() const {
    std::vector<std::string> list;
    std::size_t start = 0;
    // "A;;B;" yields A and B; after the last separator start equals the size, which substr still
    // accepts.
    while (start <= groups.size()) {
        std::size_t sep = groups.find(';', start);
        std::string part = groups.substr(start, sep == std::string::npos ? std::string::npos : sep - start);
        if (!part.empty()) list.push_back(part);
        if (sep == std::string::npos) break;
        start = sep + 1;
    }
    return list;
}

bool InputBinding::InGroup(const std::string& group) const {
    for (auto& g : GroupList())
        if (g == group) return true;
    return false;
}

} // namespace Engine
