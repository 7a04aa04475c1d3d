#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "agency/salon/SalonOption.h"
#include "model/characters/Character.h"
#include "model/characters/Stereotype.h"

namespace QOVA {

// Which kinds of candidate would like a look: each stereotype's opinion of it, best first.
class SalonHints {
public:
    struct Pair {
        Model::Stereotype stereotype = Model::Stereotype::Edgy;
        int score = 0;
    };

    // How many stereotypes (0..3) like the look; the list is left sorted, best first.
    int ProcessCharacterForAppearanceHints(const Model::Character& subject, const Model::Character& candidate,
                                           const Model::CharacterAppearance& appearance,
                                           SalonAppearanceCategory category);
    Model::Stereotype Stereotype1() const { return At(0); }
    Model::Stereotype Stereotype2() const { return At(1); }
    Model::Stereotype Stereotype3() const { return At(2); }
    const std::vector<Pair>& Pairs() const { return _pairs; }

    // The advice key of a category before its count digit; empty for no advice.
    static std::string AdviceKey(SalonAppearanceCategory category, bool preview);
    // The stylist's advice on the look, its "@stereotype" symbols filled for the candidate.
    std::string AdviceText(SalonAppearanceCategory category, bool preview, const Model::Character& subject,
                           const Model::Character& candidate, const Model::CharacterAppearance& appearance);
    // The key with its count and the symbols the text needs (registered only while it is read).
    static std::string BuildAdviceKey(const std::string& baseKey, int count);

private:
    Model::Stereotype At(std::size_t i) const { return i < _pairs.size() ? _pairs[i].stereotype : Model::Stereotype::Edgy; }
    std::vector<Pair> _pairs;
    std::shared_ptr<Model::Character> _judge;
};

} // namespace QOVA
