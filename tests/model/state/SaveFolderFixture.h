/*
 * Redirects the persistent path, which is shared static state, to a directory below a temporary
 * one and restores it when the scope object dies. The fixture owns one such object and forwards
 * its file helpers. Nested scopes must end in the reverse order of their start, or a stale path is
 * put back.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/DataFolder.h"
#include "platform/PreferenceStore.h"
#include "support/LogCapture.h"

// Points the persistent data folder at a fresh folder (its path holds points on purpose) while alive.
class ScopedSaveFolder {
public:
    // Members initialise in declared order, so the temporary directory has to stand before the
    // folder name built from it.
    ScopedSaveFolder() : _previous(Platform::DataFolder::PersistentPath()), _folder(_temp.Path() + "/with.points.dir") {
        std::filesystem::create_directories(_folder);
        Platform::DataFolder::SetPersistentPath(_folder);
        Platform::PreferenceStore::Reload();
    }
    // Runs before the members are destroyed, so the old path is back before the temporary
    // directory goes.
    ~ScopedSaveFolder() {
        Platform::DataFolder::SetPersistentPath(_previous);
        Platform::PreferenceStore::Reload();
    }
    ScopedSaveFolder(const ScopedSaveFolder&) = delete;
    ScopedSaveFolder& operator=(const ScopedSaveFolder&) = delete;

    const std::string& Path() const { return _folder; }
    std::string PathOf(const std::string& name) const { return _folder + "/" + name; }
    void WriteText(const std::string& name, const std::string& text) const {
        std::ofstream(PathOf(name), std::ios::binary) << text;
    }
    // A missing file reads as an empty string, just like an empty one.
    std::string ReadText(const std::string& name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }

private:
    QOVATest::TempDir _temp;
    std::string _previous;
    std::string _folder;
};

// GoogleTest makes a new fixture object, and so a fresh folder, for each test.
class SaveFolderTest : public ::testing::Test {
protected:
    const std::string& Folder() const { return _saves.Path(); }
    std::string PathOf(const std::string& name) const { return _saves.PathOf(name); }
    void WriteText(const std::string& name, const std::string& text) const { _saves.WriteText(name, text); }
    std::string ReadText(const std::string& name) const { return _saves.ReadText(name); }
    bool Exists(const std::string& name) const { return _saves.Exists(name); }

private:
    ScopedSaveFolder _saves;
};
