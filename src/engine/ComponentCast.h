#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/Component.h"

namespace Engine {

// dynamic_cast<T*>(component), remembered per concrete type. Looking components up by interface
// runs every frame for every object of a canvas, and a cross-cast walks the class graph comparing
// type names each time. An object of one concrete type holds its T part at the same offset (or
// none), so the cast runs once per concrete type and T. (Components use no virtual bases, so this
// holds for an object in its constructor or destructor too, keyed by the class being run.)
template <class T>
T* ComponentCast(const Component* component) {
    using Target = std::remove_cv_t<T>;
    if (!component) return nullptr;
    if constexpr (std::is_base_of_v<Target, Component>) {
        return const_cast<Component*>(component);
    } else {
        constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
        thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
        auto* base = const_cast<Component*>(component);
        const std::type_info* type = &typeid(*base);
        auto found = offsets.find(type);
        if (found == offsets.end()) {
            Target* cast = dynamic_cast<Target*>(base);
            const std::ptrdiff_t offset =
                cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(base) : kNone;
            found = offsets.emplace(type, offset).first;
        }
        if (found->second == kNone) return nullptr;
        return reinterpret_cast<Target*>(reinterpret_cast<char*>(base) + found->second);
    }
}

} // namespace Engine
