#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "platform/Event.h"

namespace Engine {
class GameObject;
}

namespace QOVA {

class AchievementListItem;
class SpreadsheetTable;

// Every achievement of "achievements": the base set, then a sub-header and the later ones.
// Hidden achievements keep their secret until unlocked; locked ones with a target show progress.
class AchievementList : public Engine::Component {
public:
    static constexpr int PageJump = 4;
    using ItemTemplate = std::function<AchievementListItem*(Engine::GameObject* parent)>;
    using SubHeaderTemplate = std::function<Engine::GameObject*(Engine::GameObject* parent)>;

    void SetContent(Engine::GameObject* content) { _content = content; }
    void SetTemplates(ItemTemplate item, SubHeaderTemplate subHeader) {
        _itemTemplate = std::move(item);
        _subHeaderTemplate = std::move(subHeader);
    }
    void SetSocialsButton(Engine::GameObject* button) { _socialsButton = button; }

    Platform::Event<> OnClosed;

    void Setup();
    void Populate();
    void SocialButtonClicked();
    void BackButtonClicked();

    const std::vector<AchievementListItem*>& Items() const { return _items; }

private:
    Engine::ObjectRef<Engine::GameObject> _content;
    Engine::ObjectRef<Engine::GameObject> _socialsButton;
    ItemTemplate _itemTemplate;
    SubHeaderTemplate _subHeaderTemplate;
    std::shared_ptr<SpreadsheetTable> _table;
    std::vector<AchievementListItem*> _items;
};

} // namespace QOVA
