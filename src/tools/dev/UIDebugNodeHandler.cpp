/*
 * Builds two panels in code and uses them to move a story on from its current node.
 * ShowDebugPrototypeNodeUI splits the node's outputs into flow outputs, offered as buttons, and
 * data outputs, queued in _nodeOutputsList. EditNextValue takes one queued output at a time, opens
 * the value editor, stores the result and runs again from the editor's event until the queue is
 * empty. Then the story follows the chosen output or returns to a waiting node. The panels know
 * nothing of the story: they report through onOutputChosen and onValueSet, and the handler holds
 * the story by weak reference between clicks.
 */
#include "tools/dev/UIDebugNodeHandler.h"

#include "tools/dev/DevWidgets.h"

#include "core/story/StoryContext.h"
#include "core/toolbox/FormatException.h"
#include "core/toolbox/StringToolbox.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "platform/Log.h"
#include "ui/UINavigationInputField.h"

namespace QOVA::Tools {
namespace {

using Engine::UI::RectTransform;
using OrvaData::Json;
using Platform::Color;
using namespace DevWidgets;

const Color kPanel = DevWidgets::Panel;
const Color kInk = DevWidgets::Ink;
const Color kField = DevWidgets::Field;
const Color kFieldInk = DevWidgets::FieldInk;
constexpr float kPanelWidth = 620;
// Height shared by the option buttons, the value box and Continue. With the gap of 8 between
// options, their rows start every 64 units.
constexpr float kRow = 56;

// A panel centred near the top of the canvas, hidden until it is set up.
Engine::Transform* PanelUnder(const std::string& name, Engine::Transform* canvas, float height) {
    auto* rect = Engine::GameObject::Create(name, canvas)->AddComponent<RectTransform>();
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    // The pivot lies on the top edge, so when the chooser changes its height in Setup the bottom
    // edge moves and the top stays 60 below the canvas edge.
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({kPanelWidth, height});
    rect->SetAnchoredPosition({0, -60});
    rect->GetGameObject()->AddComponent<Engine::UI::Image>()->SetColor(kPanel);
    rect->GetGameObject()->SetActive(false);
    return &rect->GetTransform();
}

void Select(Engine::GameObject* object) {
    if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(object);
}

} // namespace

// --- one option ---

void UIChooseStoryOutputItem::Setup(const std::string& outputName) {
    _outputName = outputName;
    if (auto* label = _nameText.Get()) label->SetText(outputName);
}

void UIChooseStoryOutputItem::Clicked() {
    if (auto* chooser = _chooser.Get()) chooser->SelectOutput(_outputName);
}

// Relies on MakeOption adding the item to the button's own object.
Engine::UI::Button* UIChooseStoryOutputItem::GetButton() const { return GetComponent<Engine::UI::Button>(); }

// --- the flow-output chooser ---

std::string UIChooseStoryOutput::NodeTypeText() const {
    auto* label = _nodeTypeText.Get();
    return label ? label->Text() : std::string();
}

std::string UIChooseStoryOutput::InfoText() const {
    auto* label = _infoText.Get();
    return label ? label->Text() : std::string();
}

// Builds one row at y = index * 64, so indices 0, 1 and 2 sit at 0, 64 and 128. Returns null when
// the options container is gone, and Setup then skips that output.
UIChooseStoryOutputItem* UIChooseStoryOutput::MakeOption(const std::string& outputName, int index) {
    auto* optionsObject = _optionsRT.Get();
    if (!optionsObject) return nullptr;
    Engine::Transform* options = &optionsObject->GetTransform();
    Engine::UI::Label* caption = nullptr;
    // The click callback stays empty here because it needs the item, which can be added only once
    // the button exists. The caption comes back through the last argument.
    auto* button = Command(options, 20, index * (kRow + 8), kPanelWidth - 40, kRow, outputName, {}, &caption);
    button->GetGameObject()->SetName("Option " + outputName);
    auto* item = button->GetGameObject()->AddComponent<UIChooseStoryOutputItem>();
    item->_nameText = caption;
    item->_chooser = this;
    // The listener holds an ObjectRef, not the raw item, because SelectOutput destroys the items;
    // a click that arrives after that does nothing.
    button->onClick.AddListener([ref = Engine::ObjectRef<UIChooseStoryOutputItem>(item)] {
        if (auto* option = ref.Get()) option->Clicked();
    });
    return item;
}

// Fills the panel from the "outputs" object of the node's JSON. Outputs that are not objects, or
// whose type is not "flow", get no button. With three flow outputs the panel ends up 118 + 3 * 64
// + 12 = 322 high, where 118 is the space above the options.
void UIChooseStoryOutput::Setup(const std::string& nodeType, const std::string& info, const Json& nodeData) {
    GetGameObject()->SetActive(true);
    // The outputs are read from this copy, so the pointer found below does not depend on the
    // caller's JSON.
    _nodeData = nodeData;
    if (auto* label = _nodeTypeText.Get()) label->SetText("Node Type: " + nodeType);
    if (auto* label = _infoText.Get()) label->SetText(info);
    const Json* outputs = OrvaData::StoryJson::Find(_nodeData, "outputs");
    // Counts the buttons made, not the outputs seen. For a flow, an integer and a second flow
    // output, the buttons take rows 0 and 1 with no gap.
    int index = 0;
    if (outputs && outputs->is_object())
        for (const auto& [name, output] : outputs->items()) {
            const Json* type = output.is_object() ? OrvaData::StoryJson::Find(output, "type") : nullptr;
            if (!type || OrvaData::StoryJson::AsString(type) != "flow") continue;
            if (auto* item = MakeOption(name, index++)) {
                item->GetGameObject()->SetActive(true);
                item->GetTransform().SetLocalScale({1, 1, 1});
                item->Setup(name);
                _options.push_back(item);
            }
        }
    // The panel takes the selection, so keys and the pad reach its options.
    std::vector<Engine::UI::Button*> buttons;
    for (auto* option : _options) buttons.push_back(option->GetButton());
    LinkVertically(buttons);
    if (!_options.empty()) Select(_options.front()->GetGameObject());
    // The panel fits its options.
    if (auto* rect = GetComponent<RectTransform>())
        rect->SetSizeDelta({kPanelWidth, 118 + static_cast<float>(_options.size()) * (kRow + 8) + 12});
}

// Hides the panel and empties the option list before reporting. The listener may move the story
// straight on to another prototype node, which calls Setup again; cleaning up after the event
// would then hide the new panel and drop its options.
void UIChooseStoryOutput::SelectOutput(const std::string& outputName) {
    GetGameObject()->SetActive(false);
    for (auto* option : _options) Engine::Destroy(option->GetGameObject());
    _options.clear();
    const std::string chosen = outputName; // the option holding the name is going
    onOutputChosen.Invoke(chosen);
}

// --- the value editor ---

bool UISetStoryValue::ShowsToggle() const {
    auto* toggle = _boolToggle.Get();
    return toggle && toggle->GetGameObject()->ActiveSelf();
}

bool UISetStoryValue::ShowsField() const {
    auto* field = _inputField.Get();
    return field && field->GetGameObject()->ActiveSelf();
}

std::string UISetStoryValue::TypeText() const {
    auto* label = _typeText.Get();
    return label ? label->Text() : std::string();
}

void UISetStoryValue::Setup(const std::string& nodeType, const std::string& info, const std::string& type,
                            const Json& value) {
    // Points at the member, so after the assignment below it reads the new value.
    const Json* currentValue = &_currentValue;
    GetGameObject()->SetActive(true);
    _currentValue = value;
    if (auto* label = _nodeTypeText.Get()) label->SetText("Node Type: " + nodeType);
    if (auto* label = _infoText.Get()) label->SetText(info);
    if (auto* label = _typeText.Get()) label->SetText(type);
    auto* toggle = _boolToggle.Get();
    auto* field = _inputField.Get();
    if (!toggle || !field) return;
    // The kind of the JSON value decides which control is shown; the type string is only
    // displayed. The same test picks the branch in ContinueClicked, so the two must agree.
    const bool isBool = currentValue && currentValue->is_boolean();
    toggle->GetGameObject()->SetActive(isBool);
    field->GetGameObject()->SetActive(!isBool);
    // The toggle and the field occupy the same place, so the way up from Continue has to be set
    // again for whichever one is visible.
    if (auto* button = _continueButton.Get()) {
        if (isBool)
            button->navigation.selectOnUp = toggle;
        else
            button->navigation.selectOnUp = field;
    }
    if (isBool) {
        // Filling in the start value is not an edit, so the control's change listeners are not
        // notified.
        toggle->SetIsOnWithoutNotify(currentValue->get<bool>());
        Select(toggle->GetGameObject());
        return;
    }
    if (currentValue && currentValue->is_string()) {
        field->contentType = Engine::UI::InputContentType::Standard;
        field->SetTextWithoutNotify(currentValue->get<std::string>());
    } else if (currentValue && (currentValue->is_number_integer())) {
        field->contentType = Engine::UI::InputContentType::IntegerNumber;
        field->SetTextWithoutNotify(std::to_string(currentValue->get<std::int64_t>()));
    } else if (currentValue && currentValue->is_number_float()) {
        // Dumping through JSON gives the short form, 0.25 as "0.25", where std::to_string would
        // give "0.250000" and would turn very small values into zeros.
        field->contentType = Engine::UI::InputContentType::DecimalNumber;
        field->SetTextWithoutNotify(Json(currentValue->get<double>()).dump());
    }
    Select(field->GetGameObject());
}

// Writes the entry back in the kind the value already has, so an integer stays an integer and a
// decimal stays a decimal. A value of another kind passes through unchanged.
void UISetStoryValue::ContinueClicked() {
    {
        auto* toggle = _boolToggle.Get();
        auto* field = _inputField.Get();
        const std::string text = field ? field->Text() : std::string();
        try {
            if (_currentValue.is_boolean()) {
                if (toggle) _currentValue = toggle->IsOn();
            } else if (_currentValue.is_string()) {
                _currentValue = text;
            } else if (_currentValue.is_number_integer()) {
                // Parsing finishes before the assignment starts, so an exception leaves
                // _currentValue untouched.
                _currentValue = static_cast<std::int64_t>(VXToolbox::StringToolbox::ParseInt(text));
            } else if (_currentValue.is_number_float()) {
                _currentValue = VXToolbox::StringToolbox::ParseDouble(text);
            }
        } catch (const VXToolbox::FormatException& failure) {
            // The value keeps what it held and the editor stays, so the entry can be corrected.
            Platform::Log::Error(std::string(failure.what()) + " (\"" + text + "\")");
            return;
        }
    }
    // Hide first, report second: the handler's listener may open this same panel for the next
    // queued value, and hiding afterwards would close it again.
    GetGameObject()->SetActive(false);
    onValueSet.Invoke();
}

// --- the handler ---

UIDebugNodeHandler* UIDebugNodeHandler::Create(Engine::Transform* canvas) {
    auto* root = Engine::GameObject::Create("UIDebugNodeHandler", canvas);
    root->AddComponent<RectTransform>()->Stretch();
    auto* handler = root->AddComponent<UIDebugNodeHandler>();

    auto* choosePanel = PanelUnder("ChooseStoryOutput", &root->GetTransform(), 560);
    auto* chooser = choosePanel->GetGameObject()->AddComponent<UIChooseStoryOutput>();
    chooser->_nodeTypeText = Text(choosePanel, 20, 14, kPanelWidth - 40, 40, 30, kInk);
    chooser->_infoText = Text(choosePanel, 20, 58, kPanelWidth - 40, 40, 28, kInk);
    // The container starts at 118, the same offset that UIChooseStoryOutput::Setup puts into the
    // panel height; change both together.
    chooser->_optionsRT = Rect("Options", choosePanel, 0, 118, kPanelWidth, 430)->GetGameObject();
    handler->_chooseStoryOutput = chooser;

    auto* valuePanel = PanelUnder("SetStoryValue", &root->GetTransform(), 330);
    auto* editor = valuePanel->GetGameObject()->AddComponent<UISetStoryValue>();
    editor->_nodeTypeText = Text(valuePanel, 20, 14, kPanelWidth - 40, 40, 30, kInk);
    editor->_infoText = Text(valuePanel, 20, 58, kPanelWidth - 40, 40, 28, kInk);
    editor->_typeText = Text(valuePanel, 20, 102, kPanelWidth - 40, 36, 24, kInk);
    // The toggle box below is placed at the same 20, 150. Both exist from the start, and
    // UISetStoryValue::Setup activates one of them.
    auto* fieldImage = Box("Value", valuePanel, 20, 150, kPanelWidth - 40, kRow, kField);
    auto* field = fieldImage->GetGameObject()->AddComponent<UINavigationInputField>();
    field->caretBlinkRate = 0;
    field->targetGraphic = fieldImage;
    // The box is 580 wide; an inset of 12 on either side leaves 556 for the text.
    field->textComponent = Text(&fieldImage->GetTransform(), 12, 0, kPanelWidth - 64, kRow, 30, kFieldInk);
    editor->_inputField = field;
    auto* toggleImage = Box("Toggle", valuePanel, 20, 150, kRow, kRow, kField);
    auto* toggle = toggleImage->GetGameObject()->AddComponent<Engine::UI::Toggle>();
    toggle->targetGraphic = toggleImage;
    toggle->graphic = Box("Check", &toggleImage->GetTransform(), kRow * 0.2f, kRow * 0.2f, kRow * 0.6f, kRow * 0.6f,
                          kFieldInk);
    // The caption goes and comes with the toggle.
    Text(&toggleImage->GetTransform(), kRow + 16, 0, 300, kRow, 28, kInk)->SetText("on / off");
    editor->_boolToggle = toggle;
    // Starts at 380 and is 220 wide, so it ends at 600 and keeps the 20 margin of the other rows.
    auto* continueButton = Command(valuePanel, kPanelWidth - 240, 240, 220, kRow, "Continue");
    continueButton->onClick.AddListener([ref = Engine::ObjectRef<UISetStoryValue>(editor)] {
        if (auto* e = ref.Get()) e->ContinueClicked();
    });
    editor->_continueButton = continueButton;
    // Up and down move between the value and Continue, on the keyboard and the pad alike.
    for (Engine::UI::Selectable* value : {static_cast<Engine::UI::Selectable*>(field),
                                          static_cast<Engine::UI::Selectable*>(toggle)}) {
        // Only the way down is fixed here, since it is the same for both controls. The way up from
        // Continue depends on the value and is set in UISetStoryValue::Setup.
        value->navigation.mode = Engine::UI::NavigationMode::Explicit;
        value->navigation.selectOnDown = continueButton;
    }
    continueButton->navigation.mode = Engine::UI::NavigationMode::Explicit;
    handler->_setStoryValue = editor;
    return handler;
}

void UIDebugNodeHandler::PlaceInStoryScenes(bool place) {
    if (!place) {
        SetPlacement({});
        return;
    }
    SetPlacement([](Engine::GameObject& sceneRoot) {
        auto* canvasObject = Engine::GameObject::Create("DebugNodeCanvas", &sceneRoot.GetTransform());
        auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
        canvas->referenceResolution = {1920, 1080};
        // Over everything the screen draws, the shell's overlays included.
        canvas->sortingOrder = 1000;
        // Create stretches its root over this rectangle.
        canvasObject->AddComponent<RectTransform>();
        Create(&canvasObject->GetTransform());
    });
}

// The returned function may outlive the handler, so it holds an ObjectRef and answers false once
// the handler is gone. Otherwise it answers true, even for a node without outputs, where nothing
// but a log message follows.
std::function<bool(OrvaData::StoryContext&, const std::string&)> UIDebugNodeHandler::AsFallback() {
    return [ref = Engine::ObjectRef<UIDebugNodeHandler>(this)](OrvaData::StoryContext& context,
                                                               const std::string& name) {
        auto* handler = ref.Get();
        if (!handler) return false;
        handler->ShowDebugPrototypeNodeUI(context, PrototypeHeader, name);
        return true;
    };
}

void UIDebugNodeHandler::ShowDebugPrototypeNodeUI(OrvaData::StoryContext& context, const std::string& header,
                                                  const std::string& info) {
    // Needs a context owned by a shared_ptr. Keeping it weakly means an open panel does not hold a
    // finished story in memory.
    _currentStoryContext = context.shared_from_this();
    // Drops whatever an earlier node left unfinished, so its values and its choice cannot leak
    // into this one.
    _nodeOutputsList.clear();
    _chosenNodeFlowOutput.clear();
    const Json* outputs = context.CurrentNode().OutputsData();
    if (!outputs || !outputs->is_object()) {
        Platform::Log::Message("Node has no outputs");
        return;
    }
    // Say a node has "yes" and "no" of type flow and "score" of type integer. The queue gets
    // "score" and the chooser shows two buttons; picking "yes" opens the editor for "score", and
    // Continue then sends the story to "yes". An output without a type counts as data.
    bool hasFlowOutput = false;
    for (const auto& [name, output] : outputs->items()) {
        const Json* type = output.is_object() ? OrvaData::StoryJson::Find(output, "type") : nullptr;
        if (type && OrvaData::StoryJson::AsString(type) == "flow")
            hasFlowOutput = true;
        else
            _nodeOutputsList.emplace_back(name, output);
    }
    auto* chooser = _chooseStoryOutput.Get();
    // Without a flow output there is nothing to choose, so the values come at once.
    if (hasFlowOutput && chooser && context.CurrentNode().NodeData()) {
        _outputChosen = chooser->onOutputChosen.Subscribe([this](const std::string& name) { OnOutputChosen(name); });
        chooser->Setup(header, info, *context.CurrentNode().NodeData());
        return;
    }
    EditNextValue();
}

void UIDebugNodeHandler::OnOutputChosen(const std::string& outputName) {
    _outputChosen = {};
    _chosenNodeFlowOutput = outputName;
    EditNextValue();
}

// Runs once per queued output and once more on the empty queue, which is when the story moves.
// Does nothing if the story has gone.
void UIDebugNodeHandler::EditNextValue() {
    auto context = _currentStoryContext.lock();
    if (!context) return;
    if (_nodeOutputsList.empty()) {
        if (!_chosenNodeFlowOutput.empty()) {
            // The name is taken out of the member before the story moves, because the move may
            // bring this handler a new node that uses the same member.
            const std::string output = std::exchange(_chosenNodeFlowOutput, std::string());
            context->GoToNamedOutput(output);
        } else if (context->WaitingNodeCount() > 0) {
            // A node with values only: back to the node that asked for them, as the story's own data nodes do.
            context->PopCallStack();
        } else {
            Platform::Log::Message("Node has no flow output to follow; the story waits here.");
        }
        return;
    }
    // Moved into locals before the erase, which destroys or overwrites the front element.
    auto [name, output] = std::move(_nodeOutputsList.front());
    _nodeOutputsList.erase(_nodeOutputsList.begin());
    const Json* typeValue = output.is_object() ? OrvaData::StoryJson::Find(output, "type") : nullptr;
    const std::string type = typeValue ? OrvaData::StoryJson::AsString(typeValue) : std::string();
    // The C++ type of the start value fixes the JSON kind, and with it the control and the parser:
    // int64 0 gives integer entry, 0.0 gives decimal entry. An unknown or missing type is edited
    // as text.
    Json start;
    if (type == "bool")
        start = false;
    else if (type == "integer")
        start = std::int64_t{0};
    else if (type == "number")
        start = 0.0;
    else
        start = std::string();
    Json* stored = context->NodeOutputData().MakeNodeOutputVariable(context->CurrentNode(), name, type, start);
    auto* editor = _setStoryValue.Get();
    if (!stored || !editor) {
        Platform::Log::Error("Could not store the output " + name + " of the node");
        return;
    }
    // Kept in members because the locals are gone by the time Continue is pressed. The node is
    // remembered by ID, so the store below does not ask which node is current then.
    _editedNodeId = context->CurrentNode().ID();
    _editedOutput = name;
    _editedType = type;
    // Subscribed before the panel opens and released on the first report, so each edit has a
    // subscription of its own.
    _valueSet = editor->onValueSet.Subscribe([this] {
        _valueSet = {};
        auto story = _currentStoryContext.lock();
        auto* e = _setStoryValue.Get();
        if (!story || !e) return;
        story->NodeOutputData().MakeNodeOutputVariable(std::string_view(_editedNodeId), _editedOutput, _editedType,
                                                       e->Value());
        EditNextValue();
    });
    editor->Setup(context->CurrentNode().DefinitionKey(), name, type, *stored);
}

} // namespace QOVA::Tools
