/*
 * Picks, reorders, searches and prints the elements of containers through static templates that
 * keep no state of their own. Shuffle and both GetRandom forms take their indices from
 * RandomToolbox::Range and pass isDeterministic on to it unchanged. Contains rests on IndexOf,
 * which leaves the question of equality to Matches. ToLongString joins ShortTypeName for the
 * heading with ItemText for the rows, and both choose their branch at compile time from the
 * element type.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/toolbox/RandomToolbox.h"
#include "platform/EnumInfo.h"

namespace VXToolbox {

// Helpers over arrays and lists (std::vector, std::array or anything with size() and operator[]).
class ArrayToolbox {
public:
    // Fisher-Yates from the back: exactly size - 1 integer draws, in that order (replays depend on it).
    template <typename Container>
    static void Shuffle(Container& items, bool isDeterministic = false) {
        auto count = static_cast<std::int32_t>(items.size());
        if (count < 2) return;
        // n is the length of the part still unsettled. With 4 items the draws are over [0, 4), [0,
        // 3) and [0, 2), and they settle slots 3, 2 and 1; slot 0 gets what is left. j may equal n
        // - 1, which leaves that element in place.
        for (std::int32_t n = count; n >= 2; --n) {
            std::int32_t j = RandomToolbox::Range(0, n, isDeterministic);
            using std::swap;
            swap(items[static_cast<std::size_t>(j)], items[static_cast<std::size_t>(n - 1)]);
        }
    }

    // The element at a draw in [0, size); callers pass non-empty arrays (an empty one gives the zero value).
    template <typename Container>
    static auto GetRandom(const Container& items, bool isDeterministic = false) {
        using T = std::decay_t<decltype(items[0])>;
        // Range is called before the empty check, so an empty container still makes the call, with
        // bounds 0 and 0. Moving the check up would change the sequence of calls.
        auto index = RandomToolbox::Range(0, static_cast<std::int32_t>(items.size()), isDeterministic);
        if (items.size() == 0) return T{};
        return T(items[static_cast<std::size_t>(index)]);
    }

    template <typename T>
    static T GetRandom(std::vector<T>& list, bool isDeterministic, bool removeFromList) {
        auto index = RandomToolbox::Range(0, static_cast<std::int32_t>(list.size()), isDeterministic);
        if (list.empty()) return T{};
        // The element is copied out first because erase shifts the later ones down over its slot.
        // The others keep their order.
        T item = list[static_cast<std::size_t>(index)];
        if (removeFromList) list.erase(list.begin() + index);
        return item;
    }

    template <typename Container>
    static void Clear(Container& items) {
        // Elements are overwritten with their zero value and the size stays as it was: {3, 5}
        // becomes {0, 0}, not an empty list.
        for (auto& item : items) item = std::decay_t<decltype(item)>{};
    }

    template <typename Container, typename T>
    static int IndexOf(const Container& items, const T& element) {
        int index = 0;
        for (auto& item : items) {
            // The first match wins, so duplicates give the lowest index.
            if (Matches(item, element)) return index;
            ++index;
        }
        return -1;
    }

    template <typename Container, typename T>
    static bool Contains(const Container& items, const T& element) {
        return IndexOf(items, element) >= 0;
    }

    // "<short type name> List:" and a line feed, then each element's text and a line feed.
    template <typename T>
    static std::string ToLongString(const std::vector<T>& list) {
        // A list of the std::int32_t values 1 and 2 gives "Int32 List:\n1\n2\n"; an empty list
        // gives the heading line alone.
        std::string text = ShortTypeName<T>() + " List:\n";
        for (auto& item : list) text += ItemText(item) + "\n";
        return text;
    }

    template <typename T>
    static std::string ShortTypeName() {
        if constexpr (std::is_same_v<T, std::int32_t>)
            return "Int32";
        else if constexpr (std::is_same_v<T, std::int64_t>)
            return "Int64";
        else if constexpr (std::is_same_v<T, float>)
            return "Single";
        else if constexpr (std::is_same_v<T, double>)
            return "Double";
        else if constexpr (std::is_same_v<T, bool>)
            return "Boolean";
        else if constexpr (std::is_same_v<T, char>)
            return "Char";
        else if constexpr (std::is_same_v<T, std::string>)
            return "String";
        else {
            auto full = Platform::DottedTypeName(Platform::EnumDetail::RawTypeName<T>());
            // Keeps what follows the last dot: "A.B.C" becomes "C".
            auto dot = full.rfind('.');
            return dot == std::string::npos ? full : full.substr(dot + 1);
        }
    }

private:
    // Absent (null) pointers are skipped; pointers compare by what they point at.
    template <typename A, typename B>
    static bool Matches(const A& item, const B& element) {
        // This branch needs both a null comparison and comparable pointees. Here a null element
        // matches nothing, not even a null item, so IndexOf gives -1 for it. Other types,
        // including pointers whose targets have no ==, use plain == below.
        if constexpr (requires {
                          item == nullptr;
                          *item == *element;
                      } &&
                      !std::is_same_v<A, std::string>) {
            if (item == nullptr) return false;
            if (element == nullptr) return false;
            return item == element || *item == *element;
        } else {
            return item == element;
        }
    }

    template <typename T>
    static std::string ItemText(const T& item) {
        if constexpr (std::is_same_v<T, std::string>)
            return item;
        else if constexpr (std::is_same_v<T, bool>)
            return item ? "True" : "False";
        else if constexpr (Platform::ReflectedEnum<T>)
            return Platform::EnumInfo<T>::ToString(item);
        else if constexpr (std::is_arithmetic_v<T>) {
            // Default stream formatting gives floating-point values six significant digits:
            // 3.14159265 prints as 3.14159. bool is arithmetic too, so its branch has to come
            // before this one.
            std::ostringstream out;
            out << item;
            return out.str();
        } else if constexpr (requires { item.ToString(); })
            return item.ToString();
        else
            return ShortTypeName<T>();
    }
};

} // namespace VXToolbox
