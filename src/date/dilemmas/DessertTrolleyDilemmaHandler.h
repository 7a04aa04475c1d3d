#pragma once
#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "minigames/choice/DessertTrolleyMiniGame.h"

namespace QOVA {

// "Dessert Trolley": the waiter wheels the desserts past and the player picks the one the
// candidate wants; the story names both desserts, with their articles in German.
class DessertTrolleyDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<DessertTrolleyMiniGame> {
public:
    static constexpr int ActiveTrait = 0;
    static constexpr const char* CandidateDessertSymbol = "@candidateDessert";
    static constexpr const char* ClientDessertSymbol = "@clientDessert";
    static constexpr const char* NominativeArticleSymbol = "@dessertDerDieDas";
    static constexpr const char* AccusativeArticleSymbol = "@dessertDenDieDas";

    DessertTrolleyDilemmaHandler();
    std::string StoryName() const override { return "Dessert Trolley"; }
    void Cleanup() override;

    // The German definite article of a dessert from "de_Food"; empty when unknown.
    static std::string GermanArticle(const std::string& dessertKey, bool accusative);
    // The line naming the right dessert by its place from the end of the trolley (1..6), else the
    // bare number.
    static std::string CandidateDessertText(int placeFromEnd);
    // Records the chosen dessert in the date and names it; the story's output for the result.
    static std::optional<std::string> RecordChoice(const std::string& dessertKey, DessertTrolleyMiniGameResult result);

private:
    void PlayTrolley(OrvaData::StoryContext& context);
    void MakeSelection(OrvaData::StoryContext& context);
    void RegisterGermanArticles();
};

} // namespace QOVA
