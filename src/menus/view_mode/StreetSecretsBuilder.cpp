/*
 * Reads the street's layout and secret sequences from a tuning file, then builds the objects and
 * connects them. Load yields plain numbers; Build makes the fence, UFO and mushrooms, then view
 * mode's interface, and last the controllers, which need references to all of these. Posts are
 * numbered from 1 in the tuning and on the components, but stored from index 0. Neither
 * controller's Setup is called here, and those calls are what switch off the back button and the
 * UFO for the start.
 */
#include "menus/view_mode/StreetSecretsBuilder.h"

#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/mushrooms/ElfMushroomPuzzleController.h"
#include "menus/mushrooms/MushroomInteractable.h"
#include "menus/view_mode/AgencyViewGamepadCursor.h"
#include "menus/view_mode/AgencyViewModeController.h"
#include "menus/view_mode/FencePostInteractable.h"
#include "menus/view_mode/SecretModeSequenceController.h"
#include "menus/view_mode/UFORevealTarget.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/frame/MiniGameUi.h"
#include "model/text/GameText.h"
#include "platform/EnumInfo.h"
#include "ui/UIButton.h"

namespace QOVA {

// Starts from the struct's defaults and overwrites what the file supplies, so a file that can't be
// loaded still gives a usable street. The number pairs passed to the reader are the limits for
// each value.
StreetSecretsTuning StreetSecretsTuning::Load(const std::string& address) {
    StreetSecretsTuning tuning;
    MiniGameTuningReader reader("[AgencyViewMode] ", address);
    if (!reader.IsLoaded()) return tuning;
    reader.Number("sequenceResetTimeout", tuning.sequenceResetTimeout, 0.1f, 60.0f);
    reader.Point("fenceStart", tuning.fenceStart);
    reader.Number("fenceSpacing", tuning.fenceSpacing, 0.2f, 5.0f);
    reader.Point("mushroomsStart", tuning.mushroomsStart);
    reader.Number("mushroomSpacing", tuning.mushroomSpacing, 0.2f, 5.0f);
    reader.Point("ufoPosition", tuning.ufoPosition);
    reader.Point("ufoSpawnOffset", tuning.ufoSpawnOffset);
    reader.Number("ufoAnimationDuration", tuning.ufoAnimationDuration, 0.05f, 10.0f);
    const Platform::ContentJson list = reader["sequences"];
    for (const auto& entry : list.Records()) {
        Sequence sequence;
        std::string mode;
        // A bad entry is skipped with a warning, and the remaining sequences are still read.
        if (!entry["mode"].Get(mode) || !Platform::EnumInfo<CharacterSecretMode>::TryParse(mode, sequence.mode)) {
            entry["mode"].Warn("not a look mode; sequence skipped");
            continue;
        }
        // The limits 1 and 5 match the five posts made by FencePosts; Build subtracts one from
        // each number to index them.
        entry["posts"].Get(sequence.posts, 1, 5, false);
        if (sequence.posts.empty()) {
            entry["posts"].Warn("no posts; sequence skipped");
            continue;
        }
        // Both fields are optional and are read only when present, so leaving them out keeps the
        // defaults without asking the reader for a missing value.
        if (entry.Has("ufo")) entry["ufo"].Get(sequence.ufo);
        if (entry.Has("revealWindow")) entry["revealWindow"].Get(sequence.revealWindow, 0.0f, 60.0f);
        tuning.sequences.push_back(std::move(sequence));
    }
    return tuning;
}

namespace StreetSecretsBuilder {

namespace {
using Engine::GameObject;
using Engine::SpriteRenderer;
using Platform::Color;
using Platform::Vector2;
using Platform::Vector3;

// Adds a coloured child sprite and returns its renderer, from which callers reach the object if
// they need to switch it or hang children on it.
SpriteRenderer* Shape(GameObject* parent, const std::string& name, Vector3 at, Vector2 size, Color colour, int order,
                      const Engine::SpritePtr& sprite) {
    GameObject* object = GameObject::Create(name, &parent->GetTransform());
    object->GetTransform().SetLocalPosition(at);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    // In sliced mode the size field sets the drawn extent, so the transform keeps scale 1 and
    // children such as a cap's dots are not stretched.
    renderer->drawMode = Engine::SpriteDrawMode::Sliced;
    renderer->size = size;
    renderer->color = colour;
    renderer->SetSortingOrder(order);
    return renderer;
}

Engine::SpritePtr Round() { return Engine::ShapeSprites::RoundedPanel("StreetRound", 60, 0); }
Engine::SpritePtr Plain() { return Engine::ShapeSprites::RoundedPanel("StreetBlock", 6, 0); }

// Makes either a short burst or a steady stream. At 50 particles a second for 0.3 seconds a burst
// gives about 15; the looping form, at 10 a second living 0.8 seconds, keeps about 8 in the air.
Engine::ParticleSystem* Burst(GameObject* parent, const std::string& name, Color colour, bool looping) {
    GameObject* object = GameObject::Create(name, &parent->GetTransform());
    object->GetTransform().SetLocalRotation(90);
    auto* system = object->AddComponent<Engine::ParticleSystem>();
    // Stays silent until some component calls Play.
    system->playOnAwake = false;
    system->looping = looping;
    system->duration = looping ? 4 : 0.3f;
    system->emissionRate = looping ? 10 : 50;
    system->startLifetime = 0.8f;
    system->startSpeedMin = 0.5f;
    system->startSpeedMax = 1.6f;
    system->startSizeMin = 0.06f;
    system->startSizeMax = 0.14f;
    system->spreadDegrees = 150;
    system->startColor = colour;
    // The same colour with zero alpha, so particles fade out without changing hue.
    system->endColor = {colour.r, colour.g, colour.b, 0};
    system->SetSortingOrder(90);
    return system;
}

Engine::AnimationClipPtr Clip(const std::string& name, float length, Engine::WrapMode wrap) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->wrapMode = wrap;
    return clip;
}

// Each pair is a time in seconds and the value at that time.
Engine::AnimationCurve Curve(std::initializer_list<std::pair<float, float>> keys) {
    Engine::AnimationCurve curve;
    for (auto [t, v] : keys) curve.AddKey({t, v});
    return curve;
}

// Returns the posts in order of their numbers; Build relies on this when it turns post numbers
// into references.
std::vector<FencePostInteractable*> FencePosts(GameObject* street, const StreetSecretsTuning& tuning) {
    std::vector<FencePostInteractable*> posts;
    GameObject* fence = GameObject::Create("Fence", &street->GetTransform());
    // Five posts have four gaps. With a spacing of 1 the width is 4, the rail's centre lies 2 to
    // the right of the first post, and its length of 4.4 reaches 0.2 past the centre of each end
    // post.
    const float width = tuning.fenceSpacing * 4;
    Shape(fence, "Rail", {tuning.fenceStart.x + width / 2, tuning.fenceStart.y + 0.25f, 0}, {width + 0.4f, 0.14f},
          {0.93f, 0.9f, 0.85f, 1}, 4, Plain());
    for (int i = 1; i <= 5; ++i) {
        GameObject* post = GameObject::Create("FencePost" + std::to_string(i), &fence->GetTransform());
        post->GetTransform().SetLocalPosition({tuning.fenceStart.x + tuning.fenceSpacing * (i - 1), tuning.fenceStart.y, 0});
        Shape(post, "Post", {0, 0, 0}, {0.26f, 1.0f}, {0.98f, 0.96f, 0.92f, 1}, 5, Plain());
        Shape(post, "Cap", {0, 0.52f, 0}, {0.34f, 0.2f}, {0.85f, 0.55f, 0.65f, 1}, 6, Round());
        // Larger than the drawn post, which is 0.26 wide and 1 high, so that a thin post is easier
        // to hit.
        post->AddComponent<Engine::BoxCollider2D>()->SetSize({0.5f, 1.2f});
        auto* interactable = post->AddComponent<FencePostInteractable>();
        // This number picks the post's sound and must agree with its place in the returned list.
        interactable->_postIndex = i;
        interactable->_particleSystem = Burst(post, "Notes", {1, 0.85f, 0.3f, 1}, false);
        posts.push_back(interactable);
    }
    return posts;
}

// Builds the UFO at its resting place, with two clips that address its children by name: renaming
// Body, Beam or Cow means changing the tracks too.
UFORevealTarget* Ufo(GameObject* street, const StreetSecretsTuning& tuning) {
    GameObject* ufo = GameObject::Create("UFO", &street->GetTransform());
    ufo->GetTransform().SetLocalPosition({tuning.ufoPosition.x, tuning.ufoPosition.y, 0});
    // The hull has its own parent so that the idle clip can bob it while the root, the beam and
    // the cow keep their positions.
    GameObject* body = GameObject::Create("Body", &ufo->GetTransform());
    Shape(body, "Dome", {0, 0.3f, 0}, {1.1f, 0.8f}, {0.6f, 0.95f, 0.75f, 0.9f}, 60, Round());
    Shape(body, "Saucer", {0, 0, 0}, {2.4f, 0.55f}, {0.62f, 0.64f, 0.72f, 1}, 61, Round());
    for (int i = 0; i < 3; ++i)
        Shape(body, "Light" + std::to_string(i), {-0.7f + 0.7f * i, -0.05f, 0}, {0.22f, 0.22f},
              {1, 0.9f, 0.3f, 1}, 62, Round());
    GameObject* beam = Shape(ufo, "Beam", {0, -1.6f, 0}, {1.2f, 2.8f}, {1, 1, 0.6f, 0.35f}, 58, Plain())->GetGameObject();
    GameObject* cow = GameObject::Create("Cow", &ufo->GetTransform());
    cow->GetTransform().SetLocalPosition({0, -2.8f, 0});
    Shape(cow, "Hide", {0, 0, 0}, {0.8f, 0.5f}, {0.98f, 0.98f, 0.98f, 1}, 59, Round());
    Shape(cow, "Spot", {0.15f, 0.05f, 0}, {0.3f, 0.22f}, {0.15f, 0.12f, 0.12f, 1}, 60, Round());
    Shape(cow, "Head", {0.45f, 0.12f, 0}, {0.3f, 0.3f}, {0.98f, 0.8f, 0.82f, 1}, 60, Round());
    beam->SetActive(false);
    cow->SetActive(false);

    auto* animation = ufo->AddComponent<Engine::Animation>();
    auto idle = Clip("UFOIdle", 1.6f, Engine::WrapMode::Loop);
    // Starts and ends at 0, with a rise to 0.18 halfway, so the loop repeats without a jump.
    idle->AddTrack("Body", Engine::AnimatedProperty::PositionY, Curve({{0, 0}, {0.8f, 0.18f}, {1.6f, 0}}));
    // With 0 at both keys, this track and the next hold the beam and the cow off for as long as
    // the idle clip plays.
    idle->AddTrack("Beam", Engine::AnimatedProperty::Active, Curve({{0, 0}, {1.6f, 0}}));
    idle->AddTrack("Cow", Engine::AnimatedProperty::Active, Curve({{0, 0}, {1.6f, 0}}));
    // Clamping holds the last keys once the clip is over, so the beam and the cow stay off and
    // don't start again.
    auto cowClip = Clip("UFOCow", 1.6f, Engine::WrapMode::ClampForever);
    cowClip->AddTrack("Beam", Engine::AnimatedProperty::Active, Curve({{0, 1}, {1.5f, 1}, {1.6f, 0}}));
    cowClip->AddTrack("Cow", Engine::AnimatedProperty::Active, Curve({{0, 1}, {1.5f, 1}, {1.6f, 0}}));
    // The cow climbs from its starting height of -2.8 to -0.2, just under the saucer, in 1.5
    // seconds; the Active tracks then reach 0 at 1.6.
    cowClip->AddTrack("Cow", Engine::AnimatedProperty::PositionY, Curve({{0, -2.8f}, {1.5f, -0.2f}}));

    auto* collider = ufo->AddComponent<Engine::BoxCollider2D>();
    // Covers the saucer and the dome at rest. Most of the beam and the cow's starting place lie
    // below it, so the hull is what has to be clicked.
    collider->SetSize({2.6f, 1.4f});
    auto* target = ufo->AddComponent<UFORevealTarget>();
    target->_collider2D = collider;
    target->_animation = animation;
    target->_idleClip = idle;
    target->_cowClip = cowClip;
    target->_spawnOffset = tuning.ufoSpawnOffset;
    target->_animationDuration = tuning.ufoAnimationDuration;
    return target;
}

// Builds six mushrooms in a row and returns them in the order of the colour enum.
std::vector<MushroomInteractable*> Mushrooms(GameObject* street, const StreetSecretsTuning& tuning) {
    std::vector<MushroomInteractable*> mushrooms;
    GameObject* patch = GameObject::Create("Mushrooms", &street->GetTransform());
    const auto normal = Engine::ShapeSprites::RoundedPanel("MushroomCap", 40, 0, Color::White());
    const auto positive = Engine::ShapeSprites::RoundedPanel("MushroomCapGlow", 40, 0, Color::White());
    const auto fail = Engine::ShapeSprites::RoundedPanel("MushroomCapWilted", 40, 8, {0.3f, 0.28f, 0.28f, 1},
                                                         {0.2f, 0.18f, 0.2f, 1});
    for (int i = 0; i < 6; ++i) {
        // The index is cast directly, so the values 0 to 5 must be valid colours, and their order
        // in the enum is the order from left to right.
        const auto colour = static_cast<MushroomColor>(i);
        GameObject* object = GameObject::Create(std::string("Mushroom") + Platform::EnumInfo<MushroomColor>::NameOf(colour),
                                                &patch->GetTransform());
        // Odd ones stand 0.25 higher, giving a zigzag: with a spacing of 1, index 3 lands 3 to the
        // right of the start and 0.25 above it.
        object->GetTransform().SetLocalPosition(
            {tuning.mushroomsStart.x + tuning.mushroomSpacing * i, tuning.mushroomsStart.y + (i % 2) * 0.25f, 0});
        GameObject* halo = Shape(object, "Halo", {0, 0.05f, 0}, {1.7f, 1.6f}, {1, 0.97f, 0.6f, 0.85f}, 19, Round())
                               ->GetGameObject();
        halo->SetActive(false);
        Shape(object, "Stem", {0, -0.3f, 0}, {0.45f, 0.7f}, {0.98f, 0.94f, 0.86f, 1}, 20, Round());
        SpriteRenderer* cap = Shape(object, "Cap", {0, 0.2f, 0}, {1.25f, 0.7f}, Color::White(), 21, normal);
        // The dots are children of the cap, at x = -0.28 and 0.28, and so follow it when it moves.
        for (int dot = 0; dot < 2; ++dot)
            Shape(cap->GetGameObject(), "Dot" + std::to_string(dot), {-0.28f + 0.56f * dot, 0.08f, 0}, {0.2f, 0.2f},
                  {1, 1, 1, 0.9f}, 22, Round());
        auto* collider = object->AddComponent<Engine::BoxCollider2D>();
        collider->SetSize({1.3f, 1.4f});
        auto* mushroom = object->AddComponent<MushroomInteractable>();
        mushroom->_color = colour;
        mushroom->_spriteRenderer = cap;
        mushroom->_collider = collider;
        mushroom->_particleSystem = Burst(object, "Burst", MushroomColorHelper::GetColorFromMushroomColor(colour), false);
        mushroom->_sporesParticleSystem = Burst(object, "Spores", {1, 1, 0.8f, 1}, true);
        mushroom->_normalSprite = normal;
        mushroom->_positiveSprite = positive;
        mushroom->_failSprite = fail;
        mushroom->_positiveHalo = halo;
        // Scaling the root shrinks or enlarges sprites, offsets and collider together; the sizes
        // above are all given before this scale. Its own position, measured in the parent, is not
        // affected.
        object->GetTransform().SetLocalScale({MushroomInteractable::Scale, MushroomInteractable::Scale, 1});
        mushrooms.push_back(mushroom);
    }
    return mushrooms;
}
} // namespace

// Creates everything under root and returns the parts the caller needs. mainMenuUI is only
// referenced, as the object view mode hides and shows.
Built Build(GameObject* root, GameObject* mainMenuUI, const StreetSecretsTuning& tuning) {
    Built built;
    GameObject* street = GameObject::Create("StreetSecrets", &root->GetTransform());
    const auto posts = FencePosts(street, tuning);
    UFORevealTarget* ufo = Ufo(street, tuning);
    const auto mushrooms = Mushrooms(street, tuning);

    // View mode's own interface: the back button, and the pad's cursor measured in screen pixels.
    GameObject* canvas = MiniGameStandAlone::Canvas(root);
    canvas->SetName("ViewModeCanvas");
    canvas->GetComponent<Engine::UI::Canvas>()->sortingOrder = 5;
    // A full-size parent for the button, so view mode can show and hide its interface by switching
    // one object.
    GameObject* backRoot = MiniGameUi::Rect(canvas, "ViewModeBack", {0, 0}, {1920, 1080})->GetGameObject();
    built.backButton = MiniGameUi::Button(backRoot, "ViewModeBackButton", {0, -440}, {320, 100}, {0.85f, 0.85f, 0.88f, 1},
                                          {0.35f, 0.35f, 0.4f, 1}, Model::GameText::GetString("#viewModeBack"), 44);
    GameObject* cursorCanvas = GameObject::Create("ViewModeCursorCanvas", &root->GetTransform());
    auto* pixels = cursorCanvas->AddComponent<Engine::UI::Canvas>();
    // One canvas unit is one pixel here, which lets the cursor use its ScreenPosition as the
    // anchored position without converting it.
    pixels->scaleMode = Engine::UI::ScaleMode::ConstantPixelSize;
    // Above the 5 of the back button's canvas, so the cursor is drawn over the button.
    pixels->sortingOrder = 50;
    cursorCanvas->AddComponent<Engine::UI::RectTransform>();
    GameObject* cursorObject = GameObject::Create("GamepadCursor", &cursorCanvas->GetTransform());
    auto* cursorRect = cursorObject->AddComponent<Engine::UI::RectTransform>();
    // Anchored to the lower-left corner, the origin of the screen position; any other anchor would
    // shift the cursor away from the point it clicks.
    cursorRect->SetAnchors({0, 0}, {0, 0});
    cursorRect->SetSizeDelta({48, 48});
    auto* image = cursorObject->AddComponent<Engine::UI::Image>();
    image->sprite = MiniGameUi::RoundSprite("ViewModeCursor", "+", {1, 0.85f, 0.2f, 1}, {0.2f, 0.1f, 0.2f, 1});
    // Otherwise HandleInteract's raycast could hit the cursor's own image first and stop there,
    // and nothing beneath it would be clicked.
    image->raycastTarget = false;
    // Sits on the canvas and not on the image's object: hiding the cursor deactivates that object,
    // which would also disable this component and end its pointer subscription.
    auto* cursor = cursorCanvas->AddComponent<AgencyViewGamepadCursor>();
    cursor->_image = image;
    cursor->_rect = cursorRect;

    auto* view = street->AddComponent<AgencyViewModeController>();
    view->_mainMenuUI = mainMenuUI;
    view->_backButtonRoot = backRoot;
    view->_gamepadCursor = cursor;
    Engine::ObjectRef<AgencyViewModeController> viewRef(view);
    // Captures a reference that turns null with the controller, so a late click on the button does
    // nothing.
    built.backButton->AssignOnClick([viewRef] {
        if (auto* v = viewRef.Get()) v->ExitViewMode();
    });
    built.viewMode = view;

    auto* secrets = street->AddComponent<SecretModeSequenceController>();
    secrets->_sequenceResetTimeout = tuning.sequenceResetTimeout;
    secrets->_agencyViewModeController = view;
    for (const auto& sequence : tuning.sequences) {
        SecretModeSequenceConfig config;
        config.Mode = sequence.mode;
        // Post 1 is at index 0. A number may occur more than once in a sequence; each occurrence
        // then refers to the same post and asks for another click on it.
        for (int post : sequence.posts) config.Sequence.emplace_back(posts[static_cast<std::size_t>(post - 1)]);
        // All sequences that ask for a UFO share this one object. Without it the target stays
        // empty and the look is set as soon as the posts match.
        if (sequence.ufo) config.RevealTarget = ufo;
        config.RevealWindowDuration = sequence.revealWindow;
        secrets->_sequences.push_back(std::move(config));
    }
    built.secrets = secrets;

    auto* puzzle = street->AddComponent<ElfMushroomPuzzleController>();
    puzzle->_agencyViewModeController = view;
    // Handed over in enum order, as Mushrooms built them.
    for (auto* mushroom : mushrooms) puzzle->_mushrooms.emplace_back(mushroom);
    built.mushrooms = puzzle;
    return built;
}

} // namespace StreetSecretsBuilder

} // namespace QOVA
