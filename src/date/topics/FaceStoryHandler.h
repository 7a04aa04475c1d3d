#pragma once
#include <optional>

#include "date/topics/DateStoryHandler.h"
#include "platform/EnumInfo.h"

namespace QOVA {

// The couple talk about facial hair and make-up: which feature the client talks about, the
// client's opinion of the candidate's, and which face details were discussed over the dates.
class FaceStoryHandler : public DateStoryHandler {
public:
    QOVA_NESTED_ENUM(FaceFeaturesType, FacialHair = 0, Makeup = 1, CleanFace = 2)
    static constexpr const char* ChoiceHeaderKey = "#faceChoicePopup01";
    // The shared look-feature captions, so the two options read as what they confirm.
    static constexpr const char* MakeupOptionKey = "#spotdiff04";
    static constexpr const char* FacialHairOptionKey = "#spotdiff09";

    FaceStoryHandler();
    std::string StoryName() const override { return "Face"; }
    void Setup(INodeHandlerRegister& handlerRegister) override;
    void Cleanup() override;

    // Make-up wins over facial hair; neither is a clean face.
    static FaceFeaturesType GetFeaturesType(const Model::Character& character);
    static bool IsNonBinaryWithDualFeatures(const Model::Character& character);
    // The candidate's feature to comment on when the client talks about `clientType`.
    static FaceFeaturesType GetFeaturesTypeForCandidateResponse(const Model::Character& candidate,
                                                                FaceFeaturesType clientType);

    bool ClientHadFacialMakeover() const { return _clientHadFacialMakeover; }
    std::optional<FaceFeaturesType> SelectedFeatureType() const { return _selectedFeatureType; }

private:
    void RegisterFacialHairSymbols(const Model::Character& character, const std::string& prefix);
    void FacialHairOrMakeup(OrvaData::StoryContext& context);
    void ConfirmClientType(OrvaData::StoryContext& context, FaceFeaturesType type);
    void HadConversationNode(OrvaData::StoryContext& context);
    void Choice(OrvaData::StoryContext& context);
    // The judge's opinion of the subject's face feature of that type.
    static int ScoreFace(const Model::Character& judge, const Model::Character& subject, FaceFeaturesType type);

    bool _clientHadFacialMakeover = false;
    std::optional<FaceFeaturesType> _selectedFeatureType;
    std::optional<FaceFeaturesType> _clientSelectedFeatureType;
    std::optional<FaceFeaturesType> _candidateSelectedFeatureType;
};

} // namespace QOVA
