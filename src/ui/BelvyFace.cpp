/*
 * Turns an expression into an index, takes the next drawing from that expression's list and puts
 * it on the image. The lists belong to each face, while the counters are static, so one face
 * continues where another stopped.
 */
#include "ui/BelvyFace.h"

#include "ui/BelvyFaceSprites.h"

namespace QOVA {

namespace {
// Sprites returns a reference, so an invalid expression needs an empty list that outlives the
// call.
const std::vector<Engine::SpritePtr> NoSprites;

int IndexOf(BelvyFaceType faceType) {
    int index = static_cast<int>(faceType);
    return index >= 0 && index < BelvyFace::ExpressionCount ? index : -1;
}
} // namespace

void BelvyFace::SetSprites(BelvyFaceType faceType, std::vector<Engine::SpritePtr> sprites) {
    int index = IndexOf(faceType);
    if (index >= 0) _images[index] = std::move(sprites);
}

const std::vector<Engine::SpritePtr>& BelvyFace::Sprites(BelvyFaceType faceType) const {
    int index = IndexOf(faceType);
    return index >= 0 ? _images[index] : NoSprites;
}

void BelvyFace::UseDefaultSprites() {
    for (int i = 0; i < ExpressionCount; ++i) _images[i] = BelvyFaceSprites::Get(static_cast<BelvyFaceType>(i));
}

void BelvyFace::OnSceneLoaded() {
    // Created only when absent, so loading another scene does not restart the cycles.
    if (!_faceNumberArray) _faceNumberArray = std::array<int, ExpressionCount>{};
}

void BelvyFace::ChangeFace(BelvyFaceType faceType) {
    // The counter moves on even when no image is set.
    Engine::SpritePtr sprite = UpdateFaceNumberAndGetNextFaceSprite(faceType);
    if (!_faceImage) return;
    _faceImage->sprite = sprite;
    // A blank face shows nothing rather than a plain rectangle.
    _faceImage->SetEnabled(sprite != nullptr);
}

Engine::SpritePtr BelvyFace::UpdateFaceNumberAndGetNextFaceSprite(BelvyFaceType faceType) {
    int index = IndexOf(faceType);
    if (index < 0 || _images[index].empty()) return nullptr;
    // A face outside a loaded scene still cycles.
    OnSceneLoaded();
    const auto& list = _images[index];
    int& counter = (*_faceNumberArray)[index];
    // Faces may hold lists of different lengths; the shared counter must never index past this one.
    int current = counter % static_cast<int>(list.size());
    // With three drawings the counter runs 0, 1, 2, 0; with one it stays 0. A 4 left by a longer
    // list gives 4 % 3 = 1 here, and 2 is stored next.
    counter = current + 1 > static_cast<int>(list.size()) - 1 ? 0 : current + 1;
    return list[current];
}

BelvyFaceType BelvyFace::GetExpressionFromString(const std::string& expressionString) {
    if (expressionString == "positive01" || expressionString == "positive") return BelvyFaceType::Positive;
    if (expressionString == "superpositive01") return BelvyFaceType::SuperPositive;
    if (expressionString == "negative01") return BelvyFaceType::Negative;
    if (expressionString == "supernegative01") return BelvyFaceType::SuperNegative;
    if (expressionString == "ridiculous") return BelvyFaceType::Ridiculous;
    return BelvyFaceType::Neutral;
}

} // namespace QOVA
