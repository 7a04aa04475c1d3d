#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/helpers/ISceneLoadedCallback.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/BelvyFaceType.h"

namespace QOVA {

// The hostess's face: one list of drawings per expression, cycled so that the same expression
// shown twice in a row uses the next drawing. The counters are shared by every face.
class BelvyFace : public Engine::Component, public ISceneLoadedCallback {
public:
    static constexpr int ExpressionCount = 6;

    void SetFaceImage(Engine::UI::Image* image) { _faceImage = image; }
    Engine::UI::Image* FaceImage() const { return _faceImage.Get(); }
    void SetSprites(BelvyFaceType faceType, std::vector<Engine::SpritePtr> sprites);
    const std::vector<Engine::SpritePtr>& Sprites(BelvyFaceType faceType) const;
    // The generated drawings of every expression.
    void UseDefaultSprites();

    void OnSceneLoaded() override;
    void ChangeFace(BelvyFaceType faceType);
    // The drawing to show for the expression, moving its shared counter on; none for NoBelvy or
    // an empty list.
    Engine::SpritePtr UpdateFaceNumberAndGetNextFaceSprite(BelvyFaceType faceType);

    // Face texts of the design tables; exact and case-sensitive, anything else is Neutral.
    static BelvyFaceType GetExpressionFromString(const std::string& expressionString);

    // The shared counters (none until the first face's scene has loaded).
    static const std::optional<std::array<int, ExpressionCount>>& FaceNumbers() { return _faceNumberArray; }
    static void ResetFaceNumbers() { _faceNumberArray.reset(); }

private:
    Engine::ObjectRef<Engine::UI::Image> _faceImage;
    std::array<std::vector<Engine::SpritePtr>, ExpressionCount> _images;
    static inline std::optional<std::array<int, ExpressionCount>> _faceNumberArray;
};

} // namespace QOVA
