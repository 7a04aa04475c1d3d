#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace Engine::UI {
class Image;
class Label;
} // namespace Engine::UI

namespace QOVA {

class OnlinePlayer;
class UIImage;
class UISexualityDisplay;
class UIStereotypeDisplay;

// A short bio of one side of the comparison: name, gender, star sign, stereotype, whom they like
// and the eye and hair colours they like.
class UIOnlinePlayerComparisonBio : public Engine::Component {
public:
    struct Parts {
        Engine::UI::Label* nameLabel = nullptr;
        UIImage* genderImage = nullptr;
        Engine::UI::Label* horoscopeLabel = nullptr;
        UIImage* horoscopeImage = nullptr;
        UIStereotypeDisplay* stereotypeDisplay = nullptr;
        UISexualityDisplay* sexualityUI = nullptr;
        Engine::UI::Image* eyeColorLikeImage = nullptr;
        Engine::UI::Image* hairColorLikeImage = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }

    void Setup(const OnlinePlayer& onlinePlayer);

private:
    Parts _parts;
};

} // namespace QOVA
