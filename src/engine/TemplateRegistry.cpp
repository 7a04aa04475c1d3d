/*
 * Keeps the templates in one map keyed by full address, created on first use; the overload that
 * takes a build function only derives a name and passes on to the other.
 */
#include "engine/TemplateRegistry.h"

#include <map>

namespace Engine {
namespace {
std::map<std::string, ObjectTemplate>& Templates() {
    static std::map<std::string, ObjectTemplate> templates;
    return templates;
}
} // namespace

void TemplateRegistry::Register(const std::string& address, ObjectTemplate objectTemplate) {
    Templates()[address] = std::move(objectTemplate);
}

void TemplateRegistry::Register(const std::string& address, std::function<void(GameObject&)> build) {
    auto slash = address.find_last_of('/');
    // An address without a slash is its own name, and one that ends in a slash gives an empty
    // name.
    std::string name = slash == std::string::npos ? address : address.substr(slash + 1);
    Register(address, ObjectTemplate{name, std::move(build)});
}

void TemplateRegistry::Unregister(const std::string& address) { Templates().erase(address); }

// The pointer stays valid until this address is unregistered; registering it again replaces the
// template behind it.
const ObjectTemplate* TemplateRegistry::Find(const std::string& address) {
    auto it = Templates().find(address);
    return it == Templates().end() ? nullptr : &it->second;
}

std::vector<std::string> TemplateRegistry::Addresses() {
    std::vector<std::string> list;
    for (auto& [address, _] : Templates()) list.push_back(address);
    return list;
}

} // namespace Engine
