#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "minigames/frame/MiniGameParams.h"
#include "model/characters/Character.h"
#include "platform/Math.h"

namespace Engine {
class Scene;
}

namespace Engine::UI {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
} // namespace Engine::UI

namespace QOVA::Model {
class Player;
}

namespace QOVA {

class BelvyMessageMultilineTitle;
class BelvyMessageTitle;
struct ConversationCharacter;
class DialoguePlayer;
class Earpiece;
class SceneCharacter;
class UIButton;
class UICheatButton;
class UIFullscreenButton;
class UIResultLabel;
class UIStrikesDisplay;

// What the memory and dialogue games share beyond the common placeholder pieces: their banners,
// verdicts and strike rows, the dialogue stage of their own scenes, and the small steps each takes
// (tutorial first, report a won dilemma, voiced lines).
namespace MemoryGameKit {

Engine::UI::RectTransform* Rect(Engine::GameObject* parent, const std::string& name, Platform::Vector2 position,
                                Platform::Vector2 size);
Engine::UI::Label* Text(Engine::GameObject* parent, const std::string& name, Platform::Vector2 position,
                        Platform::Vector2 size, float fontSize, Platform::Color colour, bool bold = false);
Engine::UI::Image* Panel(Engine::GameObject* parent, const std::string& name, Platform::Vector2 position,
                         Platform::Vector2 size, Platform::Color colour);
// A flat face inside a darker edge, with a centred caption; the face is the button's scale part.
UIButton* Button(Engine::GameObject* parent, const std::string& name, Platform::Vector2 position,
                 Platform::Vector2 size, Platform::Color fill, Platform::Color edge, float fontSize = 44);
UICheatButton* CheatButton(Engine::GameObject* parent, Platform::Vector2 position);
Engine::UI::CanvasGroup* Group(Engine::GameObject* object);
// Banners hang from the top edge: `position` is measured from there.
BelvyMessageTitle* Title(Engine::GameObject* parent, Platform::Vector2 position);
BelvyMessageMultilineTitle* MultilineTitle(Engine::GameObject* parent, Platform::Vector2 position);
UIResultLabel* ResultLabel(Engine::GameObject* parent, Platform::Vector2 position);
UIFullscreenButton* FullscreenButton(Engine::GameObject* parent);
// A row of empty holders that fill with crosses, under a caption saying what they count.
UIStrikesDisplay* Strikes(Engine::GameObject* parent, Platform::Vector2 position, int marks,
                          const std::string& caption);

// The restaurant stand-in of a stand-alone scene: a camera, the client on the left with an
// earpiece, and a dialogue player with the client's speech bubble on the canvas.
struct DialogueStage {
    DialoguePlayer* dialogue = nullptr;
    SceneCharacter* client = nullptr;
    Earpiece* earpiece = nullptr;
};
DialogueStage BuildDialogueStage(Engine::GameObject* sceneRoot, Engine::GameObject* canvasObject);
// A stand-alone scene's inactive root, its 1920x1080 canvas and the dialogue stage on it; the caller
// adds the game and its scene root, then activates the root.
struct StandaloneScene {
    Engine::GameObject* root = nullptr;
    Engine::GameObject* canvas = nullptr;
    DialogueStage stage;
};
StandaloneScene BuildStandaloneScene(Engine::Scene& scene, const char* name);
// Gives the game state a random client when it has none.
void EnsureClient();
// Dresses the dialogue's client rig as the game state's client; the client's entry, if any.
ConversationCharacter* SetupClient(DialoguePlayer* dialogue);
// Starts a dialogue game of a stand-alone scene at `difficulty`.
template <class Game>
void StartDialogueGame(Game* game, DialoguePlayer* dialogue, Model::Difficulty difficulty, bool animate) {
    DialogueMiniGameParams params;
    params.Difficulty = difficulty;
    params.DialoguePlayer = dialogue;
    game->GetGameObject()->SetActive(true);
    game->Setup(params);
    game->Show(animate);
}
// A random full person with a fresh id; none without a current game state.
std::shared_ptr<Model::Character> MakeRandomCharacter();

// Runs `then` after the tutorial, or at once when it was seen or no root is there to show it.
void ShowTutorialThen(const std::string& key, std::function<void()> then);
// A won dilemma counts only while the game state has a date.
void ReportSuccess(const std::string& key, Model::Player* player);
// The speaker's variant of a line key, expanded; falls back to the first variant, then the key.
std::string VoicedText(const std::string& key, Model::VoiceType voice);
Model::VoiceType VoiceOf(const ConversationCharacter* character);
// The earpiece among a scene character's children, inactive ones too.
Earpiece* FindEarpiece(SceneCharacter* character);

} // namespace MemoryGameKit
} // namespace QOVA
