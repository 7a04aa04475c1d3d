/*
 * Declares the handler for the scene with the client's ex, along with the text provider that gives
 * words about the ex the right gender. The character is made by a story node and the camera is
 * found when the game's asset loads, so both accessors can return null before then.
 */
#pragma once
#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "minigames/memory/CrossTheTilesMiniGame.h"
#include "model/characters/AttractedTo.h"
#include "model/text/GameTextSubjectProvider.h"

namespace QOVA {

// "Ex Partner": the client's ex walks in, and the client escapes across a floor of bad tiles.
class ExPartnerDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<CrossTheTilesMiniGame> {
public:
    // Set by the "Setup Ex Partner" node and removed in Cleanup.
    static constexpr const char* ExFirstNameSymbol = "@exFirstName";
    // Distance in local x, taken off on the way out and added on the way back.
    static constexpr float SlideDistance = 7;
    static constexpr float SlideSeconds = 0.5f;
    // Both bounds are included: 1920 by 1080 (1.78) pans, while 4:3 (1.33) and 2:1 (2.0) do not.
    static constexpr float MinPanAspect = 1.5f;
    static constexpr float MaxPanAspect = 1.8777778f;

    // Words about "ex" follow the ex-partner.
    class ExPartnerGameTextSubjectProvider : public Model::GameTextSubjectProvider {
    public:
        explicit ExPartnerGameTextSubjectProvider(std::shared_ptr<Model::Character> ex) : _exCharacter(std::move(ex)) {}
        Model::Gender GetSubjectFromName(std::string_view subjectName) override;

    private:
        std::shared_ptr<Model::Character> _exCharacter;
    };

    ExPartnerDilemmaHandler();
    std::string StoryName() const override { return "Ex Partner"; }
    void Setup(INodeHandlerRegister& handlerRegister) override;
    void SetupLoadedAsset(Engine::GameObject* loadedObject) override;
    void Cleanup() override;

    bool ShouldPanCamera() const;
    static bool ShouldPanForAspect(float aspect) { return aspect >= MinPanAspect && aspect <= MaxPanAspect; }
    // Drawn as deterministic events where the client likes more than one gender.
    static Model::Gender ExPartnerGender(Model::AttractedTo clientAttractedTo);
    const std::shared_ptr<Model::Character>& ExPartner() const { return _exPartner; }
    Engine::Camera* HarnessCamera() const { return _camera.Get(); }

private:
    void CreateExPartner(OrvaData::StoryContext& context);
    void PlayMinigame(OrvaData::StoryContext& context);
    std::vector<Engine::GameObject*> SlidingObjects() const;

    std::shared_ptr<Model::Character> _exPartner;
    // Found in the first scene harness; a reference, so this handler does not keep the camera
    // alive.
    Engine::ObjectRef<Engine::Camera> _camera;
};

} // namespace QOVA
