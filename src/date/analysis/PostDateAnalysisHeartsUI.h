#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/render/Sprite.h"
#include "model/dates/DateOutcome.h"

namespace Engine::UI {
class Image;
}

namespace QOVA {

// The hearts of the analysis: three whole ones for a match, the good dates with this candidate
// otherwise, or the client's bad dates shown broken; they pop in one by one.
class PostDateAnalysisHeartsUI : public Engine::Component {
public:
    static constexpr float PopSeconds = 0.35f;

    struct Parts {
        std::vector<Engine::UI::Image*> hearts; // at least three
        Engine::SpritePtr heartSprite, brokenHeartSprite;
    };
    void SetParts(const Parts& parts);

    void Setup(int lives, Model::DateOutcome dateOutcome);
    Engine::Routine Show();
    // Every heart it shows at once, at full size.
    void SkipToEnd();

    int HeartsToShow() const { return _hearts; }
    bool Broken() const;
    Engine::UI::Image* Heart(int index) const;

private:
    void Prepare();

    std::vector<Engine::ObjectRef<Engine::UI::Image>> _images;
    Engine::SpritePtr _heartSprite, _brokenHeartSprite;
    int _hearts = 0;
    Model::DateOutcome _outcome = Model::DateOutcome::Unknown;
};

} // namespace QOVA
