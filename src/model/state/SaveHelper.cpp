/*
 * Writes and reads save slots, rolling backups, the pointer to the last used slot and the player's
 * settings. Saving wraps the current game in a SaveData record, writes it and then, if asked,
 * moves the pointer; loading accepts a record only if it holds a game. Backups carry their save
 * time in the file name, and both the search for the newest and the removal of the oldest go by
 * it. Slots, backups and pointer are files in one folder, while settings live in the preference
 * store.
 */
#include "model/state/SaveHelper.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "model/letters/LetterSavedTypes.h"
#include "model/progression/ProgressionClock.h"
#include "model/state/GameSettings.h"
#include "model/state/GameState.h"
#include "model/state/GameVersion.h"
#include "model/state/SaveData.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace QOVA::Model {

namespace fs = std::filesystem;
using Platform::DataTree;
using Platform::DataTreeJson;
using Platform::DataTreeResult;
using Platform::DataTreeSerializer;
using Platform::DateTime;
using Platform::Log;

std::string SaveHelper::GetSaveFolder() { return Platform::DataFolder::PersistentPath() + "/"; }

std::string SaveHelper::GetFullPath(const std::string& fileName, const std::string& extension) {
    return GetSaveFolder() + fileName + extension;
}

// Only ASCII letters, digits, "_" and "-" pass. Without slashes a name cannot lead out of the save
// folder, and without points the first point in a backup's name always ends the slot.
bool SaveHelper::IsValidSlotName(const std::string& slot) {
    if (slot.empty()) return false;
    for (char c : slot) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// For reading, where falling back to the default slot does no harm. The writing methods refuse a
// bad name instead, as a fallback there would overwrite the default slot.
std::string SaveHelper::CheckedSlotName(const std::string& slot) {
    if (IsValidSlotName(slot)) return slot;
    Log::Warning("Save slot name \"" + slot + "\" is not allowed; using " + DefaultSlot + ".");
    return DefaultSlot;
}

bool SaveHelper::DoesFileExist(const std::string& slot) {
    // With an error code the check does not throw; a path that cannot be examined counts as no
    // file.
    std::error_code ec;
    return fs::is_regular_file(GetFullPath(CheckedSlotName(slot), SlotExtension), ec);
}

namespace {

// Takes the size from the end position, then reads everything in one go. An empty file succeeds
// with no bytes, and a failed read leaves the buffer empty rather than half filled.
template <class Bytes>
bool ReadWholeFile(const std::string& path, Bytes& bytes) {
    bytes.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    // tellg gives -1 on failure, which must not reach the cast to an unsigned size.
    if (size < 0) return false;
    in.seekg(0, std::ios::beg);
    bytes.resize(static_cast<size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        bytes.clear();
        return false;
    }
    return true;
}

} // namespace

bool SaveHelper::ReadFile(const std::string& path, std::vector<uint8_t>& bytes) { return ReadWholeFile(path, bytes); }

bool SaveHelper::ReadFile(const std::string& path, FileBytes& bytes) { return ReadWholeFile(path, bytes); }

void SaveHelper::LogSaveFailure(const std::string& path, const std::string& why) {
    Log::Error("Failed to save " + path + ": " + why);
}

// Failures are logged here, so callers only need to pass the false on.
bool SaveHelper::WriteFile(const std::string& path, std::span<const uint8_t> bytes) {
    std::string error;
    if (Platform::AtomicFile::Write(path, bytes, error)) return true;
    LogSaveFailure(path, error);
    return false;
}

// Needs a point and at least one more character, so "." fails while ".a" and ".a.b" pass. Slashes
// are refused, which keeps the path in the save folder.
bool SaveHelper::IsValidExtension(const std::string& extension) {
    if (extension.size() < 2 || extension[0] != '.') return false;
    for (char c : extension)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.')) return false;
    return true;
}

// Null means the current game. There may be none, so gameState can still be null and the saving
// methods check it.
std::shared_ptr<SaveData> SaveHelper::MakeSaveData(std::shared_ptr<GameState> state) {
    auto data = std::make_shared<SaveData>();
    data->gameState = state ? std::move(state) : GameState::Current();
    data->lastSaved = ProgressionClock::UtcNow();
    data->version = GameVersion::VersionNumber();
    return data;
}

bool SaveHelper::SaveGame(const std::string& slot, bool updatePointer, const std::string& extension) {
    return SaveGame(slot, *MakeSaveData(), updatePointer, extension);
}

bool SaveHelper::SaveGame(const std::string& slot, const SaveData& data, bool updatePointer,
                          const std::string& extension) {
    if (!IsValidExtension(extension)) {
        Log::Error("Failed to save " + slot + ": the extension \"" + extension + "\" is not allowed");
        return false;
    }
    if (!data.gameState) {
        Log::Error("Failed to save " + slot + ": there is no game state");
        return false;
    }
    if (!IsValidSlotName(slot)) {
        Log::Error("Failed to save " + slot + ": the slot name is not allowed");
        return false;
    }
    // The pointer moves only after the record is written, so a failed save leaves it on the
    // earlier slot. False can also mean that the game was stored but the pointer was not.
    if (!WriteRecord(GetFullPath(slot, extension), data)) return false;
    return !updatePointer || SaveLastSaveFile(slot);
}

bool SaveHelper::LoadGame(const std::string& slot, std::shared_ptr<SaveData>& data) {
    return LoadFile(GetFullPath(CheckedSlotName(slot), SlotExtension), data);
}

// Tries the slot's backups from newest to oldest and returns the path of the first that loads,
// with its record in data. An empty path and null data mean that none could be read.
std::string SaveHelper::NewestReadableBackup(const std::string& slot, std::shared_ptr<SaveData>& data) {
    data = nullptr;
    std::vector<std::string> files = GetRollingBackupFiles();
    // Only this slot's: its name, a point, then the save time.
    const std::string prefix = CheckedSlotName(slot) + ".";
    std::erase_if(files, [&](const std::string& file) { return fs::path(file).filename().string().rfind(prefix, 0) != 0; });
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        return GetDateTimeFromBackupFile(a) > GetDateTimeFromBackupFile(b);
    });
    for (const std::string& file : files)
        if (LoadFile(file, data)) return file;
    data = nullptr;
    return {};
}

bool SaveHelper::RestoreBackup(const std::string& backupPath, const std::string& slot) {
    if (!IsValidSlotName(slot)) {
        Log::Error("Failed to restore " + backupPath + ": the slot name is not allowed");
        return false;
    }
    std::vector<uint8_t> bytes;
    // The whole backup is in memory before the slot is touched, so an unreadable backup leaves the
    // slot as it was. The bytes are copied without being parsed.
    if (!ReadFile(backupPath, bytes)) return false;
    // The backup stays as it is: another restore can still use it.
    return WriteFile(GetFullPath(slot, SlotExtension), bytes);
}

// Data is null after a missing file, an unreadable file or a record without a game.
bool SaveHelper::LoadFile(const std::string& path, std::shared_ptr<SaveData>& data) {
    data = nullptr;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    FileBytes bytes;
    if (!ReadFile(path, bytes)) return false;
    // Each letter is read as the kind its "$type" names, even in a program that never made one.
    LetterSavedTypes::Register();
    if (!ReadRecord(bytes, data, [] { return std::make_shared<SaveData>(); })) return false;
    // A record without a game (empty, version only, a null game state) is no save to load.
    if (!data->gameState) {
        Log::Error("Failed to load " + path + ": the save holds no game state");
        data = nullptr;
        return false;
    }
    return true;
}

bool SaveHelper::SaveRollingBackup(const std::string& slot) {
    std::shared_ptr<SaveData> data = MakeSaveData();
    if (!data->gameState) {
        Log::Error("Failed to save a backup of " + slot + ": there is no game state");
        return false;
    }
    if (!IsValidSlotName(slot)) {
        Log::Error("Failed to save a backup of " + slot + ": the slot name is not allowed");
        return false;
    }
    // The oldest goes only once the new one is safely on disk.
    std::string path = GetFullPath(slot + "." + std::to_string(data->lastSaved.ToBinary()), BackupExtension);
    if (!WriteRecord(path, *data)) return false;
    RemoveOldestRollingBackup(path);
    return true;
}

bool SaveHelper::SaveLastSaveFile(const std::string& slot) {
    if (!IsValidSlotName(slot)) {
        Log::Error("Failed to save the last save pointer: the slot name \"" + slot + "\" is not allowed");
        return false;
    }
    DataTree pointer = DataTree::object();
    pointer["lastSave"] = slot;
    std::string text = DataTreeJson::ToText(pointer);
    return WriteFile(GetFullPath(LastSaveFileName, SlotExtension),
                     std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// A missing, unreadable or malformed pointer leads to the default slot, so callers always get a
// usable name. The stored name is checked again because the file can be changed outside the game.
std::string SaveHelper::GetLastSaveFile() {
    std::vector<uint8_t> bytes;
    if (!ReadFile(GetFullPath(LastSaveFileName, SlotExtension), bytes)) return DefaultSlot;
    DataTree tree;
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (DataTreeJson::Parse(text, tree).Failed() || !tree.is_object()) return DefaultSlot;
    auto it = tree.find("lastSave");
    if (it == tree.end() || !it->is_string()) return DefaultSlot;
    return CheckedSlotName(it->get<std::string>());
}

void SaveHelper::ClearLastSavePointer() {
    std::error_code ec;
    std::string path = GetFullPath(LastSaveFileName, SlotExtension);
    // No pointer file means there is nothing to clear, and that is not an error.
    if (!fs::exists(path, ec)) return;
    if (!fs::remove(path, ec) || ec) Log::Error("Failed to clear last save pointer: " + ec.message());
}

// Lists the backups of all slots in no particular order. A folder that cannot be opened gives an
// empty list, and increment with an error code is used because ++ would throw.
std::vector<std::string> SaveHelper::GetRollingBackupFiles() {
    std::vector<std::string> files;
    std::error_code ec;
    for (fs::directory_iterator it(Platform::DataFolder::PersistentPath(), ec), end; !ec && it != end;
         it.increment(ec)) {
        // extension() returns the part from the last point on, so BackupExtension can contain only
        // one point.
        if (it->is_regular_file(ec) && it->path().extension() == BackupExtension) files.push_back(it->path().string());
    }
    return files;
}

// Takes the piece between the first and second point: in "main.123.x" they sit at 4 and 8, which
// gives "123". A name without a full number there gets MinValue and so ranks as the oldest.
DateTime SaveHelper::GetDateTimeFromBackupFile(const std::string& path) {
    std::string name = fs::path(path).filename().string();
    size_t first = name.find('.');
    if (first == std::string::npos) return DateTime::MinValue();
    size_t second = name.find('.', first + 1);
    std::string piece = name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    if (piece.empty()) return DateTime::MinValue();
    size_t used = 0;
    long long value = 0;
    try {
        // stoll throws when there are no digits or the number is too large, and it stops quietly
        // at other characters. For "12a" it uses two of three characters, which the length check
        // below rejects.
        value = std::stoll(piece, &used, 10);
    } catch (...) {
        return DateTime::MinValue();
    }
    if (used != piece.size()) return DateTime::MinValue();
    return DateTime::FromBinary(value);
}

// Removes at most one backup per call, counting all slots together. The file named by keep is left
// out of both the count and the choice.
void SaveHelper::RemoveOldestRollingBackup(const std::string& keep) {
    std::vector<std::string> files = GetRollingBackupFiles();
    std::erase_if(files, [&](const std::string& file) {
        std::error_code ec;
        // Compares the files themselves, not the spelling of their paths, which may differ between
        // the folder listing and the caller.
        return !keep.empty() && fs::equivalent(file, keep, ec);
    });
    // The kept file is not counted. With a limit of 5, four others plus the new one stay, and a
    // fifth other makes the oldest go.
    if (static_cast<int>(files.size()) < MaxRollingBackups) return;
    size_t oldest = 0;
    DateTime oldestTime = GetDateTimeFromBackupFile(files[0]);
    for (size_t i = 1; i < files.size(); ++i) {
        DateTime t = GetDateTimeFromBackupFile(files[i]);
        if (t < oldestTime) {
            oldest = i;
            oldestTime = t;
        }
    }
    std::error_code ec;
    if (!fs::remove(files[oldest], ec))
        Log::Error("Failed to remove old backup " + files[oldest] + ": " + ec.message());
}

bool SaveHelper::SaveSettings(const GameSettings& settings) {
    DataTree tree;
    DataTreeResult result = DataTreeSerializer::Serialize(settings, tree);
    std::string text;
    // Text is made only from a tree that serialized, and the messages of both steps collect in one
    // result for the log.
    if (result.Succeeded()) result += DataTreeJson::Print(tree, text);
    std::string error;
    if (result.Failed())
        error = result.FormattedMessages();
    else if (Platform::PreferenceStore::SetString(SettingsKey, text, error))
        return true;
    Log::Error("Failed to save settings: " + error);
    return false;
}

bool SaveHelper::LoadSettings(GameSettings& settings) {
    // No stored settings is a normal case, as on a first start, so it returns false without
    // logging.
    if (!Platform::PreferenceStore::HasKey(SettingsKey)) return false;
    return ReadSettings(Platform::PreferenceStore::GetString(SettingsKey), settings);
}

bool SaveHelper::ReadSettings(std::string_view text, GameSettings& settings) {
    DataTree tree;
    DataTreeResult parsed = DataTreeJson::Parse(text, tree);
    if (parsed.Failed()) Log::Error("Failed to read settings file: " + parsed.FormattedMessages());
    // Starts out as a failure, so text that does not parse takes the same way out as a tree that
    // does not fit.
    DataTreeResult read = DataTreeResult::Fail("Never had valid data");
    if (parsed.Succeeded()) read = DataTreeSerializer::Deserialize(tree, settings);
    if (read.Failed()) {
        Log::Error("Failed to deserialize settings: " + read.FormattedMessages());
        return false;
    }
    // A language name the game does not know leaves the member as it was; it falls back to English.
    if (auto language = tree.find("Language"); language != tree.end() && language->is_string() &&
                                               !Platform::EnumInfo<GameLanguage>::Parse(language->get<std::string>())) {
        Log::Warning("Settings: unknown language " + language->get<std::string>() + "; using English");
        settings.Language = GameLanguage::English;
    }
    // Comes last, so that the values just read, and the language chosen above, are all within the
    // allowed ranges on return.
    settings.ClampLoaded();
    return true;
}

void SaveHelper::DeleteSettings() {
    // The store writes every change through, so the removal is on disk when this returns.
    Platform::PreferenceStore::DeleteKey(SettingsKey);
}

} // namespace QOVA::Model
