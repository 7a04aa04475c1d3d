/*
 * Links assets to venues through the spreadsheet. The nationality is read afresh on each call, so
 * Find does a table lookup for each asset it examines.
 */
#include "date/flow/RestaurantAsset.h"

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "platform/EnumInfo.h"

namespace QOVA {

Model::DateVenue RestaurantAsset::GetNationality() const {
    auto table = SpreadsheetDatabase::Instance().GetTable(TableName);
    if (!table || key.empty()) return Model::DateVenue::Unknown;
    if (table->GetRowIndexByKey(key) < 0) return Model::DateVenue::Unknown;
    Model::DateVenue venue = Model::DateVenue::Unknown;
    if (!Platform::EnumInfo<Model::DateVenue>::TryParse(table->GetValue(key, NationalityColumn), venue))
        return Model::DateVenue::Unknown;
    return venue;
}

const RestaurantAsset* RestaurantAsset::Find(const RestaurantAssetList& list, Model::DateVenue venue, bool last) {
    const RestaurantAsset* found = nullptr;
    for (const auto& asset : list) {
        // Never chosen for a date: an asset whose row is missing.
        if (!asset || venue == Model::DateVenue::Unknown || asset->GetNationality() != venue) continue;
        // With `last` the loop runs on and later matches overwrite earlier ones: matches at 1 and
        // 4 give 1, or 4 with `last`. The pointer stays valid only while something still owns the
        // asset.
        found = asset.get();
        if (!last) break;
    }
    return found;
}

} // namespace QOVA
