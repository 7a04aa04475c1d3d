#include "ui/UILabelLocalise.h"

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "model/text/GameText.h"
#include "platform/Log.h"

namespace QOVA {

Engine::UI::Label* UILabelLocalise::Text() {
    if (!_text) _text = GetComponent<Engine::UI::Label>();
    return _text.Get();
}

void UILabelLocalise::OnEnable() {
    // Before the texts are in, the authored text stays until the scene has loaded (the tables
    // can be ready before the language file is).
    if (SpreadsheetDatabase::Instance().IsInitialised() && Model::GameText::HasStrings()) UpdateText();
}

void UILabelLocalise::UpdateText() {
    Engine::UI::Label* label = Text();
    if (!label) return;
    // No language is in yet (a scene built during start-up): nothing is missing, it is early. The
    // label is renewed when it is shown or the language loads.
    if (!Model::GameText::HasStrings()) return;
    if (auto text = Model::GameText::GetStringOrNull(_key)) {
        label->SetText(*text);
        return;
    }
    Platform::Log::Warning("Text doesn't exist for object " + Name() + ". Key is " + _key);
    label->SetText(_key);
}

} // namespace QOVA
