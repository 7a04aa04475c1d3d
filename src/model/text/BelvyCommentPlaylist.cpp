/*
 * Hands out a comment key with a variant letter appended, drawn from a shuffled list of letters
 * kept for that key. The lists sit in one static map shared by all calls, and a list is filled
 * when it is found empty.
 */
#include "model/text/BelvyCommentPlaylist.h"

#include <unordered_map>
#include <vector>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/Logger.h"
#include "core/toolbox/StringToolbox.h"
#include "model/text/GameText.h"

namespace QOVA::Model {

namespace {

std::unordered_map<std::string, std::vector<std::string>>& Playlists() {
    static std::unordered_map<std::string, std::vector<std::string>> playlists;
    return playlists;
}

void Refill(const std::string& key, std::vector<std::string>& list) {
    list = {"a", "b", "c", "d", "e", "f"};
    if (GameText::Language() != GameLanguage::English) {
        auto table = SpreadsheetDatabase::Instance().GetTable("belvy_comments");
        if (auto row = table->GetRowByKey(key)) {
            const std::string& cell = row->GetValueFromColumn("Translation Variants (Number)");
            std::int32_t count = 0;
            if (!cell.empty() && VXToolbox::StringToolbox::TryParseInt(cell, count)) {
                Logger::Instance().Log("Num variants " + std::to_string(count));
                // A count below 1 still leaves the first variant, so a comment always has a text.
                std::size_t keep = static_cast<std::size_t>(std::max(count, 1));
                // A count of 4 leaves "a" to "d"; a count of 9 leaves all six, since the list is
                // only shortened here.
                if (list.size() > keep) list.resize(keep);
            }
        }
    }
    VXToolbox::ArrayToolbox::Shuffle(list);
}

} // namespace

std::string BelvyCommentPlaylist::GetComment(const std::string& key) {
    auto& list = Playlists()[key];
    // A key asked for the first time gets an empty list from the map, so this covers both the
    // first round and each later one, and back() has a letter to read.
    if (list.empty()) Refill(key, list);
    std::string letter = list.back();
    list.pop_back();
    return key + letter;
}

void BelvyCommentPlaylist::Clear() { Playlists().clear(); }

} // namespace QOVA::Model
