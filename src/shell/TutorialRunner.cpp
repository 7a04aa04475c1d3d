/*
 * Plays a tutorial as a chain of lines, once for each game state that records it as seen.
 * ShowTutorial marks the key and shows the first line; when that is dismissed, its callback enters
 * CheckNextTutorialMessageOrFinish, which tries the key with 'a', then 'b' and so on, until a text
 * is missing. The spreadsheet table gives each line its face, position and input variant, while
 * the words come from GameText. The callbacks hold `this`, so the runner has to outlive an open
 * message.
 */
#include "shell/TutorialRunner.h"

#include <memory>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "input/InputManager.h"
#include "input/InputRoot.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/TutorialMessageDisplay.h"
#include "shell/audio/VocalTools.h"
#include "ui/BelvyFace.h"

namespace QOVA {

namespace TutorialRunnerDetail {

std::shared_ptr<SpreadsheetTable> TutorialTableOrNull() {
    return SpreadsheetDatabase::Instance().GetTable(TutorialRunner::TutorialTable);
}

// The row whose first cell is the key; -1 without one.
int TutorialRow(const SpreadsheetTable* table, const std::string& key) {
    if (!table) return -1;
    for (int i = 0; i < table->Length(); ++i)
        if (!table->Item(i).empty() && table->Item(i)[0] == key) return i;
    return -1;
}

std::string TutorialCell(const SpreadsheetTable* table, const std::string& key, const char* column) {
    int row = TutorialRow(table, key);
    // Also covers a null table, for which TutorialRow gives -1, so the table can be used freely
    // below.
    if (row < 0) return {};
    int col = table->GetColumnIndexByName(column);
    const auto& cells = table->Item(row);
    // An unknown column or a row too short to reach it reads as an empty cell.
    return col >= 0 && col < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(col)] : std::string();
}

// Any filled "hasInputVariant" cell counts, whatever it says. For such a key "Shop", touch gets
// "Shop_alt01", a gamepad "Shop_alt02", and mouse and keyboard plain "Shop".
std::string GetFinalTutorialKey(const SpreadsheetTable* table, const std::string& key, InputType inputType) {
    if (inputType == InputType::MouseKeyboard || TutorialCell(table, key, "hasInputVariant").empty()) return key;
    if (inputType == InputType::Gamepad) return key + "_alt02";
    if (inputType == InputType::Touch) return key + "_alt01";
    return key;
}

BelvyFaceType GetTutorialFace(const SpreadsheetTable* table, const std::string& key) {
    // Only a key without a row is settled here; an empty face cell in an existing row is left to
    // GetExpressionFromString.
    if (TutorialRow(table, key) < 0) return BelvyFaceType::Neutral;
    return BelvyFace::GetExpressionFromString(TutorialCell(table, key, "belvyface"));
}

// Only the exact lower-case "bottom" moves the message down; other spellings, an empty cell or a
// missing row mean the top.
BelvyMessagePosition GetTutorialPosition(const SpreadsheetTable* table, const std::string& key) {
    return TutorialCell(table, key, "position") == "bottom" ? BelvyMessagePosition::Bottom : BelvyMessagePosition::Top;
}

bool HasTutorialText(const std::string& key) {
    auto text = Model::GameText::GetStringOrNull(key);
    return text && !text->empty();
}

// Without an input manager this falls back to mouse and keyboard, which keeps the key unchanged.
InputType CurrentTutorialInput(const InputRoot& input) {
    const InputManager* manager = input.GetInputManager();
    return manager ? manager->CurrentInputType() : InputType::MouseKeyboard;
}

} // namespace TutorialRunnerDetail

TutorialRunner::TutorialRunner(const InputRoot& input) : _input(input) {}

void TutorialRunner::ShowTutorial(const std::string& tutorialKey, std::function<void()> onTutorialFinished) {
    using namespace TutorialRunnerDetail;
    const auto& state = Model::GameState::Current();
    if (!state || state->Tutorial.HasSeenMessage(tutorialKey)) {
        if (onTutorialFinished) onTutorialFinished();
        return;
    }
    // Marked under the plain key before anything is shown, so asking again while the lines are
    // still up finishes at once, and a change of input device does not bring the tutorial back.
    state->Tutorial.SetMessageSeen(tutorialKey);
    auto table = TutorialTableOrNull();
    const std::string finalKey = GetFinalTutorialKey(table.get(), tutorialKey, CurrentTutorialInput(_input));
    Platform::Log::Message("DTK: " + finalKey);
    const bool anotherLineFollows = HasTutorialText(tutorialKey + "a");
    ShowTutorialLine(
        finalKey, Model::GameText::ReplaceSymbols(Model::GameText::GetString(finalKey)),
        [this, tutorialKey, onTutorialFinished] {
            CheckNextTutorialMessageOrFinish(tutorialKey, 'a', onTutorialFinished);
        },
        anotherLineFollows);
}

void TutorialRunner::CheckNextTutorialMessageOrFinish(std::string tutorialKey, char letter,
                                                      std::function<void()> onTutorialFinished) {
    using namespace TutorialRunnerDetail;
    auto table = TutorialTableOrNull();
    // The letter goes before the variant suffix, as in "Shopa_alt02". The input type is read again
    // for each line, so a player who switches device midway gets the matching text from the next
    // line on.
    const std::string finalKey = GetFinalTutorialKey(table.get(), tutorialKey + letter, CurrentTutorialInput(_input));
    // A missing text is the normal end of the chain here, hence the lookup that may return
    // nothing, unlike the first line's GetString.
    auto text = Model::GameText::GetStringOrNull(finalKey);
    const std::string shown = text ? Model::GameText::ReplaceSymbols(*text) : std::string();
    // The letters stop at 'z', so a table with every letter still ends.
    if (shown.empty() || letter >= 'z') {
        if (onTutorialFinished) onTutorialFinished();
        return;
    }
    const bool anotherLineFollows = HasTutorialText(tutorialKey + static_cast<char>(letter + 1));
    ShowTutorialLine(
        finalKey, shown,
        [this, tutorialKey, letter, onTutorialFinished] {
            CheckNextTutorialMessageOrFinish(tutorialKey, static_cast<char>(letter + 1), onTutorialFinished);
        },
        anotherLineFollows);
}

void TutorialRunner::ShowTutorialLine(const std::string& finalKey, const std::string& text,
                                      std::function<void()> onFinished, bool anotherLineFollows) {
    using namespace TutorialRunnerDetail;
    auto table = TutorialTableOrNull();
    const BelvyFaceType face = GetTutorialFace(table.get(), finalKey);
    if (_display) {
        _display->ShowMessage(face, text, GetTutorialPosition(table.get(), finalKey), std::move(onFinished),
                              anotherLineFollows);
    } else {
        // Nobody to show it: the chain goes on so the caller is still called back.
        Platform::Log::Warning("Tutorial " + finalKey + " has no message display; skipped.");
        // The voice starts before the callback, because the callback may run the next line at
        // once, and the voices would otherwise start in reverse order.
        if (_vocalTools) _vocalTools->PlayBelvyVoice(face, finalKey);
        if (onFinished) onFinished();
        return;
    }
    if (_vocalTools) _vocalTools->PlayBelvyVoice(face, finalKey);
}

} // namespace QOVA
