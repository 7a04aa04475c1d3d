/*
 * Reads, writes and removes the one JSON file that carries a login from one run to the next. Load
 * turns a missing or unreadable file into an empty login, which CanReconnect then rejects, so
 * callers need no separate error path. Save goes by the same test: a login that can reconnect is
 * written, and one that cannot has its file deleted. The steps of a write are ordered: the folder
 * is restricted first, then the file is replaced, then the file itself is restricted.
 */
#include "online/BackendStoredLogin.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "online/JSONData.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/serialization/DataTreeJson.h"

namespace QOVA {
namespace fs = std::filesystem;

namespace {

std::string FolderPath() { return Platform::DataFolder::PersistentPath() + "/" + BackendStoredLogin::FolderName; }

// The folder is closed to everyone but the owner before anything is written into it, so the
// token is never readable by others, not even while its file is being replaced.
bool MakePrivateFolder(const std::string& folder) {
    // create_directories returns false for a folder that already exists, so success is judged by
    // the error code alone.
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        Platform::Log::Error("Online: cannot create " + folder + ": " + ec.message());
        return false;
    }
    // With replace the folder ends up with exactly the owner's bits. As this runs on every write,
    // access that was widened since the last one is taken back.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    if (ec) {
        Platform::Log::Error("Online: cannot restrict " + folder + ": " + ec.message());
        return false;
    }
    return true;
}

} // namespace

// With a data folder of "/data" this gives "/data/online/login.json".
std::string BackendStoredLogin::FilePath() { return FolderPath() + "/" + FileName; }

BackendStoredLogin BackendStoredLogin::Load() {
    BackendStoredLogin login;
    std::ifstream in(FilePath(), std::ios::binary);
    // No file is the normal state before the first sign-in, so nothing is logged.
    if (!in) return login;
    std::ostringstream text;
    text << in.rdbuf();
    Platform::DataTree tree;
    // Valid JSON that is not an object, such as a list, is refused too, because the fields below
    // are looked up by key.
    if (!Platform::DataTreeJson::Parse(text.str(), tree) || !tree.is_object()) {
        Platform::Log::Warning("Online: the stored login cannot be read; signing in again is needed.");
        return login;
    }
    // A missing field becomes empty text. Without either id CanReconnect is false, so a partial
    // file counts as no login.
    login.ProfileId = JSONData::GetString(&tree, "profileId", "");
    login.AnonymousId = JSONData::GetString(&tree, "anonymousId", "");
    login.AuthenticationType = JSONData::GetString(&tree, "authenticationType", "");
    return login;
}

bool BackendStoredLogin::Save() const {
    std::error_code ec;
    const std::string path = FilePath();
    if (!CanReconnect()) {
        // Removing a file that does not exist sets no error, so saving an empty login twice
        // returns true both times.
        fs::remove(path, ec);
        if (ec) Platform::Log::Error("Online: cannot remove the stored login: " + ec.message());
        return !ec;
    }
    if (!MakePrivateFolder(FolderPath())) return false;
    Platform::DataTree tree = Platform::DataTree::object();
    // These keys must stay the same as the ones Load reads, or a stored login comes back empty.
    tree["profileId"] = ProfileId;
    tree["anonymousId"] = AnonymousId;
    tree["authenticationType"] = AuthenticationType;
    std::string error;
    if (!Platform::AtomicFile::Write(path, Platform::DataTreeJson::ToText(tree), error)) {
        Platform::Log::Error("Online: cannot store the login: " + error);
        return false;
    }
    // Leaves the owner read and write only. A failure is logged but the result stays true: the
    // login is stored, and its folder was already restricted above.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    if (ec) Platform::Log::Error("Online: cannot restrict the stored login: " + ec.message());
    return true;
}

} // namespace QOVA
