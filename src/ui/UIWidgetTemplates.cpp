/*
 * Builds interface widgets in code: a builder takes a root object, adds child rectangles and
 * components, and passes the finished pieces to the widget's main component. Register binds the
 * builders to template names, so that a template can be filled in on a given root. Helpers supply
 * the repeated pieces, such as stretched children, fitted groups, sliced panels and the face. The
 * order of creation matters, as later siblings are drawn over earlier ones. Apart from the two
 * title builders, the builders leave the root inactive. The choice bubble also reads button styles
 * from a text asset, cached until Forget.
 */
#include "ui/UIWidgetTemplates.h"

#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "platform/Log.h"
#include "platform/TextAssets.h"
#include "ui/BelvyFace.h"
#include "ui/BelvyGlitzyBubble.h"
#include "ui/BelvyMessageMultilineTitle.h"
#include "ui/BelvyMessageSpeech.h"
#include "ui/BelvyMessageSpeechClickthrough.h"
#include "ui/BelvyPersonalityQuestion.h"
#include "ui/TopBelvyMessage.h"
#include "ui/UIBubbleSprites.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStateController.h"
#include "ui/UIButtonStyles.h"
#include "ui/UIChoiceBubble.h"
#include "ui/UIChoiceBubbleButton.h"
#include "ui/UIFader.h"
#include "ui/UIFullscreenButton.h"
#include "ui/UIImage.h"
#include "ui/UIInputPromptText.h"
#include "ui/UINonDrawingGraphic.h"
#include "ui/UISpeechBubble.h"
#include "ui/UISpeechBubbleShadow.h"
#include "model/text/GameText.h"

namespace QOVA {

using Engine::GameObject;
using Engine::UI::RectTransform;
using Platform::Color;
using Platform::Vector2;

namespace {

// Creates an object under the parent with a rectangle on it. The order of calls decides both what
// is drawn on top and the place in a layout group.
RectTransform* Child(GameObject& parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, &parent.GetTransform());
    return go->AddComponent<RectTransform>();
}

// A positive margin makes the child larger than its parent and a negative one smaller, because the
// size delta of a stretched rectangle is added to the parent's size. A margin of -8 in a 64 by 64
// backing gives 48 by 48.
RectTransform* Stretched(GameObject& parent, const std::string& name, float margin = 0) {
    RectTransform* rect = Child(parent, name);
    rect->Stretch();
    rect->SetSizeDelta({margin * 2, margin * 2});
    return rect;
}

Engine::UI::Label* AddLabel(RectTransform* rect, float size, Color color) {
    auto* label = rect->GetGameObject()->AddComponent<Engine::UI::Label>();
    label->fontSize = size;
    label->SetColor(color);
    label->alignment = Engine::TextAlignment::Center;
    label->raycastTarget = false;
    return label;
}

// Takes the object out of its parent's layout group, so that a backing or a tail neither takes up
// a place in the row nor adds to the fitted size.
void IgnoreLayout(RectTransform* rect) {
    rect->GetGameObject()->AddComponent<Engine::UI::LayoutElement>()->ignoreLayout = true;
}

// Builds the strip of lights for one side. The group neither controls nor stretches its children,
// so they keep their own size and gather about the middle of the strip.
template <class Group>
Group* LightRow(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta) {
    RectTransform* rect = Child(parent, name);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta(sizeDelta);
    auto* group = rect->GetGameObject()->AddComponent<Group>();
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->childAlignment = Engine::UI::TextAnchor::MiddleCenter;
    return group;
}

// Assembles the lights around a banner: four empty strips and an inactive pool of light units, all
// under a frame 0.2 of a light wider and taller than the banner. GatherLights comes after the pool
// is filled and its parent is known to the bubble.
BelvyGlitzyBubble* BuildLights(GameObject& banner) {
    const float light = UIWidgetTemplates::TitleLightSize;
    RectTransform* frame = Stretched(banner, "GlitzyBubble", light * 0.1f);
    IgnoreLayout(frame);
    auto* bubble = frame->GetGameObject()->AddComponent<BelvyGlitzyBubble>();
    // The side columns stop short of the corners, which the rows already light.
    auto* top = LightRow<Engine::UI::HorizontalLayoutGroup>(*frame->GetGameObject(), "TopLights", {0, 1}, {1, 1},
                                                            {0, light});
    // Spans the frame's right edge, shortened by 2.6 lights in all. With a light of 20 and a
    // banner 200 tall, the frame is 204 and the column 204 - 52 = 152.
    auto* right = LightRow<Engine::UI::VerticalLayoutGroup>(*frame->GetGameObject(), "RightLights", {1, 0}, {1, 1},
                                                            {light, -light * 2.6f});
    auto* bottom = LightRow<Engine::UI::HorizontalLayoutGroup>(*frame->GetGameObject(), "BottomLights", {0, 0}, {1, 0},
                                                               {0, light});
    auto* left = LightRow<Engine::UI::VerticalLayoutGroup>(*frame->GetGameObject(), "LeftLights", {0, 0}, {0, 1},
                                                           {light, -light * 2.6f});
    bubble->SetSideGroups(top, right, bottom, left);
    RectTransform* pool = Child(*frame->GetGameObject(), "LightsPool");
    pool->GetGameObject()->SetActive(false);
    for (int i = 0; i < UIWidgetTemplates::TitleLightPoolSize; ++i) {
        RectTransform* unit = Child(*pool->GetGameObject(), "LightUnit");
        unit->SetSizeDelta({light, light});
        RectTransform* image = Stretched(*unit->GetGameObject(), "Light");
        auto* lightImage = image->GetGameObject()->AddComponent<Engine::UI::Image>();
        lightImage->sprite = UIBubbleSprites::GlitzyLight();
        lightImage->raycastTarget = false;
        lightImage->SetEnabled(false);
    }
    bubble->SetLightsPoolParent(pool->GetGameObject());
    bubble->GatherLights();
    frame->GetGameObject()->SetActive(false);
    return bubble;
}

// Repeats each colour for two of the gradient's four corners, so the text shades from top to
// bottom.
ColorGradientFontMaterialPair Look(Color top, Color bottom, Color outline) {
    ColorGradientFontMaterialPair pair;
    pair.gradient = {top, top, bottom, bottom};
    pair.fontMaterial = {Color::White(), 3, outline};
    return pair;
}

// The hostess's face at a fixed size in its parent's layout.
BelvyFace* FaceChild(GameObject& parent, float size) {
    RectTransform* faceRect = Child(parent, "BelvyFace");
    auto* faceSize = faceRect->GetGameObject()->AddComponent<Engine::UI::LayoutElement>();
    faceSize->preferredWidth = faceSize->preferredHeight = size;
    auto* faceImage = faceRect->GetGameObject()->AddComponent<Engine::UI::Image>();
    faceImage->raycastTarget = false;
    auto* face = faceRect->GetGameObject()->AddComponent<BelvyFace>();
    face->SetFaceImage(faceImage);
    face->UseDefaultSprites();
    return face;
}

// Shared by both title widgets: the template argument picks the component, and withSmallLine adds
// a column with a smaller label above the title. The pieces are created in drawing order: backing,
// face, text, lights.
template <class Title>
Title* BuildTitle(GameObject& root, bool withSmallLine) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    // Anchor and pivot both sit at the top centre, so the banner hangs 40 below the top edge and
    // grows downwards and to both sides as its text gets longer.
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, -40});
    root.AddComponent<Engine::UI::CanvasGroup>();
    auto* row = root.AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->padding = {44, 52, 30, 30};
    row->spacing = 18;
    row->childAlignment = Engine::UI::TextAnchor::MiddleCenter;
    row->childControlWidth = row->childControlHeight = true;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    auto* fitter = root.AddComponent<Engine::UI::ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = Engine::UI::FitMode::PreferredSize;

    RectTransform* backing = Stretched(root, "Backing");
    IgnoreLayout(backing);
    auto* backingImage = backing->GetGameObject()->AddComponent<Engine::UI::Image>();
    backingImage->sprite = UIBubbleSprites::TitleBanner();
    backingImage->type = Engine::UI::ImageType::Sliced;
    backingImage->raycastTarget = false;

    BelvyFace* face = FaceChild(root, 120);

    // The title goes straight into the row, or into the column when there is a small line, so the
    // face stays beside the text in both cases.
    GameObject* textParent = &root;
    Engine::UI::Label* small = nullptr;
    if (withSmallLine) {
        RectTransform* column = Child(root, "Lines");
        auto* lines = column->GetGameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
        lines->childAlignment = Engine::UI::TextAnchor::MiddleCenter;
        lines->childControlWidth = lines->childControlHeight = true;
        lines->childForceExpandWidth = lines->childForceExpandHeight = false;
        RectTransform* smallRect = Child(*column->GetGameObject(), "SmallLabel");
        small = AddLabel(smallRect, 34, {1, 0.93f, 0.75f, 1});
        small->wordWrapping = false;
        textParent = column->GetGameObject();
    }
    RectTransform* titleRect = Child(*textParent, "TitleLabel");
    auto* title = AddLabel(titleRect, 64, Color::White());
    title->bold = true;
    auto* titleSize = titleRect->GetGameObject()->AddComponent<Engine::UI::LayoutElement>();
    titleSize->preferredHeight = UIWidgetTemplates::TitleLineHeight;

    BelvyGlitzyBubble* lights = BuildLights(root);
    auto* component = root.AddComponent<Title>();
    component->SetParts(title, titleSize, face, lights);
    // Chosen at compile time: with a plain if, the other title class would need a SetSmallLabel
    // too for this template to compile.
    if constexpr (std::is_same_v<Title, BelvyMessageMultilineTitle>) component->SetSmallLabel(small);
    component->regularColorData = Look({1, 1, 1, 1}, {1, 0.86f, 0.93f, 1}, {0.42f, 0.07f, 0.27f, 1});
    component->positiveColorData = Look({1, 0.98f, 0.7f, 1}, {0.62f, 1, 0.6f, 1}, {0.1f, 0.36f, 0.14f, 1});
    component->negativeColorData = Look({1, 0.85f, 0.8f, 1}, {1, 0.45f, 0.4f, 1}, {0.36f, 0.05f, 0.05f, 1});
    return component;
}

const Color WidgetInk{0.18f, 0.12f, 0.2f, 1};

// A row or column that sizes itself to its children.
template <class Group>
Group* FittedGroup(GameObject& go, Engine::UI::Padding padding, float spacing) {
    auto* group = go.AddComponent<Group>();
    group->padding = padding;
    group->spacing = spacing;
    group->childAlignment = Engine::UI::TextAnchor::MiddleCenter;
    // Controlling without force-expanding gives the children their preferred sizes, and the fitter
    // then sizes the object to their sum with padding and spacing.
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    auto* fitter = go.AddComponent<Engine::UI::ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = Engine::UI::FitMode::PreferredSize;
    return group;
}

// Returns the image so that callers can change what differs, as the tails do when they switch from
// Sliced to Simple to be drawn whole, without stretchable borders.
Engine::UI::Image* Panel(RectTransform* rect, const Engine::SpritePtr& sprite, Color color = Color::White()) {
    auto* image = rect->GetGameObject()->AddComponent<Engine::UI::Image>();
    image->sprite = sprite;
    image->type = Engine::UI::ImageType::Sliced;
    image->SetColor(color);
    image->raycastTarget = false;
    return image;
}

// A button over the whole parent with no look of its own: its graphic does not draw and its state
// transition is off. It is built inactive, so its owner has to activate it before it can take
// clicks.
UIFullscreenButton* FullscreenButton(GameObject& parent) {
    RectTransform* rect = Stretched(parent, "FullscreenButton");
    rect->GetGameObject()->AddComponent<UINonDrawingGraphic>();
    auto* button = rect->GetGameObject()->AddComponent<Engine::UI::Button>();
    button->transition = Engine::UI::SelectionTransition::None;
    auto* fullscreen = rect->GetGameObject()->AddComponent<UIFullscreenButton>();
    rect->GetGameObject()->SetActive(false);
    return fullscreen;
}

// The face, then the bubble with the text; the bubble is scaled in after the face.
constexpr float SpeechFaceSize = 200, SpeechSpacing = 16;

// Lays the face and the bubble side by side and leaves the root active; the callers hide it. Face,
// spacing and bubble take 200 + 16 + 860 = 1076 of the 1100 width.
BelvyMessageSpeech* BuildSpeech(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({1100, 240});
    auto* group = root.AddComponent<Engine::UI::CanvasGroup>();
    auto* row = root.AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->spacing = SpeechSpacing;
    row->childAlignment = Engine::UI::TextAnchor::MiddleLeft;
    row->childControlWidth = row->childControlHeight = true;
    row->childForceExpandWidth = row->childForceExpandHeight = false;

    BelvyFace* face = FaceChild(root, SpeechFaceSize);

    RectTransform* bubble = Child(root, "SpeechBubble");
    // With the pivot at the middle of the left edge, scaling the bubble makes it grow out from the
    // face.
    bubble->SetPivot({0, 0.5f});
    Panel(bubble, UIBubbleSprites::SpeechBubble());
    auto* bubbleSize = bubble->GetGameObject()->AddComponent<Engine::UI::LayoutElement>();
    bubbleSize->preferredWidth = 860;
    auto* inner = bubble->GetGameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    inner->padding = {40, 40, 28, 28};
    inner->childControlWidth = inner->childControlHeight = true;
    inner->childForceExpandWidth = inner->childForceExpandHeight = true;
    RectTransform* tail = Child(*bubble->GetGameObject(), "Tail");
    IgnoreLayout(tail);
    tail->SetAnchors({0, 0.5f}, {0, 0.5f});
    tail->SetSizeDelta({40, 40});
    tail->SetAnchoredPosition({-14, -20});
    // Mirrors the tail sprite that BuildSpeechBubble uses unflipped below its body.
    tail->GetTransform().SetLocalScale({-1, 1, 1});
    Panel(tail, UIBubbleSprites::SpeechTail())->type = Engine::UI::ImageType::Simple;
    RectTransform* text = Child(*bubble->GetGameObject(), "SpeechLabel");
    auto* label = AddLabel(text, 40, WidgetInk);
    label->alignment = Engine::TextAlignment::Left;
    auto* prompt = text->GetGameObject()->AddComponent<UIInputPromptText>();
    prompt->SetTextComponent(label);

    auto* speech = root.AddComponent<BelvyMessageSpeech>();
    speech->SetParts(group, label, prompt, bubble, face);
    return speech;
}

} // namespace

UIFader* UIWidgetTemplates::BuildFader(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->Stretch();
    // The group starts at zero and fades panel and label together, while the panel's own colour
    // stays opaque.
    root.AddComponent<Engine::UI::CanvasGroup>()->alpha = 0;
    auto* panel = root.AddComponent<Engine::UI::Image>();
    panel->SetColor({0.05f, 0.03f, 0.07f, 1});
    RectTransform* labelRect = Stretched(root, "FaderLabel", -80);
    auto* label = AddLabel(labelRect, 56, Color::White());
    labelRect->GetGameObject()->SetActive(false);
    auto* fader = root.AddComponent<UIFader>();
    fader->SetLabel(label);
    root.SetActive(false);
    return fader;
}

BelvyMessageTitle* UIWidgetTemplates::BuildBelvyMessageTitle(GameObject& root) {
    return BuildTitle<BelvyMessageTitle>(root, false);
}

BelvyMessageMultilineTitle* UIWidgetTemplates::BuildBelvyMessageMultilineTitle(GameObject& root) {
    return BuildTitle<BelvyMessageMultilineTitle>(root, true);
}

BelvyMessageSpeech* UIWidgetTemplates::BuildBelvyMessageSpeech(GameObject& root) {
    BelvyMessageSpeech* speech = BuildSpeech(root);
    root.SetActive(false);
    return speech;
}

namespace {
// A full-screen click-anywhere button with a hidden speech message above it.
BelvyMessageSpeech* SpeechOverButton(GameObject& root, UIFullscreenButton*& button) {
    // The root fills its parent so that the button stretched inside it does too. The button is
    // created before the speech and therefore lies beneath it.
    RectTransform::Of(&root)->Stretch();
    button = FullscreenButton(root);
    // PlaceBelvySpeech finds the speech by this name and the bubble inside it by the name given in
    // BuildSpeech, so a rename has to be made in both places.
    GameObject* speechObject = Child(root, "BelvyMessageSpeech")->GetGameObject();
    BelvyMessageSpeech* speech = BuildSpeech(*speechObject);
    speech->GetComponent<RectTransform>()->SetAnchoredPosition({0, 360});
    speechObject->SetActive(false);
    return speech;
}
} // namespace

// Root, button and speech all start inactive, so activating the root alone shows nothing; the
// component is given the speech and the button to switch on.
BelvyMessageSpeechClickthrough* UIWidgetTemplates::BuildBelvyMessageSpeechClickthrough(GameObject& root) {
    UIFullscreenButton* button = nullptr;
    BelvyMessageSpeech* speech = SpeechOverButton(root, button);
    auto* clickthrough = root.AddComponent<BelvyMessageSpeechClickthrough>();
    clickthrough->SetParts(speech, button);
    root.SetActive(false);
    return clickthrough;
}

// Moves and resizes the speech inside a root that SpeechOverButton filled. A root without that
// child is left as it is.
void UIWidgetTemplates::PlaceBelvySpeech(GameObject& root, float x, float y, float bubbleWidth, float height) {
    Engine::Transform* speech = root.GetTransform().Find("BelvyMessageSpeech");
    if (!speech) return;
    // The face, the row's spacing, then the bubble.
    RectTransform* rect = RectTransform::Of(speech->GetGameObject());
    // A bubble width of 600 gives 200 + 16 + 600 = 816, so the row is exactly as wide as its
    // contents.
    rect->SetSizeDelta({SpeechFaceSize + SpeechSpacing + bubbleWidth, height});
    rect->SetAnchoredPosition({x, y});
    // The rectangle alone would not resize the bubble, since the row gives its children their
    // preferred width; the layout element has to change with it.
    if (Engine::Transform* bubble = speech->Find("SpeechBubble"))
        if (auto* size = bubble->GetGameObject()->GetComponent<Engine::UI::LayoutElement>()) size->preferredWidth = bubbleWidth;
}

// Adds a tap prompt to the speech and its button. The prompt is a child of the speech object, so
// it moves with the speech and cannot show while the speech is inactive.
TopBelvyMessage* UIWidgetTemplates::BuildTopBelvyMessage(GameObject& root) {
    UIFullscreenButton* button = nullptr;
    BelvyMessageSpeech* speech = SpeechOverButton(root, button);
    GameObject* speechObject = speech->GetGameObject();
    // The continue label sits under the bubble's lower right corner.
    RectTransform* tap = Child(*speechObject, "TapToContinue");
    // The speech object is itself a horizontal row; without this the prompt would become a third
    // column after the bubble.
    IgnoreLayout(tap);
    tap->SetAnchors({1, 0}, {1, 0});
    // Anchored at the lower right corner of the speech object and hung by its own top right
    // corner: the right edge lies 30 inside and the top edge 6 above the bottom.
    tap->SetPivot({1, 1});
    tap->SetSizeDelta({520, 56});
    tap->SetAnchoredPosition({-30, 6});
    Panel(tap, UIBubbleSprites::SpeechBubble(), {0.98f, 0.88f, 0.4f, 1});
    RectTransform* tapText = Stretched(*tap->GetGameObject(), "TapToContinueLabel");
    auto* tapLabel = AddLabel(tapText, 32, WidgetInk);
    tapLabel->bold = true;
    auto* tapPrompt = tapText->GetGameObject()->AddComponent<UIInputPromptText>();
    tapPrompt->SetTextComponent(tapLabel);
    tap->GetGameObject()->SetActive(false);
    auto* top = root.AddComponent<TopBelvyMessage>();
    top->SetParts(speech, tap->GetGameObject(), tapPrompt, button);
    root.SetActive(false);
    return top;
}

// Puts a face beside a bubble of three stacked lines. The two options are plain labels told apart
// by colour, and no button is built for them.
BelvyPersonalityQuestion* UIWidgetTemplates::BuildBelvyPersonalityQuestion(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({1100, 300});
    auto* row = root.AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->spacing = 16;
    row->childControlWidth = row->childControlHeight = true;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    BelvyFace* face = FaceChild(root, 200);
    RectTransform* bubble = Child(root, "QuestionBubble");
    Panel(bubble, UIBubbleSprites::SpeechBubble());
    bubble->GetGameObject()->AddComponent<Engine::UI::LayoutElement>()->preferredWidth = 860;
    auto* lines = bubble->GetGameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    lines->padding = {40, 40, 24, 24};
    lines->spacing = 8;
    lines->childControlWidth = lines->childControlHeight = true;
    lines->childForceExpandWidth = true;
    lines->childForceExpandHeight = false;
    auto* question = AddLabel(Child(*bubble->GetGameObject(), "Question"), 40, WidgetInk);
    auto* option1 = AddLabel(Child(*bubble->GetGameObject(), "Option1"), 34, {0.55f, 0.12f, 0.36f, 1});
    auto* option2 = AddLabel(Child(*bubble->GetGameObject(), "Option2"), 34, {0.12f, 0.3f, 0.55f, 1});
    auto* component = root.AddComponent<BelvyPersonalityQuestion>();
    component->SetParts(question, option1, option2, face);
    root.SetActive(false);
    return component;
}

// Builds the speech and thought bodies from one recipe, with a tail for each, three icon slots and
// a shadow that follows the showing body. They all hang from the scale parent, so a single scale
// change affects the lot.
UISpeechBubble* UIWidgetTemplates::BuildSpeechBubble(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({0, 0});
    RectTransform* scale = Child(root, "ScaleParent");
    scale->SetSizeDelta({0, 0});
    // Zero size and a lower left pivot make this point the origin: the bubble extends up and to
    // the right of it, and scaling keeps the point still.
    scale->SetPivot({0, 0});

    // Builds one body and returns its rectangle; label, layout and prompt come back through the
    // reference parameters, which write straight into parts.
    auto part = [&](const std::string& name, Engine::UI::Label*& label, Engine::UI::LayoutElement*& layout,
                    Engine::UI::Image*& prompt) {
        RectTransform* body = Child(*scale->GetGameObject(), name);
        body->SetAnchors({0, 0}, {0, 0});
        body->SetPivot({0, 0});
        // Raised by 48 to leave room for the tail. The speech tail spans 4 to 56 and the thought
        // tail 0 to 52, so they overlap the body by 8 and 4 and leave no gap.
        body->SetAnchoredPosition({0, 48});
        Panel(body, UIBubbleSprites::SpeechBubble());
        FittedGroup<Engine::UI::HorizontalLayoutGroup>(*body->GetGameObject(), {32, 32, 22, 22}, 12);
        RectTransform* text = Child(*body->GetGameObject(), name + "Label");
        label = AddLabel(text, 38, WidgetInk);
        layout = text->GetGameObject()->AddComponent<Engine::UI::LayoutElement>();
        layout->preferredWidth = 160;
        RectTransform* icon = Child(*body->GetGameObject(), name + "PromptIcon");
        auto* iconSize = icon->GetGameObject()->AddComponent<Engine::UI::LayoutElement>();
        iconSize->preferredWidth = iconSize->preferredHeight = 48;
        prompt = icon->GetGameObject()->AddComponent<Engine::UI::Image>();
        prompt->raycastTarget = false;
        // An inactive child takes no space in the row, so a body without a prompt fits its text
        // alone. Showing the 48-wide icon adds 48 + 12 = 60 to the width.
        icon->GetGameObject()->SetActive(false);
        return body;
    };
    UISpeechBubble::Parts parts;
    parts.scaleParent = scale;
    // The shadow comes first so it is drawn under the part it follows.
    RectTransform* shadow = Child(*scale->GetGameObject(), "Shadow");
    // The shadow's drawing lies a little below and right of the part it copies.
    RectTransform* shade = Stretched(*shadow->GetGameObject(), "Shade");
    // The offset goes on the child because UISpeechBubbleShadow::Adjust overwrites the anchored
    // position of the shadow itself.
    shade->SetAnchoredPosition({8, -8});
    Panel(shade, UIBubbleSprites::SpeechBubble(), {0.1f, 0.05f, 0.15f, 0.3f});
    parts.speechTransform = part("Speech", parts.speechText, parts.speechLayout, parts.speechPromptIcon);
    parts.thoughtTransform = part("Thought", parts.thoughtText, parts.thoughtLayout, parts.thoughtPromptIcon);
    parts.thoughtText->italic = true;
    RectTransform* speechTail = Child(*scale->GetGameObject(), "SpeechTail");
    speechTail->SetAnchors({0, 0}, {0, 0});
    speechTail->SetPivot({0, 0});
    speechTail->SetSizeDelta({52, 52});
    speechTail->SetAnchoredPosition({26, 4});
    parts.speechTail = Panel(speechTail, UIBubbleSprites::SpeechTail());
    parts.speechTail->type = Engine::UI::ImageType::Simple;
    RectTransform* thoughtTail = Child(*scale->GetGameObject(), "ThoughtTail");
    thoughtTail->SetAnchors({0, 0}, {0, 0});
    thoughtTail->SetPivot({0, 0});
    thoughtTail->SetSizeDelta({52, 52});
    thoughtTail->SetAnchoredPosition({10, 0});
    Panel(thoughtTail, UIBubbleSprites::ThoughtTail())->type = Engine::UI::ImageType::Simple;
    parts.thoughtTail = thoughtTail;

    // Three icons above the bubble, each on its own backing.
    RectTransform* icons = Child(*scale->GetGameObject(), "Icons");
    icons->SetAnchors({0, 0}, {0, 0});
    icons->SetPivot({0, 0});
    icons->SetAnchoredPosition({12, 160});
    FittedGroup<Engine::UI::HorizontalLayoutGroup>(*icons->GetGameObject(), {}, 10);
    UIImage* slots[3];
    Engine::UI::Image* backings[3];
    for (int i = 0; i < 3; ++i) {
        RectTransform* backing = Child(*icons->GetGameObject(), "IconBacking");
        auto* size = backing->GetGameObject()->AddComponent<Engine::UI::LayoutElement>();
        size->preferredWidth = size->preferredHeight = 64;
        backings[i] = Panel(backing, UIBubbleSprites::SpeechBubble());
        RectTransform* icon = Stretched(*backing->GetGameObject(), "Icon", -8);
        slots[i] = icon->GetGameObject()->AddComponent<UIImage>();
        slots[i]->raycastTarget = false;
        backing->GetGameObject()->SetActive(false);
        icon->GetGameObject()->SetActive(false);
    }

    auto* bubble = root.AddComponent<UISpeechBubble>();
    bubble->SetParts(parts);
    bubble->SetIconSlots(slots[0], backings[0], slots[1], backings[1], slots[2], backings[2]);
    auto* shadowComponent = shadow->GetGameObject()->AddComponent<UISpeechBubbleShadow>();
    shadowComponent->SetParts(parts.speechTransform, parts.thoughtTransform);
    // Body and tail are siblings, so hiding one does not hide the other. With both thought pieces
    // off, the speech pair is the one showing and the shadow has a single active target.
    parts.thoughtTransform->GetGameObject()->SetActive(false);
    thoughtTail->GetGameObject()->SetActive(false);
    root.SetActive(false);
    return bubble;
}

namespace {
std::optional<UIButtonStyles::Library>& LoadedChoiceStyles() {
    static std::optional<UIButtonStyles::Library> library;
    return library;
}

// Loads the styles on the first call and hands out the cached library after that. The reference is
// good until Forget empties the cache, so it must not be kept across that call.
const UIButtonStyles::Library& ChoiceStyles() {
    auto& library = LoadedChoiceStyles();
    if (library) return *library;
    auto text = Platform::TextAssets::ReadNow("choice_bubble_styles");
    if (!text) {
        Platform::Log::Warning("[ButtonStyles] choice_bubble_styles is missing; the options are unstyled");
        // Caches an empty library, so later bubbles neither read the asset again nor repeat the
        // warning until Forget.
        return library.emplace();
    }
    return library.emplace(UIButtonStyles::Parse(*text));
}

// Builds one option. The outer rectangle holds the place in the column, and the button with its
// label, icon and markers is stretched inside it, so scaling the button leaves the layout alone.
// Index 0 is named Option1.
UIChoiceBubbleButton* ChoiceSlot(GameObject& parent, int index) {
    RectTransform* slotRect = Child(parent, "Option" + std::to_string(index + 1));
    auto* slotSize = slotRect->GetGameObject()->AddComponent<Engine::UI::LayoutElement>();
    slotSize->preferredWidth = 760;
    slotSize->preferredHeight = 96;
    RectTransform* buttonRect = Stretched(*slotRect->GetGameObject(), "Button");
    GameObject* go = buttonRect->GetGameObject();
    auto* image = go->AddComponent<Engine::UI::Image>();
    image->type = Engine::UI::ImageType::Sliced;
    go->AddComponent<Engine::UI::Button>();
    go->AddComponent<UIButtonStateController>();
    auto* button = go->AddComponent<UIButton>();
    button->SetScaleParent(buttonRect);
    RectTransform* text = Stretched(*go, "Label");
    // Equal insets of 96 keep the text centred in the button and clear of the icon backing on the
    // left.
    text->SetOffsetMin({96, 6});
    text->SetOffsetMax({-96, -6});
    auto* label = AddLabel(text, 36, WidgetInk);
    // A long option shrinks from 36 down to 22 at the least, since the height of the slot is fixed
    // at 96 and does not grow with the text.
    label->autoSize = true;
    label->fontSizeMin = 22;
    label->fontSizeMax = 36;
    button->SetLabel(label);

    RectTransform* iconBacking = Child(*go, "IconBacking");
    iconBacking->SetAnchors({0, 0.5f}, {0, 0.5f});
    iconBacking->SetSizeDelta({72, 72});
    iconBacking->SetAnchoredPosition({52, 0});
    Panel(iconBacking, UIBubbleSprites::SpeechBubble(), {1, 1, 1, 0.85f});
    RectTransform* iconRect = Stretched(*iconBacking->GetGameObject(), "Icon", -8);
    auto* icon = iconRect->GetGameObject()->AddComponent<UIImage>();
    icon->SetAtlas(UIChoiceBubble::IconAtlas);
    icon->raycastTarget = false;
    // Builds a captioned tag near the right edge, hidden at first. The lie and truth tags take the
    // same place, so showing both would stack one on the other.
    auto marker = [&](const std::string& name, const std::string& caption, Color color) {
        RectTransform* m = Child(*go, name);
        m->SetAnchors({1, 0.5f}, {1, 0.5f});
        m->SetSizeDelta({120, 52});
        m->SetAnchoredPosition({-58, 0});
        Panel(m, UIBubbleSprites::SpeechBubble(), color);
        auto* t = AddLabel(Stretched(*m->GetGameObject(), name + "Label"), 28, Color::White());
        t->SetText(caption);
        t->bold = true;
        m->GetGameObject()->SetActive(false);
        return m;
    };
    RectTransform* lie = marker("Lie", Model::GameText::GetString("#uiMarkerLie"), {0.85f, 0.2f, 0.3f, 1});
    RectTransform* truth = marker("Truth", Model::GameText::GetString("#uiMarkerTruth"), {0.2f, 0.6f, 0.3f, 1});
    auto* slot = slotRect->GetGameObject()->AddComponent<UIChoiceBubbleButton>();
    slot->SetParts(label, icon, iconBacking, lie, truth, button);
    // The listener holds a checked reference instead of the raw pointer, so a click that arrives
    // after the slot is destroyed does nothing.
    Engine::ObjectRef<UIChoiceBubbleButton> ref(slot);
    button->Button()->onClick.AddListener([ref] {
        if (ref) ref->Clicked();
    });
    return slot;
}
} // namespace

// Builds a centred column with a header and slotCount options over a backing. With a count of 0
// the loop adds no slot and the header stands alone.
UIChoiceBubble* UIWidgetTemplates::BuildChoiceBubble(GameObject& root, int slotCount) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The root fits its contents, so the bubble grows with the options: an active slot adds 96 +
    // 16 = 112 to the height.
    FittedGroup<Engine::UI::VerticalLayoutGroup>(root, {36, 36, 30, 36}, 16);
    RectTransform* backing = Stretched(root, "Backing");
    // Without this the stretched backing would be laid out as the first row, above the header.
    IgnoreLayout(backing);
    Panel(backing, UIBubbleSprites::SpeechBubble());
    RectTransform* headerRect = Child(root, "Header");
    auto* header = AddLabel(headerRect, 42, WidgetInk);
    header->bold = true;
    headerRect->GetGameObject()->AddComponent<Engine::UI::LayoutElement>()->preferredWidth = 760;
    std::vector<UIChoiceBubbleButton*> slots;
    for (int i = 0; i < slotCount; ++i) slots.push_back(ChoiceSlot(root, i));
    std::vector<UIChoiceBubble::ButtonStyleDataPair> styles;
    // A style is looked up in the asset as Choice followed by the enumerator's name. One with no
    // entry is left out, so the bubble can get fewer pairs than there are enumerators, and none
    // when the asset is missing.
    for (auto style : Platform::EnumInfo<UIChoiceBubble::ButtonStyle>::Values()) {
        auto found = ChoiceStyles().styles.find("Choice" +
                                                Platform::EnumInfo<UIChoiceBubble::ButtonStyle>::NameOf(style));
        if (found != ChoiceStyles().styles.end()) styles.push_back({style, found->second});
    }
    auto* bubble = root.AddComponent<UIChoiceBubble>();
    bubble->SetParts(header, slots, styles);
    root.SetActive(false);
    return bubble;
}

// Empties the cache, so the next choice bubble reads the style asset again.
void UIWidgetTemplates::Forget() { LoadedChoiceStyles().reset(); }

// The strings are the keys under which templates are asked for, so changing one breaks its
// callers. The lambdas drop the returned component; code that makes a widget this way has to fetch
// it from the root. The choice bubble gets the default slot count from its declaration.
void UIWidgetTemplates::Register() {
    Engine::TemplateRegistry::Register("UI/UIFader", [](GameObject& root) { BuildFader(root); });
    Engine::TemplateRegistry::Register("UI/BelvyMessageTitle", [](GameObject& root) { BuildBelvyMessageTitle(root); });
    Engine::TemplateRegistry::Register("UI/BelvyMessageMultilineTitle",
                                       [](GameObject& root) { BuildBelvyMessageMultilineTitle(root); });
    Engine::TemplateRegistry::Register("UI/BelvyMessageSpeech",
                                       [](GameObject& root) { BuildBelvyMessageSpeech(root); });
    Engine::TemplateRegistry::Register("UI/BelvyMessageSpeechClickthrough",
                                       [](GameObject& root) { BuildBelvyMessageSpeechClickthrough(root); });
    Engine::TemplateRegistry::Register("UI/TopBelvyMessage", [](GameObject& root) { BuildTopBelvyMessage(root); });
    Engine::TemplateRegistry::Register("UI/BelvyPersonalityQuestion",
                                       [](GameObject& root) { BuildBelvyPersonalityQuestion(root); });
    Engine::TemplateRegistry::Register("UI/UISpeechBubble", [](GameObject& root) { BuildSpeechBubble(root); });
    Engine::TemplateRegistry::Register("UI/UIChoiceBubble", [](GameObject& root) { BuildChoiceBubble(root); });
}

} // namespace QOVA
