#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/story/ToolBox.h"

namespace OrvaData {

// Story documents keep member order (first output, input evaluation order and playlist draws depend on it).
using Json = nlohmann::ordered_json;

// Defensive accessors: story text comes from content, so a member of the wrong shape answers "none".
class StoryJson {
public:
    enum class Kind { Null, Object, Array, String, Integer, Float, Boolean, Other };

    // Inline: most keys are literals, whose length the comparison is then specialised for.
    static const Json* Find(const Json& object, std::string_view key) {
        // get_ptr, unlike get_ref, never throws.
        const auto* members = object.get_ptr<const Json::object_t*>();
        if (members == nullptr) {
            return nullptr;
        }
        for (const auto& member : *members) {
            const std::string& name = member.first;
            if (name.size() == key.size() && ToolBox::SameBytes(name.data(), key.data(), key.size())) {
                return &member.second;
            }
        }
        return nullptr;
    }
    static Json* Find(Json& object, std::string_view key) {
        return const_cast<Json*>(Find(static_cast<const Json&>(object), key));
    }
    static bool Has(const Json& object, std::string_view key) { return Find(object, key) != nullptr; }
    // The member's text, or empty when it is absent or not a string.
    static const std::string& String(const Json& object, std::string_view key) {
        const Json* value = Find(object, key);
        const std::string* text = value != nullptr ? value->get_ptr<const std::string*>() : nullptr;
        return text != nullptr ? *text : EmptyString();
    }
    static const std::string& EmptyString();

    // `to` takes the value of `from`. A scalar onto a scalar of its kind is written in place, without the
    // copy and swap of the general assignment: stories move integers and booleans at every node.
    static void Assign(Json& to, const Json& from) {
        if (to.type() == from.type()) {
            switch (from.type()) {
            case Json::value_t::number_integer:
                *to.get_ptr<Json::number_integer_t*>() = *from.get_ptr<const Json::number_integer_t*>();
                return;
            case Json::value_t::number_unsigned:
                *to.get_ptr<Json::number_unsigned_t*>() = *from.get_ptr<const Json::number_unsigned_t*>();
                return;
            case Json::value_t::number_float:
                *to.get_ptr<Json::number_float_t*>() = *from.get_ptr<const Json::number_float_t*>();
                return;
            case Json::value_t::boolean:
                *to.get_ptr<Json::boolean_t*>() = *from.get_ptr<const Json::boolean_t*>();
                return;
            default:
                break;
            }
        }
        to = from;
    }

    // Integers parsed as unsigned and as signed are one kind, as the story data treats them.
    static Kind KindOf(const Json& value);
    static bool SameKind(const Json& a, const Json& b) { return KindOf(a) == KindOf(b); }
    // "Integer", "Float", "String", "Boolean", "Object", "Array", "Null".
    static const char* KindName(const Json& value);
    // "Int64", "Double", "String", "Boolean", "Object", "Array", "Null" (the held value's type).
    static const char* ValueTypeName(const Json& value);

    // Values read as the kind a handler needs; other kinds give the neutral value.
    static bool AsBool(const Json* value);
    // A signed integer, the kind stories hold most, is read inline; the rest convert out of line.
    static int64_t AsInt64(const Json* value) {
        if (value != nullptr && value->is_number_integer() && !value->is_number_unsigned()) {
            return *value->get_ptr<const Json::number_integer_t*>();
        }
        return AsInt64Converted(value);
    }
    static int32_t AsInt32(const Json* value) { return static_cast<int32_t>(static_cast<uint32_t>(AsInt64(value))); }
    static double AsDouble(const Json* value);
    static std::string AsString(const Json* value);

private:
    static int64_t AsInt64Converted(const Json* value);
};

// The text key of a text reference ({"_ref": "#key"}), or the value itself when it is plain text.
std::string TextKey(const Json* value);

} // namespace OrvaData
