/*
 * Keeps one line of text as UTF-8 and edits it by code point: each edit decodes the text, changes
 * it, encodes it back and refreshes the label. Caret and anchor are code point indices, and the
 * range between them is the selection. Added text passes through Accepts, which reads the stored
 * text, so that text must be current before each call. Activation remembers the text for Escape
 * and starts SDL text input; deactivation stops it and reports the end of the edit.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputCaret.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {
// The lead byte gives the number of continuation bytes, each adding six bits: E2 80 A2 starts as
// 2, becomes 128, then 8226, which is U+2022. A stray continuation byte or a sequence cut off by
// the end of the string is skipped one byte at a time.
std::u32string Decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
            ++i; // a broken byte is dropped
            continue;
        }
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // After a bad sequence only the lead byte is skipped, so a valid character right behind it
        // is still read.
        i += ok ? extra + 1 : 1;
        if (ok) out.push_back(cp);
    }
    return out;
}

std::string Encode(const std::u32string& s) {
    std::string out;
    for (char32_t cp : s) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

bool AsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Digit(char32_t c) { return c >= '0' && c <= '9'; }
constexpr std::u32string_view kEmailSpecials = U"!#$%&'*+-/=?^_`{|}~";
const char* kDot = "\xE2\x80\xA2"; // a password's bullet
} // namespace

int InputField::Length() const { return static_cast<int>(Decode(_text).size()); }

// Judges the character against the stored text as it stands, with position as the index it would
// take. The character limit is not checked here but by the callers.
bool InputField::Accepts(char32_t c, int position) const {
    if (c < 0x20 || c == 0x7F) return false; // one line: no tabs, returns or control characters
    std::u32string text = Decode(_text);
    switch (contentType) {
    case InputContentType::Standard:
    case InputContentType::Password:
        return true;
    case InputContentType::Alphanumeric:
        return AsciiLetter(c) || Digit(c);
    case InputContentType::IntegerNumber:
    case InputContentType::DecimalNumber:
        // Nothing may go in front of a leading minus: with "-5" a digit is refused at position 0
        // and taken from position 1 on.
        if (Digit(c)) return position > 0 || text.empty() || text[0] != '-';
        if (c == '-') return position == 0 && text.find(U'-') == std::u32string::npos;
        if (c == '.' && contentType == InputContentType::DecimalNumber)
            return text.find(U'.') == std::u32string::npos && (position > 0 || text.empty() || text[0] != '-');
        return false;
    case InputContentType::EmailAddress: {
        if (AsciiLetter(c) || Digit(c)) return true;
        if (c == '@') return text.find(U'@') == std::u32string::npos;
        if (kEmailSpecials.find(c) != std::u32string_view::npos) return true;
        // Two dots may not touch, so both neighbours of the gap are checked: in "a.b" a dot is
        // refused at positions 1 and 2.
        if (c == '.') {
            bool prevDot = position > 0 && position <= static_cast<int>(text.size()) && text[position - 1] == '.';
            bool nextDot = position < static_cast<int>(text.size()) && text[position] == '.';
            return !prevDot && !nextDot;
        }
        return false;
    }
    }
    return false;
}

// May be called repeatedly: the label settings are applied each time, but the caret object is
// created once. Does nothing until there is a label.
void InputField::EnsureSetup() {
    Label* label = textComponent.Get();
    if (!label) return;
    // What a player types is shown as typed, never read as markup.
    label->richText = false;
    label->wordWrapping = false;
    label->shrinkToFit = false; // the caret is placed at the typed size
    if (_caretGraphic) return;
    // As a stretched child of the label, the caret covers the same rectangle as the text it marks.
    GameObject* go = GameObject::Create("Caret", &label->GetTransform());
    RectTransform::Of(go)->Stretch();
    auto* caret = go->AddComponent<InputCaret>();
    caret->field = this;
    caret->raycastTarget = false;
    _caretGraphic = caret;
    UpdateLabel();
}

void InputField::Start() {
    EnsureSetup();
    // EnsureSetup can return before its own refresh, so the label and placeholder are brought up
    // to date here in either case.
    UpdateLabel();
}

void InputField::Set(const std::string& text, bool notify) {
    // The stored text keeps the field's rules, whoever sets it.
    std::u32string in = Decode(text), kept;
    std::string saved = _text;
    // Emptied so that Accepts judges each character against only what has been kept so far. For an
    // integer field "12-3" becomes "123", as the minus comes at position 2. The input was decoded
    // first because it may be a reference to this very string, handed out by Text().
    _text.clear();
    for (char32_t c : in) {
        // Only kept characters count towards the limit: with a limit of 3, an integer field turns
        // "1a2b34" into "123".
        if (characterLimit > 0 && static_cast<int>(kept.size()) >= characterLimit) break;
        if (!Accepts(c, static_cast<int>(kept.size()))) continue;
        kept.push_back(c);
        _text = Encode(kept);
    }
    _text = Encode(kept);
    // A focused field keeps its caret where the new length allows; an unfocused one puts it at the
    // end. Either way the selection is dropped.
    _caret = _anchor = std::min(_caret, static_cast<int>(kept.size()));
    if (!_focused) _caret = _anchor = static_cast<int>(kept.size());
    EnsureSetup();
    UpdateLabel();
    if (notify && _text != saved) onValueChanged.Invoke(_text);
}

// A password gives one dot per code point, composition included, so caret indices into the real
// text also fit the shown text.
std::string InputField::DisplayText() const {
    std::u32string text = Decode(_text);
    std::u32string comp = Decode(_composition);
    if (contentType == InputContentType::Password) {
        std::string dots;
        for (size_t i = 0; i < text.size() + comp.size(); ++i) dots += kDot;
        return dots;
    }
    if (comp.empty()) return _text;
    int at = std::clamp(_caret, 0, static_cast<int>(text.size()));
    return Encode(text.substr(0, at) + comp + text.substr(at));
}

void InputField::UpdateLabel() {
    if (Label* label = textComponent.Get()) label->SetText(DisplayText());
    // The placeholder gives way as soon as a composition starts, before any text is stored.
    if (Graphic* p = placeholder.Get()) p->SetEnabled(_text.empty() && _composition.empty());
}

// The label is refreshed before the listeners run, so they find the field already showing the new
// text.
void InputField::Changed() {
    UpdateLabel();
    _focusTime = Time::UnscaledTime(); // the caret shows right after an edit
    onValueChanged.Invoke(_text);
}

void InputField::SetCaretPosition(int position) { _caret = _anchor = std::clamp(position, 0, Length()); }

void InputField::SelectAll() {
    _anchor = 0;
    _caret = Length();
}

std::string InputField::SelectedText() const {
    std::u32string text = Decode(_text);
    int a = std::min(_anchor, _caret), b = std::max(_anchor, _caret);
    return Encode(text.substr(a, b - a));
}

// Changes the text without telling listeners; the caller does that, so replacing a selection
// raises one change event and not two.
void InputField::DeleteSelection() {
    if (_anchor == _caret) return;
    std::u32string text = Decode(_text);
    int a = std::clamp(std::min(_anchor, _caret), 0, static_cast<int>(text.size()));
    int b = std::clamp(std::max(_anchor, _caret), 0, static_cast<int>(text.size()));
    text.erase(a, b - a);
    _text = Encode(text);
    _caret = _anchor = a;
}

// Replaces the selection, then adds characters until the limit. With a limit of 5, "abc" and the
// caret at 1, typing "XYZ" gives "aXYbc" with the caret at 3.
void InputField::InsertText(const std::string& input) {
    std::string before = _text;
    DeleteSelection();
    std::u32string text = Decode(_text);
    _caret = std::clamp(_caret, 0, static_cast<int>(text.size()));
    for (char32_t c : Decode(input)) {
        if (characterLimit > 0 && static_cast<int>(text.size()) >= characterLimit) break;
        // Accepts reads the stored text, so the characters inserted so far must be in it;
        // otherwise a pasted "1.2.3" could bring a second dot into a decimal number.
        _text = Encode(text);
        if (!Accepts(c, _caret)) continue;
        text.insert(text.begin() + _caret, c);
        ++_caret;
    }
    _text = Encode(text);
    _anchor = _caret;
    // Compared with the text before the selection went, so retyping the same text raises no event.
    // The label is still refreshed, since a composition may have just been cleared.
    if (_text != before)
        Changed();
    else
        UpdateLabel();
}

// Removes the selection, or else the character before the caret: "abc" with the caret at 2 becomes
// "ac" with the caret at 1. At the start of the text nothing happens and no event is raised.
void InputField::Backspace() {
    if (_anchor != _caret) {
        DeleteSelection();
        Changed();
        return;
    }
    if (_caret <= 0) return;
    std::u32string text = Decode(_text);
    _caret = std::min(_caret, static_cast<int>(text.size()));
    text.erase(_caret - 1, 1);
    _text = Encode(text);
    _anchor = --_caret;
    Changed();
}

void InputField::ActivateInputField() {
    EnsureSetup();
    // A second call while focused must stop here, or it would overwrite the text kept for Escape
    // and move the caret.
    if (_focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    _focused = true;
    _original = _text;
    _caret = _anchor = Length();
    _composition.clear();
    _focusTime = Time::UnscaledTime();
    SDL_StartTextInput();
    // SDL uses this area to place the input method's candidate window. Its rectangles start at the
    // top-left with y running down, so the canvas converts the corner at yMax.
    if (auto* rt = GetComponent<RectTransform>()) {
        Platform::Rect r = rt->ScreenRect();
        Canvas* canvas = rt->RootCanvas();
        Vector2 top = canvas ? canvas->ScreenToTarget({r.x, r.yMax()}) : Vector2{r.x, r.y};
        SDL_Rect area{static_cast<int>(top.x), static_cast<int>(top.y), static_cast<int>(r.width),
                      static_cast<int>(r.height)};
        SDL_SetTextInputRect(&area);
    }
    UpdateLabel();
}

// Drops an unfinished composition and reports the final text. The focus flag is cleared first, so
// a listener that deactivates the field again, or a later deselect, does not raise the end event
// twice.
void InputField::DeactivateInputField() {
    if (!_focused) return;
    _focused = false;
    _composition.clear();
    _anchor = _caret;
    SDL_StopTextInput();
    UpdateLabel();
    onEndEdit.Invoke(_text);
}

// Listeners run before activation, so if the field was not yet focused, text they set becomes the
// text Escape restores.
void InputField::OnSelect() {
    Selectable::OnSelect();
    onSelect.Invoke(_text);
    ActivateInputField();
}

// Losing the selection ends the edit and keeps the text as it is; only Escape restores it.
void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    // Activation puts the caret at the end, so it must come before the click places it. A password
    // field goes no further.
    if (!_focused) ActivateInputField();
    Label* label = textComponent.Get();
    if (!label || contentType == InputContentType::Password) return;
    Vector2 local;
    if (!label->Rectangle() || !label->Rectangle()->ScreenPointToLocalPoint(data.position, local)) return;
    // The caret goes to the nearest gap between characters.
    int best = 0;
    float bestDistance = 1e9f;
    // There are Length() + 1 gaps, both ends included. With gaps at 0, 10 and 22, a click at 15 is
    // 15, 5 and 7 away and picks gap 1; on a tie the earlier gap stays.
    for (int i = 0, n = Length(); i <= n; ++i) {
        float d = std::fabs(label->CaretX(i) - local.x);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    SetCaretPosition(best);
}

// Returns true when the key is used up here. An unfocused field takes only Return, which starts
// editing again after an earlier Return or Escape ended it.
bool InputField::OnKeyDown(SDL_Keycode key, Uint16 mod) {
    if (!_focused) {
        if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && IsInteractable()) {
            ActivateInputField();
            return true;
        }
        return false;
    }
    if (!_composition.empty()) return true; // the input method owns the keys while composing
    bool shift = mod & KMOD_SHIFT;
    bool command = mod & (KMOD_CTRL | KMOD_GUI);
    int length = Length();
    // With shift the anchor stays and the selection grows or shrinks; without it the anchor
    // follows the caret. The blink restarts so the caret is visible while it moves.
    auto moveTo = [&](int position) {
        position = std::clamp(position, 0, length);
        _caret = position;
        if (!shift) _anchor = position;
        _focusTime = Time::UnscaledTime();
    };
    switch (key) {
    case SDLK_BACKSPACE:
        Backspace();
        return true;
    case SDLK_DELETE:
        if (_anchor != _caret) {
            DeleteSelection();
            Changed();
        } else if (_caret < length) {
            std::u32string text = Decode(_text);
            text.erase(_caret, 1);
            _text = Encode(text);
            Changed();
        }
        return true;
    case SDLK_LEFT:
        // Without shift an arrow key collapses the selection to its edge and goes no further: with
        // 2 to 5 selected, Left lands on 2 and Right on 5.
        if (!shift && _anchor != _caret)
            moveTo(std::min(_anchor, _caret));
        else
            moveTo(_caret - 1);
        return true;
    case SDLK_RIGHT:
        if (!shift && _anchor != _caret)
            moveTo(std::max(_anchor, _caret));
        else
            moveTo(_caret + 1);
        return true;
    case SDLK_HOME:
        moveTo(0);
        return true;
    case SDLK_END:
        moveTo(length);
        return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        // Submit listeners run before the end event, while the field still has focus.
        onSubmit.Invoke(_text);
        DeactivateInputField();
        return true;
    case SDLK_ESCAPE:
        // Restored before the field is deactivated, so the end event carries the old text. The
        // change event is raised only if the text differs.
        Set(_original, true);
        DeactivateInputField();
        return true;
    default:
        break;
    }
    if (command) {
        // A password never leaves the field through the clipboard.
        bool secret = contentType == InputContentType::Password;
        if (key == SDLK_a) {
            SelectAll();
            return true;
        }
        if ((key == SDLK_c || key == SDLK_x) && !secret && _anchor != _caret) {
            SDL_SetClipboardText(SelectedText().c_str());
            if (key == SDLK_x) {
                DeleteSelection();
                Changed();
            }
            return true;
        }
        if (key == SDLK_v) {
            if (char* clip = SDL_GetClipboardText()) {
                // Pasted text is filtered like typed text, so line breaks and tabs are dropped.
                // The clipboard string belongs to the caller and must be released with SDL_free.
                InsertText(clip);
                SDL_free(clip);
            }
            return true;
        }
    }
    // Printable keys arrive as text input; they must not become navigation or submit.
    return key >= SDLK_SPACE && key < SDLK_DELETE;
}

void InputField::OnTextInput(const std::string& text) {
    if (!_focused) return;
    // Cleared first, so the label does not show the composition next to the text that replaces it.
    _composition.clear();
    InsertText(text);
}

// Only the display changes: the stored text stays as it is and no change event is raised until the
// text is committed.
void InputField::OnTextComposition(const std::string& text, int) {
    if (!_focused) return;
    _composition = text;
    UpdateLabel();
}

bool InputField::CaretVisible() const {
    if (!_focused) return false;
    if (caretBlinkRate <= 0) return true;
    double period = 1.0 / caretBlinkRate;
    // Shown during the first half of each period, counted from the last edit or move. At 0.85
    // blinks per second a period is about 1.18 seconds, so the caret shows for 0.59 and hides for
    // 0.59.
    return std::fmod(Time::UnscaledTime() - _focusTime, period) < period / 2;
}

} // namespace Engine::UI
