#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/DateTime.h"
#include "platform/serialization/DataTreeBinaryParser.h"
#include "platform/serialization/DataTreeBinaryPrinter.h"
#include "platform/serialization/DataTreeJson.h"
#include "platform/serialization/DataTreeSerializer.h"

namespace QOVA::Model {

class GameSettings;
class GameState;
class SaveData;

// Save slots, the last-save pointer, rolling backups and the stored settings.
// Slot files: save folder + slot + ".txt" in the byte form of the data tree (JSON text is read too);
// the pointer: "lastSave.txt" holding {"lastSave":"<slot>"}; backups: slot + "." + save time + ".backup".
// Every file is replaced through a temporary file, so a failed write never costs the last good save.
class SaveHelper {
public:
    static constexpr const char* DefaultSlot = "GameA";
    static constexpr const char* SlotExtension = ".txt";
    static constexpr const char* BackupExtension = ".backup";
    static constexpr const char* LastSaveFileName = "lastSave";
    static constexpr const char* SettingsKey = "PlayerSettings";
    static constexpr int MaxRollingBackups = 3;

    // Slot files. A false result has been logged.
    static bool SaveGame(const std::string& slot, bool updatePointer, const std::string& extension = SlotExtension);
    static bool SaveGame(const std::string& slot, const SaveData& data, bool updatePointer,
                         const std::string& extension = SlotExtension);
    static std::shared_ptr<SaveData> MakeSaveData(std::shared_ptr<GameState> state = nullptr);
    // On false `data` is none; a save without a game state is logged and fails.
    static bool LoadGame(const std::string& slot, std::shared_ptr<SaveData>& data);
    // A save file at a full path (a slot's, a backup's); on false `data` is none.
    static bool LoadFile(const std::string& path, std::shared_ptr<SaveData>& data);
    // The newest of the slot's backups that reads as a save, read into `data`; "" when none does.
    static std::string NewestReadableBackup(const std::string& slot, std::shared_ptr<SaveData>& data);
    // The backup's bytes become the slot's save (the backup is kept).
    static bool RestoreBackup(const std::string& backupPath, const std::string& slot);
    static bool DoesFileExist(const std::string& slot);

    static std::string GetSaveFolder();
    static std::string GetFullPath(const std::string& fileName, const std::string& extension);

    // A name made of letters, digits, "_" and "-" only, so no name can point outside the save folder.
    // Saving under any other name is refused; reading one falls back to "GameA" (with a warning).
    static bool IsValidSlotName(const std::string& slot);
    static std::string CheckedSlotName(const std::string& slot);
    // "." followed by letters, digits and points.
    static bool IsValidExtension(const std::string& extension);

    static bool SaveLastSaveFile(const std::string& slot);
    static std::string GetLastSaveFile();
    static void ClearLastSavePointer();

    // Writes a new backup; only then is the oldest of the others removed, so three are kept.
    static bool SaveRollingBackup(const std::string& slot);
    // Removes the oldest backup, `keep` aside, when three or more others exist.
    static void RemoveOldestRollingBackup(const std::string& keep = "");
    static std::vector<std::string> GetRollingBackupFiles();
    static Platform::DateTime GetDateTimeFromBackupFile(const std::string& path);

    static bool SaveSettings(const GameSettings& settings);
    static bool LoadSettings(GameSettings& settings);
    // The stored text of the settings read into `settings`, clamped to their ranges.
    static bool ReadSettings(std::string_view text, GameSettings& settings);
    static void DeleteSettings();

    // The steps under the slot operations, for any saved record.
    template <typename R>
    static bool WriteRecord(const std::string& path, const R& record) {
        Platform::DataTree tree;
        Platform::DataTreeResult result = Platform::DataTreeSerializer::Serialize(record, tree);
        std::vector<uint8_t> bytes;
        if (result.Succeeded()) result += Platform::DataTreeBinaryPrinter::ToBinary(tree, bytes);
        if (result.Failed()) {
            LogSaveFailure(path, result.FormattedMessages());
            return false;
        }
        return WriteFile(path, bytes);
    }

    // Reads the byte form, then the same bytes as JSON text; a fresh record from `make` each time.
    template <typename R, typename Make>
    static bool ReadRecord(std::span<const uint8_t> bytes, std::shared_ptr<R>& record, Make make) {
        record = nullptr;
        Platform::DataTree tree;
        if (Platform::DataTreeBinaryParser::Parse(bytes, tree).Succeeded()) {
            auto candidate = make();
            if (Platform::DataTreeSerializer::DeserializeFresh(tree, *candidate).Succeeded()) {
                record = std::move(candidate);
                return true;
            }
        }
        std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (Platform::DataTreeJson::Parse(text, tree).Failed()) return false;
        auto candidate = make();
        if (Platform::DataTreeSerializer::DeserializeFresh(tree, *candidate).Failed()) return false;
        record = std::move(candidate);
        return true;
    }

    // Whole file, or false when it cannot be read.
    static bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes);
    // Bytes read into a buffer that is not cleared first: a save is read whole and at once.
    template <class T>
    struct Uncleared : std::allocator<T> {
        template <class U>
        struct rebind {
            using other = Uncleared<U>;
        };
        template <class U>
        void construct(U* at) noexcept {
            ::new (static_cast<void*>(at)) U;
        }
        template <class U, class... Args>
        void construct(U* at, Args&&... args) {
            ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
        }
    };
    using FileBytes = std::vector<uint8_t, Uncleared<uint8_t>>;
    static bool ReadFile(const std::string& path, FileBytes& bytes);
    static bool WriteFile(const std::string& path, std::span<const uint8_t> bytes);

private:
    static void LogSaveFailure(const std::string& path, const std::string& why);
};

} // namespace QOVA::Model
