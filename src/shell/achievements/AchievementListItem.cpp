/*
 * Writes one achievement into the widgets handed over by SetParts, which must come before Setup. A
 * part left null is skipped, so a row may be built with fewer widgets. Whatever depends on the
 * unlock is set both ways, so Setup can be called again on the same row.
 */
#include "shell/achievements/AchievementListItem.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/ShellSprites.h"

namespace QOVA {

std::string AchievementListItem::TrophySpriteName(const std::string& grade) {
    if (grade == "Silver") return "IC_Trophy_Silver";
    if (grade == "Gold") return "IC_Trophy_Gold";
    if (grade == "Platinum") return "IC_Trophy_Platinum";
    // The match is exact: an empty grade, or "gold" in lower case, also gives bronze.
    return "IC_Trophy_Bronze";
}

void AchievementListItem::Setup(const std::string& iconSpriteName, const std::string& achievementName,
                                const std::string& description, const std::string& grade, bool isUnlocked,
                                int currentProgress, int targetProgress) {
    // With an empty name the image keeps the sprite it already has.
    if (_parts.icon && !iconSpriteName.empty()) _parts.icon->sprite = ShellSprites::AchievementIcon(iconSpriteName);
    if (_parts.nameLabel) _parts.nameLabel->SetText(achievementName);
    if (_parts.descriptionLabel) _parts.descriptionLabel->SetText(description);
    if (_parts.lockedIcon) _parts.lockedIcon->SetActive(!isUnlocked);
    if (_parts.trophyIcon) {
        _parts.trophyIcon->GetGameObject()->SetActive(isUnlocked);
        _parts.trophyIcon->sprite = ShellSprites::Get(TrophySpriteName(grade));
    }
    // Locked with 3 of 10 shows "3/10"; a target of 0 or an unlocked row hides both container and
    // label.
    const bool showProgress = !isUnlocked && targetProgress > 0;
    if (_parts.progressContainer) _parts.progressContainer->SetActive(showProgress);
    if (_parts.progressLabel) {
        _parts.progressLabel->GetGameObject()->SetActive(showProgress);
        if (showProgress) _parts.progressLabel->SetText(fmt::format("{0}/{1}", currentProgress, targetProgress));
    }
    if (_parts.trophyBackground)
        _parts.trophyBackground->sprite = isUnlocked ? _parts.unlockedBackground : _parts.lockedBackground;
}

} // namespace QOVA
