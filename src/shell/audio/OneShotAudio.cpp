/*
 * Turns the names of one-shot sound events into playable entries. Table pairs each name with a
 * sound group, and Entries holds one PlayOneShotSound per row at the same index. ByName and Events
 * are each built once from those two and hand out pointers into Entries. The entries start unbound
 * and silent; BindEvents fills them in place and gives UISoundEvents a player that looks up names
 * in the same table. From then on a call runs from Event or Find to the entry, its bound function,
 * PlayOneShot and the audio manager.
 */
#include "shell/audio/OneShotAudio.h"

#include <array>
#include <iterator>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioManager.h"
#include "platform/Log.h"
#include "ui/UISoundEvents.h"

namespace QOVA {

namespace {

// A row's position ties it to its entry: row i belongs to Entries()[i], and both ByName and Events
// rely on that. Adding or moving a row needs no other edit in this file, since the array takes its
// size from the table and the pairs are worked out from it at run time. Moving one does change the
// order in which Events lists it.
struct Row {
    // The key that callers pass, matched whole and with its case. Names must not repeat: ByName
    // keeps the first row with a given name, so Find would never reach a second one, although
    // Events would list it and BindEvents would bind it.
    const char* name;
    // Groups may repeat, since nothing here is looked up by group: ReceiveMoneySFX and
    // SpendMoneySFX are two entries that both play "add_money". The text goes to the audio manager
    // as written, and this file does not check that such a group exists.
    const char* group;
};

// Every named one-shot sound event and the sound group it plays, in binding order: the group's
// name exactly as the sound content spells it (spaces and odd spellings included). Kept here
// alone so that a new or changed event rebuilds this file only.
constexpr Row Table[] = {
    {"GenericContinueSFX", "gui_continue_default"},
    {"GenericHUDAppearSFX", "generic_hud_appear"},
    {"GenericMakeSelectionSFX", "gui_make_selection"},
    {"GenericGUISelectSFX", "generic_date_gui_select"},
    {"GenericButtonAppearSFX", "generic_button_appear"},
    {"BubbleAppearSFX", "bubble_appear"},
    {"PositiveResultSFX", "events_result_positive"},
    {"NegativeResultSFX", "events_result_negative"},
    {"BackSFX", "gui_back_generic"},
    {"ValueDownLeftSFX", "gui_value_down_left"},
    {"ValueUpRightSFX", "gui_value_up_right"},
    {"RemoveItemSFX", "gui_remove_item"},
    {"DialBelvyPhoneSFX", "gui_dial_belvyphone"},
    {"ReceiveMoneySFX", "add_money"},
    {"SpendMoneySFX", "add_money"},
    {"TransitionInTitleToMainSFX", "transition_in_title_to_main"},
    {"TransitionOutTitleToMainSFX", "transition_out_title_to_main"},
    {"TransitionInMainToAgencySFX", "transition_in_main_to_agency"},
    {"TransitionOutMainToAgencySFX", "transition_out_main_to_agency"},
    {"TransitionInAgencyToDateSFX", "transition_in_agency_to_date"},
    {"TransitionOutAgencyToDateSFX", "transition_out_agency_to_date"},
    {"TransitionInDateToFinishDateSFX", "transition_in_date_to_finish"},
    {"TransitionOutDateToFinishDateSFX", "transition_out_date_to_finish"},
    {"TitleButton1AppearSFX", "Intro_button_appear_01"},
    {"TitleButton2AppearSFX", "Intro_button_appear_02"},
    {"TitleButton3AppearSFX", "Intro_button_appear_03"},
    {"OpenPlayerProfile", "player_profile_open"},
    {"OpenShop", "shop_open"},
    {"OpenMailboxSFX", "messages_open_mailbox"},
    {"OpenLetterSFX", "messages_open_message"},
    {"LetterEnvelopeSlideInSFX", "messages_envelope_slide_in"},
    {"LetterSlideInSFX", "messages_envelope_letter_slide_in"},
    {"GetLetterGradeSFX", "messages_get_grade"},
    {"LetterReputationPopupAppear", "messages_rep_popup_appear"},
    {"LetterReputationValueAppear", "messages_rep_value_appear"},
    {"LetterReputationValueAnimate", "messages_rep_start_animate"},
    {"AgencySectionAppearSFX", "house_section_appear"},
    {"PlayerCreationGenerateCharacterSFX", "profile_generate_character"},
    {"PlayerCreationEditCharacterSFX", "profile_edit_character"},
    {"UnlockStereotypeLocationSFX", "unlock_type_location"},
    {"UnlockPopupSFX", "unlock_popup"},
    {"MainMenuFence1SFX", "ufo_note_04"},
    {"MainMenuFence2SFX", "ufo_note_05"},
    {"MainMenuFence3SFX", "ufo_note_03"},
    {"MainMenuFence4SFX", "ufo_note_01"},
    {"MainMenuFence5SFX", "ufo_note_02"},
    {"MainMenuAlienActivatedSFX", "ufo_activated"},
    {"MainMenuMushroomIncorrectSFX", "incorrect_mushroom"},
    {"MainMenuElfActivatedSFX", "correct_mushroom_sequence"},
    {"LobbyBellSFX", "office_lobby_bell"},
    {"LobbyPhoneSFX", "office_lobby_phone"},
    {"ClientBioAppearSFX", "gui_character_bio_appear"},
    {"HotseatOpenComparisonSFX", "hotseat_open_comparison"},
    {"HotseatScrollUpSFX", "hotseat_scroll_up"},
    {"HotseatScrollDownSFX", "hotseat_scroll_down"},
    {"HotseatConfirmDateSFX", "hotseat_confirm_yes"},
    {"HotseatCancelDateSFX", "hotseat_confirm_no"},
    {"HotseatEjectButtonSFX", "hotseat_client_kick"},
    {"HotseatEjectBuildupSFX", "eject_press_button_buildup"},
    {"HotseatEjectPullbackChairSFX", "eject_pull_back_chair"},
    {"HotseatEjectReleaseSFX", "eject_release"},
    {"HotseatEjectMaleScreamSFX", "eject_scream_male"},
    {"HotseatEjectFemaleScreamSFX", "eject_scream_female"},
    {"HotseatEjectParachuteSFX", "eject_parachute_sequence"},
    {"BlackBookTabChangeSFX", "black_book_tab_change"},
    {"BlackBookAppearSFX", "office_open_client_list"},
    {"BioTabChangeSFX", "bio_tab_change"},
    {"EnvelopeShuffleSFX", "envelope_shuffle"},
    {"EnvelopeShuffleRowsSFX", "envelope_row_into_envelopes"},
    {"EnvelopeDifficultyPopupSFX", "envelope_restaurant_difficulty_popup"},
    {"EnvelopeRestaurantTypeAppearBelvySFX", "envelope_restaurant_type_popup"},
    {"EnvelopeRestaurantSelectSFX", "envelope_restaurant_select"},
    {"EnvelopeSelectEnvelopeSFX", "envelope_select_an_envelope"},
    {"EnvelopeShuffleLoopEndSFX", "envelope_shuffling_loop_end"},
    {"EnvelopeBelvyAppearSFX", "envelope_restaurant_belvy_popup"},
    {"SalonHintSFX", "salon_hint"},
    {"SalonSelectSFX", "salon_select"},
    {"SalonTimerStartSequenceSFX", "salon_01_press_button"},
    {"SalonTimerMoveInSFX", "salon_02_UI_move_to_centre"},
    {"SalonTimerCoutdownSFX", "salon_03_countdown"},
    {"SalonTimerCountdownCompleteSFX", "salon_04_countdown_complete"},
    {"SalonTimerClockDisappearSFX", "salon_05_lower_clock_disappear"},
    {"SalonTimerResultUpdateSFX", "salon_06_late_minutes_count"},
    {"SalonTimerMoveOutSFX", "salon_07_UI_move_back"},
    {"SalonTimerEndingGoodSFX", "salon_08_ending_good"},
    {"SalonTimerEndingBadSFX", "salon_08_ending_error_beep"},
    {"ContinueToDateSFX", "office_date_select"},
    {"CallRestaurantManagerSFX", "phone_restaurant_manager"},
    {"GiftShopCarSFX", "gift_shop_taxi"},
    {"CarArriveSFX", "car_arrive"},
    {"CarDoorOpenSFX", "car_arrive_door_open"},
    {"CarForegroundSFX", "car_foreground"},
    {"CatchCherubSFX", "cherub_catch"},
    {"CatchCoinSFX", "coin_catch"},
    {"ShootCherubArrowSFX", "cherub_shoot_arrow"},
    {"LoveHeartsClientLowSFX", "love_hearts_client_low"},
    {"LoveHeartsClientMedSFX", "love_hearts_client_med"},
    {"LoveHeartsClientHighFX", "love_hearts_client_high"},
    {"LoveHeartsClientHighestSFX", "love_hearts_client_highest"},
    {"LoveHeartsCandidateLowSFX", "love_hearts_date_low"},
    {"LoveHeartsCandidateMedSFX", "love_hearts_date_med"},
    {"LoveHeartsCandidateHighSFX", "love_hearts_date_high"},
    {"LoveHeartsCandidateHighestSFX", "love_hearts_date_highest"},
    {"ThunderClientLowSFX", "love_thunder_client_low"},
    {"ThunderClientMedSFX", "love_thunder_client_med"},
    {"ThunderClientHighSFX", "love_thunder_client_high"},
    {"ThunderCandidateLowSFX", "love_thunder_date_low"},
    {"ThunderCandidateMedSFX", "love_thunder_date_med"},
    {"ThunderCandidateHighSFX", "love_thunder_date_high"},
    {"AddDateStrikeSFX", "love_negative_strike"},
    {"RemoveDateStrikeSFX", "chemistry_red_flag_remove"},
    {"AddChemistryLowSFX", "chemistry_points_appear_small"},
    {"AddChemistryMedSFX", "chemistry_points_appear_med"},
    {"AddChemistryHighSFX", "chemistry_points_appear_large"},
    {"AddChemistryHighestSFX", "chemistry_points_appear_Xlarge"},
    {"ChemistryFlyToFillUpSFX", "chemistry_sparkles_travel_whoosh"},
    {"ChemistryVialFill1SFX", "chemistry_points_01"},
    {"ChemistryVialFill2SFX", "chemistry_points_02"},
    {"ChemistryVialFill3SFX", "chemistry_points_03"},
    {"ChemistryVialFill4SFX", "chemistry_points_04"},
    {"ChemistryVialFill5SFX", "chemistry_points_05"},
    {"ChemistryVialFill6SFX", "chemistry_points_06"},
    {"ChemistryVialFill7SFX", "chemistry_points_07"},
    {"ChemistryVialFill8SFX", "chemistry_points_08"},
    {"ChemistryVialFill9SFX", "chemistry_points_09"},
    {"ChemistryVialFill10SFX", "chemistry_points_10"},
    {"ChemistryVialFullSFX", "chemistry_tube_cork"},
    {"ChemistryUseVialEmptySFX", "chemistry_tube_empty"},
    {"ChemistryUseVialAppearSFX", "chemistry_tube_appear"},
    {"ChemistryUseVialTravelSFX", "chemistry_points_travel"},
    {"GiftAppearSFX", "gift_appear"},
    {"GiftRevealSFX", "gift_unwrap"},
    {"RewardsCommentAppearSFX", "rewards_comments_appear"},
    {"RewardsBrokenHeartAppearSFX", "rewards_heart_appear_broken"},
    {"RewardsHeartAppearSFX", "rewards_heart_appear_positive"},
    {"RewardsMoneyBankingSFX", "rewards_money_banking"},
    {"RewardsPromotionUpSFX", "rewards_promotion_up"},
    {"RewardsReputationUpSFX", "rewards_reputation_up"},
    {"RewardsReputationDownSFX", "rewards_reputation_down"},
    {"RewardsRewardAppearSFX", "rewards_reward_appear"},
    {"RewardsRewardAttractSFX", "rewards_reward_bulge"},
    {"RewardsTipAppearSFX", "rewards_tip_appear"},
    {"TransitionLaterThatEveningSFX", "transition_later_that_evening"},
    {"TransitionEvenLaterThatEveningSFX", "transition_even_later_that_evening"},
    {"EatChocolateSFX", "events_chocolates_eating"},
    {"PickChocolateSFX", "events_chocolates_pick_a_choc"},
    {"ComplimentTheChefHighlightSFX", "events_complimentchef_highlight_subject"},
    {"DessertResultRevealSFX", "events_dessert_how_you_get_on"},
    {"DessertPayAttentionSFX", "events_dessert_pay_attention"},
    {"DessertNamePopupSFX", "events_dessert_name_popup"},
    {"FindInPictureNormalTickSFX", "events_find_in_pic_clocktick_normal"},
    {"FindInPictureAlertTickSFX", "events_find_in_pic_clocktick_redalert"},
    {"FindInPictureFindCandidateSFX", "events_find_in_pic_find_candidate"},
    {"ExGameExEntersSFX", "events_exgame_ex_enters"},
    {"StifleFartClenchSFX", "events_higher_lower_and_clench"},
    {"StifleFartStillClenchingSFX", "events_higher_lower_still_clenching"},
    {"StifleFartRumblingSFX", "events_higher_lower_can_feel_rumbling"},
    {"StifleFartFailFartSFX", "events_higher_lower_lower_fail_fart"},
    {"StifleFartNextCardsSFX", "events_higher_lower_next_cards_text"},
    {"StifleFartPressureIncreasingSFX", "events_higher_lower_pressure_increasing"},
    {"StifleFartSelectAndFlipCardSFX", "events_higher_lower_select_and_card_flip"},
    {"StifleFartSomethingHappeningSFX", "events_higher_lower_something_happening"},
    {"PhoneTaxiButton1SFX", "events_phonetaxi_cell_button_01"},
    {"PhoneTaxiButton2SFX", "events_phonetaxi_cell_button_02"},
    {"PhoneTaxiButton3SFX", "events_phonetaxi_cell_button_03"},
    {"PhoneTaxiDialCorrectSFX", "events_phonetaxi_dial_correct"},
    {"PhoneTaxiDialIncorrectSFX", "events_phonetaxi_dial_incorrect"},
    {"FlirtingAnswerGreenSFX", "events_flirting_answer_green"},
    {"FlirtingAnswerAmberSFX", "events_flirting_answer_amber"},
    {"FlirtingAnswerRedSFX", "events_flirting_answer_red"},
    {"SpiderAppearSFX", "spider_arrives"},
    {"SpiderGlassFallSFX", "spider_glass_drops"},
    {"SpiderJumpSFX", "spider_jumps"},
    {"SpiderLandInFoodSFX", "spider_lands"},
    {"SpiderDropSFX", "spider_drops"},
    {"SpiderLandOnTableSFX", "spider_lands_on_table"},
    {"SpiderGiggleSFX", "spider_giggle"},
    {"SpiderGlassAppearSFX", "spider_glass_arrives"},
    {"SpiderGlassCatchSFX", "spider_glass_catch_spider"},
    {"SpiderGlassBreakSFX", "spider_glass_breaks"},
    {"SpiderSlideGlassSFX", "spider_slide_glass"},
    {"SplitBillDropCoinSFX", "events_split_bill_drop_coin"},
    {"SplitBillBonusPinSFX", "events_split_bill_bonus_pin"},
    {"SplitBillCoinInHoleSFX", "events_split_bill_coin_in_hole"},
    {"SplitBillBumperSFX", "events_split_bill_bumper"},
    {"SplitBillAppearSFX", "events_split_bill_game_popup"},
    {"SpotDifferenceTextAppearSFX", "events_spot_difference_text"},
    {"FindInDarkNeedleScratchSFX", "events_find_in_dark_needle_scratch"},
    {"FindInDarkCrowdGaspSFX", "events_find_in_dark_crowd_gasp"},
    {"SelfieTakePhotoSFX", "events_selfie_take_photo"},
    {"RuinedClothesFoodSplatSFX", "events_ruined_clothes_food_splat"},
    {"LoveHandleAppearSFX", "love_handle_appear"},
    {"LoveHandleChooseTopicSFX", "love_handle_choose_a_topic"},
    {"LoveHandleLeverTravelDownSFX", "conversation_picker_lever_travel_down"},
    {"LoveHandleLeverTravelUpSFX", "conversation_picker_lever_travel_up"},
    {"LoveHandleLeverHitBottomSFX", "conversation_picker_lever_hit_bottom"},
    {"LoveHandleLeverHitTopSFX", "conversation_picker_lever_hit_top"},
    {"LoveHandleSpinningPanelsStartSFX", "conversation_picker_spinning_panels_start"},
    {"LoveHandleSpinningPanelsStopSFX", "conversation_picker_spinning_panels_stop"},
    {"LoveHandleSpinningPanelsMusicalSFX", "conversation_picker_spinning_panels_musical"},
    {"LoveHandleOptionsFlashSFX", "conversation_picker_options_flash"},
    {"LoveHandleChainsAppearSFX", "conversation_picker_chains_appear"},
    {"WheelMisfortuneAppearSFX", "wheel_misfortune_appear"},
    {"WheelMisfortuneSuccessSFX", "wheel_misfortune_outcome_success"},
    {"WheelMisfortuneFailSFX", "wheel_misfortune_outcome_fail"},
    {"WheelMisfortuneClickSFX", "wheel_misfortune_rotate_click"},
    {"WheelMisfortuneRotateStartSFX", "wheel_misfortune_rotate_start"},
    {"DivideDessertDrawLineSFX", "divide_the_dessert_draw_line"},
    {"DivideDessertSliceCakeSFX", "divide_the_dessert_slice_cake"},
    {"DivideDessertPlateInSFX", "divide_the_dessert_slide_plate_in"},
    {"DivideDessertPlateInPuddingSplodgeSFX", "divide_the_dessert_slide_plate_in_pudding_splodge"},
    {"DivideDessertPlatesApartSFX", "divide_the_dessert_slide_plates_apart"},
    {"DivideDessertPlatesAwaySFX", "divide_the_dessert_slide_plates_away"},
    {"DivideDessertPuddingSlicesSFX", "divide_the_dessert_slide_pudding_slices"},
    {"DivideDessertTallyPointsSFX", "divide_the_dessert_tally_points"},
    {"DivideDessertControllerUIAppearSFX", "divide_the_dessert_controllermode_line_appears"},
    {"FlingFoodMoveErrorSFX", "share_the_meal_move_error"},
    {"FlingFoodCrowdReactSFX", "share_the_meal_crowd_react"},
    {"FlingFoodHitPlateSFX", "share_the_meal_food_hit_plate"},
    {"FlingFoodInMouthSFX", "share_the_meal_food_in_mouth"},
    {"FlingFoodLandSFX", "share_the_meal_food_land"},
    {"FlingFoodHitCondimentSFX", "share_the_meal_hit_pepper_mill_boing"},
    {"FlingFoodPreHitCondimentSFX", "share_the_meal_pre_hit_pepper_mill_whoosh"},
    {"FlingFoodPreHitSFX", "share_the_meal_pre_hit_whoosh"},
    {"FlingFoodSpoonThrowSFX", "share_the_meal_spoon_throw"},
    {"FlingFoodSpoonPullbackSFX", "share_the_meal_pull_back_spoon"},
    {"FlingFoodVanishOnFailSFX", "share_the_meal_food_vanish"},
    {"FlingFoodFailRoundSFX", "share_the_meal_fail_round"},
    {"FlingFoodNewRoundSFX", "share_the_meal_new_round"},
    {"FlingFoodRemoveFromPlateSFX", "share_the_meal_food_remove_from_plate"},
    {"FlingFoodAppearOnForkSFX", "share_the_meal_food_reappear_on_fork"},
    {"FlingFoodCustomerShoutSFX", "share_the_meal_customer_shout"},
    {"CrossTheTilesAlarm1SFX", "mental_minefield_alarm_1"},
    {"CrossTheTilesAlarm2SFX", "mental_minefield_alarm_2"},
    {"CrossTheTilesAlarm3SFX", "mental_minefield_alarm_3"},
    {"CrossTheTilesDevilAppearSFX", "mental_minefield_devil_appear"},
    {"CrossTheTilesDevilDisappearSFX", "mental_minefield_devil_disappear"},
    {"CrossTheTilesGameAppearSFX", "mental_minefield_game_appear"},
    {"CrossTheTilesGameDisappearSFX", "mental_minefield_game_disappear"},
    {"CrossTheTilesReachEndzoneSFX", "mental_minefield_land_in_hedge_at_end"},
    {"CrossTheTilesLandOnWrongTileSFX", "mental_minefield_land_on_danger_box"},
    {"CrossTheTilesLandOnCorrectTileSFX", "mental_minefield_land_on_safe_box"},
    {"CrossTheTilesJumpSFX", "mental_minefield_player_jump"},
    {"CrossTheTilesSuccessSFX", "mental_minefield_success"},
    {"RoseOrKnickersGameAppearSFX", "rose or knickers_game_appear"},
    {"RoseOrKnickersBoxOpenSFX", "rose or knickers_box_open"},
    {"RoseOrKnickersBoxOpenSlideSFX", "rose or knickers_box_open_slide"},
    {"RoseOrKnickersRevealSparkleSFX", "rose or knickers_box_reveal_sparkle"},
    {"RoseOrKnickersChooseBoxSFX", "rose or knickers_boxes_choose_execute"},
    {"RoseOrKnickersNavigateSFX", "rose or knickers_boxes_choose_nav"},
    {"RoseOrKnickersBoxesClose1SFX", "rose or knickers_boxes_close_part_001"},
    {"RoseOrKnickersBoxesClose2SFX", "rose or knickers_boxes_close_part_002"},
    {"RoseOrKnickersBoxesClose3SFX", "rose or knickers_boxes_close_part_003"},
    {"RoseOrKnickersBoxesClose4SFX", "rose or knickers_boxes_close_part_004"},
    {"RoseOrKnickersShuffleSFX", "rose or knickers_boxes_shuffle"},
    {"RoseOrKnickersFastShuffleSFX", "rose or knickers_box_shuffle_fast"},
    {"CatClickedSFX", "sfx_taxi_home_cat_meow"},
    {"TaxiArrivedSFX", "sfx_dates_taxi_leaving"},
    {"CharacterFootstepLeftInsideSFX", "L_character_inside_walk"},
    {"CharacterFootstepRightInsideSFX", "R_character_inside_walk"},
    {"CharacterFootstepLeftOutsideSFX", "L_character_outside_walk"},
    {"CharacterFootstepRightOutsideSFX", "R_character_outside_walk"},
    {"CharactersSitSFX", "sit_down"},
    {"CharactersStandSFX", "stand_up"},
};

// One playable entry for each row of Table. The array has a fixed size and lives until the program
// ends, so the addresses that Find, Event and Events give out stay good. A container that moves
// its elements as it grows would break those pointers.
std::array<PlayOneShotSound, std::size(Table)>& Entries() {
    // Created on the first call rather than at load, so code that asks for an entry during static
    // initialisation still gets a constructed array. Each element starts with no function in it
    // and does nothing when invoked, until BindEvents has run.
    static std::array<PlayOneShotSound, std::size(Table)> entries;
    return entries;
}

// Index from event name to entry, used by Find. The keys are views and own no text, which works
// because they look at the string literals in Table, and those last as long as the program. Keys
// made from temporary strings would be left dangling.
const std::unordered_map<std::string_view, PlayOneShotSound*>& ByName() {
    static const std::unordered_map<std::string_view, PlayOneShotSound*> byName = [] {
        std::unordered_map<std::string_view, PlayOneShotSound*> map;
        // Row 5, for example, maps "BubbleAppearSFX" to &Entries()[5]. The map holds the entry's
        // address and not a copy, so it can be filled before BindEvents runs and still leads to
        // the bound sound afterwards.
        for (std::size_t i = 0; i < std::size(Table); ++i) map.emplace(Table[i].name, &Entries()[i]);
        return map;
    }();
    return byName;
}

} // namespace

// Holds a sound of its own and is not a reference into the table. Assigning an entry to it copies
// the function the entry has at that moment: a copy made before BindEvents is empty and stays
// silent even once the table is bound.
PlayOneShotSound OneShotAudio::NextTransitionOutSFX;

// Every bound entry ends up here. The result of Play is dropped, so a sound started this way
// cannot be stopped through this class; code that must stop a clip calls the audio manager itself
// and keeps the handle, as VocalTools does.
void OneShotAudio::PlayOneShot(const std::string& soundName) { Engine::AudioManager::Play(soundName, 1.0f); }

// Gives null for an unknown name and logs nothing, which leaves the caller to choose how to react:
// Event warns and gives a silent entry, while the player set in BindEvents warns and returns. A
// found entry may still be unbound, so a non-null result does not by itself mean that a sound will
// be heard.
PlayOneShotSound* OneShotAudio::Find(std::string_view eventName) {
    auto found = ByName().find(eventName);
    // ByName returns the same map on each call, so the iterator and end() belong to one container
    // and can be compared.
    return found != ByName().end() ? found->second : nullptr;
}

// Never fails, so callers can invoke the result in the same expression, as in
// Event("CharactersSitSFX")(). For a known name the reference is to the table's own entry: one
// kept from before BindEvents starts to play once the entries are bound. It is also writable, and
// assigning to it changes the sound for all users of that name until the next BindEvents.
PlayOneShotSound& OneShotAudio::Event(std::string_view eventName) {
    if (PlayOneShotSound* entry = Find(eventName)) return *entry;
    // The view is turned into a std::string because a string literal and a string_view cannot be
    // joined with +. The warning is written on each miss, so a wrong name that is played
    // repeatedly logs repeatedly.
    Platform::Log::Warning("No one-shot sound event named " + std::string(eventName));
    // A silent stand-in, cleared on each use so that nothing set on it lasts.
    static PlayOneShotSound none;
    // All misses share this one object. A reference kept from one miss therefore points at the
    // same entry as the next, and loses whatever was assigned to it as soon as another unknown
    // name is asked for. Results for unknown names are meant for immediate use.
    none = PlayOneShotSound();
    return none;
}

// Lists the rows of Table together with their entries, for code that must go through all events
// and not look up one. It is built on the first call and does not bind anything, so it can be read
// before BindEvents, when the entries it points to are still silent.
const std::vector<OneShotAudio::EventEntry>& OneShotAudio::Events() {
    static const std::vector<EventEntry> events = [] {
        std::vector<EventEntry> list;
        // The entry pointer is not const, and the constness of the list covers only the pointer
        // itself. That is what lets BindEvents assign through a const EventEntry; the names and
        // groups cannot be changed this way.
        for (std::size_t i = 0; i < std::size(Table); ++i)
            list.push_back(EventEntry{Table[i].name, Table[i].group, &Entries()[i]});
        return list;
    }();
    return events;
}

// Must run before the first sound is wanted, because an entry invoked earlier is silent and gives
// no warning. Entries are overwritten in place, so pointers and references already handed out see
// the new binding. Neither the entries nor the player capture the component, so they go on working
// after it is destroyed. Running it again also puts back the table's sound in an entry that was
// assigned something else.
void OneShotAudio::BindEvents() {
    for (const EventEntry& event : Events()) {
        // Each function gets its own copy of the group name as a std::string, the type PlayOneShot
        // takes, so playing does not have to build the string again. For the first row this makes
        // GenericContinueSFX call PlayOneShot with "gui_continue_default".
        std::string group = event.group;
        *event.entry = PlayOneShotSound([group] { PlayOneShot(group); });
    }
    // Widgets cannot see this table; they play its events by name through this.
    UISoundEvents::SetPlayer([](const std::string& eventName) {
        // The name is looked up when a widget plays it and not when the player is set. Find is
        // used here and not Event, since there is nothing to return to the widget: a miss only
        // needs the warning, and the shared silent entry is left alone.
        if (PlayOneShotSound* entry = Find(eventName))
            (*entry)();
        else
            Platform::Log::Warning("No one-shot sound event named " + eventName);
    });
}

} // namespace QOVA
