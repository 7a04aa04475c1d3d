/*
 * Plays a film quiz: a genre is drawn, the client asks for a film of that genre, and the player
 * picks a title and confirms it. Setup draws the genre and the titles, Show brings in the board,
 * the speech bubble follows, and a tap leads by way of the tutorial to the open board. _boardOpen
 * and _ended are the gates: a title can be put up for confirmation only between the two.
 * TriggerCancel withdraws that confirmation, and EndGame compares the choice with the right film
 * and reports the result.
 */
#include "minigames/choice/ChooseAMovieMiniGame.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "core/helpers/GameTweenLibrary.h"
#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/InputReader.h"
#include "input/UISelectableCandidate.h"
#include "minigames/frame/MiniGameServices.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/kit/MemoryGameKit.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/progression/MinigameStatTracker.h"
#include "model/progression/StatStrings.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "platform/TextMarkup.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UIFullscreenButton.h"
#include "ui/UISpeechBubble.h"

namespace QOVA {

namespace {
constexpr const char* ChooseAMoviePrefix = "[ChooseAMovieMiniGame] ";
const Platform::Color GreyedLabel{0.7f, 0.7f, 0.7f, 1};
const Platform::Color DefaultFace{0.98f, 0.94f, 0.82f, 1};
const Platform::Color SelectedFace{1, 0.6f, 0.75f, 1};

} // namespace

ChooseAMovieTuning ChooseAMovieTuning::Load(const std::string& address) {
    ChooseAMovieTuning tuning;
    const MiniGameTuningReader reader(ChooseAMoviePrefix, address);
    // A file that didn't load leaves the members' defaults in force.
    if (!reader.IsLoaded()) return tuning;
    using T = ChooseAMovieTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"easyOptions", &T::easyOptions, 2, 5},       {"mediumOptions", &T::mediumOptions, 2, 5},
        {"hardOptions", &T::hardOptions, 2, 5},       {"portraitDrop", &T::portraitDrop, 0, 3000},
        {"slideSeconds", &T::slideSeconds, 0.05f, 5}, {"timesCanCheat", &T::timesCanCheat, -1, 4},
        {"cheatCost", &T::cheatCost, 0, 1000},
    };
    ReadFields(reader, tuning, fields);
    return tuning;
}

// Has to run before Setup, because GenerateMovies reads the option counts from _tuning. The hint's
// limit and price are kept by the base class, so they are passed on separately.
void ChooseAMovieMiniGame::SetTuning(const ChooseAMovieTuning& tuning) {
    _tuning = tuning;
    SetTimesCanCheat(tuning.timesCanCheat);
    SetCheatCost(tuning.cheatCost);
}

// Everything starts hidden; each part is switched on at its own step of the round, from
// SetupChoiceBoard to SetupConfirmButton.
void ChooseAMovieMiniGame::OnSceneLoaded() {
    MiniGameObject::OnSceneLoaded();
    if (_parts.choiceBoard) _parts.choiceBoard->GetGameObject()->SetActive(false);
    if (CheatButton()) CheatButton()->GetGameObject()->SetActive(false);
    if (_parts.speechBubble) _parts.speechBubble->GetGameObject()->SetActive(false);
    if (_parts.belvyMessage) _parts.belvyMessage->GetGameObject()->SetActive(false);
    if (_parts.confirmButton) _parts.confirmButton->GetGameObject()->SetActive(false);
}

void ChooseAMovieMiniGame::Setup(const CharacterMiniGameParams& params) {
    MiniGameObject::Setup(params);
    // Hints stay off until the board opens in OnThoughtTapped.
    SetCanCheatInner(false);
    _ended = false;
    _boardOpen = false;
    _selectedMovie.clear();
    _clientCharacter = params.Character;
    // Without a client of its own the rig shows its default look: still a person with a face.
    if (_parts.portraitStandIn) _parts.portraitStandIn->SetActive(!_parts.sceneClientCharacter);
    if (SceneCharacter* rig = _parts.sceneClientCharacter) {
        rig->Setup(_clientCharacter);
        if (_parts.uiClientCharacter) _parts.uiClientCharacter->Setup(rig->GetCharacterCustomizer());
    }
    // The genre comes first: GenerateMovies sorts the table's films into right and wrong ones by
    // _genre.
    SetupGenre();
    GenerateMovies(params.Difficulty);
}

void ChooseAMovieMiniGame::SetupGenre() {
    // The drawn number is cast straight to the enum, so the values of MovieGenre must run from 0
    // without gaps and GenreCount must match them.
    _genre = static_cast<MovieGenre>(VXToolbox::RandomToolbox::Next(GenreCount, true));
}

// Fills _correctMovie and _wrongMovies from the table. The tuned number of options includes the
// right film, so one less is taken from the wrong ones.
void ChooseAMovieMiniGame::GenerateMovies(Model::Difficulty difficulty) {
    const std::int32_t n = difficulty == Model::Difficulty::Hard     ? _tuning.hardOptions
                           : difficulty == Model::Difficulty::Medium ? _tuning.mediumOptions
                                                                     : _tuning.easyOptions;
    auto table = Model::GenerationTable::Get(TableName);
    if (!table.Exists()) Platform::Log::Error(std::string(ChooseAMoviePrefix) + "no table \"" + TableName + "\".");
    const std::int32_t genreColumn = table.ColumnIndex("genre");
    // This name is compared with the table's cells as it is, so the enum's names and the genre
    // column must be spelled alike.
    const std::string genreName = Platform::EnumInfo<MovieGenre>::ToString(_genre);
    std::vector<std::string> right, wrong;
    // Row 0 is not read as a film. The cell in column 0 is a text key, and from here on the game
    // works with the text it gives, not with the key.
    for (std::int32_t row = 1; row < table.Length(); ++row) {
        const std::string title = Model::GameText::GetString(table.Cell(row, 0));
        (table.Cell(row, genreColumn) == genreName ? right : wrong).push_back(title);
    }
    if (right.empty()) {
        Platform::Log::Error(std::string(ChooseAMoviePrefix) + "no film of genre " + genreName + ".");
        // An empty title marks a round without a right film; SetupChoiceBoard then leaves it off
        // the board.
        _correctMovie.clear();
    } else {
        _correctMovie =
            right[static_cast<std::size_t>(VXToolbox::RandomToolbox::Next(static_cast<int>(right.size()), true))];
    }
    VXToolbox::ArrayToolbox::Shuffle(wrong, true);
    // The max keeps a count below 1 from turning into a huge unsigned number, and the min keeps
    // the copy inside the list. With n = 5 and only 3 wrong films, 3 are taken; with 20, 4 are
    // taken.
    const auto wrongCount = std::min<std::size_t>(static_cast<std::size_t>(std::max(n - 1, 0)), wrong.size());
    _wrongMovies.assign(wrong.begin(), wrong.begin() + static_cast<std::ptrdiff_t>(wrongCount));
    Platform::Log::Message(
        fmt::format("<color=green>Correct Movie:</color> {0} of genre {1}", _correctMovie, genreName));
}

// The keys count from 1 and the enum from 0: genre value 2 reads #moviegenre03. The zero before
// the number is a fixed character, so value 9 would ask for #moviegenre010.
std::string ChooseAMovieMiniGame::GetGenreString(MovieGenre genre) const {
    (void)genre;
    // Every caller names the game's own genre.
    return Model::GameText::GetString(fmt::format("#moviegenre0{0}", static_cast<int>(_genre) + 1));
}

std::string ChooseAMovieMiniGame::WithArticle(const std::string& genreName, Model::GameLanguage language) {
    // The empty check also protects front() below, which is undefined on an empty string.
    if (language != Model::GameLanguage::English || genreName.empty()) return genreName;
    // tolower is undefined for negative values other than EOF, and a plain char can be negative
    // for letters outside ASCII; hence the step through unsigned char.
    const char first = static_cast<char>(std::tolower(static_cast<unsigned char>(genreName.front())));
    // The article goes by the first letter: "action" gives "an action", "horror" gives "a horror".
    const bool vowel = first == 'a' || first == 'e' || first == 'i' || first == 'o' || first == 'u';
    return std::string(vowel ? "an " : "a ") + genreName;
}

std::string ChooseAMovieMiniGame::GetQuestion() const {
    return Platform::TextMarkup::ReplaceWithLiteral(Model::GameText::GetString(QuestionKey), GenreSymbol,
                                                    WithArticle(GetGenreString(_genre), Model::GameText::Language()));
}

// Used both when the board opens and when a choice is withdrawn, since a click on a title hides
// the banner.
void ChooseAMovieMiniGame::SetupBelvyMessage() {
    if (BelvyMessageTitle* title = _parts.belvyMessage) {
        title->GetGameObject()->SetActive(true);
        title->Show(Platform::TextMarkup::ReplaceWithLiteral(Model::GameText::GetString(PromptKey), GenreSymbol,
                                                             GetGenreString(_genre)));
    }
}

void ChooseAMovieMiniGame::Paint(UIButton* button, bool selected) {
    auto images = button->GetGameObject()->GetComponentsInChildren<Engine::UI::Image>(true);
    // The second image found is taken as the face, so the order of images under the button
    // matters. A button with fewer than two is left unpainted.
    if (images.size() > 1) images[1]->SetColor(selected ? SelectedFace : DefaultFace);
}

// Deals the titles of this round onto the buttons in a random order, so GenerateMovies must have
// run.
void ChooseAMovieMiniGame::SetupChoiceBoard() {
    std::vector<std::string> titles = _wrongMovies;
    if (!_correctMovie.empty()) titles.push_back(_correctMovie);
    VXToolbox::ArrayToolbox::Shuffle(titles, true);
    for (std::size_t i = 0; i < _parts.movieButtons.size(); ++i) {
        UIButton* button = _parts.movieButtons[i];
        const bool used = i < titles.size();
        button->GetGameObject()->SetActive(used);
        // With 5 buttons and 3 titles the last two buttons are switched off and keep their old
        // label and click handler.
        if (!used) continue;
        const std::string title = titles[i];
        if (auto* label = button->Label()) {
            label->SetText(title);
            // The colour here and the interactable flag below undo what a hint did to this button
            // in an earlier round.
            label->SetColor({0.15f, 0.1f, 0.1f, 1});
        }
        if (auto* inner = button->Button()) inner->SetInteractable(true);
        Paint(button, false);
        button->AssignOnClick([this, button, title] {
            if (_parts.belvyMessage) _parts.belvyMessage->Hide(true);
            SetupConfirmButton(button);
            _selectedMovie = title;
        });
    }
    // Titles beyond the last button are not shown, and after the shuffle the right film may be one
    // of them, so this counts as an error.
    if (_parts.movieButtons.size() < titles.size())
        Platform::Log::Error(std::string(ChooseAMoviePrefix) + "fewer title buttons than titles.");
    if (_parts.choiceBoard) _parts.choiceBoard->GetGameObject()->SetActive(true);
}

void ChooseAMovieMiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    SubscribeCancel();
    Engine::UI::RectTransform* portrait = _parts.portrait;
    Engine::UI::RectTransform* board = _parts.choiceBoard;
    // The resting places are read on the first Show only. A later Show that interrupts a slide
    // would otherwise take a halfway position for the resting one.
    if (!_restKnown) {
        if (portrait) _portraitRest = portrait->AnchoredPosition();
        if (board) _boardRest = board->AnchoredPosition();
        _restKnown = true;
    }
    Engine::ObjectRef<ChooseAMovieMiniGame> self(this);
    // The speech bubble normally waits for the end of the board's slide; with no slide it has to
    // be started here.
    if (!animate || !board) {
        SetupChoiceBoard();
        SetupSpeechBubble();
        return;
    }
    const float lowered = -_tuning.portraitDrop;
    if (portrait) {
        // An earlier slide must be stopped first, or it would go on moving the portrait. With a
        // resting y of 100 and portraitDrop 900 the new slide starts at -800.
        Engine::Tweens::Kill(portrait->GetGameObject());
        portrait->SetAnchoredPosition({_portraitRest.x, _portraitRest.y + lowered});
        Engine::ObjectTweens::AnchoredPosition(portrait->GetGameObject(), _portraitRest, _tuning.slideSeconds)
            ->SetEase(Engine::Ease::OutQuad);
    }
    board->SetAnchoredPosition({_boardRest.x, _portraitRest.y + lowered});
    SetupChoiceBoard();
    // Titles take no clicks during the slide and the client's question; OnThoughtTapped turns the
    // group on again.
    if (_parts.choiceBoardCanvasGroup) _parts.choiceBoardCanvasGroup->interactable = false;
    Engine::Tweens::Kill(board->GetGameObject());
    Engine::ObjectTweens::AnchoredPosition(board->GetGameObject(), _boardRest, _tuning.slideSeconds)
        ->SetEase(Engine::Ease::OutBack)
        .OnComplete([self] {
            // The slide can outlive the game object, so the reference is tested before use.
            if (self) self->SetupSpeechBubble();
        });
}

void ChooseAMovieMiniGame::SetupSpeechBubble() {
    if (_ended) return;
    if (UISpeechBubble* bubble = _parts.speechBubble) {
        bubble->GetGameObject()->SetActive(true);
        bubble->Thought(GetQuestion(), true, false);
    }
    // The whole screen becomes the button that dismisses the thought. Without one there is nothing
    // to tap, so the game moves on at once.
    if (UIFullscreenButton* full = _parts.fullscreenButton) {
        full->GetGameObject()->SetActive(true);
        Engine::ObjectRef<ChooseAMovieMiniGame> self(this);
        full->AssignOnClick([self] {
            if (self) self->OnThoughtTapped();
        });
    } else {
        OnThoughtTapped();
    }
}

void ChooseAMovieMiniGame::OnThoughtTapped() {
    // A tap after the board has opened, or after the end, must not start the tutorial step again.
    if (_ended || _boardOpen) return;
    if (_parts.speechBubble) _parts.speechBubble->Hide();
    if (_parts.fullscreenButton) _parts.fullscreenButton->GetGameObject()->SetActive(false);
    Engine::ObjectRef<ChooseAMovieMiniGame> self(this);
    MemoryGameKit::ShowTutorialThen(TutorialKey, [self] {
        // The tutorial decides when this runs, so whether the game still exists and is still going
        // is checked again.
        if (!self || self->_ended) return;
        // Set before the player can click a title: SetupConfirmButton ignores clicks while this is
        // false.
        self->_boardOpen = true;
        self->SetupBelvyMessage();
        if (self->_parts.choiceBoard) GameTweenLibrary::BounceAttract(self->_parts.choiceBoard->GetGameObject());
        if (self->_parts.choiceBoardCanvasGroup) self->_parts.choiceBoardCanvasGroup->interactable = true;
        self->SetCanCheatInner(true);
    });
}

void ChooseAMovieMiniGame::SubscribeCancel() {
    // Show may run more than once; the flag keeps it to a single registration until OnDisable
    // releases it. When no reader is found the flag stays false, and the next Show tries again.
    if (_isCancelActionSubscribed) return;
    IMiniGameServices* services = MiniGameServices::Current();
    InputReader* reader = services ? services->GetInputReader() : nullptr;
    if (!reader) return;
    Engine::ObjectRef<ChooseAMovieMiniGame> self(this);
    _cancelAction = reader->Cancels().Register(GetGameObject(), [self] { return self && self->TriggerCancel(); });
    _isCancelActionSubscribed = true;
}

void ChooseAMovieMiniGame::OnDisable() {
    MiniGameObject::OnDisable();
    if (_isCancelActionSubscribed) {
        _cancelAction.Reset();
        _isCancelActionSubscribed = false;
    }
}

void ChooseAMovieMiniGame::SetupConfirmButton(UIButton* button) {
    if (_ended || !_boardOpen) return;
    UIButton* confirm = _parts.confirmButton;
    if (confirm) {
        confirm->GetGameObject()->SetActive(true);
        // Focus moves to the confirm button, so a pad player can confirm without first steering to
        // it.
        if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(confirm->GetGameObject());
        confirm->AssignOnClick([this] { EndGame(); });
    }
    // All titles are repainted, so a previously chosen one loses its selected face.
    for (UIButton* other : _parts.movieButtons) Paint(other, other == button);
}

bool ChooseAMovieMiniGame::TriggerCancel() {
    UIButton* confirm = _parts.confirmButton;
    // A visible confirm button is the sign that a choice is pending. Otherwise there is nothing to
    // withdraw, and false tells the caller that the cancel was not used.
    if (!confirm || !confirm->GetGameObject()->ActiveSelf()) return false;
    SetupBelvyMessage();
    confirm->GetGameObject()->SetActive(false);
    for (UIButton* button : _parts.movieButtons) {
        // The chosen button is not stored, so it is found again by its label; the label must
        // therefore hold the same text as _selectedMovie.
        if (!button->Label() || button->Label()->Text() != _selectedMovie) continue;
        if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(button->GetGameObject());
        Paint(button, false);
    }
    return true;
}

// Greys out one wrong title drawn at random. Inactive buttons are left out, because they may still
// carry a title from an earlier round.
void ChooseAMovieMiniGame::OnCheatApplied() {
    std::vector<UIButton*> candidates;
    for (UIButton* button : _parts.movieButtons)
        if (button->GetGameObject()->ActiveSelf() && button->Label() && button->Label()->Text() != _correctMovie)
            candidates.push_back(button);
    if (candidates.empty()) return;
    UIButton* pick =
        candidates[static_cast<std::size_t>(VXToolbox::RandomToolbox::Next(static_cast<int>(candidates.size()), true))];
    if (auto* inner = pick->Button()) inner->SetInteractable(false);
    if (pick->Label()) pick->Label()->SetColor(GreyedLabel);
    // If the greyed button carries the selection marker, the first other button that is visible
    // and can be clicked gets one, and this marker is switched off. A button that has a marker
    // already gets no second one.
    if (auto* marker = pick->GetGameObject()->GetComponent<UISelectableCandidate>()) {
        for (UIButton* other : _parts.movieButtons)
            if (other != pick && other->GetGameObject()->ActiveInHierarchy() && other->Button() &&
                other->Button()->Interactable()) {
                if (!other->GetGameObject()->GetComponent<UISelectableCandidate>())
                    other->GetGameObject()->AddComponent<UISelectableCandidate>();
                break;
            }
        marker->SetEnabled(false);
    }
    const bool wasChosen = _parts.confirmButton && _parts.confirmButton->GetGameObject()->ActiveSelf() &&
                           pick->Label() && pick->Label()->Text() == _selectedMovie;
    // When the hint hits the very title awaiting confirmation, the confirmation is withdrawn, so
    // that a title just shown to be wrong can't be confirmed.
    if (wasChosen) TriggerCancel();
}

void ChooseAMovieMiniGame::EndGame() {
    if (_ended || _selectedMovie.empty()) return;
    // Set before anything is reported, so a second click on the confirm button can't count the
    // result twice.
    _ended = true;
    const auto result = VXToolbox::StringToolbox::Compare(_selectedMovie, _correctMovie)
                            ? ChooseAMovieMiniGameResult::Success
                            : ChooseAMovieMiniGameResult::Fail;
    if (result == ChooseAMovieMiniGameResult::Success) {
        MemoryGameKit::ReportSuccess(SuccessKey, _player);
        // The genre is recorded only after a right answer, under its enum name; renaming an enum
        // value would change the recorded flag.
        Model::MinigameStatTracker::TrackUniqueFlag(Platform::EnumInfo<MovieGenre>::ToString(_genre),
                                                    Model::MinigameStatType::MovieGenres,
                                                    Model::StatStrings::uniqueMovieGenresGuessed);
    }
    SetCanCheatInner(false);
    Platform::Log::Message("Movie result: " + Platform::EnumInfo<ChooseAMovieMiniGameResult>::ToString(result));
    // The listener gets the result and the chosen title before the game's object is switched off.
    OnComplete.Invoke(result, _selectedMovie);
    GetGameObject()->SetActive(false);
}

} // namespace QOVA
