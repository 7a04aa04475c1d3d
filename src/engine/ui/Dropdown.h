#pragma once
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIListeners.h"

namespace Engine::UI {

class Label;

// A selectable showing one of its options; clicking or submitting opens a list of them below it
// (over a full-screen catcher that closes it), where a click or submit picks one.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        SpritePtr image;
    };
    std::vector<OptionData> options;
    ObjectRef<Label> captionText;
    float itemHeight = 40;
    float itemFontSize = 28;
    Color listColor{1, 1, 1, 1};
    Color itemTextColor{0.1f, 0.1f, 0.1f, 1};
    Listeners<int> onValueChanged;

    int Value() const { return _value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(_list); }
    GameObject* List() const { return _list.Get(); }

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit() override;
    void OnCancel() override;

protected:
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    void DestroyList();
    int _value = 0;
    ObjectRef<GameObject> _list;
    ObjectRef<GameObject> _blocker;
};

} // namespace Engine::UI
