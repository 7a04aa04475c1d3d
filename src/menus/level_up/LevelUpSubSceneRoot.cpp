/*
 * Plays the hostess's sequences as chains of callbacks, where a step shows something and hands
 * over the continuation that starts the next one. A level-up fills _queuedUnlocks; ShowNextUnlock
 * takes keys from it, routes them to a message, the trait choice, the building upgrades or the
 * town map, and is called again when that branch ends, until the empty queue closes the sequence.
 * Building upgrades run through a second queue nested inside that one and end by returning to the
 * first. SceneLoaded has to run before a sequence, since it finds the map and the building and
 * connects the chooser panel. Continuations hold an ObjectRef to the root and check it before
 * going on.
 */
#include "menus/level_up/LevelUpSubSceneRoot.h"

#include <charconv>

#include "core/helpers/DelayedCall.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/Wait.h"
#include "menus/exterior/AgencyBuildingBuilder.h"
#include "menus/exterior/AgencyExteriorStandAlone.h"
#include "menus/exterior/AgencyExteriorUI.h"
#include "menus/exterior/AgencyExteriorUpgrader.h"
#include "menus/level_up/BonusResourcePopup.h"
#include "menus/level_up/LevelUpGenericUnlock.h"
#include "menus/level_up/LevelUpMessageScreen.h"
#include "menus/level_up/LevelUpPersonalityUnlock.h"
#include "menus/level_up/LevelUpScreensBuilder.h"
#include "menus/main_menu/MainMenuSceneRoot.h"
#include "menus/town_map/LocationsSubSceneRoot.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "model/state/GameState.h"
#include "model/text/BelvyCommentPlaylist.h"
#include "model/text/GameText.h"
#include "platform/EnumInfo.h"
#include "platform/Log.h"
#include "input/InputReader.h"
#include "shell/Top.h"
#include "shell/TutorialMessageDisplay.h"

namespace QOVA {

namespace {
using Model::GameState;
using Model::GameText;

std::shared_ptr<SpreadsheetTable> Table(const char* name) { return SpreadsheetDatabase::Instance().GetTable(name); }

// Parses a cell only if the number fills it completely: "12" gives 12 and "-3" gives -3, while an
// empty cell, "12a", " 12" and a value too large for int give nullopt.
std::optional<int> WholeNumber(const std::string& cell) {
    int value = 0;
    auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (error != std::errc() || end != cell.data() + cell.size()) return std::nullopt;
    return value;
}

// Column 0 of the first row of "belvy_level_unlock" whose type is `type` and whose `column` cell
// holds `number` (any row of the type when no column is given).
std::string UnlockLine(const std::string& type, const char* column, int number) {
    auto table = Table(LevelUpSubSceneRoot::UnlockTable);
    if (!table || !table->IsValid()) return {};
    const int typeColumn = table->GetColumnIndexByName("type");
    // Without a column the index stays -1, so the std::max in the loop below falls back to the
    // type column and the size check still holds.
    const int valueColumn = column ? table->GetColumnIndexByName(column) : -1;
    if (typeColumn < 0 || (column && valueColumn < 0)) return {};
    // Row 0 is passed over; data is read from row 1 on.
    for (int i = 1; i < table->Length(); ++i) {
        const auto& row = (*table)[i];
        if (row.size() <= static_cast<size_t>(std::max(typeColumn, valueColumn)) || row[typeColumn] != type) continue;
        // An optional without a value differs from every int, so a cell that is not a whole number
        // is skipped here too, not matched as 0.
        if (column && WholeNumber(row[valueColumn]) != number) continue;
        return row.empty() ? std::string() : row[0];
    }
    // A missing table, a missing column and no matching row all end in an empty key, which the
    // show methods turn into blank text.
    return {};
}

using DelayedRoutines::AfterSeconds;
} // namespace

// Level 1 takes the "start" row whatever its number, while level 7 looks for the "level" row with
// 7 in its "level" cell. A key not listed here falls through to NewThingsLine, and the callers
// compare against that line to show it once for many such keys.
std::string LevelUpSubSceneRoot::GetGenericUnlockMessage(const std::string& key, int level, int gameCompletedCount) {
    if (key == "#levelUp") return level == 1 ? UnlockLine("start", nullptr, 0) : UnlockLine("level", "level", level);
    if (key == "#kickClientsUnlock") return "#belvylevel30";
    if (key == "#radioUnlock") return "#belvylevel31";
    if (key == "#chemistryUnlock") return "#belvylevel37";
    if (key == "#secretsUnlock") return "#belvylevel38";
    if (key == "#panicUnlock") return "#belvylevel39";
    if (key == "#belvyUnlock") return gameCompletedCount >= 1 ? "#belvylevel39" : "#belvylevel45";
    return NewThingsLine;
}

std::string LevelUpSubSceneRoot::GetStereotypeMessage(int stereotype) {
    const int hipster = static_cast<int>(Model::Stereotype::Hipster);
    const int academic = static_cast<int>(Model::Stereotype::Academic);
    // The swap happens on the looked-up number: Hipster searches for the "data" cell holding
    // Academic's value and the reverse, while the other stereotypes search for their own value.
    const int lookUp = stereotype == hipster ? academic : stereotype == academic ? hipster : stereotype;
    return UnlockLine("stereotype", "data", lookUp);
}

std::deque<AgencyUpgradeData> LevelUpSubSceneRoot::UpgradesForLevel(int displayLevel) {
    std::deque<AgencyUpgradeData> queue;
    auto table = Table(ProgressionTable);
    if (!table || !table->IsValid()) return queue;
    const int numberColumn = table->GetColumnIndexByName("Upgrade Num");
    const int levelColumn = table->GetColumnIndexByName("Level");
    if (numberColumn < 0 || levelColumn < 0) return queue;
    for (int i = 1; i < table->Length(); ++i) {
        const auto& row = (*table)[i];
        if (row.size() <= static_cast<size_t>(std::max(numberColumn, levelColumn))) continue;
        const auto level = WholeNumber(row[levelColumn]);
        // A bad level cell skips just its own row, so the rows after it are still considered.
        if (!level) {
            Platform::Log::Warning(std::string("[LevelUp] ") + ProgressionTable + ": row " + row[0] +
                                   ", Level: not a whole number; skipped");
            continue;
        }
        // Relies on the table being sorted by rising level. With levels 1, 2, 2, 3 and display
        // level 2, the first row is skipped, two are taken and the scan stops at 3; a row for
        // level 2 placed after that would not be reached.
        if (*level > displayLevel) break;
        if (*level != displayLevel) continue;
        AgencyUpgradeData data;
        // An unreadable number becomes 0, which ShowSingleAgencyUpgrade treats as a case of its
        // own when it picks the level to reveal.
        data.UpgradeNumber = WholeNumber(row[numberColumn]).value_or(0);
        // The row's first cell becomes the message key only if the game has non-empty text for it;
        // otherwise the key is left as it was and the upgrade can run without a line.
        auto text = GameText::GetStringOrNull(row[0]);
        if (text && !text->empty()) data.BelvyMessageKey = row[0];
        data.UpgradeType = table->GetEnumForValue<AgencyUpgradeType>(row[0], "Type");
        queue.push_back(data);
    }
    return queue;
}

void LevelUpSubSceneRoot::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    // The chooser stays hidden until an upgrade reaches its panel step.
    if (auto* panel = _agencyExteriorUI.Get()) panel->GetGameObject()->SetActive(false);
    Top* top = Top::Instance();
    LocationsSubSceneRoot* map = nullptr;
    if (top && top->TryGetSubSceneRoot(map)) _locationsSubScene = map;
    MainMenuSceneRoot* menu = nullptr;
    // The main menu's building is preferred when that scene is there, and the local one is
    // switched off so that two buildings are not shown together. Otherwise the local one stands
    // in, dressed with the saved upgrades or with a default progression when there is no game
    // state.
    if (top && top->TryGetSceneRoot(menu, false) && menu->AgencyUpgrader()) {
        _agencyUpgrader = menu->AgencyUpgrader();
        if (auto* test = _testUpgrader.Get()) test->GetGameObject()->SetActive(false);
    } else {
        _agencyUpgrader = _testUpgrader;
        if (auto* test = _testUpgrader.Get()) {
            test->GetGameObject()->SetActive(true);
            const auto& state = GameState::Current();
            AgencyExteriorStandAlone::ShowSavedAgency(*test, state ? state->Progression.AgencyProgression
                                                                   : Model::AgencyProgression{});
        }
    }
    const auto& state = GameState::Current();
    // The panel starts one level below the display level, so display level 5 gives 4. At display
    // level 1 this would be 0, hence the lower bound of 2.
    if (auto* panel = _agencyExteriorUI.Get(); panel && state && state->Player.GetDisplayLevel() >= 2)
        panel->SetCurrentLevel(state->Player.GetDisplayLevel() - 1);
    // The empty check keeps a repeated load from subscribing twice, which would run
    // OnConfirmAgencyUpgrade twice for one confirmation.
    if (auto* panel = _agencyExteriorUI.Get(); panel && _subscriptions.empty()) {
        Engine::ObjectRef<LevelUpSubSceneRoot> self(this);
        _subscriptions.push_back(panel->OnOptionSelected.Subscribe([self](int option) {
            // The upgrade level is read when the event arrives, not when subscribing, so these
            // handlers serve whichever upgrade is current.
            if (auto* root = self.Get())
                if (auto* upgrader = root->_agencyUpgrader.Get()) upgrader->PreviewLevel(root->_currentAgencyUpgradeLevel, option);
        }));
        _subscriptions.push_back(panel->OnColorSelected.Subscribe([self](Platform::Color colour) {
            if (auto* root = self.Get())
                if (auto* upgrader = root->_agencyUpgrader.Get()) upgrader->SetColorToLevel(root->_currentAgencyUpgradeLevel, colour);
        }));
        _subscriptions.push_back(panel->OnConfirm.Subscribe([self] {
            if (auto* root = self.Get()) root->OnConfirmAgencyUpgrade();
        }));
    }
}

void LevelUpSubSceneRoot::SceneBegin() {
    SubSceneRoot::SceneBegin();
    Top* top = Top::Instance();
    InputReader* reader = top ? top->GetInputReader() : nullptr;
    // Without an input reader there is no Continue control to connect; the sequences themselves do
    // not depend on it.
    if (!reader) return;
    reader->EnableUnlockScreenControls();
    Engine::ObjectRef<LevelUpSubSceneRoot> self(this);
    _unlockContinue = reader->OnUnlockScreenContinue.Subscribe([self] {
        auto* root = self.Get();
        if (!root) return;
        // The chooser panel comes first and returns, so one press cannot also confirm the trait
        // choice.
        if (auto* panel = root->_agencyExteriorUI.Get(); panel && panel->IsActiveAndEnabled()) {
            panel->LockedInCurrentLevel();
            return;
        }
        if (auto* choice = root->_levelUpPersonalityUnlock.Get(); choice && choice->IsActiveAndEnabled())
            choice->OnContinuePressed();
    });
}

void LevelUpSubSceneRoot::SceneEnd() {
    SubSceneRoot::SceneEnd();
    // Gives up the Continue handler before the controls are disabled; SceneBegin makes a new one.
    _unlockContinue = {};
    if (Top* top = Top::Instance())
        if (InputReader* reader = top->GetInputReader()) reader->DisableUnlockScreenControls();
}

void LevelUpSubSceneRoot::ShowLine(const std::string& lineKey, std::function<void()> onClosed) {
    _currentLineKey = lineKey;
    // Recorded before the display is looked up, so a line skipped for want of a display still
    // counts as shown.
    _shownLines.push_back(lineKey);
    Top* top = Top::Instance();
    TutorialMessageDisplay* display = top ? top->GetTutorialDisplay() : nullptr;
    if (!display) {
        Platform::Log::Warning("[LevelUp] No hostess message display; line " + lineKey + " skipped");
        // The continuation runs at once, inside this call, so the sequence moves on instead of
        // waiting for a message nobody can close. Callers must therefore have their state ready
        // before they call.
        if (onClosed) onClosed();
        return;
    }
    const std::string text = lineKey.empty() ? std::string() : GameText::GetStringAndReplaceSymbols(lineKey);
    // The continuation is dropped if this root is gone by the time the message closes.
    Engine::ObjectRef<LevelUpSubSceneRoot> self(this);
    display->ShowMessage(BelvyFaceType::Positive, text, BelvyMessagePosition::Top,
                         [self, onClosed = std::move(onClosed)] {
                             if (self.Get() && onClosed) onClosed();
                         },
                         false);
}

void LevelUpSubSceneRoot::ShowScreenLine(const ScreenLine& line, std::function<void()> onClosed) {
    LevelUpMessageScreen* screen = _levelUpMessageScreen.Get();
    if (!screen) {
        // The fallback has no picture and no animation, so the visual key and both flags are
        // ignored. ShowLine does its own recording, which is why this returns before the lines
        // below.
        ShowLine(line.lineKey, std::move(onClosed));
        return;
    }
    _currentLineKey = line.lineKey;
    _shownLines.push_back(line.lineKey);
    const std::string text = line.lineKey.empty() ? std::string() : GameText::GetStringAndReplaceSymbols(line.lineKey);
    Engine::ObjectRef<LevelUpSubSceneRoot> self(this);
    screen->Show(line.visualKey, line.lineKey, text,
                 [self, onClosed = std::move(onClosed)] {
                     if (self.Get() && onClosed) onClosed();
                 },
                 line.animateIn, line.animateOut);
}

void LevelUpSubSceneRoot::ShowScreenLines(std::vector<ScreenLine> lines, std::function<void()> onComplete) {
    // The end of the recursion as well as the empty case: three lines lead to calls with 3, 2, 1
    // and 0 entries, and the last of these runs onComplete.
    if (lines.empty()) {
        if (onComplete) onComplete();
        return;
    }
    const ScreenLine first = lines.front();
    lines.erase(lines.begin());
    Engine::ObjectRef<LevelUpSubSceneRoot> self(this);
    // The closure moves its captures out when it runs, so it has to be mutable and is good for a
    // single call.
    ShowScreenLine(first, [self, rest = std::move(lines), onComplete = std::move(onComplete)]() mutable {
        if (auto* root = self.Get()) root->ShowScreenLines(std::move(rest), std::move(onComplete));
    });
}

void LevelUpSubSceneRoot::StartLevelUpSequence(int level, const std::vector<std::string>& keys) {
    // With nothing to show, OnClosed still fires so that whoever waits for it can continue; the
    // root is not activated and the level is not changed.
    if (keys.empty()) {
        Platform::Log::Error("Level up sequence was called with no unlocks!");
        OnClosed.Invoke();
        return;
    }
    std::string joined;
    for (const auto& key : keys) joined += (joined.empty() ? "" : ",") + key;
    Platform::Log::Message("[LevelUp] Unlocks: " + joined);
    // Set before the first message, because the "#levelUp" line is chosen by this level. Assigning
    // the queue also discards keys left from an earlier sequence.
    _currentLevel = level;
    _queuedUnlocks.assign(keys.begin(), keys.end());
    GetGameObject()->SetActive(true);
    if (auto* panel = _agencyExteriorUI.Get()) panel->GetGameObject()->SetActive(false);
    // The greeting is not part of the queue; closing it makes the first call to ShowNextUnlock.
    ShowGenericUnlock("#levelUp");
}

// Keys that show nothing are dropped by going round the loop, while a key that shows something
// returns and leaves the rest for its own continuation. With "#starRating2", "#agencyUpgrade",
// "#radioUnlock", the first is dropped, the second starts the upgrades and the third waits until
// they are done.
void LevelUpSubSceneRoot::ShowNextUnlock() {
    while (true) {
        if (_queuedUnlocks.empty()) {
            OnLevelUpClosed();
            return;
        }
        const std::string key = _queuedUnlocks.front();
        _queuedUnlocks.pop_front();
        // rfind with position 0 tests for a prefix, so any suffix after "#starRating" matches.
        if (key.rfind("#starRating", 0) == 0) continue;
        if (key == "#agencyUpgrade") {
            StartAgencyUpgradeSequence();
            return;
        }
        if (key.rfind("#personality", 0) == 0) {
            if (!_levelUpPersonalityUnlock.Get()) {
                Platform::Log::Warning("[LevelUp] No trait choice in this scene for " + key);
                continue;
            }
            // The player chooses the trait; the key's own trait does not matter.
            ShowPersonalityTraitUnlock();
            return;
        }
        if (key.rfind("#stereotypeUnlock", 0) == 0) {
            const auto& state = GameState::Current();
            // With ten or more stereotypes already unlocked the key is passed over without opening
            // the map.
            if (state && state->Progression.StereotypesUnlocked.size() >= 10) continue;
            StartStereotypeUpgradeSequence();
            return;
        }
        const std::string line = GetGenericUnlockMessage(key, _currentLevel,
                                                         GameState::Current() ? GameState::Current()->Player.GameCompletedCount : 0);
        // The same test stands in ShowGenericUnlock; doing it here skips repeats in the loop
        // instead of through nested calls.
        if (line == NewThingsLine && _hasShownNewShopItemsUnlock) continue;
        ShowGenericUnlock(key);
        return;
    }
}

void LevelUpSubSceneRoot::ShowGenericUnlock(const std::string& key) {
    const auto& state = GameState::Current();
    const std::string line = GetGenericUnlockMessage(key, _currentLevel, state ? state->Player.GameCompletedCount : 0);
    // The catch-all line stands for all keys without a line of their own, so it is shown once and
    // later keys of that kind go straight on. Nothing in this class clears the flag, so it holds
    // for the life of this root, across sequences.
    if (line == NewThingsLine) {
        if (_hasShownNewShopItemsUnlock) {
            ShowNextUnlock();
            return;
        }
        _hasShownNewShopItemsUnlock = true;
    }
    Engine::ObjectRef<LevelUpSubSceneRoot> self(this);
    ShowScreenLine({key, line}, [self, key] {
        auto* root = self.Get();
        if (!root) return;
        // Looked up when the line closes. A feature key gets its pop-up after the line, and the
        // queue moves on when the pop-up closes; other keys move on directly.
        LevelUpGenericUnlock* popup = root->_levelUpGenericUnlock.Get();
        if (popup && LevelUpGenericUnlock::IsFeatureKey(key)) {
            popup->Show(key, [self] {
                if (auto* r = self.Get()) r->ShowNextUnlock();
            });
            return;
        }
        root->ShowNextUnlock();
    });
}

std::string LevelUpSubSceneRoot::GetPersonalityTraitMessage(const std::string& traitKey) {
    if (traitKey == "#personalityActiveUnlock") return "#belvylevel32";
    if (traitKey == "#personalityControllingUnlock") return "#belvylevel34";
    if (traitKey == "#personalityIntrovertUnlock") return "#belvylevel33";
    if (traitKey == "#personalityOldUnlock") return "#belvylevel36";
    if (traitKey == "#personalityRomanticUnlock") return "#belvylevel35";
    return {};
}

void LevelUpSubSceneRoot::ShowPersonalityTraitUnlock() {
    LevelUpPersonalityUnlock* choice = _levelUpPersonalityUnlock.Get();
    if (!choice) {
        ShowNextUnlock();
        return;
    }
    Engine::ObjectRef<LevelUpSubSceneRoot> self(this);
    // Set before Show so the choice has somewhere to report to. The pop-up is hidden first, then
    // the chosen trait serves both as the picture's key and for finding the line.
    choice->OnContinuePressedAction = [self](const std::string& trait) {
        auto* root = self.Get();
        if (!root) return;
        if (auto* popup = root->_levelUpPersonalityUnlock.Get()) popup->GetGameObject()->SetActive(false);
        root->ShowScreenLine({trait, GetPersonalityTraitMessage(trait)}, [self] {
            if (auto* r = self.Get()) r->ShowNextUnlock();
        });
    };
    choice->Show();
}

void LevelUpSubSceneRoot::StartAgencyUpgradeSequence() {
    // A queue that still has entries is continued with its counters intact; a missing or empty one
    // is rebuilt. The new batch goes by the player's display level in the game state, not by the
    // level given to StartLevelUpSequence, and uses 1 when there is no state.
    if (!_agencyUpgradeQueue || _agencyUpgradeQueue->empty()) {
        _doNextAgencyUpgradesWithoutSilhouetteReveal = false;
        _numAgencyUpgradesDoneThisLevel = 0;
        const auto& state = GameState::Current();
        _agencyUpgradeQueue = UpgradesForLevel(state ? state->Player.GetDisplayLevel() : 1);
    }
    StartNextAgencyUpgradeOrContinue();
}

void LevelUpSubSceneRoot::StartNextAgencyUpgradeOrContinue() {
    // Reached after the last upgrade, and also when the level offers none. The pause leaves the
    // finished building in view for AfterLastUpgradePause seconds before the next unlock.
    if (!_agencyUpgradeQueue || _agencyUpgradeQueue->empty()) {
        Engine::ObjectRef<LevelUpSubSceneRoot> self(this);
        StartRoutine(AfterSeconds(AfterLastUpgradePause, [self] {
            if (auto* root = self.Get()) {
                root->_agencyUpgradeQueue.reset();
                root->ShowNextUnlock();
            }
        }));
        return;
    }
    // Copied and popped before it is shown, because a step that ends at once comes back into this
    // method and must find the next entry in front.
    AgencyUpgradeData next = _agencyUpgradeQueue->front();
    _agencyUpgradeQueue->pop_front();
    ShowSingleAgencyUpgrade(next);
}

void LevelUpSubSceneRoot::ShowSingleAgencyUpgrade(const AgencyUpgradeData& upgrade) {
    _currentAgencyUpgradeLevel = upgrade.UpgradeNumber;
    if (auto* panel = _agencyExteriorUI.Get()) panel->GetGameObject()->SetActive(false);
    // Upgrade number 0 reveals level 2, other numbers reveal their own level. The panel still
    // receives the original number.
    const int revealLevel = upgrade.UpgradeNumber == 0 ? 2 : upgrade.UpgradeNumber;
    // An in-place upgrade previews option 0; the other types pass -1.
    const int previewOption = upgrade.UpgradeType == AgencyUpgradeType::InPlace ? 0 : -1;
    Engine::ObjectRef<LevelUpSubSceneRoot> self(this);
    // The key is copied because the caller's upgrade is a local that is gone once a step waits for
    // the player. Without a key the step is neither shown nor logged and the next one runs
    // immediately.
    auto line = [self, key = upgrade.BelvyMessageKey](std::function<void()> then) {
        auto* root = self.Get();
        if (!root) return;
        if (!key) {
            then();
            return;
        }
        root->_upgradeSteps.push_back("line " + *key);
        root->ShowLine(*key, std::move(then));
    };
    auto reveal = [self, revealLevel, previewOption](std::function<void()> then) {
        auto* root = self.Get();
        if (root) root->_upgradeSteps.push_back("reveal " + std::to_string(revealLevel) + " " + std::to_string(previewOption));
        AgencyExteriorUpgrader* upgrader = root ? root->_agencyUpgrader.Get() : nullptr;
        // With no building to reveal on, the chain goes on so that the line and the panel still
        // come.
        if (upgrader) upgrader->DoSilhouetteAndPreviewLevel(revealLevel, previewOption, std::move(then));
        else then();
    };
    auto panel = [self] {
        if (auto* root = self.Get()) {
            root->_upgradeSteps.push_back("panel " + std::to_string(root->_currentAgencyUpgradeLevel));
            root->ShowUpgradePanel();
        }
    };
    // The order is chosen from the level's state before this upgrade, and that state is moved on
    // before any step runs: a step that ends at once starts the next upgrade from inside this call.
    const bool withoutReveal = _doNextAgencyUpgradesWithoutSilhouetteReveal;
    // The first upgrade of a batch runs reveal, line, panel; later ones run line, reveal, panel;
    // those after a painting run line, panel. For in-place, painting, painting that gives one of
    // each in turn: the first painting still has its reveal because the flag was read before being
    // set.
    const bool first = _numAgencyUpgradesDoneThisLevel == 0;
    if (upgrade.UpgradeType == AgencyUpgradeType::Painting) _doNextAgencyUpgradesWithoutSilhouetteReveal = true;
    ++_numAgencyUpgradesDoneThisLevel;
    if (withoutReveal) line(panel);
    else if (first) reveal([line, panel] { line(panel); });
    else line([reveal, panel] { reveal(panel); });
}

void LevelUpSubSceneRoot::ShowUpgradePanel() {
    AgencyExteriorUI* panel = _agencyExteriorUI.Get();
    // Without a panel there is nothing to confirm, so the upgrade is passed over and not stored.
    // Otherwise the chain rests here until the panel's OnConfirm.
    if (!panel) {
        StartNextAgencyUpgradeOrContinue();
        return;
    }
    panel->GetGameObject()->SetActive(true);
    panel->SetCurrentLevel(_currentAgencyUpgradeLevel);
}

void LevelUpSubSceneRoot::OnConfirmAgencyUpgrade() {
    AgencyExteriorUI* panel = _agencyExteriorUI.Get();
    if (!panel) return;
    // Both choices are read up front, before the panel is hidden and handed the next upgrade.
    const int option = panel->CurrentOption();
    const Platform::Color colour = panel->CurrentColor();
    Platform::Log::Message("Upgrading agency level " + std::to_string(_currentAgencyUpgradeLevel) + " with option " +
                           std::to_string(option) + ".");
    if (auto* upgrader = _agencyUpgrader.Get()) {
        upgrader->Upgrade(_currentAgencyUpgradeLevel, option);
        // The building is coloured only where this option has something to tint, but the colour is
        // stored in the progression either way.
        if (upgrader->HasLevelTintable(_currentAgencyUpgradeLevel, option))
            upgrader->SetColorToLevel(_currentAgencyUpgradeLevel, colour);
    }
    if (const auto& state = GameState::Current()) {
        state->Progression.AgencyProgression.SetUpgrade(_currentAgencyUpgradeLevel, option, colour.r, colour.g, colour.b,
                                                        colour.a);
        // The chosen look is stored at once, so quitting mid-sequence does not lose it.
        if (Top* top = Top::Instance()) top->SaveGame();
    }
    // Hidden before moving on, since the next upgrade may reveal or speak first and opens the
    // panel again itself.
    panel->GetGameObject()->SetActive(false);
    StartNextAgencyUpgradeOrContinue();
}

void LevelUpSubSceneRoot::StartStereotypeUpgradeSequence() {
    const auto& state = GameState::Current();
    // At player level 1 the map opens directly; from then on a comment is shown first. This tests
    // Level, not the display level used for the upgrades.
    if (state && state->Player.Level == 1) {
        OpenTownMap();
        return;
    }
    Engine::ObjectRef<LevelUpSubSceneRoot> self(this);
    ShowScreenLine({LevelUpMessageScreen::GenericKey, Model::BelvyCommentPlaylist::GetComment("#belvy_map")}, [self] {
        if (auto* root = self.Get()) root->OpenTownMap();
    });
}

void LevelUpSubSceneRoot::OpenTownMap() {
    LocationsSubSceneRoot* map = _locationsSubScene.Get();
    if (!map) {
        // Without a town map the key is given up and the queue continues.
        ShowNextUnlock();
        return;
    }
    map->GetGameObject()->SetActive(true);
    // The building is hidden while the map is up; PlayBelvyStereotypeComment shows it again.
    if (auto* upgrader = _agencyUpgrader.Get()) upgrader->GetGameObject()->SetActive(false);
    map->SceneMode = LocationsSubSceneRoot::LocationsSceneMode::SelectLocation;
    Engine::ObjectRef<LevelUpSubSceneRoot> self(this);
    // The mode and the handler are in place before the map begins, so a confirmation cannot arrive
    // unheard. Keeping the handle in a member lets it be released after one choice.
    _locationConfirmed = map->OnLocationConfirmed.Subscribe([self](Model::Stereotype stereotype) {
        if (auto* root = self.Get()) root->PlayBelvyStereotypeComment(static_cast<int>(stereotype));
    });
    map->SceneActivatedBeforeBegin();
    map->SceneBegin();
}

void LevelUpSubSceneRoot::PlayBelvyStereotypeComment(int stereotype) {
    // Released first, so a further confirmation from the map does not start a second comment.
    _locationConfirmed = {};
    if (auto* map = _locationsSubScene.Get()) map->GetGameObject()->SetActive(false);
    Engine::ObjectRef<LevelUpSubSceneRoot> self(this);
    // The stereotype's enum name doubles as the visual key for its picture.
    const std::string visual = Platform::EnumInfo<Model::Stereotype>::NameOf(static_cast<Model::Stereotype>(stereotype));
    ShowScreenLine({visual, GetStereotypeMessage(stereotype)}, [self] {
        if (auto* root = self.Get()) root->ShowNextUnlock();
    });
    if (const auto& state = GameState::Current(); state && state->Lobby) state->Lobby->RemoveAllUnpinnedCandidates();
    if (auto* upgrader = _agencyUpgrader.Get()) upgrader->GetGameObject()->SetActive(true);
}

void LevelUpSubSceneRoot::OnLevelUpClosed() {
    // Deactivated before the event, so a listener that starts another sequence straight away keeps
    // the root active.
    GetGameObject()->SetActive(false);
    OnClosed.Invoke();
}

void LevelUpSubSceneRoot::StartIntroSequence(std::function<void()> onComplete) {
    // Drops unlocks left from a level-up. This sequence ends in onComplete, not through
    // OnLevelUpClosed, so the root is still active when the callback runs.
    _queuedUnlocks.clear();
    GetGameObject()->SetActive(true);
    // She introduces herself: the circle shows her on every line.
    const char* hostess = LevelUpMessageScreen::HostessKey;
    // The first line animates in and the last one out; those between do neither, so the screen
    // stays up while the text changes.
    ShowScreenLines({{hostess, "#belvyNewPlayer01", true, false},
                     {hostess, "#belvyNewPlayer01a", false, false},
                     {hostess, "#belvyNewPlayer01b", false, false},
                     {hostess, "#belvyNewPlayer01c", false, true}},
                    std::move(onComplete));
}

void LevelUpSubSceneRoot::StartDailyRewardSequence(int days, int coins, std::function<void()> onComplete) {
    _queuedUnlocks.clear();
    GetGameObject()->SetActive(true);
    // Registered before the line is shown, because ShowScreenLine replaces symbols as soon as it
    // is called. "@Coins" below follows the same order.
    GameText::AddLocalisedStringForSymbol("@days", std::to_string(days));
    // A count of 2 picks the one-day comment and any other count, such as 5, the multiple-days
    // one.
    const std::string first = Model::BelvyCommentPlaylist::GetComment(days == 2 ? "#belvy_return_game_one_day"
                                                                                : "#belvy_return_game_multiple_days");
    Engine::ObjectRef<LevelUpSubSceneRoot> self(this);
    const char* generic = LevelUpMessageScreen::GenericKey;
    // The two lines share one appearance of the screen: this one animates in and stays, the next
    // stays and animates out.
    ShowScreenLine({generic, first, true, false}, [self, coins, onComplete = std::move(onComplete)]() mutable {
        auto* root = self.Get();
        // Removed before the root is checked, so the symbol does not outlive its line even if the
        // root is gone.
        GameText::RemoveSymbolProcessor("@days");
        if (!root) return;
        GameText::AddLocalisedStringForSymbol("@Coins", std::to_string(coins));
        root->ShowScreenLine({LevelUpMessageScreen::GenericKey, "#belvydailybonus01", false, true},
                             [self, coins, onComplete = std::move(onComplete)]() mutable {
                                 Top* top = Top::Instance();
                                 if (top) top->ShowPhoneAndCoins();
                                 auto* live = self.Get();
                                 BonusCoinsPopup* popup = live ? live->_bonusCoinsPopup.Get() : nullptr;
                                 if (popup) {
                                     // The pop-up pays when its flight lands and saves right then.
                                     popup->GetGameObject()->SetActive(true);
                                     // The pop-up takes over onComplete, so the callback's timing
                                     // is now in its hands.
                                     popup->Show(coins, std::move(onComplete));
                                 } else {
                                     // Without the pop-up the coins are added and saved here,
                                     // before onComplete, so the reward does not depend on the
                                     // animation.
                                     if (const auto& state = GameState::Current()) state->Player.AddCoins(coins);
                                     if (Top* t = Top::Instance()) t->SaveGame();
                                     if (onComplete) onComplete();
                                 }
                                 GameText::RemoveSymbolProcessor("@Coins");
                             });
    });
}

void LevelUpSubSceneRoot::StartBelvyMatchSequence(std::function<void()> onComplete) {
    _queuedUnlocks.clear();
    GetGameObject()->SetActive(true);
    const char* match = "#belvyMatch";
    // The animation flags keep their defaults, so each of the three lines animates in and out by
    // itself.
    ShowScreenLines({{match, "#belvylevel41"}, {match, "#belvylevel42"}, {match, "#belvylevel43"}}, std::move(onComplete));
}

namespace LevelUpScenes {
void Register() {
    Engine::SceneRegistry::Register(LevelUpSubSceneRoot::SceneName, [](Engine::Scene& scene) {
        Engine::GameObject* root = Engine::GameObject::Create(LevelUpSubSceneRoot::SceneName, scene);
        // Kept off while the component is added and its references are filled, and switched on
        // last, when the root is complete.
        root->SetActive(false);
        auto* levelUp = root->AddComponent<LevelUpSubSceneRoot>();
        levelUp->_agencyExteriorUI = AgencyBuildingBuilder::Chooser(root);
        LevelUpScreensBuilder::Build(root, *levelUp);
        root->SetActive(true);
    });
}
} // namespace LevelUpScenes

} // namespace QOVA
