#pragma once
#include <optional>
#include <string>
#include <vector>

#include "date/topics/DateStoryHandler.h"
#include "model/progression/ConversationType.h"

namespace QOVA {

namespace Model {
class Character;
class CharacterAppearance;
} // namespace Model

// The client comments on one side of the candidate's look and the candidate judges the client's,
// the salon's work before the date included. Clothes and Hairstyle differ only in what is judged.
class AppearanceOpinionStoryHandler : public DateStoryHandler {
public:
    AppearanceOpinionStoryHandler();
    void Setup(INodeHandlerRegister& handlerRegister) override;
    void Cleanup() override;
    bool ClientHadMakeover() const { return _clientHadMakeover; }

    // A hostess client is judged by the candidate's taste in the Glam stereotype.
    static int HostessScore(const Model::Character& candidate);

protected:
    // What the judge thinks of this side of a look.
    virtual int ScoreLook(const Model::Character& judge, const Model::CharacterAppearance& look) const = 0;
    // What the client thinks of their own new look.
    virtual int ScoreOwnMakeover(const Model::Character& client) const = 0;
    // Whether the salon's changes touched this side of the look.
    virtual bool IsMakeoverChange(const std::vector<std::string>& changes) const = 0;
    virtual Model::ConversationType ConversationType() const = 0;

private:
    void OpinionChoice(OrvaData::StoryContext& context);
    bool _clientHadMakeover = false;
};

class ClothesStoryHandler : public AppearanceOpinionStoryHandler {
public:
    static constexpr const char* Story = "Clothes";
    ClothesStoryHandler();
    std::string StoryName() const override { return Story; }
    // All nine clothing slots empty on both or holding the same item; colours do not count.
    static bool OutfitsMatch(const Model::CharacterAppearance& a, const Model::CharacterAppearance& b);
    // Any clothing item key among the changes; colour keys do not count.
    static bool HasClothesChange(const std::vector<std::string>& changes);

protected:
    int ScoreLook(const Model::Character& judge, const Model::CharacterAppearance& look) const override;
    int ScoreOwnMakeover(const Model::Character& client) const override;
    bool IsMakeoverChange(const std::vector<std::string>& changes) const override { return HasClothesChange(changes); }
    Model::ConversationType ConversationType() const override { return Model::ConversationType::Clothing; }
};

class HairstyleStoryHandler : public AppearanceOpinionStoryHandler {
public:
    static constexpr const char* Story = "Hairstyle";
    std::string StoryName() const override { return Story; }

protected:
    int ScoreLook(const Model::Character& judge, const Model::CharacterAppearance& look) const override;
    int ScoreOwnMakeover(const Model::Character& client) const override;
    // A new hairstyle; a new hair colour alone is not one.
    bool IsMakeoverChange(const std::vector<std::string>& changes) const override;
    Model::ConversationType ConversationType() const override { return Model::ConversationType::Hairstyle; }
};

// The salon's work rated in stars.
class MakeoverStoryHandler : public DateStoryHandler {
public:
    static constexpr const char* Story = "Salon Makeover";
    static constexpr const char* StylistSymbol = "@StylistFirstName";
    MakeoverStoryHandler();
    std::string StoryName() const override { return Story; }
    void Setup(INodeHandlerRegister& handlerRegister) override;
    void Cleanup() override;

    // Every changed key counts one, except that all make-up changes together count one.
    static int CountMakeoverChanges(const std::vector<std::string>& changes);
    // "2" for four or five stars, "1" for two or three, none below.
    static std::optional<int> ScoreForRating(int rating);
};

// Each side's favourite eye and hair colour against the other's looks.
class PhysicalPreferencesStoryHandler : public DateStoryHandler {
public:
    static constexpr const char* Story = "Eye Hair Colour";
    PhysicalPreferencesStoryHandler();
    std::string StoryName() const override { return Story; }
    void Setup(INodeHandlerRegister& handlerRegister) override;
    bool ClientChangedHairColour() const { return _clientChangedHairColour; }

private:
    void ColourCheck(OrvaData::StoryContext& context, bool eyes, bool clientJudges);
    bool _clientChangedHairColour = false;
};

} // namespace QOVA
