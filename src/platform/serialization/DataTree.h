#pragma once
#include <nlohmann/json.hpp>

namespace Platform {

// The serializer's data tree: arrays, objects (keys kept in writing order), numbers, booleans, strings, nulls.
using DataTree = nlohmann::ordered_json;

// Deepest nesting of tree nodes that is written, read or parsed; deeper input is refused.
inline constexpr int DataTreeMaxDepth = 256;

// Keys with a meaning of their own in any object node; no saved member or text key may use them.
namespace DataTreeKeys {
inline constexpr const char* Type = "$type";
inline constexpr const char* Content = "$content";
inline constexpr const char* Id = "$id";
inline constexpr const char* Ref = "$ref";
inline constexpr const char* Version = "$version";
bool IsReserved(std::string_view key);
} // namespace DataTreeKeys

} // namespace Platform
