#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ObjectRef.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
namespace UI {
class Label;
}
} // namespace Engine

namespace QOVA {

class BelvyMessageTitle;
class SceneCharacter;
class UIButton;

namespace Model {
class Character;
class ClientDatingHistoryWithCandidate;
} // namespace Model

// "Are you sure?": the client and the chosen candidate side by side, with the topics they already
// talked about on earlier dates; confirming writes a fresh pre-date record and goes to the venue draw.
class HotseatDateConfirmSubSceneRoot : public SubSceneRoot {
public:
    static constexpr const char* ContentExpression = "content player";

    struct Parts {
        SceneCharacter* clientCharacter = nullptr;
        SceneCharacter* candidateCharacter = nullptr;
        Engine::UI::Label* clientNameLabel = nullptr;
        Engine::UI::Label* candidateNameLabel = nullptr;
        BelvyMessageTitle* areYouSureBelvy = nullptr;
        Engine::GameObject* discussedConversations = nullptr;
        Engine::GameObject* discussedConversationsIconsParent = nullptr;
        UIButton* confirmButton = nullptr;
        UIButton* cancelButton = nullptr;
        // Makes one icon under the parent showing the named sprite.
        std::function<void(Engine::GameObject& parent, const std::string& sprite)> makeIcon;
    };
    void SetParts(Parts parts);

    void SceneLoaded(int flow) override;
    void SceneBegin() override;
    bool IsLoaded() override { return true; }
    void CreateTestData() override;

    void Setup(const std::shared_ptr<Model::Character>& client, const std::shared_ptr<Model::Character>& candidate,
               const std::shared_ptr<Model::ClientDatingHistoryWithCandidate>& history);
    void ConfirmClicked();
    void CancelClicked();

    // The icons of the topics the two have discussed, in the panel's order.
    static std::vector<std::string> DiscussedTopicIcons(const Model::Character* client,
                                                        const Model::Character* candidate,
                                                        const Model::ClientDatingHistoryWithCandidate& history);
    const std::vector<std::string>& ShownIcons() const { return _shownIcons; }
    const Parts& GetParts() const { return _parts; }

private:
    Parts _parts;
    std::vector<std::string> _shownIcons;
};

} // namespace QOVA
