/*
 * Turns expression records from JSON text into shared data objects and keeps the game's own list
 * after the first read. GameExpressions resolves the content address, reads the file and hands the
 * text to FromJson, which skips nameless records and fills unusable shapes with defaults. The list
 * sits in one static optional that GameExpressions fills and Forget empties.
 */
#include "characters/ExpressionData.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "platform/ContentJson.h"

#include "platform/ContentIndex.h"
#include "platform/Log.h"

namespace QOVA {

namespace {

template <class E>
E ReadShape(const Platform::ContentJson& record, const char* key, E fallback) {
    // A missing key gives the fallback silently; only a key that is present with an unusable value
    // is logged.
    if (!record.Has(key)) return fallback;
    std::string name;
    E value = fallback;
    if (!record.Text(key, name)) return fallback; // logged with what was found
    if (!Platform::EnumInfo<E>::TryParse(name, value)) {
        record[key].Warn("unknown " + std::string(key) + " shape \"" + name + "\"; keeping the default");
        return fallback;
    }
    return value;
}

} // namespace

std::vector<ExpressionDataPtr> ExpressionData::FromJson(const std::string& json, const std::string& source) {
    std::vector<ExpressionDataPtr> records;
    const auto content = Platform::ContentJson::Parse(json, source, {"[Expressions] "});
    if (!content.IsLoaded()) return records; // the reason is logged
    if (!content["expressions"].IsList()) {
        content["expressions"].Warn("expected the list of expressions, found " + content["expressions"].Describe());
        return records;
    }
    for (const auto& record : content.RecordList("expressions")) {
        std::string name;
        if (!record["name"].IsText() || !record.Text("name", name)) {
            record.Warn("a record without a name is skipped");
            continue;
        }
        auto data = std::make_shared<ExpressionData>();
        data->Initialize(name, ReadShape(record, "mouth", MouthShape::Neutral),
                         ReadShape(record, "eyebrows", EyebrowsShape::Neutral),
                         ReadShape(record, "eyes", EyesShape::Neutral),
                         ReadShape(record, "direction", EyesDirection::Default));
        records.push_back(std::move(data));
    }
    return records;
}

namespace {
// An empty optional means not read yet, while one holding an empty list means the read was done
// and gave no records.
std::optional<std::vector<ExpressionDataPtr>>& Loaded() {
    static std::optional<std::vector<ExpressionDataPtr>> records;
    return records;
}
} // namespace

const std::vector<ExpressionDataPtr>& ExpressionData::GameExpressions() {
    auto& records = Loaded();
    if (records) return *records;
    const std::string address = "characters/expressions.json";
    auto path = Platform::ContentIndex::Resolve(address);
    if (!path) {
        Platform::Log::Error("[Expressions] \"" + address + "\" could not be read: it is not in the content pack.");
        // Storing an empty list here means the error is logged once and the path is not resolved
        // again until Forget.
        return records.emplace();
    }
    std::ifstream in(*path);
    std::stringstream text;
    text << in.rdbuf();
    return records.emplace(FromJson(text.str(), address));
}

// References returned earlier by GameExpressions dangle after this, but copied record pointers
// stay valid.
void ExpressionData::Forget() { Loaded().reset(); }

} // namespace QOVA
