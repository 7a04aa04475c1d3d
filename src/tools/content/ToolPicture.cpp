/*
 * Lays people out in a grid and has a running engine save the result as a PNG, and builds
 * rich-text labels from table rows. LineupLayout turns a count of entries into a pixel size, and
 * DrawLineup uses the same numbers to place cameras and captions, so the engine's window must have
 * been opened at that size. The scene it builds is temporary: it hangs under one root that is
 * destroyed once the picture has been asked for.
 */
#include "tools/content/ToolPicture.h"

#include <algorithm>
#include <filesystem>

#include "characters/CharacterEmote.h"
#include "characters/CharacterIdling.h"
#include "characters/EyesController.h"
#include "characters/SceneCharacterBuilder.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "model/characters/generation/GenerationTable.h"
#include "platform/Log.h"

namespace QOVA::Tools {

using Engine::UI::RectTransform;

LineupLayout LineupLayout::People() {
    LineupLayout layout;
    layout.captionHeight = 70;
    return layout;
}

// At 125 pixels per unit a 200 pixel cell shows 1.6 units, centred 2.45 above the person's root.
LineupLayout LineupLayout::Faces() {
    LineupLayout layout;
    layout.columns = 5;
    layout.cellWidth = 200;
    layout.cellHeight = 200;
    layout.captionHeight = 56;
    layout.pixelsPerUnit = 125;
    layout.focusHeight = 2.45f;
    return layout;
}

// Rounds up: 7 entries in 5 columns give (7 + 4) / 5 = 2 rows. No entries still give one row, so
// the picture never shrinks to its title.
int LineupLayout::Rows(std::size_t count) const {
    int n = static_cast<int>(count);
    int c = columns < 1 ? 1 : columns;
    return n == 0 ? 1 : (n + c - 1) / c;
}

// A row that is not full narrows the picture, but not below minWidth: two faces need 400 pixels
// and get 600.
int LineupLayout::Width(std::size_t count) const {
    int c = columns < 1 ? 1 : columns;
    int used = count == 0 ? 1 : std::min<int>(c, static_cast<int>(count));
    return std::max(minWidth, used * cellWidth);
}

int LineupLayout::Height(std::size_t count) const { return titleHeight + Rows(count) * (cellHeight + captionHeight); }

namespace {

// Takes x and y in pixels from the top left corner. The label is anchored there and y is negated,
// because the UI's own y axis points up.
Engine::UI::Label* Caption(Engine::Transform* parent, float x, float y, float w, float h, const std::string& text,
                           float size) {
    auto* go = Engine::GameObject::Create("Caption", parent);
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({w, h});
    rect->SetAnchoredPosition({x, -y});
    auto* label = go->AddComponent<Engine::UI::Label>();
    label->SetText(text);
    label->fontSize = size;
    label->SetColor(Platform::Color(0.12f, 0.1f, 0.16f, 1));
    label->alignment = Engine::TextAlignment::Center;
    label->raycastTarget = false;
    return label;
}

} // namespace

bool ToolPicture::DrawLineup(Engine::Application& app, const std::vector<LineupEntry>& entries,
                             const LineupLayout& layout, const std::string& title, const std::string& pngPath) {
    const float ppu = layout.pixelsPerUnit > 0 ? layout.pixelsPerUnit : 100;
    const int width = layout.Width(entries.size());
    const int height = layout.Height(entries.size());
    auto* root = Engine::GameObject::Create("Lineup");

    // One camera clears the whole picture; each cell has its own camera, clipped to the cell, over
    // a person standing far from the others, so nobody reaches into a neighbour's cell.
    auto* backdrop = Engine::GameObject::Create("Camera", &root->GetTransform())->AddComponent<Engine::Camera>();
    // An orthographic size is half the visible height in world units: 552 pixels at 125 per unit
    // give 2.208.
    backdrop->orthographicSize = height / ppu / 2;
    backdrop->backgroundColor = Platform::Color(0.8f, 0.84f, 0.88f, 1);
    backdrop->depth = -1;
    backdrop->GetTransform().SetPosition({-1000, -1000, -10});
    backdrop->SetMain(true);

    auto* canvasObject = Engine::GameObject::Create("Canvas", &root->GetTransform());
    // Captions are laid out in the picture's own pixels.
    canvasObject->AddComponent<Engine::UI::Canvas>()->scaleMode = Engine::UI::ScaleMode::ConstantPixelSize;
    canvasObject->AddComponent<RectTransform>();
    auto* canvas = &canvasObject->GetTransform();
    Caption(canvas, 0, 6, static_cast<float>(width), static_cast<float>(layout.titleHeight - 6), title, 22);

    const int columns = layout.columns < 1 ? 1 : layout.columns;
    // Cells show about 1.6 to 2.2 units across in the two ready-made layouts, so 50 leaves ample
    // room between neighbours.
    const float spacing = 50; // world units between people
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto& entry = entries[i];
        // With 7 faces the picture is 552 high. Entry 6 falls in column 1 of row 1, its cell top
        // is 40 + 256 = 296, and its viewport starts (552 - 296 - 200) / 552, or 56 pixels, above
        // the bottom, which is the room for its caption.
        int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        float cellTop = static_cast<float>(layout.titleHeight + row * (layout.cellHeight + layout.captionHeight));
        float x = spacing * static_cast<float>(i);
        auto* person = SceneCharacterBuilder::Create(&root->GetTransform(), "Person");
        // Idling and blinking are stopped so that they do not change the pose or close the eyes in
        // the frames run before the screenshot.
        if (auto* idling = person->GetComponent<CharacterIdling>()) idling->StopIdling();
        if (person->Emote() && person->Emote()->GetEyesController()) person->Emote()->GetEyesController()->StopBlinking();
        person->Setup(entry.character, entry.appearance ? entry.appearance.get() : nullptr);
        // A clip takes precedence; the expression is used when no clip is given.
        if (!entry.clip.empty()) person->PlayAnimation(entry.clip, false, 1);
        else if (!entry.expression.empty() && person->Emote()) person->Emote()->ChangeExpression(entry.expression);
        person->GetTransform().SetPosition({x, 0, 0});

        auto* cell = Engine::GameObject::Create("CellCamera", &root->GetTransform())->AddComponent<Engine::Camera>();
        cell->orthographicSize = layout.cellHeight / ppu / 2;
        cell->backgroundColor = Platform::Color(0.9f, 0.93f, 0.95f, 1);
        cell->depth = static_cast<float>(i);
        cell->GetTransform().SetPosition({x, layout.focusHeight, -10});
        // Viewports count from the bottom left, in parts of the picture.
        cell->viewport = Platform::Rect{static_cast<float>(col * layout.cellWidth + 2) / width,
                                        (height - cellTop - layout.cellHeight) / height,
                                        static_cast<float>(layout.cellWidth - 4) / width,
                                        static_cast<float>(layout.cellHeight) / height};
        Caption(canvas, static_cast<float>(col * layout.cellWidth), cellTop + layout.cellHeight,
                static_cast<float>(layout.cellWidth), static_cast<float>(layout.captionHeight), entry.caption, 17);
    }
    app.RunFrames(30); // eyes and faces ease to their targets
    std::error_code ec;
    auto folder = std::filesystem::path(pngPath).parent_path();
    // An error here is not reported by itself; the outcome rests on whether the screenshot is
    // saved.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    bool saved = false;
    // The request is answered through the callback while frames run, so saved stays false unless a
    // success arrives. The people must therefore still exist during the next frame.
    app.RequestScreenshot(pngPath, [&](bool ok) { saved = ok; });
    app.RunFrame();
    Engine::Destroy(root);
    app.RunFrame();
    if (!saved) Platform::Log::Error("Could not write the picture " + pngPath + ".");
    return saved;
}

// A table without a "name" column falls back to its first cell.
std::string ToolPicture::RowName(const std::string& table, int row) {
    auto t = Model::GenerationTable::Get(table);
    auto column = t.ColumnIndex("name");
    return t.Cell(row, column >= 0 ? column : 0);
}

// Without a "hex" column the second cell is taken as the colour. The cell goes into the tag as it
// stands, so it has to be a value the tag accepts.
std::string ToolPicture::ColourLabel(const std::string& table, int row) {
    auto t = Model::GenerationTable::Get(table);
    auto hex = t.ColumnIndex("hex");
    return "<color=" + t.Cell(row, hex >= 0 ? hex : 1) + ">" + RowName(table, row) + "</color>";
}

} // namespace QOVA::Tools

namespace QOVA::Tools {

// The tag closes right after the square, so the name keeps the label's own dark ink.
std::string ToolPicture::SwatchLabel(const std::string& table, int row) {
    auto t = Model::GenerationTable::Get(table);
    auto hex = t.ColumnIndex("hex");
    return "<color=" + t.Cell(row, hex >= 0 ? hex : 1) + ">\u25A0</color> " + RowName(table, row);
}

} // namespace QOVA::Tools
