/*
 * Fills the badge's widgets from one player and animates changes to experience, level and
 * reputation. Setup() is the full refresh: it runs on scene load, from Update after a re-enable,
 * or when another player is handed in, and Player() decides whose data it reads. Widgets are
 * optional, so each reference is tested before use. _currentReputation remembers the last tier
 * handled, and both Setup and the frames of AnimateReputation go through SetReputationAppearance,
 * which restyles the title only when the tier differs.
 */
#include "ui/UINameBadge.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "model/progression/BelvyPinsDatabase.h"
#include "model/progression/Player.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "ui/UISoundEvents.h"

namespace QOVA {

namespace {
// The width of two is a minimum, so 5 gives "05", 12 gives "12" and 100 stays "100".
std::string TwoDigits(int level) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", level);
    return buffer;
}
bool ApproximatelyEqual(float a, float b) {
    // The tolerance scales with the larger value, so near 0.5 it is about 5e-7. The tiny floor is
    // for zero: with two zeros the scaled part is 0, and the strict comparison below would call
    // them different.
    float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                               std::numeric_limits<float>::denorm_min() * 8);
    return std::abs(a - b) < tolerance;
}
} // namespace

std::string UINameBadge::RankKey(int level) { return "#levelRank" + TwoDigits(level); }
std::string UINameBadge::PhraseKey(int level) { return "#levelPhrase" + TwoDigits(level); }

// The returned pointer is borrowed and is null when no player was handed in and no game is
// current, so callers test it first.
Model::Player* UINameBadge::Player() const {
    if (_cachedPlayer) return _cachedPlayer.get();
    const auto& state = Model::GameState::Current();
    return state ? &state->Player : nullptr;
}

void UINameBadge::OnSceneLoaded() {
    if (setupOnLoad) Setup();
    // Set whether or not setupOnLoad ran Setup. Until then OnEnable queues nothing, so enabling
    // during loading does not trigger a refresh ahead of the scene callback.
    _hasCalledSceneLoaded = true;
}

void UINameBadge::OnEnable() {
    // Only marks the refresh, and the next Update performs it. Several enables before that Update
    // therefore cost one Setup.
    if (updateOnEnable && _hasCalledSceneLoaded) _setupPending = true;
}

void UINameBadge::Update() {
    if (!_setupPending) return;
    _setupPending = false;
    Setup();
}

void UINameBadge::Setup(std::shared_ptr<Model::Player> player) {
    // Passing null drops the kept player, and the badge falls back to the current game's.
    _cachedPlayer = std::move(player);
    Setup();
}

void UINameBadge::ShowRankAndPhrase(int level) {
    Model::Player* player = Player();
    if (!player) return;
    Model::Gender gender = player->Gender();
    // The gender goes in with the key so that the text can be worded for the player.
    // AnimateLevelUp also calls this with a level of its own, which is why the level is not read
    // from the player here.
    if (jobTitleLabel)
        jobTitleLabel->SetText(Model::GameText::GetStringAndReplaceSymbolsWithGender(RankKey(level), gender));
    if (catchphraseLabel)
        catchphraseLabel->SetText(Model::GameText::GetStringAndReplaceSymbolsWithGender(PhraseKey(level), gender));
}

void UINameBadge::Setup() {
    Model::Player* player = Player();
    if (!player) return;
    if (nameLabel) {
        // A typed or a friend's name is shown as the characters written, never as markup.
        nameLabel->richText = false;
        nameLabel->SetText(player->GetDisplayName());
    }
    ShowRankAndPhrase(player->Level);
    if (levelLabel) levelLabel->SetText(std::to_string(player->GetDisplayLevel()));
    if (xpSlider) xpSlider->SetValue(player->NormalizedProgressToNextLevel);
    if (reputationMeter) reputationMeter->SetNormalizedReputation(player->NormalizedReputation());
    if (reputationLabel) reputationLabel->SetText(player->ReputationString());
    SetReputationAppearance(player->Reputation());

    bool prestige = player->GameCompletedCount > 0;
    if (prestigeHeartImage) prestigeHeartImage->GetGameObject()->SetActive(prestige);
    if (prestigeLevelLabel) {
        // The label's parent is switched rather than the label, so the label needs a holder of its
        // own: a label placed directly under the badge would hide the whole badge at zero
        // completed games.
        if (auto* parent = prestigeLevelLabel->GetTransform().Parent()) parent->GetGameObject()->SetActive(prestige);
        if (prestige) prestigeLevelLabel->SetText(std::to_string(player->GameCompletedCount));
    }

    if (player->Avatar && sceneCharacter && uiCharacter) {
        // The order matters: the interface portrait is built from the scene character's
        // customizer, so the scene character has to receive the avatar first. Without an avatar
        // the portrait is left as it was.
        sceneCharacter->Setup(player->Avatar);
        if (CharacterEmote* emote = sceneCharacter->Emote()) emote->ChangeExpression("happy player");
        uiCharacter->Setup(sceneCharacter->GetCharacterCustomizer());
    }

    std::string pinId = player->BelvyPinsProgress.MainPin();
    // The heart and the pin share one role: exactly one of them is shown, depending on whether a
    // main pin is set.
    if (titleHeart) titleHeart->SetActive(pinId.empty());
    if (belvyPinContainer) belvyPinContainer->SetActive(!pinId.empty());
    if (!pinId.empty() && belvyPinImage) {
        auto pin = Model::BelvyPinsDatabase::GetPin(pinId);
        belvyPinImage->ChangeSprite(pin ? pin->SpriteName : std::string());
    }
}

void UINameBadge::SetReputationAppearance(Model::Reputation reputation) {
    if (static_cast<int>(reputation) == _currentReputation) return;
    // Stored before the style sheet check, so a missing sheet is logged once per tier change and
    // not on every frame of a reputation animation.
    _currentReputation = static_cast<int>(reputation);
    if (!styleSheet) {
        Platform::Log::Error("ReputationStyleSheet is not assigned in the Inspector! (" + Name() + ")");
        return;
    }
    if (!reputationLabel) return;
    VertexGradient gradient = styleSheet->GetGradient(reputation);
    // Only the left corners are taken, which makes the label's gradient a plain top-to-bottom
    // pair.
    reputationLabel->gradient = std::make_pair(gradient.topLeft, gradient.bottomLeft);
    std::optional<FontMaterial> material = styleSheet->GetMaterial(reputation);
    reputationLabel->outlineWidth = material ? material->outlineWidth : 0;
    if (material) reputationLabel->outlineColor = material->outlineColor;
}

void UINameBadge::AnimateXPBar(float from, float to, float time, std::function<void()> onComplete) {
    if (!xpSlider) return;
    Engine::UI::Slider* slider = xpSlider.Get();
    slider->SetValue(from);
    auto tween = Engine::ObjectTweens::Value(GetGameObject(), from, to, time,
                                             [slider](float v) { slider->SetValue(v); });
    if (onComplete) tween->OnComplete(std::move(onComplete));
    // Six loops of time / 6 fill the same span as the bar's tween: for 1.2 seconds, six of 0.2.
    // The even number of yoyo loops brings the slider back to its starting scale.
    Engine::ObjectTweens::Scale(slider->GetGameObject(), {1.05f, 1.05f, 1}, time / 6)
        ->SetLoops(6, Engine::LoopType::Yoyo);
}

void UINameBadge::AnimateLevelUp(int newLevel) {
    if (!levelLabel) return;
    levelLabel->SetText(std::to_string(newLevel));
    Engine::GameObject* go = levelLabel->GetGameObject();
    auto up = Engine::ObjectTweens::Scale(go, {1.25f, 1.25f, 1}, 0.2f);
    up->SetEase(Engine::Ease::OutCubic);
    auto down = Engine::ObjectTweens::Scale(go, {1, 1, 1}, 0.2f);
    down->SetEase(Engine::Ease::InCubic);
    auto sequence = Engine::Tweens::Sequence();
    // The number changes at once, but the rank and phrase follow after the bounce, 0.2 + 0.05 +
    // 0.2 = 0.45 seconds later.
    sequence->Append(up).AppendInterval(0.05f).Append(down).AppendCallback(
        [this, newLevel] { ShowRankAndPhrase(newLevel); });
    Engine::ObjectTweens::Own(sequence, go);
}

void UINameBadge::AnimateReputation(float from, float to, std::function<void()> onComplete) {
    int p = static_cast<int>(std::lrint(from * 100)); // halves to the even neighbour
    // Applies the starting tier first, so that the per-frame comparison below has the right old
    // tier to start from.
    SetReputationAppearance(Model::Player::GetReputationFromPoints(p));
    if (reputationLabel) reputationLabel->SetText(Model::Player::GetReputationString(p));
    if (!ApproximatelyEqual(from, to)) UISoundEvents::Play(from <= to ? "PositiveResultSFX" : "NegativeResultSFX");
    if (!reputationMeter) return;
    ReputationMeter* meter = reputationMeter.Get();
    meter->AnimateNormalizedReputation(
        from, to,
        [this, meter] {
            // The points are read back from the pin, so text and tier follow what the gauge shows.
            // Rounding down means a point counts only once it is reached: 0.599 still gives 59.
            int q = static_cast<int>(std::floor(meter->GetNormalizedReputationFromPinRotation() * 100));
            Model::Reputation tier = Model::Player::GetReputationFromPoints(q);
            // Must come before SetReputationAppearance, which overwrites _currentReputation, the
            // only record of the old tier.
            if (static_cast<int>(tier) != _currentReputation)
                OnReputationChanged(static_cast<Model::Reputation>(_currentReputation), tier);
            if (reputationLabel) reputationLabel->SetText(Model::Player::GetReputationString(q));
            SetReputationAppearance(tier);
        },
        std::move(onComplete));
}

void UINameBadge::OnReputationChanged(Model::Reputation oldReputation, Model::Reputation newReputation) {
    if (reputationLabelChanger) reputationLabelChanger->AnimateChangeReputation(oldReputation, newReputation);
    // Relies on the Reputation values being ordered from worst to best.
    UISoundEvents::Play(newReputation > oldReputation ? "RewardsReputationUpSFX" : "RewardsReputationDownSFX");
}

} // namespace QOVA
