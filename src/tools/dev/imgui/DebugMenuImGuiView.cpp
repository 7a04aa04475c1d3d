// The developer build's drawing of the overlay menu, with Dear ImGui over the engine's renderer.
#include "tools/dev/DebugMenuView.h"

#ifndef QOVA_DEV_TOOLS

namespace VXTools::DebugMenu {
// Without QOVA_DEV_TOOLS both functions still exist, so callers need no condition of their own:
// attaching does nothing and the view reports itself as unavailable.
void AttachDebugMenuView(DebugMenu*) {}
bool DebugMenuViewAvailable() { return false; }
} // namespace VXTools::DebugMenu

#else

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/render/FrameReplay.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/Time.h"
#include "tools/dev/DebugMenu.h"

namespace VXTools::DebugMenu {
namespace {

// PlainLine compares these character for character, so they must match the tags in the mirrored
// log lines exactly.
constexpr const char* RedTag = "<color=\"red\">";
constexpr const char* WhiteTag = "<color=\"white\">";

// ImGui's triangles through the engine's SDL renderer.
void RenderDrawData(SDL_Renderer* renderer, ImDrawData* data) {
    SDL_Rect oldClip;
    // The engine goes on using this renderer afterwards, so its clip state is saved here and put
    // back at the end.
    const bool clipWasOn = SDL_RenderIsClipEnabled(renderer);
    SDL_RenderGetClipRect(renderer, &oldClip);
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vertices = list->VtxBuffer.Data;
        const ImDrawIdx* indices = list->IdxBuffer.Data;
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) {
                cmd.UserCallback(list, &cmd);
                continue;
            }
            // Clip rectangles come in ImGui's display space, so the display origin is subtracted
            // first. With the origin at 0,0 a clip from 10,20 to 110,70 becomes x 10, y 20, width
            // 100, height 50.
            const float x0 = cmd.ClipRect.x - data->DisplayPos.x, y0 = cmd.ClipRect.y - data->DisplayPos.y;
            const float x1 = cmd.ClipRect.z - data->DisplayPos.x, y1 = cmd.ClipRect.w - data->DisplayPos.y;
            // An empty or inverted clip shows nothing, so its triangles are skipped.
            if (x1 <= x0 || y1 <= y0) continue;
            SDL_Rect clip{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                          static_cast<int>(y1 - y0)};
            SDL_RenderSetClipRect(renderer, &clip);
            // The indices of a command count from its own first vertex. The base pointer therefore
            // moves by VtxOffset and the vertex count shrinks by as much: 100 vertices with an
            // offset of 40 leave 60.
            const ImDrawVert* first = vertices + cmd.VtxOffset;
            const char* base = reinterpret_cast<const char*>(first);
            // Position, colour and texture coordinates lie interleaved in ImDrawVert, so all three
            // pointers step by the size of the whole vertex.
            SDL_RenderGeometryRaw(renderer, static_cast<SDL_Texture*>(cmd.GetTexID()),
                                  reinterpret_cast<const float*>(base + offsetof(ImDrawVert, pos)), sizeof(ImDrawVert),
                                  reinterpret_cast<const SDL_Color*>(base + offsetof(ImDrawVert, col)),
                                  sizeof(ImDrawVert), reinterpret_cast<const float*>(base + offsetof(ImDrawVert, uv)),
                                  sizeof(ImDrawVert), list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset),
                                  indices + cmd.IdxOffset, static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
        }
    }
    // A null rectangle turns clipping off, which restores a renderer that had none before.
    SDL_RenderSetClipRect(renderer, clipWasOn ? &oldClip : nullptr);
}

// A mirrored line without its colour tags, and whether it was an error.
std::string PlainLine(const std::string& line, bool& isError) {
    // Only a red tag at the very start marks an error; one further along leaves the line
    // unchanged.
    isError = line.rfind(RedTag, 0) == 0;
    if (!isError) return line;
    std::string plain = line.substr(std::string(RedTag).size());
    // The search runs from the end, so the text is cut at the last white tag and earlier ones stay
    // in it.
    const auto white = plain.rfind(WhiteTag);
    if (white != std::string::npos) plain.erase(white);
    return plain;
}

// Owns one ImGui context and drives it from two application events: SDL input feeds it, and the
// draw event builds and renders a whole frame. It keeps no menu state of its own; each frame reads
// the DebugMenu, and clicks go straight back to it.
class DebugMenuImGuiView : public Engine::Component {
public:
    void Attach(DebugMenu* menu) {
        _menu = Engine::ObjectRef<DebugMenu>(menu);
        auto* app = Engine::Application::Instance();
        // Without an application or a renderer there is no context and no subscription, so the
        // view stays idle and OnDestroy has nothing to release.
        if (!app || !app->Renderer()) return;
        IMGUI_CHECKVERSION();
        _context = ImGui::CreateContext();
        // ImGui works on one global current context, so each entry point of this class selects its
        // own before any other ImGui call.
        ImGui::SetCurrentContext(_context);
        ImGui::GetIO().IniFilename = nullptr; // no layout file beside the game
        // Keys and the pad move a visible focus through the buttons, as on the game's own menus.
        ImGui::GetIO().ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard | ImGuiConfigFlags_NavEnableGamepad;
        ImGui::StyleColorsDark();
        // The SDL backend needs a window. Without one the menu is still drawn, but gets no input
        // from SDL.
        if (app->Window()) _platformReady = ImGui_ImplSDL2_InitForSDLRenderer(app->Window());
        // Subscribed last, so the callbacks find the context in place. Both capture this and must
        // be dropped before the view goes away.
        _events = app->OnSdlEvent.Subscribe([this](const SDL_Event& event) { OnEvent(event); });
        _draw = app->OnDraw.Subscribe([this](SDL_Renderer* renderer) { Draw(renderer); });
    }

protected:
    void OnDestroy() override {
        // The callbacks go first, so neither can run on a context that is being taken down.
        _events = {};
        _draw = {};
        if (!_context) return;
        ImGui::SetCurrentContext(_context);
        if (_fontTexture) SDL_DestroyTexture(_fontTexture);
        // The backend keeps its data in the current context, so it is shut down before that
        // context is destroyed.
        if (_platformReady) ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext(_context);
        _context = nullptr;
    }

private:
    void OnEvent(const SDL_Event& event) {
        ImGui::SetCurrentContext(_context);
        if (_platformReady) ImGui_ImplSDL2_ProcessEvent(&event);
        // The backquote key slides the menu in and out.
        if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.sym == SDLK_BACKQUOTE)
            if (DebugMenu* menu = _menu.Get()) menu->OnToggleMenu();
    }

    void MakeFontTexture(SDL_Renderer* renderer) {
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        ImGuiIO& io = ImGui::GetIO();
        // This call also builds the font atlas, which has to exist before ImGui starts a frame.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        // On a little-endian machine ABGR8888 lies in memory as the bytes R, G, B, A, the order
        // ImGui delivers.
        _fontTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
        // After a failure the pointer stays null, so the next Draw tries again.
        if (!_fontTexture) return;
        // The pitch is four bytes a pixel: an atlas 512 pixels wide has rows of 2048 bytes.
        SDL_UpdateTexture(_fontTexture, nullptr, pixels, 4 * width);
        SDL_SetTextureBlendMode(_fontTexture, SDL_BLENDMODE_BLEND);
        // Draw commands for text carry this id, and RenderDrawData casts it back to the SDL
        // texture.
        io.Fonts->SetTexID(static_cast<ImTextureID>(_fontTexture));
    }

    void Draw(SDL_Renderer* renderer) {
        DebugMenu* menu = _menu.Get();
        if (!menu || !_context) return;
        ImGui::SetCurrentContext(_context);
        if (!_fontTexture) MakeFontTexture(renderer);
        ImGuiIO& io = ImGui::GetIO();
        int width = 0, height = 0;
        SDL_RenderGetLogicalSize(renderer, &width, &height);
        // SDL reports a logical size of 0 by 0 when none is set; the real output size is used
        // then.
        if (width <= 0 || height <= 0) SDL_GetRendererOutputSize(renderer, &width, &height);
        if (_platformReady) ImGui_ImplSDL2_NewFrame();
        // Set after the backend's NewFrame, which fills in the window's size and its own time
        // step. The layout has to use the renderer's units instead.
        io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
        const float delta = Engine::Time::UnscaledDeltaTime();
        // ImGui needs a time step above zero, so a frame without elapsed time counts as a sixtieth
        // of a second.
        io.DeltaTime = delta > 0 ? delta : 1.f / 60.f;
        // NewFrame and Render stay paired even when the layout is inactive; the frame is then
        // simply empty.
        ImGui::NewFrame();
        if (menu->LayoutActive()) {
            DrawMenu(*menu, static_cast<float>(width), static_cast<float>(height));
            DrawModal(*menu, static_cast<float>(width), static_cast<float>(height));
        }
        ImGui::Render();
        Engine::FrameReplay::Unknown(renderer);
        RenderDrawData(renderer, ImGui::GetDrawData());
    }

    void DrawMenu(DebugMenu& menu, float width, float height) {
        const float panelHeight = height * 0.45f;
        // Told to the menu before the early return below, so it knows the panel's height while
        // still hidden.
        menu.SetLayoutHeight(panelHeight);
        // Hidden, the panel sits its own height below the screen: nothing of it shows.
        if (!menu.IsShown) return;
        // LayoutY lifts the panel from below the screen. At a height of 1080 the panel is 486
        // high: LayoutY 0 puts its top at 594, and -486 puts it at 1080, just out of view.
        ImGui::SetNextWindowPos(ImVec2(0, height - panelHeight - menu.LayoutY()));
        ImGui::SetNextWindowSize(ImVec2(width, panelHeight));
        ImGui::Begin("Developer menu", nullptr,
                     ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                         ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings);
        if (ImGui::ArrowButton("##tabsLeft", ImGuiDir_Left)) menu.ScrollTabsLeft();
        ImGui::SameLine();
        // A copy, so scrolling the tabs from inside the loop does not change the list being
        // walked.
        const auto tabs = menu.TabOrder();
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            // Read once before the button, because a click can change the underlined tab and the
            // colour push and pop must still match.
            const bool current = tabs[i] == menu.UnderlinedTab();
            if (current) ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.85f, 0.45f, 0.15f, 1));
            if (ImGui::Button((tabs[i] + "##tab").c_str())) {
                // Clicking a tab goes to it as the arrows would.
                while (menu.CurrentTabIndex() > static_cast<int>(i)) menu.ScrollTabsLeft();
                while (menu.CurrentTabIndex() < static_cast<int>(i)) menu.ScrollTabsRight();
            }
            if (current) {
                ImDrawList* draw = ImGui::GetWindowDrawList();
                // The item rectangle is that of the last widget, so it has to be read before
                // another one is added.
                const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
                draw->AddLine(ImVec2(min.x + 4, max.y + 1), ImVec2(max.x - 4, max.y + 1), IM_COL32(255, 255, 255, 255),
                              2);
                ImGui::PopStyleColor();
            }
            ImGui::SameLine();
        }
        if (ImGui::ArrowButton("##tabsRight", ImGuiDir_Right)) menu.ScrollTabsRight();
        ImGui::Separator();
        const auto buttons = menu.Buttons();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (i > 0) ImGui::SameLine();
            // The text after ## is not displayed but is part of the ImGui id, so the index keeps
            // two buttons with the same caption apart.
            if (ImGui::Button((buttons[i].display + "##button" + std::to_string(i)).c_str())) menu.ClickButton(i);
        }
        ImGui::Separator();
        const float labelsWidth = 260;
        // A width of 1280 leaves 1280 - 260 - 30 = 990 for the console; the height of 0 takes what
        // remains of the panel.
        ImGui::BeginChild("Console", ImVec2(width - labelsWidth - 30, 0), true);
        for (const auto& line : menu.Logs()) {
            bool isError = false;
            std::string plain = PlainLine(line, isError);
            // TextColored expects a format string, so the line is passed as an argument and a
            // percent sign in a log stays plain text.
            if (isError)
                ImGui::TextColored(ImVec4(1, 0.35f, 0.35f, 1), "%s", plain.c_str());
            else
                ImGui::TextUnformatted(plain.c_str());
        }
        ImGui::SetScrollHereY(1.0f); // the newest line stays in view
        ImGui::EndChild();
        ImGui::SameLine();
        ImGui::BeginChild("Labels", ImVec2(labelsWidth, 0), true);
        ImGui::TextUnformatted(menu.SeedText().c_str());
        if (!menu.InputText().empty()) {
            ImGui::Separator();
            ImGui::TextUnformatted(menu.InputText().c_str());
        }
        ImGui::EndChild();
        ImGui::End();
    }

    void DrawModal(DebugMenu& menu, float width, float height) {
        if (!menu.ModalShown()) return;
        // Sized from its contents up front: a headless run may draw only the one frame it photographs.
        const ImGuiStyle& style = ImGui::GetStyle();
        // Each button is one row and the title another. Three buttons and a title make 4 rows;
        // with a padding of 8 and rows of 23 the height is 16 + 92 = 108, capped at half the
        // screen.
        const auto rows = static_cast<float>(menu.ModalButtons().size() + (menu.ModalTitleShown() ? 1 : 0));
        const float modalHeight =
            std::min(height * 0.5f, style.WindowPadding.y * 2 + rows * ImGui::GetFrameHeightWithSpacing());
        // The pivot of 0.5, 0 places the window by the middle of its top edge, so half the screen
        // width centres it.
        ImGui::SetNextWindowPos(ImVec2(width * 0.5f, height * 0.05f), ImGuiCond_Always, ImVec2(0.5f, 0));
        ImGui::SetNextWindowSize(ImVec2(320, modalHeight));
        ImGui::Begin("##modal", nullptr,
                     ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                         ImGuiWindowFlags_NoSavedSettings);
        if (menu.ModalTitleShown()) {
            ImGui::TextUnformatted(menu.ModalTitle().c_str());
            ImGui::Separator();
        }
        const auto buttons = menu.ModalButtons();
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (ImGui::Button((buttons[i].Display + "##modal" + std::to_string(i)).c_str(), ImVec2(-1, 0)))
                menu.ClickModalButton(i);
        ImGui::End();
    }

    // Looked up again at each event and frame, and checked for null before use.
    Engine::ObjectRef<DebugMenu> _menu;
    ImGuiContext* _context = nullptr;
    SDL_Texture* _fontTexture = nullptr;
    // True only after the SDL backend has started; every later call to it depends on this.
    bool _platformReady = false;
    Engine::Subscription _events;
    Engine::Subscription _draw;
};

} // namespace

// A null menu is ignored. The view joins the menu's own game object, and each call adds a further
// view with its own context.
void AttachDebugMenuView(DebugMenu* menu) {
    if (!menu) return;
    menu->GetGameObject()->AddComponent<DebugMenuImGuiView>()->Attach(menu);
}

// Tells that the view is compiled in, not that a renderer was found for it.
bool DebugMenuViewAvailable() { return true; }

} // namespace VXTools::DebugMenu

#endif
