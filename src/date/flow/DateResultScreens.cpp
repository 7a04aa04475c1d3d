#include <cmath>
#include <vector>

#include "characters/CharacterEmote.h"
#include "characters/SceneCharacter.h"
#include "core/toolbox/RandomToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "date/flow/DateStandInSubScenes.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Wait.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/Label.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/Character.h"
#include "model/characters/CharacterClothingStrings.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
using Model::GameText;
using VXToolbox::RandomToolbox;

void Pulse(Engine::UI::Label* label, float time) {
    if (!label) return;
    // Wide and squat, then back, every 1.5 s.
    const float t = 0.5f - 0.5f * std::cos(time * 3.14159265f / 0.75f);
    label->GetGameObject()->GetTransform().SetLocalScale({1 + 0.1f * t, 1 - 0.2f * t, 1});
}
} // namespace

void DateFailedSubSceneRoot::SetCharacter(SceneCharacter* client) { _client = client; }
void DateFailedSubSceneRoot::SetThunder(Engine::UI::Image* flash) { _thunder = flash; }
SceneCharacter* DateFailedSubSceneRoot::DumpedCharacter() const { return _client.Get(); }

std::string DateFailedSubSceneRoot::Describe() const { return GameText::GetString("#dateFailedTitle"); }

void DateFailedSubSceneRoot::SceneBegin() {
    _time = 0;
    const auto& state = Model::GameState::Current();
    if (auto* c = _client.Get(); c && state && state->Client()) {
        c->Setup(state->Client());
        if (c->Emote()) c->Emote()->ChangeExpression("distraught player");
        c->PlayAnimation("characterAnim_distraught_player", false, 1);
    }
    _failedAmbienceSFX = Engine::AudioManager::Play(AmbienceGroup, 1);
    DateStandInSubSceneRoot::SceneBegin();
    StartRoutine(ThunderLoop());
}

Engine::Routine DateFailedSubSceneRoot::ThunderLoop() {
    co_await Engine::Wait::Seconds(0.4);
    while (true) {
        if (auto* flash = _thunder.Get()) {
            Engine::Color c = flash->GetColor();
            c.a = 0.6f;
            flash->SetColor(c);
            Engine::ObjectRef<Engine::UI::Image> ref(flash);
            Engine::ObjectTweens::Value(flash->GetGameObject(), 0.6f, 0.0f, 0.35f, [ref](const float& a) {
                if (auto* f = ref.Get()) {
                    Engine::Color faded = f->GetColor();
                    faded.a = a;
                    f->SetColor(faded);
                }
            });
        }
        ++_thunderClaps;
        // The storm keeps its own time: not a game event.
        co_await Engine::Wait::Seconds(RandomToolbox::Range(1.0f, 3.0f, false));
        co_await Engine::Wait::Seconds(0.4);
    }
}

void DateFailedSubSceneRoot::OnContinue() {
    if (auto* b = ContinueButton()) b->GetGameObject()->SetActive(false);
    _failedAmbienceSFX.Stop();
}

void DateFailedSubSceneRoot::Update() {
    _time += Engine::Time::DeltaTime();
    Pulse(Caption(), _time);
}

std::string DateSuccessSubSceneRoot::Describe() const { return GameText::GetString("#dateSuccessTitle"); }

void DateSuccessSubSceneRoot::SetCouple(SceneCharacter* client, SceneCharacter* candidate) {
    _client = client;
    _candidate = candidate;
}

void DateSuccessSubSceneRoot::DressInSuccessClothing(Model::Character& character) {
    auto& clothing = character.Appearance.Clothing;
    character.Appearance.ClearClothing();
    std::int32_t row = -1;
    switch (character.Gender) {
    case Model::Gender::Male:
        if (RandomToolbox::Next(3, true) == 0) row = 26;
        break;
    case Model::Gender::Female: row = RandomToolbox::Next(3, true) == 0 ? 29 : 8; break;
    case Model::Gender::NonBinary: row = RandomToolbox::RandomBool(true) ? 29 : 4; break;
    default: break;
    }
    if (row < 0) return; // nothing more is worn
    const auto& keys = Model::CharacterClothingStrings::innerClothes;
    clothing[keys[0]] = row;
    const auto colours = Model::GenerationTable::Get(Model::AppearanceSheetsStrings::colorsInnerClothesSheet);
    std::vector<std::int32_t> rows;
    for (std::int32_t r = 1; r < colours.Length(); ++r) {
        std::int32_t value = 0;
        if (VXToolbox::StringToolbox::TryParseInt(colours.Cell(r, 0), value, false) && value == row) rows.push_back(r);
    }
    if (rows.empty()) return;
    const std::int32_t chosen = rows[static_cast<std::size_t>(RandomToolbox::Next(static_cast<std::int32_t>(rows.size()), true))];
    auto cell = [&](int column) {
        std::int32_t value = -1;
        return VXToolbox::StringToolbox::TryParseInt(colours.Cell(chosen, column), value, false) ? value : -1;
    };
    const bool male = character.Gender == Model::Gender::Male;
    clothing[keys[1]] = cell(1);
    clothing[keys[2]] = male ? -1 : cell(2);
    clothing[keys[3]] = male ? -1 : cell(3);
}

void DateSuccessSubSceneRoot::SceneBegin() {
    _time = 0;
    const auto& state = Model::GameState::Current();
    _clientModel = state ? state->Client() : nullptr;
    _candidateModel = state ? state->Candidate() : nullptr;
    if (_clientModel && _candidateModel && !_dressed) {
        // Deep copies, put back in place on the way out.
        _clientLook = _clientModel->Appearance;
        _candidateLook = _candidateModel->Appearance;
        _dressed = true;
        DressInSuccessClothing(*_clientModel);
        DressInSuccessClothing(*_candidateModel);
    }
    if (auto* c = _client.Get(); c && _clientModel) c->Setup(_clientModel);
    if (auto* c = _candidate.Get(); c && _candidateModel) c->Setup(_candidateModel);
    _successAmbienceSFX = Engine::AudioManager::Play(AmbienceGroup, 1);
    DateStandInSubSceneRoot::SceneBegin();
    if (auto* b = ContinueButton()) b->GetGameObject()->SetActive(tapDelay <= 0);
}

void DateSuccessSubSceneRoot::Update() {
    _time += Engine::Time::DeltaTime();
    if (auto* b = ContinueButton(); b && CanContinue() && !HasContinued() && !b->GetGameObject()->ActiveSelf()) {
        b->GetGameObject()->SetActive(true);
        FocusContinue();
    }
    for (auto* c : {_client.Get(), _candidate.Get()}) {
        if (!c || !c->AnimationPlayer() || c->AnimationPlayer()->IsPlayingAnimation()) continue;
        const int draw = RandomToolbox::Next(100);
        if (draw < 50) c->PlayAnimation("characterAnim_kissing", _dressed, 1);
        else c->PlayAnimation(draw < 75 ? "characterAnim_happy01" : "characterAnim_happy03", false, 1);
    }
}

void DateSuccessSubSceneRoot::OnContinue() {
    if (auto* b = ContinueButton()) b->GetGameObject()->SetActive(false);
    _successAmbienceSFX.Stop();
    if (!_dressed) return;
    _dressed = false;
    if (_clientModel) _clientModel->Appearance = _clientLook;
    if (_candidateModel) _candidateModel->Appearance = _candidateLook;
}

} // namespace QOVA

// Scenes ---------------------------------------------------------------------------------------

#include "characters/SceneCharacterBuilder.h"
#include "date/flow/DateResultScenes.h"
#include "engine/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/PhysicsGameArt.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Platform::Color;

struct ResultScene {
    GameObject* root = nullptr;
    DateStandInSubSceneRoot::Parts parts;
};

// A coloured room, the title across the top and a tap-anywhere button over everything.
ResultScene BuildResultFrame(Engine::Scene& scene, const char* name, Color wall, Color floor, Color title) {
    ResultScene r;
    r.root = GameObject::Create(name, scene);
    r.root->SetActive(false);
    PhysicsGameArt::AddArt(r.root, "Wall", PhysicsGameArt::Square(), {40, 14}, wall, -100)->SetSortingLayerName("Background");
    PhysicsGameArt::AddArt(r.root, "Floor", PhysicsGameArt::Square(), {40, 4}, floor, -95, {0, -5.5f})
        ->SetSortingLayerName("Background");
    GameObject* canvas = MiniGameStandAlone::Canvas(r.root);
    canvas->GetComponent<Engine::UI::Canvas>()->sortingOrder = 10;
    r.parts.caption = MiniGameUi::Text(canvas, "Title", {0, 380}, {1400, 200}, 130, title);
    r.parts.caption->bold = true;
    r.parts.caption->outlineWidth = 4;
    r.parts.caption->outlineColor = {0.15f, 0.05f, 0.1f, 1};
    r.parts.continueButton = MiniGameUi::Button(canvas, "TapToContinue", {0, -440}, {560, 110}, {0.98f, 0.95f, 0.9f, 1},
                                                {0.4f, 0.2f, 0.3f, 1}, GameText::GetString("#dateResultTapToContinue"), 44);
    r.parts.continueButton->Button()->endsWaitOnSubmit = true;
    return r;
}

SceneCharacter* Spot(GameObject* root, const char* name, float x) {
    GameObject* spot = GameObject::Create(std::string(name) + "Spot", &root->GetTransform());
    spot->GetTransform().SetLocalPosition({x, -3.6f, 0});
    spot->GetTransform().SetLocalScale({1.3f, 1.3f, 1});
    return SceneCharacterBuilder::Create(&spot->GetTransform(), name);
}
} // namespace

void BuildDateFailedScene(Engine::Scene& scene, const char* name) {
    ResultScene r = BuildResultFrame(scene, name, {0.22f, 0.24f, 0.32f, 1}, {0.15f, 0.16f, 0.2f, 1}, {0.75f, 0.8f, 0.95f, 1});
    auto* screen = r.root->AddComponent<DateFailedSubSceneRoot>();
    screen->SetParts(r.parts);
    screen->SetCharacter(Spot(r.root, "Client", 0));
    // The lightning's flash, behind the title and the button.
    GameObject* canvas = r.parts.caption->GetGameObject()->GetTransform().Parent()->GetGameObject();
    auto* flash = MiniGameUi::Panel(canvas, "Thunder", {0, 0}, {1920, 1080}, {1, 1, 1, 0});
    flash->raycastTarget = false;
    flash->GetGameObject()->GetTransform().SetSiblingIndex(0);
    screen->SetThunder(flash);
    r.root->SetActive(true);
}

void BuildDateSuccessScene(Engine::Scene& scene, const char* name) {
    MiniGameTuningReader reader("[DateSuccess] ", "tuning/DateSuccess.json");
    ResultScene r = BuildResultFrame(scene, name, {0.95f, 0.6f, 0.75f, 1}, {0.8f, 0.4f, 0.55f, 1}, {1.0f, 0.85f, 0.3f, 1});
    auto* screen = r.root->AddComponent<DateSuccessSubSceneRoot>();
    reader.Number("tapDelaySeconds", screen->tapDelay, 0, 10);
    screen->SetParts(r.parts);
    screen->SetCouple(Spot(r.root, "Client", -2.2f), Spot(r.root, "Candidate", 2.2f));
    r.root->SetActive(true);
}

} // namespace QOVA
