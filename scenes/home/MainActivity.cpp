#include "scenes/home/MainActivity.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/AdOverlay.hpp"
#include "scenes/home/HomeAccidents.hpp"
#include "scenes/home/HomeAdWindows.hpp"
#include "scenes/home/HomeApparelShop.hpp"
#include "scenes/home/HomeBathroom.hpp"
#include "scenes/home/HomeBedroom.hpp"
#include "scenes/home/HomeButtons.hpp"
#include "scenes/home/HomeDiploma.hpp"
#include "scenes/home/HomeDiscipline.hpp"
#include "scenes/home/HomeGarden.hpp"
#include "scenes/home/HomeGuide.hpp"
#include "scenes/home/HomeKidMode.hpp"
#include "scenes/home/HomeKitchen.hpp"
#include "scenes/home/HomeLevel.hpp"
#include "scenes/home/HomePet.hpp"
#include "scenes/home/HomePhoto.hpp"
#include "scenes/home/HomePlatform.hpp"
#include "scenes/home/HomeRecordRepeat.hpp"
#include "scenes/home/HomeRandomEvents.hpp"
#include "scenes/home/HomeRewards.hpp"
#include "scenes/home/HomeRooms.hpp"
#include "scenes/home/HomeRoutines.hpp"
#include "scenes/home/HomeSecrets.hpp"
#include "scenes/home/HomeShop.hpp"
#include "scenes/home/HomeSocial.hpp"
#include "scenes/home/HomeSpeech.hpp"
#include "scenes/home/HomeStartup.hpp"
#include "scenes/home/HomeStats.hpp"
#include "scenes/home/HomeTalk.hpp"
#include "scenes/home/HomeTimedRewards.hpp"
#include "scenes/home/HomeTouch.hpp"
#include "scenes/home/HomeYourRoom.hpp"
#include "scenes/home/SettingsWindow.hpp"

#include "engine/Text.hpp"
#include "engine/World.hpp"
#include "game/care/statsLogic.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/flow/noInterntSign.hpp"
#include "game/core/lifecycle/OnceAdayCodeRunLocal.hpp"
#include "game/core/lifecycle/TimerLogicCheckAndSet.hpp"
#include "game/core/lifecycle/timerLogic.hpp"
#include "game/core/lifecycle/timerLogicTimeListener.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/shop/lockedFeature.hpp"
#include "game/talk/DogReactsToTalk.hpp"

namespace paw::scenes {

namespace {
constexpr int kHomeOrder = 0;
constexpr engine::Vector2 kNoticeSize{700, 300};
constexpr engine::Vector2 kLineSize{680, 60};
} // namespace

void buildMainActivity(engine::World& world) {
    ui::mainCamera(world);
    engine::GameObject& canvas = ui::canvas(world, "Canvas", kHomeOrder);

    // The scene manager opens the first child on the first home visit of an offline run.
    engine::GameObject& holder =
        world.createUIObject(std::string(sceneObjects::noInternetFind), &canvas.transform());
    engine::GameObject& notice =
        ui::withPanel(ui::box(world, "noInternet_NOFF", holder.transform(), kNoticeSize), ui::kPaperColor);
    auto& sign = notice.addComponent<noInterntSign>();
    sign.textPresent = ui::withText(ui::box(world, "title", notice.transform(), kLineSize, {0, 90}), "")
                           .getComponent<engine::Text>();
    sign.textMain = ui::withText(ui::box(world, "body", notice.transform(), kLineSize, {0, -30}), "", 22)
                        .getComponent<engine::Text>();
    notice.setActive(false);

    MainButtonsLogic& buttons = home::buildHomeButtons(world, canvas.transform());
    DogReactsToTalk& talk = buildHomeTalk(world, canvas.transform(), buttons);
    home::buildHomeRooms(world, canvas.transform(), buttons);
    home::buildHomeSocial(world, buttons);
    buildHomePet(world, canvas, buttons, talk);
    home::connectHomeRooms(world, buttons, *buttons.dogPlayLogicS);
    home::buildHomeRoutines(world, buttons);

    statsLogic& stats = buildHomeStats(world, canvas.transform(), talk);
    home::buildHomeTouch(world, buttons, *buttons.dogPlayLogicS, stats, talk);
    buttons.LockedFeature_NOFF->getComponent<lockedFeature>()->dogReactsToTalkS = &talk;
    SelectItemsLogic& shelf = home::buildHomeShelf(world, canvas.transform(), buttons);
    coinAnimateGetCoinsLogic& coins = home::buildHomeCoins(world);
    home::buildHomeStore(world, buttons, shelf, coins);
    home::buildHomeLevel(world, canvas.transform(), coins, buttons, stats, talk);
    const auto apparelCards = home::buildHomeApparelShop(world, buttons, coins);
    home::buildHomeYourRoom(world, canvas.transform(), buttons, shelf, coins, talk);
    home::buildHomeStartup(world, canvas.transform(), *buttons.dogPlayLogicS);
    engine::GameObject& clocks = world.createObject("DayChecks");
    auto& day = clocks.addComponent<OnceAdayCodeRunLocal>();
    day.statsLogicS = &stats;
    day.clipBoardLogicS = stats.clipBoardLogicS;
    day.dogReactsToTalk = &talk;
    auto& timer = clocks.addComponent<timerLogic>();
    timer.statsLogicS = &stats;
    timer.dogReactsToTalk = &talk;
    // The server-time listeners wait switched off until the timer needs an answer.
    auto& saveTime = world.createObject("timerListenerTime").addComponent<timerLogicTimeListener>();
    saveTime.timerLogicS = &timer;
    saveTime.setEnabled(false);
    timer.timerListenerTime = &saveTime;
    auto& check = world.createObject("timerLogicCheckAndSet").addComponent<TimerLogicCheckAndSet>();
    check.setEnabled(false);
    timer.timerLogicCheckAndSet = &check;
    home::buildHomeGarden(world, buttons, shelf, coins, timer, talk);
    home::buildHomeSpeech(world, canvas.transform(), buttons, talk);
    home::buildHomeSecrets(world, buttons, talk);
    home::buildHomeKitchen(world, buttons, shelf, stats, talk);
    home::buildHomeBathroom(world, buttons, shelf, stats, talk);
    // After the kitchen: the guide links the food box's picture.
    home::buildHomeGuide(world, canvas.transform(), buttons);
    home::buildHomeRewards(world, canvas.transform(), buttons, stats, coins, talk);
    home::buildHomeTimedRewards(world, canvas.transform(), buttons, talk, coins, apparelCards);
    home::buildHomeDiploma(world, buttons);
    home::buildHomeBedroom(world, canvas.transform(), buttons, shelf, stats);
    home::buildHomePhoto(world, canvas.transform(), buttons, talk);
    home::buildHomeAccidents(world, buttons, coins);
    home::buildHomeDiscipline(world, canvas.transform(), buttons, talk);
    home::buildHomeKidMode(world, canvas.transform(), buttons);
    home::buildHomePlatform(world, canvas.transform(), buttons, talk);
    home::buildHomeRecordRepeat(world, canvas.transform(), buttons, talk);
    home::buildHomeRandomEvents(world, buttons, talk);
    addSettingsVoiceSwitch(world, buildSettingsWindow(world));
    buildAdOverlay(world);
    home::buildHomeAdWindows(world, buttons, talk);
}

} // namespace paw::scenes
