#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/story/StoryJson.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "shell/PrototypeNodeChooser.h"

namespace Engine {
class GameObject;
class Transform;
namespace UI {
class Button;
class InputField;
class Label;
class Toggle;
} // namespace UI
} // namespace Engine

namespace OrvaData {
class StoryContext;
}

namespace QOVA::Tools {

class UIChooseStoryOutput;

// One option of the flow-output chooser.
class UIChooseStoryOutputItem : public Engine::Component {
public:
    void Setup(const std::string& outputName);
    void Clicked();
    const std::string& OutputName() const { return _outputName; }
    Engine::UI::Button* GetButton() const;

    Engine::ObjectRef<Engine::UI::Label> _nameText;
    Engine::ObjectRef<UIChooseStoryOutput> _chooser;

private:
    std::string _outputName;
};

// Lists a node's flow outputs as buttons; choosing one hides the panel and reports it.
class UIChooseStoryOutput : public Engine::Component {
public:
    void Setup(const std::string& nodeType, const std::string& info, const OrvaData::Json& nodeData);
    void SelectOutput(const std::string& outputName);
    const std::vector<UIChooseStoryOutputItem*>& Options() const { return _options; }
    std::string NodeTypeText() const;
    std::string InfoText() const;

    Engine::Event<const std::string&> onOutputChosen;

    Engine::ObjectRef<Engine::UI::Label> _nodeTypeText;
    Engine::ObjectRef<Engine::UI::Label> _infoText;
    Engine::ObjectRef<Engine::GameObject> _optionsRT;

private:
    UIChooseStoryOutputItem* MakeOption(const std::string& outputName, int index);

    OrvaData::Json _nodeData;
    std::vector<UIChooseStoryOutputItem*> _options;
};

// Edits one typed output value: a toggle for a bool, a text field for the rest.
class UISetStoryValue : public Engine::Component {
public:
    // Edits a copy of the stored output's value; the handler stores it back once it is set, so
    // a story that went away meanwhile is never written to.
    void Setup(const std::string& nodeType, const std::string& info, const std::string& type,
               const OrvaData::Json& currentValue);
    const OrvaData::Json& Value() const { return _currentValue; }
    // Stores the entered value, hides the panel and reports it; text that is not a number of the
    // value's kind is reported and the panel stays open for another try.
    void ContinueClicked();
    bool ShowsToggle() const;
    bool ShowsField() const;
    std::string TypeText() const;

    Engine::Event<> onValueSet;

    Engine::ObjectRef<Engine::UI::Label> _nodeTypeText;
    Engine::ObjectRef<Engine::UI::Label> _infoText;
    Engine::ObjectRef<Engine::UI::Label> _typeText;
    Engine::ObjectRef<Engine::UI::InputField> _inputField;
    Engine::ObjectRef<Engine::UI::Toggle> _boolToggle;
    Engine::ObjectRef<Engine::UI::Button> _continueButton;

private:
    OrvaData::Json _currentValue;
};

// Steps a story past a prototype node no game code answers yet: the developer picks the flow
// output and types each data output's value.
class UIDebugNodeHandler : public PrototypeNodeChooser {
public:
    // The chooser and editor panels, built under a canvas.
    static UIDebugNodeHandler* Create(Engine::Transform* canvas);
    // A developer build's story screens each get a chooser on a canvas of its own, over the screen;
    // false takes the placement away again.
    static void PlaceInStoryScenes(bool place = true);

    void ShowDebugPrototypeNodeUI(OrvaData::StoryContext& context, const std::string& header,
                                  const std::string& info) override;
    // For a screen's prototype dispatcher: takes every node it is offered.
    std::function<bool(OrvaData::StoryContext&, const std::string&)> AsFallback();

    UIChooseStoryOutput* Chooser() const { return _chooseStoryOutput.Get(); }
    UISetStoryValue* ValueEditor() const { return _setStoryValue.Get(); }

    Engine::ObjectRef<UIChooseStoryOutput> _chooseStoryOutput;
    Engine::ObjectRef<UISetStoryValue> _setStoryValue;

private:
    void OnOutputChosen(const std::string& outputName);
    void EditNextValue();

    std::vector<std::pair<std::string, OrvaData::Json>> _nodeOutputsList;
    std::weak_ptr<OrvaData::StoryContext> _currentStoryContext;
    std::string _chosenNodeFlowOutput;
    // The node and output being edited.
    std::string _editedNodeId;
    std::string _editedOutput;
    std::string _editedType;
    Engine::Subscription _outputChosen;
    Engine::Subscription _valueSet;
};

} // namespace QOVA::Tools
