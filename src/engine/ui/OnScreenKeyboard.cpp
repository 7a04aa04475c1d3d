/*
 * Builds a grid of key buttons once, on first need, and turns key presses into edits of the bound
 * receiver's field. Opening runs in a fixed order: activate and build, bind, set shift, select a
 * key. The target field is looked up again through the receiver at every press, so the keyboard
 * holds no pointer to the field itself. Closing hands the selection back to that field before the
 * closed event is raised.
 */
#include "engine/ui/OnScreenKeyboard.h"

#include <cctype>

#include "engine/GameObject.h"
#include "engine/render/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/OnScreenKeyboardReceiver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine::UI {

const std::vector<std::vector<std::string>>& OnScreenKeyboard::Rows() {
    static const std::vector<std::vector<std::string>> rows = {
        {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"},
        {"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P"},
        {"A", "S", "D", "F", "G", "H", "J", "K", "L", "@"},
        {"Shift", "Z", "X", "C", "V", "B", "N", "M", ".", "Back"},
        {"Space", "Submit"},
    };
    return rows;
}

namespace {
// One-character names only, so "Shift" or "Back" never count as letters. The cast matters because
// isalpha is undefined for negative char values.
bool IsLetter(const std::string& name) { return name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])); }
bool IsWide(const std::string& name) { return name == "Space" || name == "Submit"; }
} // namespace

void OnScreenKeyboard::Build() {
    // Both Show and Key come through here, so a key can be asked for before the keyboard was ever
    // shown; the flag keeps a second call from adding a second grid.
    if (_built) return;
    _built = true;
    GameObject* root = GetGameObject();
    RectTransform::Of(root);
    if (!root->GetComponent<Image>()) root->AddComponent<Image>()->SetColor(backgroundColor);
    auto* column = root->AddComponent<VerticalLayoutGroup>();
    column->spacing = spacing;
    column->padding = {spacing, spacing, spacing, spacing};
    column->childAlignment = TextAnchor::MiddleCenter;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    // The listeners hold a reference that can be tested, not a bare this, so a press arriving
    // after the keyboard is gone does nothing.
    ObjectRef<OnScreenKeyboard> self(this);
    for (size_t r = 0; r < Rows().size(); ++r) {
        GameObject* rowObject = GameObject::Create("Row " + std::to_string(r), &root->GetTransform());
        RectTransform::Of(rowObject);
        auto* row = rowObject->AddComponent<HorizontalLayoutGroup>();
        row->spacing = spacing;
        row->childAlignment = TextAnchor::MiddleCenter;
        row->childForceExpandWidth = row->childForceExpandHeight = false;
        for (const std::string& name : Rows()[r]) {
            GameObject* keyObject = GameObject::Create(name, &rowObject->GetTransform());
            RectTransform::Of(keyObject);
            auto* element = keyObject->AddComponent<LayoutElement>();
            // A wide key spans four plain keys and the three gaps between them: 96 * 4 + 8 * 3 =
            // 408 with the default sizes, which keeps it in step with the grid above.
            element->preferredWidth = IsWide(name) ? keySize * 4 + spacing * 3 : keySize;
            element->preferredHeight = keySize;
            keyObject->AddComponent<Image>()->SetColor(keyColor);
            auto* button = keyObject->AddComponent<Button>();
            button->onClick.AddListener([self, name] {
                if (self) self->PressKey(name);
            });
            button->onCancel.AddListener([self] {
                if (self) self->Close();
            });
            GameObject* text = GameObject::Create("Label", &keyObject->GetTransform());
            RectTransform::Of(text)->Stretch();
            auto* label = text->AddComponent<Label>();
            label->alignment = TextAlignment::Center;
            label->SetColor(textColor);
            // The text covers the whole key, so it must not catch the pointer in place of the
            // key's own image.
            label->raycastTarget = false;
            _keys.push_back({name, button, label});
        }
    }
    // The labels have no text until this call.
    RefreshLabels();
}

// Rewrites the labels from the names, captions and shift state. It runs after the build and on
// SetShift, so an edit to captions on an open keyboard shows at the next shift change.
void OnScreenKeyboard::RefreshLabels() {
    for (auto& key : _keys) {
        Label* label = key.label.Get();
        if (!label) continue;
        std::string shown = key.name;
        if (auto caption = captions.find(key.name); caption != captions.end())
            shown = caption->second;
        else if (IsLetter(shown) && !_shift)
            shown[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(shown[0])));
        // A sign as large as the letters; a word smaller (and smaller still when too long for its key).
        label->fontSize = Utf8::CountCodePoints(shown) == 1 ? fontSize : fontSize * 0.75f;
        label->SetText(shown);
    }
}

// Gives null for a name that is not in Rows(); SelectKey relies on that to ignore unknown names.
Button* OnScreenKeyboard::Key(const std::string& name) {
    Build();
    for (auto& key : _keys)
        if (key.name == name) return key.button.Get();
    return nullptr;
}

// Before the grid is built there are no labels to refresh; the flag is kept and Build shows it.
void OnScreenKeyboard::SetShift(bool shift) {
    _shift = shift;
    RefreshLabels();
}

InputField* OnScreenKeyboard::Field() const {
    OnScreenKeyboardReceiver* r = _receiver.Get();
    return r ? r->Field() : nullptr;
}

// Binding null detaches the keyboard and raises nothing. Shift and Submit still work then, while
// the other keys are ignored.
void OnScreenKeyboard::Bind(OnScreenKeyboardReceiver* receiver) {
    _receiver = receiver;
    if (receiver) receiver->onFocus.Invoke();
}

void OnScreenKeyboard::Show() {
    GetGameObject()->SetActive(true);
    Build();
}

void OnScreenKeyboard::SelectKey(const std::string& name) {
    if (Button* key = Key(name)) key->Select();
}

void OnScreenKeyboard::Open(OnScreenKeyboardReceiver* receiver) {
    Show();
    Bind(receiver);
    // Reset at every opening, so pressing Q twice types "Qq" whatever state the last use left
    // behind.
    SetShift(true);
    SelectKey("Q");
}

void OnScreenKeyboard::Close() {
    // Read before the object is switched off; closing a keyboard that is already closed moves no
    // selection and raises no event.
    bool wasOpen = IsOpen();
    // The focus going back (to where it was before the keyboard opened, then to the field) comes
    // while it closes.
    _closing = wasOpen;
    GetGameObject()->SetActive(false);
    InputField* field = Field();
    if (wasOpen && field && field->IsActiveAndEnabled()) field->Select();
    _closing = false;
    // Raised after the closing flag is cleared, so listeners no longer see IsClosing().
    if (wasOpen) onClosed.Invoke();
}

// An inactive ancestor counts as closed too, even if the keyboard's own object is switched on.
bool OnScreenKeyboard::IsOpen() const { return GetGameObject()->ActiveInHierarchy(); }

void OnScreenKeyboard::PressKey(const std::string& name) {
    InputField* field = Field();
    if (name == "Shift") {
        SetShift(!_shift);
        return;
    }
    if (name == "Submit") {
        std::string text = field ? field->Text() : std::string();
        // The text and receiver are taken before any listener runs, so a listener that rebinds the
        // keyboard or clears the field does not change what is submitted or to whom. The reference
        // is tested again afterwards because a listener may have destroyed the receiver.
        ObjectRef<OnScreenKeyboardReceiver> receiver = _receiver;
        onSubmit.Invoke(text);
        if (OnScreenKeyboardReceiver* r = receiver.Get()) r->onSubmit.Invoke(text);
        Close();
        return;
    }
    if (!field) return;
    if (name == "Back") {
        field->Backspace();
        return;
    }
    std::string typed = name == "Space" ? " " : name;
    // With shift off "Q" becomes "q"; with shift on it stays "Q" and shift drops. Digits, "@", "."
    // and space skip this block, so they leave shift as it was.
    if (IsLetter(typed)) {
        if (!_shift)
            typed[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(typed[0])));
        else
            SetShift(false); // one capital, then lower case
    }
    field->InsertText(typed);
}

} // namespace Engine::UI
