#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ObjectRef.h"
#include "tools/content/MakeupViewerScene.h"
#include "tools/content/ToolScreenWidgets.h"
#include "tools/dev/DevSceneRoot.h"

namespace Engine::UI {
class Dropdown;
class Label;
} // namespace Engine::UI

namespace QOVA::Tools {

// One face of the make-up viewer, labelled with its colour's name.
class MakeupViewerPreviewItem : public ToolScreen::PreviewFigure {
public:
    std::int32_t colorRow = 0;
};

// The make-up viewer as a screen: four lists (skin colour, make-up type, item, heaviness), each with
// step buttons, over a row of faces, one per colour of the chosen type.
class MakeupViewerSceneRoot : public DevSceneRoot {
public:
    static constexpr const char* SceneName = "MakeupViewerScene";
    static void Register();

    enum ListKind { Skin = 0, Type = 1, Item = 2, Heaviness = 3 };

    void OnLoaded();
    // What the lists and their step buttons call.
    void OnListChanged(ListKind list, int index);
    void Move(ListKind list, int step);

    const MakeupViewerScene& Viewer() const { return _viewer; }
    Engine::UI::Dropdown* Dropdown(ListKind list) const { return _lists[list].dropdown; }
    Engine::GameObject* ListGroup(ListKind list) const { return _lists[list].group; }
    std::vector<MakeupViewerPreviewItem*> PreviewItems() const;

protected:
    void Start() override;

private:
    void BuildScreen(const ToolScreen::Stage& stage);
    void SyncLists();
    void RebuildPreviews();

    MakeupViewerScene _viewer;
    ToolScreen::SteppedList _lists[4];
    Engine::ObjectRef<Engine::GameObject> _previewsParent;
    Engine::ObjectRef<Engine::GameObject> _rigs;
    Engine::ObjectRef<Engine::UI::Label> _titleLabel;
    Engine::ObjectRef<Engine::UI::Label> _statusLabel;
    std::vector<Engine::ObjectRef<MakeupViewerPreviewItem>> _instantiatedPreviewsList;
};

} // namespace QOVA::Tools
