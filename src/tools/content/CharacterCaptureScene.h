#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/characters/Character.h"
#include "model/characters/Stereotype.h"

namespace Engine {
class Application;
}

namespace QOVA::Tools {

// Random characters of a chosen stereotype, the last fifty kept to step through; the one shown
// can be saved as JSON (without its id), read back, and captured as a large PNG for artwork.
class CharacterCaptureScene {
public:
    static constexpr int MAX_CHARACTERS = 50;
    static constexpr const char* ExportFileName = "character_capture_export.json";

    // Files are written to and read from this folder (created when missing).
    explicit CharacterCaptureScene(std::string folder = ".");

    void RandomStereotypeClicked(Model::Stereotype stereotype);
    void ScrollCharactersLeftClicked();
    void ScrollCharactersRightClicked();
    // False (logged) when there is no character or nothing could be written.
    bool ExportButtonClicked();
    // False (logged) when the file is missing or does not make a character; nothing changes then.
    bool ImportButtonClicked();
    // Draws the character alone into a square target of `size` pixels and writes it as
    // "<name>_export_<time>.png"; the path, or empty (logged) on failure.
    std::string CaptureButtonClicked(Engine::Application& app, int size = 4096);

    const std::shared_ptr<Model::Character>& CurrentCharacter() const { return _character; }
    const std::vector<std::shared_ptr<Model::Character>>& History() const { return _characterHistoryList; }
    int HistoryIndex() const { return _characterHistoryIndex; }
    const std::string& Folder() const { return _folder; }
    const std::string& LastExportPath() const { return _lastExportPath; }
    // What the name and id labels show.
    std::string NameLabel() const;
    std::string IdLabel() const;

    // "<name>_export_<time>" with the name made safe for a file name.
    static std::string TimeStampedName(const Model::Character& character, std::int64_t time);

private:
    void UpdateSceneCharacter(std::shared_ptr<Model::Character> character);
    void AddToHistory(std::shared_ptr<Model::Character> character);
    std::string PathOf(const std::string& fileName) const;

    std::string _folder;
    std::shared_ptr<Model::Character> _character;
    std::vector<std::shared_ptr<Model::Character>> _characterHistoryList;
    int _characterHistoryIndex = 0;
    std::string _lastExportPath;
};

} // namespace QOVA::Tools
