#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/toolbox/StringToolbox.h"
#include "platform/EnumInfo.h"
#include "platform/Log.h"

namespace VXToolbox {

// Enumeration helpers over the members declared with QOVA_ENUM (platform/EnumInfo.h).
class EnumToolbox {
public:
    // Every member that the value has as a flag (all its bits set; a member of value 0 always
    // qualifies), ascending by value.
    template <Platform::ReflectedEnum E>
    static std::vector<E> GetFlags(E value) {
        auto members = Platform::EnumInfo<E>::Members();
        std::stable_sort(
            members.begin(), members.end(),
            [](const Platform::EnumMember& a, const Platform::EnumMember& b) { return a.value < b.value; });
        std::vector<E> result;
        auto bits = static_cast<std::int64_t>(value);
        for (auto& m : members)
            if ((bits & m.value) == m.value) result.push_back(static_cast<E>(m.value));
        return result;
    }

    template <Platform::ReflectedEnum E>
    static const std::string& FullName() {
        return Platform::EnumInfo<E>::FullName();
    }

    template <Platform::ReflectedEnum E>
    static bool TryParse(std::string_view text, E& result) {
        return Platform::EnumInfo<E>::TryParse(text, result);
    }

    // A table cell as a member: an empty cell is the zero member without a log; a text that is
    // not a member logs "Failed to cast <text> to <full type name>" and gives the zero member.
    template <Platform::ReflectedEnum E>
    static E ParseCell(std::string_view cell) {
        if (cell.empty()) return E{};
        E value{};
        if (Platform::EnumInfo<E>::TryParse(cell, value)) return value;
        Platform::Log::Error("Failed to cast " + std::string(cell) + " to " + Platform::EnumInfo<E>::FullName());
        return E{};
    }

    // A comma-separated cell as a list of members; empty parts are dropped, parts that fail are
    // logged as ParseCell does and skipped.
    template <Platform::ReflectedEnum E>
    static std::vector<E> ParseCellList(std::string_view cell) {
        std::vector<E> result;
        if (cell.empty()) return result;
        size_t start = 0;
        while (start <= cell.size()) {
            auto comma = cell.find(',', start);
            auto part = cell.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
            if (!part.empty()) {
                E value{};
                if (Platform::EnumInfo<E>::TryParse(part, value))
                    result.push_back(value);
                else
                    Platform::Log::Error("Failed to cast " + std::string(part) + " to " +
                                         Platform::EnumInfo<E>::FullName());
            }
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        return result;
    }
};

} // namespace VXToolbox
