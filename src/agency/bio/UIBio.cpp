/*
 * Fills the bio card from a character and marks what it shares with a second, optional one.
 * UIBio::Setup writes the header, hands both characters to the four pages, locks tabs according to
 * the game's progression, then opens page 0. Each page keeps the character, so a later click can
 * turn an item index into text through DescriptionAt, which UIBioPage::ShowItem puts in the shared
 * bubble at the item's button. The compared character is used during the call and not kept. Item
 * indices must therefore agree between the button lists, the click handlers and DescriptionAt.
 */
#include "agency/bio/UIBio.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "agency/bio/BioCardBuilder.h"
#include "agency/bio/BioDescriptionBubble.h"
#include "agency/bio/UISexualityDisplay.h"
#include "agency/salon/SalonWidgets.h"
#include "characters/ColorData.h"
#include "core/helpers/UIImageFilenamesHelper.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "model/characters/Character.h"
#include "model/characters/HoroscopeHelper.h"
#include "model/characters/JuicySecret.h"
#include "model/characters/PersonalityTraitHelper.h"
#include "model/progression/BelvyPinsDatabase.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "model/text/TranslationText.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStateController.h"
#include "ui/UIImage.h"

namespace QOVA {

namespace {
using Model::GameText;

// Switches the whole game object, not just the picture. A null image is skipped, so a card may be
// built without some of its marks.
void Enable(UIImage* image, bool on) {
    if (image) image->GetGameObject()->SetActive(on);
}
using SalonUi::SetShown;

// The state controller takes precedence where the button has one; the engine button is set
// directly just when there is none.
void SetButtonInteractable(UIButton& button, bool interactable) {
    if (auto* state = button.ButtonStateController())
        state->SetInteractable(interactable);
    else if (auto* engineButton = button.GetGameObject()->GetComponent<Engine::UI::Button>())
        engineButton->SetInteractable(interactable);
}

// Null when no game is loaded, which callers treat as nothing unlocked. The pointer borrows from
// the game state, so fetch it again for each use instead of storing it.
const Model::Progression* CurrentProgression() {
    const auto& state = Model::GameState::Current();
    return state ? &state->Progression : nullptr;
}

std::string UpperFirst(std::string text) {
    // The casts matter: islower and toupper are undefined for negative values, which a plain char
    // can hold for non-ASCII text. Empty text passes through unchanged.
    if (!text.empty() && std::islower(static_cast<unsigned char>(text[0])))
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// Replaces every occurrence of a symbol.
std::string ReplaceAll(std::string text, const std::string& symbol, const std::string& value) {
    // The search resumes after the inserted value, so a value that contains the symbol is not
    // expanded again and cannot loop forever. The symbol must not be empty, as an empty one is
    // found at every position.
    for (std::size_t at = text.find(symbol); at != std::string::npos; at = text.find(symbol, at + value.size()))
        text.replace(at, symbol.size(), value);
    return text;
}

// Composite formatting with no arguments: only the doubled braces change.
std::string UnescapeBraces(std::string text) {
    // "{{a}}" becomes "{a}". Callers run this before putting names into the text, so braces inside
    // an inserted name stay as they are.
    text = ReplaceAll(std::move(text), "{{", "{");
    return ReplaceAll(std::move(text), "}}", "}");
}

// Null means no personality, an index outside 0 to 2, or an empty slot. Callers must check it
// unless HasAllSecrets has already passed for that character.
const Model::JuicySecret* SecretOf(const Model::Character& character, int index) {
    if (!character.Personality || index < 0 || index >= 3) return nullptr;
    return character.Personality->JuicySecrets[static_cast<std::size_t>(index)].get();
}

// A precondition for the comparing code below, which dereferences the results of SecretOf without
// a check once this holds.
bool HasAllSecrets(const Model::Character& character) {
    if (!character.Personality) return false;
    for (const auto& secret : character.Personality->JuicySecrets)
        if (!secret) return false;
    return true;
}
} // namespace

// ---- pages ----

void UIBioPage::SetItemButtons(std::vector<UIButton*> buttons) {
    _itemButtons.clear();
    // The position in the list is the item index that ShowItem and DescriptionAt use, so a null
    // button keeps its place and the later ones do not shift.
    for (UIButton* button : buttons) _itemButtons.emplace_back(button);
}

void UIBioPage::HideInfo() {
    if (auto* bubble = Bubble()) bubble->Hide();
}

// Puts the page's own DescriptionAt text in the bubble, centred on the item's button. If the index
// has no button the position stays at the zero vector. The blocker flag is a request: the bubble
// also needs its own useInputBlocker to be on.
void UIBioPage::ShowItem(int index, bool useInputBlocker) {
    BioDescriptionBubble* bubble = Bubble();
    if (!bubble || index < 0) return;
    Platform::Vector3 at{};
    if (static_cast<std::size_t>(index) < _itemButtons.size())
        if (UIButton* button = _itemButtons[static_cast<std::size_t>(index)].Get())
            if (auto* rect = Engine::UI::RectTransform::Of(button->GetGameObject())) at = rect->WorldCenter();
    bubble->Show(DescriptionAt(index), at, useInputBlocker);
}

std::string UIBioBasics::StarsSprite(const std::string& successCell) {
    int value = 0;
    const char* end = successCell.data() + successCell.size();
    auto [ptr, ec] = std::from_chars(successCell.data(), end, value);
    // The whole cell must be a number: "3" gives IC_Stars_3, while "3x", " 3", an empty cell or a
    // number too big for an int give an empty name. Setup then leaves the sprite alone.
    if (ec != std::errc() || ptr != end) return {};
    switch (value) {
    case 1: return "IC_Stars_1";
    case 2: return "IC_Stars_2";
    case 3: return "IC_Stars_3";
    case 4: return "ic_vip_star_360";
    default: return {};
    }
}

void UIBioBasics::Setup(const std::shared_ptr<Model::Character>& character, const Model::Character* compareAgainst) {
    // Stored before the early return, so a null character also clears the page's item texts; the
    // labels and pictures keep what they showed.
    _character = character;
    if (!character || !character->Personality) return;
    const auto& mine = *character->Personality;
    if (_parts.occupationLabel)
        _parts.occupationLabel->SetText(
            UpperFirst(GameText::GetStringAndReplaceSymbolsWithGender(mine.Occupation(), character->Gender)));
    if (_parts.occupationStars) {
        Enable(_parts.occupationStars, true);
        const std::string cell =
            SpreadsheetDatabase::Instance().GetTable("occupations")->GetValue(mine.Occupation(), "Success");
        const std::string sprite = StarsSprite(cell);
        if (!sprite.empty()) _parts.occupationStars->ChangeSprite(sprite);
    }
    // Compares the occupation keys, not the displayed words, which change with gender and
    // language. The mark and its shadow are switched together.
    const bool sameJob = compareAgainst && compareAgainst->Personality &&
                         compareAgainst->Personality->Occupation() == mine.Occupation();
    Enable(_parts.occupationMatch, sameJob);
    Enable(_parts.occupationMatchShadow, sameJob);
    const Model::Horoscope sign = character->GetHoroscope();
    if (_parts.starSignLabel) _parts.starSignLabel->SetText(Model::HoroscopeHelper::GetDisplayName(sign));
    if (_parts.starSignImage) _parts.starSignImage->ChangeSprite(UIImageFilenamesHelper::GetHoroscopeImage(sign));
    Enable(_parts.starSignMatch, false);
    // The marker stands for disbelief, so it is on when HoroscopeBelief is false.
    SetShown(_parts.horoscopeBeliefMarker, !mine.HoroscopeBelief);
    if (_parts.foodPreferenceImage)
        _parts.foodPreferenceImage->ChangeSprite(UIImageFilenamesHelper::GetFoodPreferenceImage(mine.IsVegetarian, true));
    const auto* other = compareAgainst ? compareAgainst->Personality.get() : nullptr;
    // Any equal answer counts as a match: two characters who both eat meat are marked just like
    // two vegetarians. With nobody to compare, both marks go off.
    Enable(_parts.vegetarianMatch, other && other->IsVegetarian == mine.IsVegetarian);
    Enable(_parts.horoscopeBeliefMatch, other && other->HoroscopeBelief == mine.HoroscopeBelief);
}

std::string UIBioBasics::DescriptionAt(int index) const {
    if (!_character || !_character->Personality) return {};
    const auto& mine = *_character->Personality;
    // The order here is the order of the info buttons: star sign, horoscope belief, food.
    // Reordering the buttons means reordering these cases.
    switch (index) {
    case 0: return Model::HoroscopeHelper::GetDisplayName(_character->GetHoroscope());
    case 1: return GameText::GetString(mine.HoroscopeBelief ? "#horoscopeBelief" : "#noHoroscopeBelief");
    case 2: return GameText::GetString(mine.IsVegetarian ? "#vegetarian" : "#notVegetarian");
    default: return {};
    }
}

void UIBioBasics::Clicked(int index, bool useInputBlocker) {
    // Indices past the info buttons are dropped here, so they do not open an empty bubble.
    if (!_character || index < 0 || index >= InfoButtonCount()) return;
    ShowItem(index, useInputBlocker);
}

void UIBioLikes::Setup(const std::shared_ptr<Model::Character>& character, const Model::Character* compareAgainst) {
    _character = character;
    if (!character || !character->Personality) return;
    const auto& mine = *character->Personality;
    // Bounded by both lists, since the card may have more labels than the character has hobbies or
    // fewer. Labels beyond the last hobby are not touched.
    const std::size_t interests = std::min(_parts.interestLabels.size(), mine.Hobbies.size());
    for (std::size_t i = 0; i < interests; ++i)
        if (auto* label = _parts.interestLabels[i])
            label->SetText(Model::TranslationText::GetInterestString(GameText::Language(), mine.Hobbies[i],
                                                                      character->Gender, false));
    for (std::size_t i = 0; i < _parts.interestIcons.size() && i < mine.Hobbies.size(); ++i) {
        const std::string picture = UIImageFilenamesHelper::GetInterestImage(mine.Hobbies[i]);
        // An interest without a picture of its own falls back to the heart, so its slot is not
        // left with the previous character's icon.
        if (UIImage* icon = _parts.interestIcons[i]) icon->ChangeSprite(picture.empty() ? "Bio_Heart" : picture);
    }
    for (std::size_t i = 0; i < _parts.interestMatches.size() && i < mine.Hobbies.size(); ++i) {
        bool match = false;
        // Position does not matter: this character's first hobby matches even if it is the other's
        // third. Without a compared personality, match stays false and the marks are switched off.
        if (compareAgainst && compareAgainst->Personality)
            for (const auto& theirs : compareAgainst->Personality->Hobbies) match |= theirs == mine.Hobbies[i];
        Enable(_parts.interestMatches[i], match);
        if (i < _parts.interestMatchShadows.size()) Enable(_parts.interestMatchShadows[i], match);
    }
    auto& tables = SpreadsheetDatabase::Instance();
    if (_parts.eyeColourImage)
        _parts.eyeColourImage->SetColor(
            ColorData::GetColor("eye_colour", tables.GetTable("eye_colour")->GetRowIndexByKey(mine.EyeColourPreference)));
    if (_parts.hairColourImage)
        _parts.hairColourImage->SetColor(ColorData::GetColor(
            "hair_colour", tables.GetTable("hair_colour")->GetRowIndexByKey(mine.HairColourPreference)));
    // The colour marks are set in their own method so that they can be redone later for another
    // compared character without filling the page again.
    UpdateMatches(compareAgainst);
}

// Checks this character's preferences against the other's actual looks, not against the other's
// preferences. The result is one-sided: A may like B's eye colour while B does not like A's.
void UIBioLikes::UpdateMatches(const Model::Character* compareAgainst) {
    if (!_character || !_character->Personality) return;
    const auto& mine = *_character->Personality;
    auto& tables = SpreadsheetDatabase::Instance();
    // The appearance stores a table row and the preference a row key, so the key is turned into
    // its row before comparing. A feature the other character lacks is no match.
    auto matches = [&](const char* feature, const char* table, const std::string& preference) {
        if (!compareAgainst) return false;
        std::int32_t row = -1;
        if (!compareAgainst->Appearance.TryGetFeature(feature, row)) return false;
        return row == tables.GetTable(table)->GetRowIndexByKey(preference);
    };
    Enable(_parts.eyeColourMatch, matches("eyeColor", "eye_colour", mine.EyeColourPreference));
    Enable(_parts.hairColourMatch, matches("hairColor", "hair_colour", mine.HairColourPreference));
}

std::string UIBioLikes::DescriptionAt(int index) const {
    if (!_character || !_character->Personality) return {};
    const auto& mine = *_character->Personality;
    // Index 0 is hair and 1 is eyes. The colour name is looked up as a text key first, so the
    // sentence shows the translated word.
    if (index == 0)
        return ReplaceAll(UnescapeBraces(GameText::GetString("#hairTypeText")), "@hairColor",
                          GameText::GetString(mine.HairColourPreference));
    if (index == 1)
        return ReplaceAll(UnescapeBraces(GameText::GetString("#eyeTypeText")), "@eyeColor",
                          GameText::GetString(mine.EyeColourPreference));
    return {};
}

void UIBioLikes::Clicked(int index, bool useInputBlocker) {
    if (!_character || index < 0 || index >= InfoButtonCount()) return;
    ShowItem(index, useInputBlocker);
}

bool UIBioPersonality::TraitUnlocked(int index) {
    // The position is the trait index, shared with Traits, TraitsRevealed and the trait images.
    // Changing the order would tie a trait to the wrong conversation type.
    static const Model::ConversationType types[5] = {Model::ConversationType::Activity,
                                                      Model::ConversationType::Controlling, Model::ConversationType::Social,
                                                      Model::ConversationType::Tradition, Model::ConversationType::Romance};
    if (index < 0 || index >= 5) return false;
    const Model::Progression* progression = CurrentProgression();
    // Without a loaded game every trait counts as locked.
    if (!progression) return false;
    const auto& unlocked = progression->ConversationsUnlocked;
    return std::find(unlocked.begin(), unlocked.end(), types[index]) != unlocked.end();
}

void UIBioPersonality::Setup(const std::shared_ptr<Model::Character>& character, const Model::Character* compareAgainst) {
    _character = character;
    if (!character || !character->Personality) return;
    const auto& mine = *character->Personality;
    const auto* other = compareAgainst ? compareAgainst->Personality.get() : nullptr;
    for (int i = 0; i < 5; ++i) {
        UIImage* image = _parts.traitImages[static_cast<std::size_t>(i)];
        UIImage* backing = _parts.traitBackings[static_cast<std::size_t>(i)];
        bool matched = false;
        // The lock is checked before the reveal, so a trait already revealed still shows the lock
        // while its conversation type is locked. Only the last branch can set a match.
        if (!TraitUnlocked(i)) {
            if (image) image->ChangeSprite("IC_Lock");
        } else if (!mine.TraitsRevealed[static_cast<std::size_t>(i)]) {
            if (image) image->ChangeSprite("IC_Question_Mark");
        } else {
            if (image)
                image->ChangeSprite(UIImageFilenamesHelper::GetPersonalityImage(i, mine.Traits[static_cast<std::size_t>(i)]));
            // Both sides must have revealed the trait. Otherwise the highlight would give away a
            // value that the other character's own card still hides.
            matched = other && other->TraitsRevealed[static_cast<std::size_t>(i)] &&
                      other->Traits[static_cast<std::size_t>(i)] == mine.Traits[static_cast<std::size_t>(i)];
        }
        Enable(backing, matched);
    }
}

std::string UIBioPersonality::DescriptionAt(int index) const {
    if (!_character || !_character->Personality || index < 0 || index >= 5) return {};
    // Same order of checks as in Setup, so the bubble's text agrees with the picture: locked, then
    // hidden, then the trait itself.
    if (!TraitUnlocked(index)) return GameText::GetString("#uiLocked01");
    const auto& mine = *_character->Personality;
    if (!mine.TraitsRevealed[static_cast<std::size_t>(index)]) return GameText::GetString("#uiHidden01");
    return Model::PersonalityTraitHelper::GetDisplayStringByTraitIndex(index, mine.Traits[static_cast<std::size_t>(index)],
                                                                      _character->Gender);
}

void UIBioPersonality::OnTraitClicked(int index) {
    // Besides the five traits, the index must have an entry in the button list, because ShowItem
    // takes the bubble's position from it.
    if (!_character || index < 0 || index >= 5 || static_cast<std::size_t>(index) >= _itemButtons.size()) return;
    ShowItem(index, true);
}

// Shows the same bubble as OnTraitClicked but without the input catcher, so the next key or button
// press does not close it by itself.
void UIBioPersonality::ShowInfoAtIndex(int index) {
    if (!_character || index < 0 || index >= 5 || static_cast<std::size_t>(index) >= _itemButtons.size()) return;
    ShowItem(index, false);
}

// ---- secrets ----

std::string UIJuicySecretBioButton::TopicSprite(const std::string& rootTopic) {
    // These numbered keys are matched whole before the prefix is cut off below. Another numbered
    // key, such as "#secretTopic002", is reduced to "002", matches no word and ends with an empty
    // name.
    if (rootTopic == "#secretTopic001") return "IC_Secret_Tattoos";
    if (rootTopic == "#secretTopic010") return "IC_Secret_BadHabits";
    if (rootTopic == "#secretTopic019") return "IC_Secret_Chores";
    if (rootTopic == "#secretTopic028") return "IC_Secret_Deeds";
    if (rootTopic == "#secretTopic037") return "IC_Secret_Relationships";
    // The pack's root topics, by word ("family") or by key ("#secretTopicFamily").
    std::string word = rootTopic.rfind("#secretTopic", 0) == 0 ? rootTopic.substr(12) : rootTopic;
    // The prefix is 12 characters long, so "#secretTopicFamily" leaves "Family", and lower case
    // makes it equal to the plain word "family".
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word == "family") return "IC_Secret_Family";
    if (word == "love") return "IC_Secret_Relationships";
    if (word == "work") return "IC_Secret_Work";
    if (word == "past") return "IC_Secret_Past";
    if (word == "habits") return "IC_Secret_BadHabits";
    return {};
}

void UIJuicySecretBioButton::ChangeIconForTopic(const std::string& rootTopic) {
    SetShown(_parts.revealedContent, true);
    SetShown(_parts.hiddenSecret, false);
    if (!_parts.icon) return;
    const std::string sprite = TopicSprite(rootTopic);
    // A topic without an icon clears the picture, so that a button used before does not keep the
    // icon of an earlier topic.
    if (sprite.empty())
        _parts.icon->sprite = nullptr;
    else
        _parts.icon->ChangeSprite(sprite);
}

void UIJuicySecretBioButton::ChangeIconToUnknown() {
    SetShown(_parts.hiddenSecret, true);
    SetShown(_parts.revealedContent, false);
    if (_parts.icon) _parts.icon->ChangeSprite(QuestionSprite);
}

// Lights one pip per revealed topic and shows the unrevealed mark at the others. With three
// topics, two revealed here and one in a compared secret of the same root, pip 0 gets the match
// colour, pip 1 the regular one, and pip 2 is off with its mark on.
void UIJuicySecretBioButton::SetPipColors(const Model::JuicySecret* secret, const Model::JuicySecret* compared) {
    if (_parts.pips.empty()) return;
    for (UIImage* pip : _parts.pips) Enable(pip, true);
    auto unrevealed = [&](std::size_t t, bool on) {
        if (t < _parts.unrevealedTopics.size()) SetShown(_parts.unrevealedTopics[t], on);
    };
    // An empty secret slot looks like one with nothing revealed: pips off, unrevealed marks on.
    if (!secret) {
        for (std::size_t t = 0; t < _parts.pips.size(); ++t) {
            Enable(_parts.pips[t], false);
            unrevealed(t, true);
        }
        return;
    }
    const std::size_t topics = std::min(_parts.pips.size(), secret->Topics.size());
    for (std::size_t t = 0; t < topics; ++t) {
        UIImage* pip = _parts.pips[t];
        if (static_cast<std::int32_t>(t) < secret->NumTopicsRevealed) {
            Enable(pip, true);
            unrevealed(t, false);
            // Topics are compared level by level, and the other's topic is read only below its own
            // revealed count, so an undiscovered topic does not show up as a match.
            const bool match = compared && static_cast<std::int32_t>(t) < compared->NumTopicsRevealed &&
                               compared->Topics[t] == secret->Topics[t];
            if (pip) pip->SetColor(match ? matchColor : regularColor);
        } else {
            Enable(pip, false);
            unrevealed(t, true);
        }
    }
}

void UIBioJuicySecrets::SetSecretButtons(std::vector<UIButton*> buttons) {
    _buttons.clear();
    // The references are copied first because the list is moved away on the next line. Call this
    // before the first Setup, which collects the faces from these buttons just once.
    for (UIButton* button : buttons) _buttons.emplace_back(button);
    SetItemButtons(std::move(buttons));
}

UIJuicySecretBioButton* UIBioJuicySecrets::SecretButton(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _faces.size()) return nullptr;
    return _faces[static_cast<std::size_t>(index)].Get();
}

// Returns, for each button, which of the character's secrets it shows, so that secrets sharing a
// root topic stand at the same place on both cards. If the other's revealed topics are A, B, C and
// this character has B, C, D, the first pass gives {-1, 0, 1} and the second fills the gap: {2, 0,
// 1}.
std::array<int, 3> UIBioJuicySecrets::ComputeDisplayOrder(const Model::Character& character,
                                                          const Model::Character* compareAgainst) {
    std::array<int, 3> order{0, 1, 2};
    // Clients keep their own order, as does anyone when either side lacks a secret. The check also
    // lets the loops below dereference each secret freely.
    if (!compareAgainst || character.IsClient() || !HasAllSecrets(character) || !HasAllSecrets(*compareAgainst))
        return order;
    std::array<bool, 3> taken{};
    for (int i = 0; i < 3; ++i) {
        order[static_cast<std::size_t>(i)] = -1;
        const Model::JuicySecret* theirs = SecretOf(*compareAgainst, i);
        // A secret the other has not revealed claims no place; reacting to it would hint at its
        // topic.
        if (!theirs->IsRevealed() || theirs->Topics[0].empty()) continue;
        for (int s = 0; s < 3; ++s) {
            // A secret already placed is skipped, so two equal topics on the other side cannot
            // both claim it and the result stays a permutation of 0, 1, 2.
            if (taken[static_cast<std::size_t>(s)] || SecretOf(character, s)->Topics[0] != theirs->Topics[0]) continue;
            order[static_cast<std::size_t>(i)] = s;
            taken[static_cast<std::size_t>(s)] = true;
            break;
        }
    }
    // Leftover secrets go into the open places in ascending order. There are as many secrets as
    // places, so a free one is found for each gap.
    for (auto& entry : order) {
        if (entry >= 0) continue;
        for (int s = 0; s < 3; ++s)
            if (!taken[static_cast<std::size_t>(s)]) {
                entry = s;
                taken[static_cast<std::size_t>(s)] = true;
                break;
            }
    }
    return order;
}

void UIBioJuicySecrets::Setup(const std::shared_ptr<Model::Character>& character, const Model::Character* compareAgainst) {
    _character = character;
    // Done on the first call only. A button that is gone or has no face still adds a null entry,
    // which keeps the face indices in line with the buttons.
    if (!_setUp) {
        _faces.clear();
        for (auto& button : _buttons)
            _faces.emplace_back(button.Get() ? button->GetGameObject()->GetComponent<UIJuicySecretBioButton>() : nullptr);
    }
    _setUp = true;
    // Reset before the null check, so the order never stays behind from the previous character.
    _displayOrder = {0, 1, 2};
    if (!character) return;
    _displayOrder = ComputeDisplayOrder(*character, compareAgainst);
    for (std::size_t i = 0; i < _faces.size() && i < 3; ++i) {
        UIJuicySecretBioButton* face = _faces[i].Get();
        if (!face) continue;
        const Model::JuicySecret* secret = SecretOf(*character, _displayOrder[i]);
        if (secret && secret->IsRevealed())
            face->ChangeIconForTopic(secret->Topics[0]);
        else
            face->ChangeIconToUnknown();
        const Model::JuicySecret* compared = nullptr;
        // Looks for the other's revealed secret with the same root topic in any slot, not just the
        // same one, because the pips are coloured topic by topic within that pair.
        if (compareAgainst && secret && secret->IsRevealed() && HasAllSecrets(*compareAgainst))
            for (int s = 0; s < 3 && !compared; ++s) {
                const Model::JuicySecret* theirs = SecretOf(*compareAgainst, s);
                if (theirs->IsRevealed() && theirs->Topics[0] == secret->Topics[0]) compared = theirs;
            }
        face->SetPipColors(secret, compared);
    }
}

std::string UIBioJuicySecrets::SecretDescription(const Model::JuicySecret* secret) {
    if (!secret || !secret->IsRevealed()) return GameText::GetString("#uiHidden01");
    // The deepest revealed topic gives the text: with two revealed it is Topics[1]. This relies on
    // a revealed secret having a count of at least one, as zero would index before the start.
    const int shown = std::min<std::int32_t>(secret->NumTopicsRevealed, 3);
    std::string text = GameText::GetString(secret->Topics[static_cast<std::size_t>(shown - 1)]);
    if (shown == 3) {
        auto answer = GameText::GetStringOrNull(secret->Key);
        // The answer is stored under the secret's key or, if that is missing or empty, under the
        // key with "a" added. It is filled in only at the third level, so earlier texts do not
        // give it away.
        if (!answer || answer->empty()) answer = GameText::GetString(secret->Key + "a");
        text = ReplaceAll(std::move(text), "@secretAnswer", *answer);
    }
    return text;
}

std::string UIBioJuicySecrets::DescriptionAt(int index) const {
    if (!_character || index < 0 || index >= 3) return {};
    // Goes through the display order, so the text belongs to the secret whose face is on that
    // button. With an order of {2, 0, 1}, button 0 describes secret 2.
    return SecretDescription(SecretOf(*_character, _displayOrder[static_cast<std::size_t>(index)]));
}

void UIBioJuicySecrets::JuicySecretButtonClicked(int index, bool useInputBlocker) {
    // Before Setup there is no character to describe, so the click is ignored.
    if (!_setUp || index < 0 || index >= 3) return;
    ShowItem(index, useInputBlocker);
}

// ---- tabs ----

void UIBioTab::SetParts(UIButton* button, Engine::UI::Image* face, Engine::UI::Label* title, Platform::Color chosen,
                        Platform::Color rest, Platform::Color chosenInk) {
    _button = button;
    _face = face;
    _title = title;
    _chosen = chosen;
    _rest = rest;
    _chosenInk = chosenInk;
    // The resting ink is read from the title as it is now, so this must run before the tab is
    // first selected, or the chosen ink would be taken for the resting one.
    if (title) _restInk = title->GetColor();
}

void UIBioTab::SetSelected(bool selected) {
    // ShowPage deselects each tab in turn, and deselecting makes a button interactable again. This
    // check keeps a locked tab from being opened up that way.
    if (_disabled) return;
    _selected = selected;
    if (auto* face = _face.Get()) face->SetColor(selected ? _chosen : _rest);
    if (auto* title = _title.Get()) title->SetColor(selected ? _chosenInk : _restInk);
    UIButton* button = _button.Get();
    if (!button) return;
    // The chosen tab cannot be pressed again while its page is open; the others can.
    SetButtonInteractable(*button, !selected);
    if (auto* state = button->ButtonStateController()) {
        if (selected)
            state->Highlight();
        else
            state->Unhighlight();
    }
}

void UIBioTab::SetDisabled(bool disabled) {
    _disabled = disabled;
    if (UIButton* button = _button.Get()) SetButtonInteractable(*button, !disabled);
}

// ---- the card ----

std::string UIBio::GenderSprite(int gender) {
    // An unlisted value gives an empty sprite name.
    switch (static_cast<Model::Gender>(gender)) {
    case Model::Gender::Male: return "IC_Gender_M";
    case Model::Gender::Female: return "IC_Gender_F";
    case Model::Gender::NonBinary: return "IC_Gender_N";
    default: return {};
    }
}

void UIBio::Setup(const std::shared_ptr<Model::Character>& character, const std::shared_ptr<Model::Character>& compareAgainst) {
    _character = character;
    // A null character leaves the card showing what it did before; the pages are not told either.
    if (!character) return;
    if (_parts.nameLabel) _parts.nameLabel->SetText(character->DisplayName());
    if (_parts.genderImage) _parts.genderImage->ChangeSprite(GenderSprite(static_cast<int>(character->Gender)));
    if (_parts.sexuality) _parts.sexuality->Setup(*character);
    // Everything about online play is hidden first and then switched on as needed, so a card
    // reused for an offline character shows no old pin or friend name.
    Enable(_parts.pinImage, false);
    SetShown(_parts.pinContainer, false);
    SetShown(_parts.onlinePlayerMark, false);
    if (_parts.onlineFriendGroup) SetShown(_parts.onlineFriendGroup->GetGameObject(), false);
    if (const auto& online = character->OnlineState) {
        if (online->IsFriend()) {
            if (_parts.onlineFriendGroup) {
                SetShown(_parts.onlineFriendGroup->GetGameObject(), true);
                _parts.onlineFriendGroup->alpha = 1;
            }
            // A friend's name is shown as typed, never as markup or a text key.
            if (_parts.friendNameLabel) _parts.friendNameLabel->SetText(online->FriendName());
            if (online->HasBelvyPin()) {
                SetShown(_parts.pinContainer, true);
                Enable(_parts.pinImage, true);
                const auto pin = Model::BelvyPinsDatabase::GetPin(online->BelvyPin);
                // The badge must be drawn before its name is used as a sprite. A pin the database
                // does not know passes an empty name instead.
                if (pin) BioCardBuilder::EnsurePinSprite(pin->SpriteName);
                if (_parts.pinImage) _parts.pinImage->ChangeSprite(pin ? pin->SpriteName : std::string());
            }
        } else {
            SetShown(_parts.onlinePlayerMark, true);
        }
    }
    const Model::Character* other = compareAgainst.get();
    if (_parts.basics) _parts.basics->Setup(character, other);
    if (_parts.likes) _parts.likes->Setup(character, other);
    if (_parts.personality) _parts.personality->Setup(character, other);
    if (_parts.secrets) _parts.secrets->Setup(character, other);
    // Locks come before the first page is shown, because SetSelected has to know which tabs to
    // leave alone. ShowPage also raises OnPageChanged, so listeners hear of page 0 on each Setup.
    SetupTabs();
    ShowPage(0);
}

void UIBio::SetupTabs() {
    const Model::Progression* progression = CurrentProgression();
    auto lock = [&](int tab, Engine::GameObject* image, Engine::GameObject* locked) {
        if (UIBioTab* t = _parts.tabs[static_cast<std::size_t>(tab)]) t->SetDisabled(true);
        SetShown(image, false);
        SetShown(locked, true);
    };
    // With no game loaded both later tabs are locked. Basics and likes have no lock.
    if (!progression || !progression->PersonalityConversationsUnlocked())
        lock(2, _parts.personalityTabImage, _parts.personalityTabLocked);
    if (!progression || !progression->JuicySecretsUnlocked())
        lock(3, _parts.secretsTabImage, _parts.secretsTabLocked);
}

Engine::GameObject* UIBio::PageObject(int index) const {
    Engine::Component* page = nullptr;
    switch (index) {
    case 0: page = _parts.basics; break;
    case 1: page = _parts.likes; break;
    case 2: page = _parts.personality; break;
    case 3: page = _parts.secrets; break;
    default: break;
    }
    return page ? page->GetGameObject() : nullptr;
}

void UIBio::ShowPage(int pageIndex) {
    if (pageIndex < 0 || pageIndex >= PageCount) return;
    for (int i = 0; i < PageCount; ++i) {
        // Each page is closed and each tab sent to the back layer before one is brought forward,
        // so the previous page need not be known and calling this twice for one page does no harm.
        SetShown(PageObject(i), false);
        if (UIBioTab* tab = _parts.tabs[static_cast<std::size_t>(i)]) {
            tab->SetSelected(false);
            if (_parts.tabsBack) tab->GetGameObject()->GetTransform().SetParent(_parts.tabsBack, true);
        }
    }
    // Set before the event below, so a listener that calls GetCurrentInfoProvider gets the new
    // page.
    _pageIndex = pageIndex;
    SetShown(PageObject(pageIndex), true);
    if (UIBioTab* tab = _parts.tabs[static_cast<std::size_t>(pageIndex)]) {
        tab->SetSelected(true);
        if (_parts.tabsFront) tab->GetGameObject()->GetTransform().SetParent(_parts.tabsFront, true);
    }
    OnPageChanged.Invoke(pageIndex);
}

void UIBio::NextPage() {
    int p = _pageIndex;
    // Skips disabled tabs and wraps round: from page 1 with tabs 2 and 3 locked it passes both and
    // opens page 0. If every other tab is locked it comes back to the current page, which ends the
    // loop. A missing tab counts as open.
    do {
        p = (p + 1) % PageCount;
        UIBioTab* tab = _parts.tabs[static_cast<std::size_t>(p)];
        if (!tab || !tab->IsDisabled()) break;
    } while (p != _pageIndex);
    ShowPage(p);
}

void UIBio::PreviousPage() {
    int p = _pageIndex;
    do {
        // PageCount is added because % keeps the sign in C++: with four pages, page 0 gives (0 +
        // 3) % 4 = 3, whereas -1 % 4 would be -1 and index outside the tabs.
        p = (p + PageCount - 1) % PageCount;
        UIBioTab* tab = _parts.tabs[static_cast<std::size_t>(p)];
        if (!tab || !tab->IsDisabled()) break;
    } while (p != _pageIndex);
    ShowPage(p);
}

// Redoes just the eye and hair colour marks. The job, food, hobby, trait and secret marks stay as
// the last Setup left them.
void UIBio::UpdateMatches(const Model::Character* compareAgainst) {
    if (_parts.likes) _parts.likes->UpdateMatches(compareAgainst);
}

// Follows the open page and is null if the card was built without that page, so callers must check
// it.
IBioInfoProvider* UIBio::GetCurrentInfoProvider() const {
    switch (_pageIndex) {
    case 0: return _parts.basics;
    case 1: return _parts.likes;
    case 2: return _parts.personality;
    case 3: return _parts.secrets;
    default: return nullptr;
    }
}

void UIBio::UpdateFriendsCanvasGroupAlpha(float alpha) {
    // Lasts until the next Setup with a friend, which puts the alpha back to 1.
    if (_parts.onlineFriendGroup) _parts.onlineFriendGroup->alpha = alpha;
}

} // namespace QOVA
