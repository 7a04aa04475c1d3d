/*
 * Answers which gender a named subject has, so that word forms can agree with it. A name leads to
 * a fixed gender, a random one, the last speaker's, or that of a character fetched through the
 * installed lookups at the moment of asking. The lookups are shared by all providers, and a
 * missing person falls back to female. For client and candidate together the answer also depends
 * on the language GameText reports.
 */
#include "model/text/GameTextSubjectProvider.h"

#include "core/toolbox/RandomToolbox.h"
#include "model/characters/Character.h"
#include "model/text/GameText.h"

namespace QOVA::Model {

namespace {

// Built on first use, so lookups can be installed even while other static objects are still being
// set up.
GameTextSubjectProvider::GameStateLookups& LookupsStorage() {
    static GameTextSubjectProvider::GameStateLookups lookups;
    return lookups;
}

// Calling an empty std::function would throw, so an unset lookup answers null here instead.
std::shared_ptr<Character> Find(const std::function<std::shared_ptr<Character>()>& lookup) {
    return lookup ? lookup() : nullptr;
}

Gender GenderOr(const std::shared_ptr<Character>& character, Gender fallback) {
    return character ? character->Gender : fallback;
}

// Any value but the three genders counts as the non-binary form.
Gender Normalised(Gender gender) {
    return gender == Gender::Male || gender == Gender::Female ? gender : Gender::NonBinary;
}

} // namespace

void GameTextSubjectProvider::SetGameStateLookups(GameStateLookups lookups) { LookupsStorage() = std::move(lookups); }

const GameTextSubjectProvider::GameStateLookups& GameTextSubjectProvider::Lookups() { return LookupsStorage(); }

std::shared_ptr<GameTextSubjectProvider> GameTextSubjectProvider::GetDefault() {
    static std::shared_ptr<GameTextSubjectProvider> provider = std::make_shared<GameTextSubjectProvider>();
    return provider;
}

// Names match exactly, case included, and an unknown one gives female.
Gender GameTextSubjectProvider::GetSubjectFromName(std::string_view name) {
    auto& lookups = Lookups();
    if (name == "player") return GenderOr(Find(lookups.PlayerAvatar), Gender::Female);
    if (name == "client") return GenderOr(Find(lookups.Client), Gender::Female);
    if (name == "candidate") return GenderOr(Find(lookups.Candidate), Gender::Female);
    if (name == "manager") return GetVenueManagerGender();
    if (name == "chef") return GetVenueChefGender();
    if (name == "waiter") return GetVenueWaiterGender();
    if (name == "customers") {
        auto client = Find(lookups.Client);
        auto candidate = Find(lookups.Candidate);
        // Virtual, so a derived provider's own rule applies here too. The two local pointers keep
        // the characters alive during the call.
        return GetCustomersGender(client.get(), candidate.get());
    }
    if (name == "last_speaker") return GameText::LastSpeakerGender;
    if (name == "male") return Gender::Male;
    if (name == "female") return Gender::Female;
    if (name == "nonbinary") return Gender::NonBinary;
    if (name == "random") return GetRandomGender();
    return Gender::Female;
}

// Both people are needed; with either missing the answer is female. The same pair can differ by
// language: a female client with a non-binary candidate gives non-binary in French, male in German
// and female in Spanish.
Gender GameTextSubjectProvider::GetCustomersGender(const Character* client, const Character* candidate) {
    if (!client || !candidate) return Gender::Female;
    const GameLanguage language = GameText::Language();
    const Gender c = client->Gender;
    const Gender d = candidate->Gender;
    switch (language) {
    case GameLanguage::French:
    case GameLanguage::Italian:
        if (c == Gender::Female) return Normalised(d);
        // A male client gives male beside a male or female candidate, but non-binary beside a
        // non-binary one.
        if (c == Gender::Male) return d == Gender::Male || d == Gender::Female ? Gender::Male : Gender::NonBinary;
        return Gender::NonBinary;
    case GameLanguage::German:
        if (c == Gender::NonBinary && d == Gender::NonBinary) return Gender::NonBinary;
        if (c == Gender::Female && d == Gender::Female) return Gender::Female;
        // Every mixed pair ends here, even one without a man.
        return Gender::Male;
    case GameLanguage::Spanish:
        if (c == Gender::Male) return Gender::Male;
        if (c == Gender::Female) {
            if (d == Gender::Male) return Gender::Male;
            if (d == Gender::Female || d == Gender::NonBinary) return Gender::Female;
            return Gender::NonBinary;
        }
        // A non-binary client leaves the choice to the candidate, so non-binary with female gives
        // female.
        if (c == Gender::NonBinary) return Normalised(d);
        return Gender::NonBinary;
    default:
        return Gender::Female;
    }
}

Gender GameTextSubjectProvider::GetVenueChefGender() const {
    return GenderOr(Find(Lookups().VenueChef), Gender::Female);
}

Gender GameTextSubjectProvider::GetVenueWaiterGender() const {
    return GenderOr(Find(Lookups().VenueWaiter), Gender::Female);
}

Gender GameTextSubjectProvider::GetVenueManagerGender() const {
    return GenderOr(Find(Lookups().VenueManager), Gender::Female);
}

Gender GameTextSubjectProvider::GetRandomGender() const {
    // The coin is tossed only when this check fails, so an even coin leaves female and male 45 in
    // 100 each.
    if (VXToolbox::RandomToolbox::ProbabilityCheck(1, 10, true)) return Gender::NonBinary;
    return VXToolbox::RandomToolbox::RandomBool(true) ? Gender::Female : Gender::Male;
}

} // namespace QOVA::Model
