/*
 * Builds the table of mini-game entries from one macro list, so that the declarations and the
 * table cannot drift apart. The list is expanded twice: first into extern declarations inside
 * MiniGameList, then into the addresses that Shipped returns. The entries themselves are defined
 * elsewhere, and the table holds only pointers to them, in the order of the list.
 */
#include "minigames/frame/MiniGameRegistry.h"

// Every shipped mini-game, one line each; the game's own folder defines the entry (QOVA_MINI_GAME).
#define QOVA_SHIPPED_MINI_GAMES(GAME)                                                                                  \
    GAME(PerfumeMiniGameSubScene)                                                                                      \
    GAME(RingTaxiMiniGameSubScene)                                                                                     \
    GAME(TakeSelfieMiniGameSubScene)                                                                                   \
    GAME(TipTheWaiterMiniGameSubScene)                                                                                 \
    GAME(DivideTheDessertMiniGameSubScene)                                                                             \
    GAME(SpiderMiniGameSubScene)                                                                                       \
    GAME(FlingFoodMiniGameSubScene)                                                                                    \
    GAME(ConversationPicker3MiniGameSubScene)                                                                          \
    GAME(ConversationPicker2MiniGameSubScene)                                                                          \
    GAME(ConversationPickerMiniGameSubScene)                                                                           \
    GAME(WheelOfMisfortuneMiniGameSubScene)                                                                            \
    GAME(ChocolateBoxMiniGameSubScene)                                                                                 \
    GAME(FlyingItemMiniGameSubScene)                                                                                   \
    GAME(SplitTheBillMiniGameSubScene)                                                                                 \
    GAME(FindInPictureMiniGameSubScene)                                                                                \
    GAME(RememberNameGameSubScene)                                                                                     \
    GAME(ComplimentTheChefMiniGameSubScene)                                                                            \
    GAME(SpotTheWaiterMiniGameSubScene)                                                                                \
    GAME(ChildhoodMemoriesMiniGameSubScene)                                                                            \
    GAME(MenuMiniGameSubScene)                                                                                         \
    GAME(SpotTheDifferenceMiniGameSubScene)                                                                            \
    GAME(StifleTheFartMiniGameSubScene)                                                                                \
    GAME(FindInTheDarkMiniGameSubScene)                                                                                \
    GAME(FlirtingMiniGameSubScene)                                                                                     \
    GAME(ChooseAMovieMiniGameSubScene)                                                                                 \
    GAME(RuinedClothesMiniGameSubScene)                                                                                \
    GAME(DessertTrolleyMiniGameSubScene)                                                                               \
    GAME(CrossTheTilesMiniGameSubScene)                                                                                \
    GAME(PhotofitMiniGameSubScene)                                                                                     \
    GAME(RoseOrKnickersMiniGameSubScene)

namespace QOVA {

namespace MiniGameList {
// The extern matters: a const object at namespace scope is otherwise private to its source file,
// and this line would define a new entry instead of naming the game's own. The game must define
// its entry in this same namespace under exactly the listed name, or linking fails.
#define QOVA_DECLARE_ENTRY(SubScene) extern const MiniGameEntry SubScene;
// GAME(PerfumeMiniGameSubScene) becomes "extern const MiniGameEntry PerfumeMiniGameSubScene;" here
// and "&MiniGameList::PerfumeMiniGameSubScene," in the table below. A name listed twice still
// compiles, because repeating an extern declaration is legal, but the table would then hold that
// game twice.
QOVA_SHIPPED_MINI_GAMES(QOVA_DECLARE_ENTRY)
#undef QOVA_DECLARE_ENTRY
} // namespace MiniGameList

// Taking the address of each entry makes the linker bring in the game's code even when nothing
// else refers to it, so a game needs no registration at start-up.
std::span<const MiniGameEntry* const> MiniGameRegistry::Shipped() {
#define QOVA_ENTRY_ADDRESS(SubScene) &MiniGameList::SubScene,
    // Static because the returned span only points at this array; a plain local would be gone once
    // the function returns. The addresses are constants, so the table does not depend on the order
    // in which source files are initialised. The list must keep at least one game, as an array
    // cannot have zero elements.
    static const MiniGameEntry* const games[] = {QOVA_SHIPPED_MINI_GAMES(QOVA_ENTRY_ADDRESS)};
#undef QOVA_ENTRY_ADDRESS
    // The span takes its length from the array, so there is no count to update when a game is
    // added.
    return games;
}

} // namespace QOVA
