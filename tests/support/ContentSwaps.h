#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "support/LogCapture.h"

namespace QOVATest {

// A content folder of the test's own while alive; the real pack's path comes back afterwards.
class ScopedContentFolder {
public:
    ScopedContentFolder() : _saved(Platform::DataFolder::ContentPath()) {
        Platform::DataFolder::SetContentPath(_dir.Path());
        Platform::ContentIndex::Rescan();
    }
    ~ScopedContentFolder() {
        Platform::DataFolder::SetContentPath(_saved);
        Platform::ContentIndex::Rescan();
    }
    ScopedContentFolder(const ScopedContentFolder&) = delete;
    ScopedContentFolder& operator=(const ScopedContentFolder&) = delete;

    // Writes `text` at `relative` ("tuning/X.json") and rescans.
    void Write(const std::string& relative, const std::string& text) {
        const auto path = std::filesystem::path(_dir.Path()) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        Platform::ContentIndex::Rescan();
    }
    const std::string& Root() const { return _dir.Path(); }

private:
    TempDir _dir;
    std::string _saved;
};

// A file of the shipped pack as text ("" when it is not there).
inline std::string ShippedText(const std::string& relative) {
    std::ifstream in(std::filesystem::path(Platform::DataFolder::ContentPath()) / relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

#ifdef QOVA_CONTENT_DIR
// A damaged file kept beside the tests ("tests/fixtures/<name>").
inline std::string FixtureText(const std::string& name) {
    std::ifstream in(std::filesystem::path(QOVA_CONTENT_DIR) / ".." / "tests" / "fixtures" / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
#endif

// One field of a document given a value of another JSON type.
struct TypeSwap {
    std::string field; // the field's own name, as a reader's message names it
    std::string path;  // where it is, as "$.clips[0].path"
    std::string found; // what was put there
    std::string text;  // the whole document with the swap
};

namespace detail {
inline std::vector<nlohmann::ordered_json> OtherKinds(const nlohmann::ordered_json& value) {
    using J = nlohmann::ordered_json;
    std::vector<J> kinds;
    if (!value.is_null()) kinds.push_back(nullptr);
    if (!value.is_boolean()) kinds.push_back(true);
    if (!value.is_number()) kinds.push_back(7);
    if (value.is_number()) {
        // Numbers no field is meant to hold: past every integer and float width.
        kinds.push_back(9.3e18);
        kinds.push_back(-1e300);
        kinds.push_back(18446744073709551615ull);
    }
    if (!value.is_string()) kinds.push_back("swapped <b>text</b>");
    if (!value.is_array()) kinds.push_back(J::array({1, "x"}));
    if (!value.is_object()) kinds.push_back(J::object({{"x", 1}}));
    return kinds;
}

inline void Collect(nlohmann::ordered_json& root, nlohmann::ordered_json& node, const std::string& path, int depth,
                    std::vector<TypeSwap>& out) {
    if (!node.is_object() || depth < 0) return;
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string key = it.key();
        const std::string fieldPath = path + "." + key;
        nlohmann::ordered_json saved = it.value();
        for (const auto& other : OtherKinds(saved)) {
            it.value() = other;
            out.push_back({key, fieldPath, other.dump(), root.dump()});
        }
        it.value() = saved;
        // Into nested records, and into the first record of a list.
        if (it.value().is_object()) Collect(root, it.value(), fieldPath, depth - 1, out);
        if (it.value().is_array() && !it.value().empty() && it.value()[0].is_object())
            Collect(root, it.value()[0], fieldPath + "[0]", depth - 1, out);
    }
}
} // namespace detail

// Every field of `text` (to `depth` levels of nested records) given every other JSON type, one
// document per swap. Fields named in `skip` (comments, say) are left alone.
inline std::vector<TypeSwap> TypeSwaps(const std::string& text, int depth = 2,
                                       const std::vector<std::string>& skip = {"comment"}) {
    auto root = nlohmann::ordered_json::parse(text, nullptr, false);
    std::vector<TypeSwap> swaps;
    if (root.is_discarded()) return swaps;
    detail::Collect(root, root, "$", depth, swaps);
    std::erase_if(swaps, [&](const TypeSwap& s) {
        for (const auto& name : skip)
            if (s.field == name) return true;
        return false;
    });
    return swaps;
}

// Whether a log line names the file and the field and says what was found there.
inline bool NamesFileAndField(const LogCapture& log, const std::string& file, const TypeSwap& swap) {
    for (const auto& line : log.Lines())
        if (line.text.find(file) != std::string::npos && line.text.find(swap.field) != std::string::npos) return true;
    return false;
}

} // namespace QOVATest
