#pragma once
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace VXToolbox {

class ListToolbox {
public:
    template <typename T>
    static bool CompareListItems(const T& a, const T& b) {
        return a == b;
    }

    // Removes and returns the last item; the list must not be empty.
    template <typename T>
    static T Pop(std::vector<T>& list) {
        T item = std::move(list.back());
        list.pop_back();
        return item;
    }

    // Removes the whole run of items equal to the item at the index (items equal to it
    // elsewhere in the list stay).
    template <typename T>
    static void RemoveAllContiguousItemsThatMatchIndex(std::vector<T>& list, int index,
                                                       std::function<bool(const T&, const T&)> equals = nullptr) {
        if (list.empty() || index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
        if (!equals) equals = [](const T& a, const T& b) { return CompareListItems(a, b); };
        auto at = static_cast<std::size_t>(index);
        T target = list[at];
        while (at + 1 < list.size() && equals(list[at + 1], target))
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(at + 1));
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
        while (at > 0 && equals(list[at - 1], target)) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(at - 1));
            --at;
        }
    }
};

} // namespace VXToolbox
