#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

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
        // A small open table by type, kept plain so that it is quick in unoptimised builds too; once
        // full, the cast is made each time.
        constexpr std::size_t kSlots = 256;
        constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
        thread_local const std::type_info* types[kSlots] = {};
        thread_local std::ptrdiff_t offsets[kSlots] = {};
        auto* base = const_cast<Component*>(component);
        const std::type_info* type = &typeid(*base);
        std::size_t slot = (reinterpret_cast<std::uintptr_t>(type) >> 4) & (kSlots - 1);
        for (std::size_t probe = 0; probe < kSlots; ++probe, slot = (slot + 1) & (kSlots - 1)) {
            if (types[slot] == type) {
                if (offsets[slot] == kNone) return nullptr;
                return reinterpret_cast<Target*>(reinterpret_cast<char*>(base) + offsets[slot]);
            }
            if (types[slot]) continue;
            Target* cast = dynamic_cast<Target*>(base);
            types[slot] = type;
            offsets[slot] = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(base) : kNone;
            return cast;
        }
        return dynamic_cast<Target*>(base);
    }
}

} // namespace Engine
