/*
 * Offers the right first name among wrong ones and reports whether the player picked it. Setup has
 * CreateNames fill and shuffle the name array, then turns each entry into a bubble button that
 * calls Pick with its index. That index is shared by the array, the buttons and the correct
 * answer, so entries must not move once the bubble is up. A hint blanks a wrong entry in place,
 * which both Pick and later hints treat as gone.
 */
#include "minigames/memory/RememberNameMiniGame.h"

#include <algorithm>
#include <vector>

#include "characters/SceneCharacter.h"
#include "core/helpers/DelayedCall.h"
#include "core/helpers/GameTweenLibrary.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "input/UISelectableCandidate.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/kit/MemoryGameKit.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStateController.h"
#include "ui/UIChoiceBubble.h"
#include "ui/UIChoiceBubbleButton.h"

namespace QOVA {

namespace {
constexpr const char* RememberNamePrefix = "[RememberName] ";
}

RememberNameTuning RememberNameTuning::Load(const std::string& address) {
    // Starts from the struct's defaults; a new value needs a member there and one row in the
    // table.
    RememberNameTuning tuning;
    MiniGameTuningReader read(RememberNamePrefix, address);
    using T = RememberNameTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"timesCanCheat", &T::timesCanCheat, 0, RememberNameMiniGame::NameCount - 1},
        {"cheatCost", &T::cheatCost, 0, 1000},
        {"hintButtonDelay", &T::hintButtonDelay, 0.0f, 3.0f},
    };
    ReadFields(read, tuning, fields);
    return tuning;
}

void RememberNameMiniGame::SetTuning(const RememberNameTuning& tuning) {
    _tuning = tuning;
    SetTimesCanCheat(tuning.timesCanCheat);
    SetCheatCost(tuning.cheatCost);
}

std::string RememberNameMiniGame::FirstCharacter(const std::string& name) {
    if (name.empty()) return {};
    // Unsigned, because a plain char may be negative for bytes from 0x80 up and would then pass
    // the ASCII test.
    const auto lead = static_cast<unsigned char>(name[0]);
    // The top bits of the lead byte give the length: 0xC3 shifted right by 5 is 0x6, so a name
    // starting with "É" yields two bytes. A byte that fits no pattern counts as one.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 1;
    // A name cut off inside a sequence yields the bytes it has.
    return name.substr(0, std::min(length, name.size()));
}

void RememberNameMiniGame::OnSceneLoaded() {
    MiniGameObject::OnSceneLoaded();
    if (auto* bubble = _choiceBubble.Get()) bubble->GetGameObject()->SetActive(false);
    if (auto* button = CheatButton()) button->GetGameObject()->SetActive(false);
}

// Fills the array with the right name and up to four distinct wrong ones. Take "Anna" with a table
// of Anna, Alice, Bea, Cara and Dora: above Easy, Alice goes in first and the other three follow;
// on Easy, Bea, Cara and Dora are drawn first, and Alice comes in only because nothing else is
// left.
void RememberNameMiniGame::CreateNames(const std::string& correctName, Model::Gender gender,
                                       Model::Difficulty difficulty) {
    _namesArray.fill({});
    auto table = SpreadsheetDatabase::Instance().GetTable(gender == Model::Gender::Male ? "male_first_names"
                                                                                        : "female_first_names");
    std::vector<std::string> tableNames;
    // Row 0 is not read as a name, and blank rows are dropped, since an empty string marks a free
    // slot in the array.
    for (int row = 1; row < table->Length(); ++row)
        if (!table->Item(row).empty() && !table->Item(row)[0].empty()) tableNames.push_back(table->Item(row)[0]);

    // The right name goes in first so that taken() also keeps it from being drawn as a wrong one.
    _namesArray[0] = correctName;
    std::size_t next = 1;
    const std::string initial = FirstCharacter(correctName);
    auto taken = [this](const std::string& name) {
        return std::find(_namesArray.begin(), _namesArray.end(), name) != _namesArray.end();
    };
    // Medium and Hard are treated alike: names sharing the initial are used up before others are
    // drawn.
    if (difficulty != Model::Difficulty::Easy) {
        std::vector<std::string> sameInitial;
        for (const auto& name : tableNames)
            if (name != correctName && FirstCharacter(name) == initial) sameInitial.push_back(name);
        VXToolbox::ArrayToolbox::Shuffle(sameInitial, true);
        while (next < _namesArray.size() && !sameInitial.empty()) {
            std::string name = sameInitial.back();
            sameInitial.pop_back();
            // A name listed twice in the table reaches this point twice and is offered once.
            if (taken(name)) continue;
            _namesArray[next++] = name;
        }
    }
    // Drawn from the names still allowed, so a short table cannot keep the draw going for ever; when
    // no name of another initial is left, any unused name will do.
    while (next < _namesArray.size()) {
        std::vector<std::string> allowed;
        for (const auto& name : tableNames)
            if (FirstCharacter(name) != initial && !taken(name)) allowed.push_back(name);
        if (allowed.empty())
            for (const auto& name : tableNames)
                if (!taken(name)) allowed.push_back(name);
        if (allowed.empty()) {
            Platform::Log::Warning(std::string(RememberNamePrefix) + "not enough names to offer five.");
            break;
        }
        _namesArray[next++] = VXToolbox::ArrayToolbox::GetRandom(allowed, false, false);
    }
    // Shuffles the filled part alone. With three names found, slots 3 and 4 stay empty at the end,
    // where the loop in Setup stops.
    std::vector<std::string> offered(_namesArray.begin(), _namesArray.begin() + static_cast<std::ptrdiff_t>(next));
    VXToolbox::ArrayToolbox::Shuffle(offered, false);
    _namesArray.fill({});
    std::copy(offered.begin(), offered.end(), _namesArray.begin());
}

void RememberNameMiniGame::Setup(const RememberNameMiniGameParams& params) {
    MiniGameObject::Setup(params);
    _picked = false;
    CreateNames(params.CorrectName, params.Gender, params.Difficulty);
    Platform::Log::Message("Correct name is " + params.CorrectName);

    SceneCharacter* client = params.ClientSceneCharacter;
    const Model::VoiceType voice = client && client->Character() ? client->Character()->SpeechVoice
                                                                 : Model::VoiceType::Normal;
    UIChoiceBubble::Config config;
    config.SetHeader(MemoryGameKit::VoicedText(HeaderKey, voice));
    // The shuffle has moved the right name, so its index is looked up again while the buttons are
    // made.
    _correctButtonIndex = -1;
    for (int i = 0; i < NameCount; ++i) {
        const std::string& name = _namesArray[static_cast<std::size_t>(i)];
        // Stopping at the first empty slot leaves no gaps, so item i of the bubble is entry i of
        // the array.
        if (name.empty()) break;
        UIChoiceBubble::ConfigItem item;
        item.displayText = name;
        item.style = UIChoiceBubble::ButtonStyle::Pink;
        // The button may outlive the game, so it holds a reference that can be tested rather than
        // a bare pointer.
        Engine::ObjectRef<RememberNameMiniGame> self(this);
        item.onSelected = [self, i] {
            if (self) self->Pick(i);
        };
        config.Items().push_back(std::move(item));
        if (name == params.CorrectName && _correctButtonIndex < 0) _correctButtonIndex = i;
    }
    if (auto* bubble = _choiceBubble.Get()) bubble->ShowChoice(config);
    if (client) client->PlayAnimation(WorriedAnimation, true, 1);
    // The hint stays off until the delay has passed, 0.25 seconds by default, and stays off if a
    // name was picked by then.
    SetCanCheatInner(false);
    Engine::ObjectRef<RememberNameMiniGame> self(this);
    DelayedCall::AfterSeconds(_tuning.hintButtonDelay, [self] {
        if (self && !self->_picked) self->SetCanCheatInner(self->AnyWrongNameLeft());
    });
}

void RememberNameMiniGame::Pick(int index) {
    // The first valid pick ends the round; later presses fall through here until Setup clears the
    // flag.
    if (_picked || index < 0 || index >= NameCount) return;
    const std::string name = _namesArray[static_cast<std::size_t>(index)];
    // An empty entry was removed by a hint or never filled, and must not count as an answer.
    if (name.empty()) return;
    _picked = true;
    // Stored before OnComplete, so text shown by the handler can already use the picked name.
    Model::GameText::AddLocalisedStringForSymbol(PickedNameSymbol, name);
    GetGameObject()->SetActive(false);
    const bool right = index == _correctButtonIndex;
    if (right) {
        Platform::Log::Message("<color=green>Success</color>");
        MemoryGameKit::ReportSuccess(SuccessKey, _player);
    } else {
        Platform::Log::Message("<color=red>Failure</color>");
    }
    // Runs last, when the pick is recorded and the game's object is hidden.
    if (OnComplete) OnComplete(right);
}

bool RememberNameMiniGame::AnyWrongNameLeft() const {
    for (int i = 0; i < NameCount; ++i)
        if (i != _correctButtonIndex && !_namesArray[static_cast<std::size_t>(i)].empty()) return true;
    return false;
}

// Adds to the frame's own conditions that a hint must still have a wrong name to remove.
bool RememberNameMiniGame::CanCheat() const { return MiniGameFrame::CanCheat() && AnyWrongNameLeft(); }

void RememberNameMiniGame::OnCheatApplied() {
    std::vector<int> wrong;
    for (int i = 0; i < NameCount; ++i)
        if (i != _correctButtonIndex && !_namesArray[static_cast<std::size_t>(i)].empty()) wrong.push_back(i);
    if (!wrong.empty()) {
        const int removed = VXToolbox::ArrayToolbox::GetRandom(wrong, false, false);
        // Blanked rather than erased, so the other names and _correctButtonIndex keep their
        // places.
        _namesArray[static_cast<std::size_t>(removed)].clear();
        UIChoiceBubble* bubble = _choiceBubble.Get();
        UIButton* button = bubble ? bubble->GetButtonForIndex(removed) : nullptr;
        if (button) {
            if (auto* inner = button->Button()) inner->SetInteractable(false);
            if (auto* controller = button->ButtonStateController(); controller && _disabledButtonStyle)
                controller->ChangeStyle(_disabledButtonStyle);
            if (auto* animated = button->AnimateParent())
                GameTweenLibrary::BounceAttract(animated->GetGameObject());
            else if (auto* scale = button->ScaleParent())
                GameTweenLibrary::BounceAttract(scale->GetGameObject());
            // The gamepad focus moves on to a name that can still be picked.
            if (auto* marker = button->GetGameObject()->GetComponent<UISelectableCandidate>()) {
                // The old marker goes before the new one is added. The first remaining name gets
                // it, right or wrong: if entry 0 is removed, entry 1 takes over. The right name is
                // never removed, so the search is not left without a candidate.
                Engine::DestroyImmediate(marker);
                for (int i = 0; i < NameCount; ++i) {
                    if (_namesArray[static_cast<std::size_t>(i)].empty()) continue;
                    if (UIButton* live = bubble->GetButtonForIndex(i)) {
                        live->GetGameObject()->AddComponent<UISelectableCandidate>();
                        break;
                    }
                }
            }
        }
    }
    // Turns the hint off once the right name stands alone.
    SetCanCheatInner(AnyWrongNameLeft());
}

} // namespace QOVA
