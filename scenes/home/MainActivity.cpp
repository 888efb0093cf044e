/*
 * Builds the home scene in one pass: the camera and main canvas first, then one feature after
 * another, each tied to what earlier steps returned. The hub of main buttons is the shared meeting
 * point: builders take it as an argument and find other parts through its links. Talk, stats,
 * shelf and coins are passed on by reference in the same way. The order of the calls is therefore
 * part of the contract, and a step may only move if the links it reads are set before it and those
 * it sets are not needed sooner.
 */
#include "scenes/home/MainActivity.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/hub/AdOverlay.hpp"
#include "scenes/home/care/HomeAccidents.hpp"
#include "scenes/home/hub/HomeAdWindows.hpp"
#include "scenes/home/shop/HomeApparelShop.hpp"
#include "scenes/home/care/HomeBathroom.hpp"
#include "scenes/home/care/HomeBedroom.hpp"
#include "scenes/home/hub/HomeButtons.hpp"
#include "scenes/home/hub/HomeGames.hpp"
#include "scenes/home/rewards/HomeDiploma.hpp"
#include "scenes/home/care/HomeDiscipline.hpp"
#include "scenes/home/garden/HomeGarden.hpp"
#include "scenes/home/guide/HomeGuide.hpp"
#include "scenes/home/HomeJigsaw.hpp"
#include "scenes/home/hub/HomeKidMode.hpp"
#include "scenes/home/care/HomeKitchen.hpp"
#include "scenes/home/rewards/HomeLevel.hpp"
#include "scenes/home/pet/HomePet.hpp"
#include "scenes/home/hub/HomePhoto.hpp"
#include "scenes/home/hub/HomePlatform.hpp"
#include "scenes/home/hub/HomePuzzle.hpp"
#include "scenes/home/pet/HomeRecordRepeat.hpp"
#include "scenes/home/rewards/HomeRandomEvents.hpp"
#include "scenes/home/rewards/HomeSponsor.hpp"
#include "scenes/home/rewards/HomeRewards.hpp"
#include "scenes/home/rooms/HomeRooms.hpp"
#include "scenes/home/pet/HomeRoutines.hpp"
#include "scenes/home/rewards/HomeSecrets.hpp"
#include "scenes/home/shop/HomeShop.hpp"
#include "scenes/home/hub/HomeSignInWarning.hpp"
#include "scenes/home/hub/HomeSignIn.hpp"
#include "scenes/home/social/HomeSocial.hpp"
#include "scenes/home/social/HomeSocialInvite.hpp"
#include "scenes/home/social/HomeSocialPages.hpp"
#include "scenes/home/pet/HomeSpeech.hpp"
#include "scenes/home/pet/HomeStartup.hpp"
#include "scenes/home/care/HomeStats.hpp"
#include "scenes/home/pet/HomeTalk.hpp"
#include "scenes/home/rewards/HomeTimedRewards.hpp"
#include "scenes/home/pet/HomeTouch.hpp"
#include "scenes/home/yourroom/HomeYourRoom.hpp"
#include "scenes/home/hub/SettingsWindow.hpp"

#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/top/flow/noInterntSign.hpp"
#include "game/top/lifecycle/OnceAdayCodeRunLocal.hpp"
#include "game/core/lifecycle/TimerLogicCheckAndSet.hpp"
#include "game/core/lifecycle/timerLogic.hpp"
#include "game/core/lifecycle/timerLogicTimeListener.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/rewards/ActivitesAway.hpp"
#include "game/rewards/ClipBoardLogic.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/shop/lockedFeature.hpp"
#include "game/talk/DogReactsToTalk.hpp"

namespace paw::scenes::home {

namespace {
// The middle of the home's layers: the bathroom's pictures at -7 lie behind this canvas, the snack
// offer at 7 in front of it.
constexpr int kHomeOrder = 0;
constexpr engine::Vector2 kNoticeSize{700, 300};
constexpr engine::Vector2 kLineSize{680, 60};
} // namespace

engine::GameObject& noInternetNotice(engine::World& world, engine::Transform& holder) {
    engine::GameObject& notice =
        ui::withPanel(ui::box(world, "noInternet_NOFF", holder, kNoticeSize), ui::kPaperColor);
    // Title and body start empty; the sign component keeps a link to each Text, so the words can
    // be set without searching for the boxes.
    auto& sign = notice.addComponent<noInterntSign>();
    sign.textPresent = ui::withText(ui::box(world, "title", notice.transform(), kLineSize, {0, 90}), "")
                           .getComponent<engine::Text>();
    sign.textMain = ui::withText(ui::box(world, "body", notice.transform(), kLineSize, {0, -30}), "", 22)
                        .getComponent<engine::Text>();
    // The notice is switched off rather than its holder, so activating this one child is enough to
    // show it.
    notice.setActive(false);
    return notice;
}

// Objects are created through the world and only referred to here, so they live on when this
// function returns.
void buildMainActivity(engine::World& world) {
    ui::mainCamera(world);
    engine::GameObject& canvas = ui::canvas(world, "Canvas", kHomeOrder);

    // The scene manager opens the first child on the first home visit of an offline run.
    engine::GameObject& holder =
        world.createUIObject(std::string(sceneObjects::noInternetFind), &canvas.transform());
    // Has to stay the holder's first child: anything added to the holder before it would be opened
    // in its place.
    noInternetNotice(world, holder.transform());

    // The hub comes first because talk, rooms, social and the pet are all built against it.
    MainButtonsLogic& buttons = home::buildHomeButtons(world, canvas.transform());
    DogReactsToTalk& talk = buildHomeTalk(world, canvas.transform(), buttons);
    home::buildHomeRooms(world, canvas.transform(), buttons);
    home::buildHomeSocial(world, buttons);
    buildHomePet(world, canvas, buttons, talk);
    // The hub's dogPlayLogicS is dereferenced from here on, so it must be set by the time the pet
    // is built.
    home::connectHomeRooms(buttons, *buttons.dogPlayLogicS);
    home::buildHomeRoutines(world, buttons);

    // Stats need talk, while games and touch below need both.
    statsLogic& stats = buildHomeStats(world, canvas.transform(), talk);
    home::buildHomeGames(world, canvas.transform(), buttons, talk, stats);
    home::buildHomeTouch(world, buttons, *buttons.dogPlayLogicS, stats, talk);
    // Reads the hub's locked-feature window and the component on it directly, so both must exist
    // by now.
    buttons.LockedFeature_NOFF->getComponent<lockedFeature>()->dogReactsToTalkS = &talk;
    // The shelf is built before the store, the garden, the kitchen, the bathroom and the bedroom,
    // which each take it.
    SelectItemsLogic& shelf = home::buildHomeShelf(world, canvas.transform(), buttons);
    coinAnimateGetCoinsLogic& coins = home::buildHomeCoins(world, buttons);
    // The crane game covers the coin counter's canvas: this home's, not the splash's of that name.
    buttons.cancelGames->CanvasCoins = coins.gameObject().parent();
    home::buildHomeStore(world, buttons, shelf, coins);
    home::buildHomeSocialInvite(world, buttons, coins);
    home::buildHomeLevel(world, canvas.transform(), coins, buttons, stats, talk);
    // The cards are kept until the timed rewards, far below, are built from them.
    const auto apparelCards = home::buildHomeApparelShop(world, buttons, coins);
    home::buildHomeYourRoom(world, canvas.transform(), buttons, shelf, coins, talk);
    home::buildHomeStartup(world, canvas.transform(), *buttons.dogPlayLogicS, stats);
    // One object carries both the daily check and the timer. The check gets its links before the
    // puzzle is built, because the puzzle takes it as an argument.
    engine::GameObject& clocks = world.createObject("DayChecks");
    auto& day = clocks.addComponent<OnceAdayCodeRunLocal>();
    day.statsLogicS = &stats;
    // Taken from the stats, so their clipboard link must already be set.
    day.clipBoardLogicS = stats.clipBoardLogicS;
    day.dogReactsToTalk = &talk;
    day.switchHousesLogicS = buttons.switchHousesLogicS;
    day.randomEventsLogicS = buttons.randomEventsS;
    puzzleCheckLogic& puzzle = home::buildHomePuzzle(world, buttons, day);
    // Built without the hub; connectHomeJigsaw joins the two as the very last step.
    GAME& jigsaw = home::buildHomeJigsaw(world);
    auto& timer = clocks.addComponent<timerLogic>();
    timer.statsLogicS = &stats;
    timer.dogReactsToTalk = &talk;
    // The server-time listeners wait switched off until the timer needs an answer.
    auto& saveTime = world.createObject("timerListenerTime").addComponent<timerLogicTimeListener>();
    // Timer and listener are linked both ways: the timer can switch the listener on, and the
    // listener can find the timer again.
    saveTime.timerLogicS = &timer;
    saveTime.setEnabled(false);
    timer.timerListenerTime = &saveTime;
    auto& check = world.createObject("timerLogicCheckAndSet").addComponent<TimerLogicCheckAndSet>();
    check.setEnabled(false);
    timer.timerLogicCheckAndSet = &check;
    home::buildHomeGarden(world, buttons, shelf, coins, timer, talk);
    home::buildHomeSpeech(world, canvas.transform(), buttons, talk);
    home::buildHomeSecrets(world, buttons, talk, coins);
    home::buildHomeKitchen(world, buttons, shelf, stats, talk);
    // While being built, the bathroom reads the hint that hangs on the kitchen's logic, so the
    // kitchen goes first.
    home::buildHomeBathroom(world, buttons, shelf, stats, talk);
    // After the kitchen: the guide links the food box's picture.
    home::buildHomeGuide(world, canvas.transform(), buttons);
    home::buildHomeRewards(world, canvas.transform(), buttons, stats, coins, talk);
    // The daily check's other links are set where it is created. This one goes through the
    // clipboard and its activitesAwayS, which must both be set by now, so it waits until the
    // rewards are built.
    day.translateAcitivtesListS = stats.clipBoardLogicS->activitesAwayS->translateAcitivtesListS;
    home::buildHomeTimedRewards(world, canvas.transform(), buttons, talk, coins, apparelCards);
    home::buildHomeDiploma(world, buttons);
    home::buildHomeBedroom(world, canvas.transform(), buttons, shelf, stats);
    // Until this has run, giftInPlayArea finds no play area and returns null.
    home::buildHomeAccidents(world, buttons, coins);
    home::buildHomeDiscipline(world, canvas.transform(), buttons, talk);
    // Takes the puzzle built earlier, right after the daily check.
    home::buildHomeKidMode(world, canvas.transform(), buttons, puzzle);
    home::buildHomePlatform(world, canvas.transform(), buttons, talk);
    // Among the home's own buttons, which kid mode has gathered by now.
    home::buildHomeSocialPages(world, canvas.transform(), *buttons.puzzleBtn);
    home::buildHomeRecordRepeat(world, canvas.transform(), buttons, talk);
    home::buildHomeRandomEvents(world, buttons, talk);
    home::buildHomeSponsor(world, buttons, talk, day);
    // The inner call runs first, and the settings window it returns is the one that receives the
    // voice switch.
    addSettingsVoiceSwitch(world, buildSettingsWindow(world, &buttons));
    // After the coins and the settings: the photo hides their canvases.
    home::buildHomePhoto(world, canvas.transform(), buttons, talk);
    buildAdOverlay(world, *buttons.dogPlayLogicS);
    home::buildHomeAdWindows(world, buttons, talk);
    // Last on the canvas: the warning stands over the home.
    home::buildHomeSignInWarning(world, canvas.transform());
    // The sign-in window, the house's name sign and the game-service notice.
    home::buildHomeSignIn(world, buttons);
    home::connectHomeJigsaw(world, buttons, jigsaw);
}

} // namespace paw::scenes::home
