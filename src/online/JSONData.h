#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/serialization/DataTree.h"

namespace QOVA {

// A JSON value as the backend's replies are read: objects keep their keys in text order.
using JSONValue = Platform::DataTree;

// Typed reads with defaults over a parsed reply object. Every getter takes a missing map (null)
// and then answers its default; a value of the wrong kind answers the default too.
class JSONData {
public:
    enum class ListKind { Strings, Objects };

    // Numbers convert across widths (fractions round to the nearest, halves to even; out of range
    // fails), integer text converts as a number, booleans as 1 and 0, and null as 0.
    static std::int32_t GetInt(const JSONValue* map, const std::string& key, std::int32_t defaultValue);
    static std::int64_t GetLong(const JSONValue* map, const std::string& key, std::int64_t defaultValue);
    static float GetFloat(const JSONValue* map, const std::string& key, float defaultValue);
    // Numbers are true when not zero; the texts "true" and "false" in any case; null is false.
    static bool GetBool(const JSONValue* map, const std::string& key, bool defaultValue);
    // Only a string answers itself (a number or null answers the default).
    static std::string GetString(const JSONValue* map, const std::string& key, const std::string& defaultValue);
    static const JSONValue* GetObject(const JSONValue* map, const std::string& key);
    // The array when every element is of the kind asked for (an empty array qualifies); null otherwise.
    static const JSONValue* GetList(const JSONValue* map, const std::string& key, ListKind kind);
    static const JSONValue* GetObjectList(const JSONValue* map, const std::string& key) {
        return GetList(map, key, ListKind::Objects);
    }
    static std::optional<std::vector<std::string>> GetStringList(const JSONValue* map, const std::string& key);

    // The same conversions on a value itself; none when it does not convert.
    static std::optional<std::int64_t> ToLong(const JSONValue& value);
    static std::optional<double> ToDouble(const JSONValue& value);
    static std::optional<bool> ToBool(const JSONValue& value);

private:
    static const JSONValue* Find(const JSONValue* map, const std::string& key);
};

} // namespace QOVA
