#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace OrvaData {

// The story library's own small helpers.
class ToolBox {
public:
    // Ordinal equality, lengths compared first. An absent string (nullptr) equals only another absent one.
    static bool StringCompare(std::string_view a, std::string_view b) {
        return a.size() == b.size() && SameBytes(a.data(), b.data(), a.size());
    }
    static bool StringCompare(const std::string* a, const std::string* b) {
        if (a == nullptr || b == nullptr) {
            return a == b;
        }
        return StringCompare(std::string_view(*a), std::string_view(*b));
    }
    // Whether two texts of `size` bytes each are equal; keys are short, and a call to memcmp for each
    // member of the right length cost more than the comparison.
    static bool SameBytes(const char* a, const char* b, size_t size) {
        for (; size >= 8; a += 8, b += 8, size -= 8) {
            if (Load<uint64_t>(a) != Load<uint64_t>(b)) {
                return false;
            }
        }
        if (size >= 4) {
            return Load<uint32_t>(a) == Load<uint32_t>(b) && Load<uint32_t>(a + size - 4) == Load<uint32_t>(b + size - 4);
        }
        for (; size > 0; ++a, ++b, --size) {
            if (*a != *b) {
                return false;
            }
        }
        return true;
    }

private:
    template <class T>
    static T Load(const char* at) {
        T value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
};

} // namespace OrvaData
