#include "minigames/frame/MiniGameScenes.h"

#include "minigames/appearance/FindInTheDarkMiniGameSubScene.h"
#include "minigames/appearance/PhotofitMiniGameSubScene.h"
#include "minigames/appearance/RuinedClothesMiniGameSubScene.h"
#include "minigames/appearance/SpotTheDifferenceMiniGameSubScene.h"
#include "minigames/appearance/SpotTheWaiterMiniGameSubScene.h"
#include "minigames/choice/ChooseAMovieMiniGameSubScene.h"
#include "minigames/choice/DessertTrolleyMiniGameSubScene.h"
#include "minigames/choice/FlirtingMiniGameSubScene.h"
#include "minigames/choice/MenuMiniGameSubScene.h"
#include "minigames/frame/InsufficientFundsMessage.h"
#include "minigames/memory/ChildhoodMemoriesMiniGameSubScene.h"
#include "minigames/memory/ComplimentTheChefMiniGameSubScene.h"
#include "minigames/memory/CrossTheTilesMiniGameSubScene.h"
#include "minigames/memory/RememberNameGameSubScene.h"
#include "minigames/memory/StifleTheFartMiniGameSubScene.h"
#include "minigames/physics/FlingFoodMiniGameSubScene.h"
#include "minigames/physics/SpiderMiniGameSubScene.h"
#include "minigames/prizes/ChocolateBoxMiniGameSubScene.h"
#include "minigames/prizes/FindInPictureMiniGameSubScene.h"
#include "minigames/prizes/FlyingItemMiniGameSubScene.h"
#include "minigames/prizes/SplitTheBillMiniGameSubScene.h"
#include "minigames/puzzle/RoseOrKnickersMiniGameSubScene.h"
#include "minigames/puzzle/TipTheWaiterMiniGameSubScene.h"
#include "minigames/slicing/DivideTheDessertMiniGameSubScene.h"
#include "minigames/timing/PerfumeMiniGameSubScene.h"
#include "minigames/timing/RingTaxiMiniGameSubScene.h"
#include "minigames/timing/TakeSelfieMiniGameSubScene.h"
#include "minigames/topics/ConversationPicker2MiniGameSubScene.h"
#include "minigames/topics/ConversationPicker3MiniGameSubScene.h"
#include "minigames/topics/ConversationPickerMiniGameSubScene.h"
#include "minigames/topics/WheelOfMisfortuneMiniGameSubScene.h"

namespace QOVA {

void MiniGameScenes::Register() {
    InsufficientFundsMessage::InstallBoth();
    PerfumeMiniGameSubScene::RegisterScene();
    RingTaxiMiniGameSubScene::RegisterScene();
    TakeSelfieMiniGameSubScene::RegisterScene();
    TipTheWaiterMiniGameSubScene::RegisterScene();
    DivideTheDessertMiniGameSubScene::RegisterScene();
    SpiderMiniGameSubScene::RegisterScene();
    FlingFoodMiniGameSubScene::RegisterScene();
    ConversationPicker3MiniGameSubScene::RegisterScene();
    ConversationPicker2MiniGameSubScene::RegisterScene();
    ConversationPickerMiniGameSubScene::RegisterScene();
    WheelOfMisfortuneMiniGameSubScene::RegisterScene();
    ChocolateBoxMiniGameSubScene::RegisterScene();
    FlyingItemMiniGameSubScene::RegisterScene();
    SplitTheBillMiniGameSubScene::RegisterScene();
    FindInPictureMiniGameSubScene::RegisterScene();
    RememberNameGameSubScene::RegisterScene();
    ComplimentTheChefMiniGameSubScene::RegisterScene();
    SpotTheWaiterMiniGameSubScene::RegisterScene();
    ChildhoodMemoriesMiniGameSubScene::RegisterScene();
    MenuMiniGameSubScene::RegisterScene();
    SpotTheDifferenceMiniGameSubScene::RegisterScene();
    StifleTheFartMiniGameSubScene::RegisterScene();
    FindInTheDarkMiniGameSubScene::RegisterScene();
    FlirtingMiniGameSubScene::RegisterScene();
    ChooseAMovieMiniGameSubScene::RegisterScene();
    RuinedClothesMiniGameSubScene::RegisterScene();
    DessertTrolleyMiniGameSubScene::RegisterScene();
    CrossTheTilesMiniGameSubScene::RegisterScene();
    PhotofitMiniGameSubScene::RegisterScene();
    RoseOrKnickersMiniGameSubScene::RegisterScene();
}

} // namespace QOVA
