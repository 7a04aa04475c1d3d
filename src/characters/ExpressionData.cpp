#include "characters/ExpressionData.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/ContentIndex.h"
#include "platform/Log.h"

namespace QOVA {

namespace {

template <class E>
E ReadShape(const nlohmann::ordered_json& record, const char* key, E fallback, const std::string& source) {
    auto it = record.find(key);
    if (it == record.end()) return fallback;
    E value = fallback;
    if (!it->is_string() || !Platform::EnumInfo<E>::TryParse(it->get<std::string>(), value)) {
        Platform::Log::Warning("[Expressions] " + source + ": unknown " + key + " shape " + it->dump());
        return fallback;
    }
    return value;
}

} // namespace

std::vector<ExpressionDataPtr> ExpressionData::FromJson(const std::string& json, const std::string& source) {
    std::vector<ExpressionDataPtr> records;
    auto content = nlohmann::ordered_json::parse(json, nullptr, false);
    if (content.is_discarded() || !content.is_object() || !content["expressions"].is_array()) {
        Platform::Log::Error("[Expressions] " + source + " could not be read.");
        return records;
    }
    for (auto& record : content["expressions"]) {
        if (!record.is_object() || !record["name"].is_string()) {
            Platform::Log::Warning("[Expressions] " + source + ": a record without a name is skipped.");
            continue;
        }
        auto data = std::make_shared<ExpressionData>();
        data->Initialize(record["name"].get<std::string>(), ReadShape(record, "mouth", MouthShape::Neutral, source),
                         ReadShape(record, "eyebrows", EyebrowsShape::Neutral, source),
                         ReadShape(record, "eyes", EyesShape::Neutral, source),
                         ReadShape(record, "direction", EyesDirection::Default, source));
        records.push_back(std::move(data));
    }
    return records;
}

const std::vector<ExpressionDataPtr>& ExpressionData::GameExpressions() {
    static const std::vector<ExpressionDataPtr> records = [] {
        const std::string address = "characters/expressions.json";
        auto path = Platform::ContentIndex::Resolve(address);
        if (!path) {
            Platform::Log::Error("[Expressions] " + address + " is missing.");
            return std::vector<ExpressionDataPtr>{};
        }
        std::ifstream in(*path);
        std::stringstream text;
        text << in.rdbuf();
        return FromJson(text.str(), address);
    }();
    return records;
}

} // namespace QOVA
