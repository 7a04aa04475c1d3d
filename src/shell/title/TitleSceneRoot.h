#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ObjectRef.h"
#include "engine/audio/SoundHandle.h"
#include "platform/Event.h"
#include "shell/SceneRoot.h"

namespace Engine::UI {
class Label;
}
namespace QOVA::Model {
class SaveData;
}

namespace QOVA {

class PlayableSceneData;
class TitleScreenAnimationController;
class TitleScreenSoundEffectTimeline;
class UIButton;

// The first screen: loads the last save and the player's language, plays the logo and the menu
// reveal, and offers Continue (or a new game), Options and Exit.
class TitleSceneRoot : public SceneRoot {
public:
    static constexpr const char* LanguagePreferenceKey = "SetGameLanguage";
    static constexpr const char* TitleMusicGroup = "music_custom_theme_main_title_intro";

    struct Parts {
        std::shared_ptr<const PlayableSceneData> mainMenuSceneSet;
        Engine::UI::Label* versionLabel = nullptr;
        TitleScreenAnimationController* animationController = nullptr;
        TitleScreenSoundEffectTimeline* firstTimeTimeline = nullptr;
        TitleScreenSoundEffectTimeline* regularTimeline = nullptr;
        UIButton* pcPlayButton = nullptr;
        UIButton* mobilePlayButton = nullptr;
        // Beside Play while a backup of an unreadable save is offered: a new game instead.
        UIButton* pcNewGameButton = nullptr;
        UIButton* mobileNewGameButton = nullptr;
        // Says what went wrong at start (a save that could not be read, a folder saves cannot go to).
        Engine::UI::Label* noticeLabel = nullptr;
        float musicStartDelay = 0.5f;
    };
    void SetParts(const Parts& parts);
    // How far apart Play and New game stand, centre to centre, while a backup is offered.
    static constexpr float BackupButtonsApart = 600;

    void SceneLoaded(int flow) override;
    void SceneBegin() override;
    void SceneEnd() override;
    bool IsLoaded() override { return _languageLoaded; }
    bool IsAnimationDone() const;

    void ContinueClicked();
    // Declines an offered backup: the game starts anew (the backups and the unreadable save stay).
    void NewGameClicked();
    // The newest readable backup offered for an unreadable save ("" when none is).
    const std::string& OfferedBackup() const { return _offeredBackupPath; }
    void OptionsButtonClicked();
    void ExitButtonClicked();
    void UpdateLocalisedLabels();

    bool HasLoadedSave() const { return _loadedSave != nullptr; }
    // The start's notice as shown on the title ("" when all is well).
    std::string NoticeText() const;
    // Where an unreadable save was put aside ("" when none was).
    const std::string& SetAsidePath() const { return _setAsidePath; }
    // Whether a file can be written in the save folder (a probe file is made and removed).
    static bool IsSaveFolderWritable();
    // Moves an unreadable save out of the way under a new name beside it, so no later save
    // replaces it; the new path, or "" (logged) when it could not be moved.
    static std::string SetUnreadableSaveAside(const std::string& path);
    const std::string& LoadedSlotName() const { return _loadedSlotName; }

    // The slot name of a new game: "save_" and the absolute value of the name's hash.
    static std::string NewSlotName(std::string_view name);
    static int32_t StringHash(std::string_view utf8);

private:
    void LoadLanguage();
    void OnLanguageLoaded();
    void ShowNotice();
    // A slot name that no file holds yet, so a new game never replaces an old one.
    static std::string FreshSlotName();

    std::shared_ptr<const PlayableSceneData> _mainMenuSceneSet;
    Engine::ObjectRef<Engine::UI::Label> _versionLabel;
    Engine::ObjectRef<TitleScreenAnimationController> _animationController;
    Engine::ObjectRef<TitleScreenSoundEffectTimeline> _firstTimeTimeline;
    Engine::ObjectRef<TitleScreenSoundEffectTimeline> _regularTimeline;
    Engine::ObjectRef<UIButton> _pcPlayButton;
    Engine::ObjectRef<UIButton> _mobilePlayButton;
    float _musicStartDelay = 0.5f;

    std::shared_ptr<Model::SaveData> _loadedSave;
    std::string _loadedSlotName;
    std::string _setAsidePath;
    std::string _offeredBackupPath;
    std::shared_ptr<Model::SaveData> _offeredBackup;
    Engine::ObjectRef<UIButton> _pcNewGameButton, _mobileNewGameButton;
    // Play and New game side by side while a backup is offered.
    void OfferBackup();
    bool _saveFolderWritable = true;
    Engine::ObjectRef<Engine::UI::Label> _noticeLabel;
    std::optional<Engine::SoundHandle> _titleMusic;
    bool _sceneEnded = false;
    bool _languageLoaded = false;
    Platform::Subscription _buttonsShown;
};

} // namespace QOVA
