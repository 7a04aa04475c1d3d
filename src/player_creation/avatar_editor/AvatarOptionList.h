#pragma once
#include <vector>

#include "player_creation/avatar_editor/AvatarEditorCategories.h"

namespace QOVA {

// What building an option list needs to know of the editor.
struct OptionListContext {
    const AvatarCategory* category = nullptr;
    bool isFollowUp = false;
    bool colourMode = false;
    const Model::CharacterAppearance* committed = nullptr;
    const Model::CharacterAppearance* temporary = nullptr;
    const Model::CharacterAppearance* inbetween = nullptr;
    Model::BodyAccessoryLayer followUpLayer = Model::BodyAccessoryLayer::None;
    Model::Gender gender = Model::Gender::Male;
    const AvatarCategory* bodyAccessoriesCategory = nullptr;
    const AvatarCategory* bodyAccessoriesColorsCategory = nullptr;
    const AvatarCategory* lipstickCategory = nullptr;
};

// Turns a category's table rows into options and finds the current choice among them.
struct AvatarOptionList {
    static int FirstRowOffered(const AvatarCategory& category, bool colourMode);
    static std::vector<CharacterChangeOption> GenerateOptionsFromSheet(const OptionListContext& context);
    static std::vector<CharacterChangeOption> GenerateBodyTypeOptions(const Model::CharacterAppearance& committed);
    static void PrepareAppearanceForPreview(Model::CharacterAppearance& appearance, const AvatarCategory& category);
    static Model::CharacterAppearance CreateMannequinAppearance(const Model::CharacterAppearance& source,
                                                                const AvatarCategory& category,
                                                                const OptionListContext& context);
    // A position in the full list, or -1 when nothing there is the current choice.
    static int GetSelectedButtonIndex(const std::vector<CharacterChangeOption>& options,
                                      const OptionListContext& context, OptionType type, bool colourMode);
    // Positions in the full list of the options shown.
    static std::vector<int> Filter(const std::vector<CharacterChangeOption>& options, bool showIncompatible);
    static int TotalPages(int shownCount, int pageSize);
    static int PositionOf(const std::vector<int>& shown, int fullPosition);

    // A character without id whose look is a copy of `appearance`.
    static std::shared_ptr<Model::Character> NewCharacter(const Model::CharacterAppearance& appearance);
    // The target afterwards equals the source in every member.
    static void CopyAppearance(const Model::CharacterAppearance& source, Model::CharacterAppearance& target);
};

} // namespace QOVA
