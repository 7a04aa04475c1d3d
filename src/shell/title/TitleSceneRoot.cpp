/*
 * Drives the title from loading to the jump into the main menu. SceneLoaded tries the last save,
 * sets an unreadable one aside and looks for a backup, then picks the language; SceneBegin starts
 * the sound timeline, the delayed music and the animation. What SceneLoaded found, kept in
 * _loadedSave, _offeredBackup and _offeredBackupPath, decides the button texts, the notice, the
 * animation's length and what ContinueClicked does. SetParts has to come before SceneLoaded, which
 * already touches the buttons and labels.
 */
#include "shell/title/TitleSceneRoot.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "core/toolbox/DeviceLanguage.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameSettings.h"
#include "model/state/GameVersion.h"
#include "model/state/SaveData.h"
#include "model/state/SaveHelper.h"
#include "model/text/GameText.h"
#include "model/text/StringsLanguageLoader.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "shell/title/TitleScreenAnimationController.h"
#include "shell/title/TitleScreenSoundEffectTimeline.h"
#include "ui/UIButton.h"
#include "ui/UILabelLocalise.h"

namespace QOVA {

using Model::GameLanguage;

void TitleSceneRoot::SetParts(const Parts& parts) {
    _mainMenuSceneSet = parts.mainMenuSceneSet;
    _versionLabel = parts.versionLabel;
    _animationController = parts.animationController;
    _firstTimeTimeline = parts.firstTimeTimeline;
    _regularTimeline = parts.regularTimeline;
    _pcPlayButton = parts.pcPlayButton;
    _mobilePlayButton = parts.mobilePlayButton;
    _pcNewGameButton = parts.pcNewGameButton;
    _mobileNewGameButton = parts.mobileNewGameButton;
    _musicStartDelay = parts.musicStartDelay;
    _noticeLabel = parts.noticeLabel;
}

bool TitleSceneRoot::IsSaveFolderWritable() {
    namespace fs = std::filesystem;
    // Written the way saves are, so whatever would stop a save stops this too.
    const std::string probe = Model::SaveHelper::GetSaveFolder() + ".write_check";
    std::string error;
    const bool written = Platform::AtomicFile::Write(probe, std::string_view("ok"), error);
    std::error_code ec;
    // The error_code overload does not throw, so a probe that was never made or cannot be deleted
    // leaves the result to the write alone.
    fs::remove(probe, ec);
    if (!written) Platform::Log::Warning("Save folder check: " + error);
    return written;
}

std::string TitleSceneRoot::SetUnreadableSaveAside(const std::string& path) {
    namespace fs = std::filesystem;
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           Platform::Clock::Now().time_since_epoch())
                           .count();
    std::error_code ec;
    std::string aside = path + ".unreadable-" + std::to_string(stamp);
    // A rename can replace an existing file on some systems, so a free name is looked for first:
    // the same path set aside twice in second 1000 ends in ".unreadable-1000" and then
    // ".unreadable-1000-2". An error from exists counts as free and ends the loop; the rename then
    // reports its own.
    for (int n = 2; fs::exists(aside, ec); ++n) aside = path + ".unreadable-" + std::to_string(stamp) + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) {
        // On failure the save stays where it was, and the empty result keeps the set-aside
        // sentence out of NoticeText.
        Platform::Log::Error("Could not set the unreadable save " + path + " aside: " + ec.message());
        return {};
    }
    Platform::Log::Warning("The unreadable save was kept as " + aside);
    return aside;
}

// New game takes its place from Play: with Play at x 100, Play moves to -200 and New game to 400,
// both at Play's height. Each call shifts Play again, so it belongs once after loading. Switching
// New game on also lets CollectButtons keep it for the reveal.
void TitleSceneRoot::OfferBackup() {
    for (auto [play, fresh] : {std::pair{_pcPlayButton.Get(), _pcNewGameButton.Get()},
                               std::pair{_mobilePlayButton.Get(), _mobileNewGameButton.Get()}}) {
        if (!play || !fresh) continue;
        auto* at = Engine::UI::RectTransform::Of(play->GetGameObject());
        auto* beside = Engine::UI::RectTransform::Of(fresh->GetGameObject());
        if (!at || !beside) continue;
        const Platform::Vector2 middle = at->AnchoredPosition();
        at->SetAnchoredPosition({middle.x - BackupButtonsApart / 2, middle.y});
        beside->SetAnchoredPosition({middle.x + BackupButtonsApart / 2, middle.y});
        fresh->GetGameObject()->SetActive(true);
    }
}

// Both fields are emptied before ContinueClicked runs, because a remaining _offeredBackup would
// make it restore the backup; with no save loaded either, it takes the new-game branch.
void TitleSceneRoot::NewGameClicked() {
    _offeredBackupPath.clear();
    _offeredBackup = nullptr;
    ContinueClicked();
}

std::string TitleSceneRoot::NoticeText() const {
    std::string text;
    // With a backup to offer, no new game is said to start yet.
    if (!_setAsidePath.empty())
        text = Model::GameText::GetString(_offeredBackupPath.empty() ? "#titleSaveUnreadable" : "#titleSaveUnreadableWithBackup") +
               " " + std::filesystem::path(_setAsidePath).filename().string();
    if (!_offeredBackupPath.empty()) {
        const Platform::DateTime saved = Model::SaveHelper::GetDateTimeFromBackupFile(_offeredBackupPath);
        char time[8];
        std::snprintf(time, sizeof time, "%02d:%02d", saved.Hour(), saved.Minute());
        const std::string when = std::to_string(saved.Day()) + " " +
                                 Model::GameText::GetString("#months" + std::to_string(saved.Month())) + " " +
                                 std::to_string(saved.Year()) + ", " + time;
        // fmt::runtime is needed because the pattern comes from the text table at run time;
        // placeholders that do not fit the single argument make fmt throw.
        text += "\n" + fmt::format(fmt::runtime(Model::GameText::GetString("#titleRestoreBackupQuestion")), when);
    }
    if (!_saveFolderWritable) {
        if (!text.empty()) text += "\n";
        text += Model::GameText::GetString("#titleSaveFolderReadOnly");
    }
    return text;
}

void TitleSceneRoot::ShowNotice() {
    auto* label = _noticeLabel.Get();
    if (!label) return;
    const std::string text = NoticeText();
    label->SetText(text);
    label->GetGameObject()->SetActive(!text.empty());
}

void TitleSceneRoot::SceneLoaded(int flow) {
    SceneRoot::SceneLoaded(flow);
    // The slot name is kept even when its file cannot be read, because a restored backup is
    // written back and loaded under this name.
    _loadedSlotName = Model::SaveHelper::GetLastSaveFile();
    std::shared_ptr<Model::SaveData> save;
    if (!_loadedSlotName.empty() && Model::SaveHelper::DoesFileExist(_loadedSlotName)) {
        if (Model::SaveHelper::LoadGame(_loadedSlotName, save)) {
            _loadedSave = save;
        } else {
            // Kept for the player (or us) to recover, never overwritten by the next save.
            const std::string path = Model::SaveHelper::GetFullPath(_loadedSlotName, Model::SaveHelper::SlotExtension);
            Platform::Log::Error("Could not load the save " + path +
                                 ": it is not a save this game can read (damaged or from elsewhere)");
            _setAsidePath = SetUnreadableSaveAside(path);
            // The call fills _offeredBackup beside the returned path; _loadedSave stays null,
            // which is how later code tells an offer from a loaded save.
            _offeredBackupPath = Model::SaveHelper::NewestReadableBackup(_loadedSlotName, _offeredBackup);
        }
    }
    _saveFolderWritable = IsSaveFolderWritable();
    if (!_saveFolderWritable)
        Platform::Log::Error("The save folder " + Model::SaveHelper::GetSaveFolder() +
                             " cannot be written: nothing of this session will be saved");
    // The play button says what it will do: carry on with the save, restore its backup, or start anew.
    for (auto* button : {_pcPlayButton.Get(), _mobilePlayButton.Get()})
        if (button && button->Label())
            if (auto* localise = button->Label()->GetGameObject()->GetComponent<UILabelLocalise>())
                localise->SetKey(_loadedSave                     ? "#titleContinue"
                                 : !_offeredBackupPath.empty() ? "#titleRestoreBackup"
                                                               : "#titleNewGame");
    if (!_offeredBackupPath.empty()) OfferBackup();
    // Comes last: for English it finishes inside this call and refreshes labels and notice, which
    // need the new keys, the set-aside path, the backup and the folder check in place.
    LoadLanguage();
}

void TitleSceneRoot::LoadLanguage() {
    GameLanguage language;
    std::string logLine;
    // Only the key's presence counts; its value "1" is not the language, which lives in
    // GameSettings. The first start adopts the device language and saves it, and later starts keep
    // what the settings hold.
    if (Platform::PreferenceStore::HasKey(LanguagePreferenceKey)) {
        language = Model::GameSettings::Current().Language;
        logLine = "Stored Language: ";
    } else {
        language = DeviceLanguage::GetDeviceLanguage();
        Platform::PreferenceStore::SetString(LanguagePreferenceKey, "1");
        Model::GameSettings::Current().SetLanguage(language);
        Model::GameSettings::Save();
        logLine = "Device Language: ";
    }
    Engine::ObjectRef<TitleSceneRoot> self(this);
    auto finished = [self] {
        if (auto* root = self.Get()) root->OnLanguageLoaded();
    };
    // English is installed by the data start-up.
    if (language == GameLanguage::English)
        finished();
    else
        Model::StringsLanguageLoader().LoadLanguage(language, finished);
    Platform::Log::Message(logLine + Platform::EnumInfo<GameLanguage>::ToString(language));
}

void TitleSceneRoot::OnLanguageLoaded() {
    _languageLoaded = true;
    UpdateLocalisedLabels();
    if (auto* label = _versionLabel.Get())
        label->SetText(Model::GameText::GetString("#pauseVersionText") + " " + Model::GameVersion::VersionNumber());
}

void TitleSceneRoot::UpdateLocalisedLabels() {
    for (UILabelLocalise* label : GetComponentsInChildren<UILabelLocalise>(true)) label->UpdateText();
    ShowNotice();
}

bool TitleSceneRoot::IsAnimationDone() const {
    auto* controller = _animationController.Get();
    return controller && controller->IsDone();
}

void TitleSceneRoot::SceneBegin() {
    SceneRoot::SceneBegin();
    auto* timeline = (_loadedSave ? _regularTimeline : _firstTimeTimeline).Get();
    if (timeline) timeline->Play();
    Engine::ObjectRef<TitleSceneRoot> self(this);
    Engine::Tweens::DelayedCall(_musicStartDelay, [self] {
        auto* root = self.Get();
        // A title already left gets no music.
        if (!root || root->_sceneEnded) return;
        root->_titleMusic = Engine::AudioManager::Play(TitleMusicGroup, 1.0f);
    });
    // The subscription stands before the animation starts, so the event cannot be missed.
    // Selection waits for it because the buttons are hidden until then, and goes to the mobile
    // Play button since the controller shows that set.
    if (auto* controller = _animationController.Get()) {
        _buttonsShown = controller->OnButtonsShown.Subscribe([self] {
            auto* root = self.Get();
            auto* system = Engine::UI::EventSystem::Current();
            if (!root || !system) return;
            system->SetSelectedGameObject(nullptr);
            if (auto* button = root->_mobilePlayButton.Get()) system->SetSelectedGameObject(button->GetGameObject());
        });
        controller->PlayFullAnimation(_loadedSave != nullptr);
    }
}

void TitleSceneRoot::SceneEnd() {
    // Read by the delayed music call: leaving before the delay is over, 0.5 s by default, would
    // otherwise start the music after the title. _titleMusic is still empty in that case, so there
    // is nothing to stop.
    _sceneEnded = true;
    if (_titleMusic) _titleMusic->Stop();
}

// A loaded save is handed to Top, an offered backup is restored first and then treated the same,
// and with neither a new slot is saved. Without a Top nothing happens, and the offer stays.
void TitleSceneRoot::ContinueClicked() {
    Top* top = Top::Instance();
    if (!top) return;
    if (!_loadedSave && _offeredBackup) {
        // The backup becomes the slot's save again; should that write fail, the game still goes on
        // from it and its next save writes the slot.
        Model::SaveHelper::RestoreBackup(_offeredBackupPath, _loadedSlotName);
        _loadedSave = _offeredBackup;
        Platform::Log::Warning("Restored the save " + _loadedSlotName + " from " + _offeredBackupPath);
    }
    if (_loadedSave)
        top->LoadSaveData(_loadedSave.get(), _loadedSlotName);
    else
        top->SaveGame(FreshSlotName(), true);
    for (auto* button : {_pcPlayButton.Get(), _mobilePlayButton.Get()})
        if (button && button->Button()) button->Button()->SetInteractable(false);
    top->ChangeScene(_mainMenuSceneSet);
    OneShotAudio::Event("TransitionInTitleToMainSFX")();
    OneShotAudio::NextTransitionOutSFX = OneShotAudio::Event("TransitionOutTitleToMainSFX");
}

void TitleSceneRoot::OptionsButtonClicked() {
    if (Top* top = Top::Instance()) top->OpenPauseMenu();
}

void TitleSceneRoot::ExitButtonClicked() {
    if (auto* app = Engine::Application::Instance()) app->Quit();
}

std::string TitleSceneRoot::FreshSlotName() {
    // Draws names until their slot is free; different names can share a hash, so the check is on
    // the file and not on the name.
    std::string slot;
    do {
        slot = NewSlotName(Model::CharacterCreator::MakeFirstName(Model::Gender::Female) +
                           Model::CharacterCreator::MakeSurname());
    } while (Model::SaveHelper::DoesFileExist(slot));
    return slot;
}

std::string TitleSceneRoot::NewSlotName(std::string_view name) {
    // Hashes 5 and -5 both give "save_5", which FreshSlotName's file check catches. INT32_MIN is
    // passed through, as negating it would overflow, and gives "save_-2147483648".
    int32_t hash = StringHash(name);
    // Two's complement: the lowest value has no positive counterpart and keeps its sign.
    int32_t magnitude = hash == INT32_MIN ? hash : (hash < 0 ? -hash : hash);
    return "save_" + std::to_string(magnitude);
}

namespace {
// The text's UTF-16 code units; a malformed byte counts as one unit of its own value.
std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many bytes follow: 0xC3 0xA9 has one, keeps 3 from the lead and
        // 0x29 from the next, and (3 << 6) | 0x29 gives 0xE9.
        int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        // Decoding a sequence cut off by the end of the text would read past it, so its lead byte
        // counts alone: a final 0xC3 becomes the unit 0xC3. With extra at 0 the test is never
        // true.
        if (i + extra >= utf8.size() + (extra ? 0 : 1)) extra = 0;
        char32_t point = extra == 0 ? byte : byte & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) point = (point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += 1 + extra;
        // Points above 0xFFFF take a surrogate pair: 0x1F600 less 0x10000 is 0xF600, which splits
        // into 0xD83D and 0xDE00.
        if (point >= 0x10000) {
            point -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(point));
        }
    }
    return out;
}
} // namespace

// Even units go into h1, odd ones into h2, in unsigned arithmetic so that overflow wraps instead
// of being undefined. For "a", h1 becomes (5381 * 33) ^ 97 = 177604, h2 stays 5381, and the result
// is 372029373, so the slot is "save_372029373".
int32_t TitleSceneRoot::StringHash(std::string_view utf8) {
    std::u16string units = ToUtf16(utf8);
    uint32_t h1 = 5381, h2 = 5381;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (i % 2 == 0)
            h1 = (h1 * 33u) ^ units[i];
        else
            h2 = (h2 * 33u) ^ units[i];
    }
    return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

} // namespace QOVA
