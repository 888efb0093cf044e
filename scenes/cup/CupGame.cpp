/*
 * Assembles the cup game's scene in code and hands its parts to cupGameLogic. buildCupGame makes
 * the logic object early; the helpers then build one group of parts apiece and store pointers to
 * them in the logic's fields. Later steps read some of those fields back, so the order of calls
 * matters: pet() sets the video script that the cups and the start button take over, and
 * buildCupTable() sets the cup whose listener the start button needs. The end screen shares the
 * start button's restart component and so comes after it. Windows and offers are built complete
 * but hidden.
 */
#include "scenes/cup/CupGame.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VideoSurface.hpp"
#include "game/ads/listeners/AdsNetworkListenerCup.hpp"
#include "game/ads/offers/watcRewardedAddCupGame.hpp"
#include "game/core/flow/SceneTransitions.hpp"
#include "game/core/flow/onStartVideoShow.hpp"
#include "game/minigames/EndLogicCup.hpp"
#include "game/minigames/boxBuilderGame.hpp"
#include "game/minigames/cup/cupGamePickUpDisabler.hpp"
#include "game/minigames/cup/dropCoinsAndCopy.hpp"
#include "game/minigames/cup/onTouchCupListener.hpp"
#include "game/minigames/cup/onAwakeCoinCupLogic.hpp"
#include "game/minigames/cup/restartCUPSgame.hpp"
#include "game/minigames/cupGameDogLogic.hpp"
#include "game/minigames/cupGameLogic.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"
#include "game/vehicle/coinWalkLogic.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "scenes/common/CraneGame.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/MainActivity.hpp"
#include "scenes/vehicle/CoinCounter.hpp"

#include <string>

namespace paw::scenes::cup {

namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::World;

// A canvas with a higher order draws over one with a lower order: the pet at 5, the basket and the
// game's buttons at 10, the end screen and the leave warning at 20.
constexpr int kBackOrder = 5, kGameOrder = 10, kEndOrder = 20;
constexpr Vector3 kCameraAt{-5, 4, -10};
// Half the height of the view in world units, which is why the room picture is made twice this
// tall. It is read from cupGameLogic so that scene and logic share one value.
constexpr float kCameraSize = cupGameLogic::cameraSize;
constexpr Vector3 kPetAt{-12.5f, 6, 0};
// World units per canvas unit: the 1280 by 720 video becomes 10.24 by 5.76 units, and its offset
// of 125 and -325 becomes 1 and -2.6.
constexpr float kPetScale = 0.008f;
constexpr Vector2 kPetVideo{1280, 720};
// The video's frame sits lower and to the right in the pet's canvas, so the pet stands on the floor
// beside the table rather than before the window.
constexpr Vector2 kPetVideoAt{125, -325};
// World positions. The barrel sits 4 units to the right of the crane's position and 6.25 below it,
// so the two are best moved together.
constexpr Vector3 kBasketAt{4.2f, 0.6f, 0}, kBarrelAt{31, 4.5f, 0};
constexpr Vector2 kBarrelSize{2, 2};
// The crane stands where the camera goes for it, its camera's height below its head.
constexpr Vector3 kCraneAt{27, 10.75f, 0};
// At this scale the 300 by 200 basket picture covers 3 by 2 world units. The floor in basket() is
// not scaled with it, so a change here needs a new floor size and offset there.
constexpr float kBasketScale = 0.01f;
constexpr Vector2 kButtonSize{300, 110}, kButtonsAt{0, -290};
constexpr Vector2 kCloudSize{430, 120}, kCloudAt{-420, 210};
constexpr Vector2 kLevelSize{260, 110}, kLevelAt{0, 290};
constexpr Vector2 kBackSize{200, 90}, kBackAt{-520, 300};
constexpr Vector2 kCoinsAt{520, 300};
constexpr Vector2 kRaccoonSize{200, 200}, kRaccoonAt{420, -60};
constexpr Vector2 kEndSize{620, 420}, kWarnSize{620, 260};
constexpr Vector2 kTokenSize{90, 90};
// The XP popup stands smaller above the end screen, between the level and the coin counter.
constexpr float kXpPopupSize = 0.6f;
constexpr Vector2 kXpPopupAt{272, 290};

// The moves of a button: shown on any of its ways in, hidden by "out" or its own press. It waits in
// "idle" so that its first way in is taken, not left set to undo a later "out".
std::shared_ptr<const engine::AnimatorController> buttonMoves() {
    // The three ways in share one state, so a button appears by whichever trigger its caller uses.
    // The object is switched off once "out" has run, so a trigger alone cannot bring it back: it
    // has to be activated first.
    return engine::AnimatorController::Builder()
        .state("idle", 1, true)
        .state("shown", 1, true)
        .state("out", 0.2f)
        .deactivateAtEnd()
        .transitionFromAny("shown")
        .onTrigger("in")
        .transitionFromAny("shown")
        .onTrigger("inCup")
        .transitionFromAny("shown")
        .onTrigger("centerIn")
        .transitionFromAny("out")
        .onTrigger("out")
        .transitionFromAny("out")
        .onTrigger("click")
        .build();
}

// One trigger that restarts the only state: the cloud's new line, the level's flash.
std::shared_ptr<const engine::AnimatorController> flash(const char* trigger) {
    // The trigger's name must match the one later set on the animator: "newsay" for the cloud,
    // "start" for the level text.
    return engine::AnimatorController::Builder().state("shown", 1, true).trigger(trigger).build();
}

// Turns the canvas from ui::canvas into one drawn through the given camera, and returns the canvas
// component rather than its object, since the logic stores the component.
engine::Canvas& cameraCanvas(World& world, std::string name, int order, engine::Camera& camera) {
    auto& canvas = *ui::canvas(world, std::move(name), order).getComponent<engine::Canvas>();
    canvas.setRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas.setWorldCamera(&camera);
    return canvas;
}

// The caption is left empty on purpose: the callers pass captionOf() of the button to the logic,
// which owns the wording.
engine::Button& captioned(World& world, std::string name, Transform& parent, Vector2 at, std::string sprite) {
    engine::Button& b =
        ui::pictogramButton(world, std::move(name), parent, kButtonSize, at, ui::kBlueColor, "", std::move(sprite), 30);
    return b;
}

// The search has to include inactive objects, because the claim button is already hidden when its
// caption is looked up. The result is dereferenced unchecked, so the button must have a text
// child.
engine::Text& captionOf(engine::Button& b) {
    return *b.gameObject().getComponentInChildren<engine::Text>(true);
}

// A coin or XP token: a picture that hangs where the basket made it, then falls into the basket.
engine::Prefab token(std::string name, std::string sprite) {
    // The names are captured by value because this factory is stored in the basket and runs long
    // after token() has returned.
    return [name, sprite](World& world, Transform* parent) -> GameObject& {
        GameObject& t = ui::withPicture(world.createUIObject(name, parent), sprite);
        if (auto* rect = t.rectTransform()) rect->setSizeDelta(kTokenSize);
        auto& body = t.addComponent<engine::Rigidbody2D>();
        // Without simulation the body neither falls nor collides, so the token can hang still;
        // onAwakeCoinCupLogic gets the body and the delay it needs to let go.
        body.setSimulated(false);
        t.addComponent<engine::BoxCollider2D>().setSize(kTokenSize);
        auto& fall = t.addComponent<onAwakeCoinCupLogic>();
        fall.rbd = &body;
        fall.delayGravity = 0.3f;
        // The token is handed back inactive, so it stays out of sight until whoever made it
        // activates it.
        t.setActive(false);
        return t;
    };
}

// Builds the basket as a canvas standing in the world, so that its UI tokens can share space with
// a physics floor. The returned component carries both token factories and the parents for what
// they make.
dropCoinsAndCopy& basket(World& world, engine::Camera& camera) {
    GameObject& b = ui::canvas(world, "BasketCanvas", kGameOrder);
    auto& canvas = *b.getComponent<engine::Canvas>();
    canvas.setRenderMode(engine::Canvas::RenderMode::WorldSpace);
    canvas.setWorldCamera(&camera);
    b.transform().setPosition(kBasketAt);
    b.transform().setLocalScale({kBasketScale, kBasketScale, 1});
    ui::withPicture(ui::box(world, "basketPicture", b.transform(), {300, 200}), "Events/basket");
    // The floor the tokens land on, inside the basket.
    GameObject& floor = world.createObject("basketFloor");
    // The floor is an object of its own, outside the scaled canvas, so its size is in world units.
    // Its centre comes to (4.2, 0), and with a thickness of 0.2 tokens come to rest at a height of
    // 0.1.
    floor.transform().setPosition(kBasketAt + Vector3{0, -0.6f, 0});
    floor.addComponent<engine::BoxCollider2D>().setSize({2.6f, 0.2f});
    auto& drop = b.addComponent<dropCoinsAndCopy>();
    // Coins and XP get separate parents of the basket picture's size, so either kind can be
    // handled without touching the other.
    drop.makeParentToCoins = &ui::box(world, "coinsInBasket", b.transform(), {300, 200});
    drop.makeParentToXp = &ui::box(world, "xpInBasket", b.transform(), {300, 200});
    drop.copyThisObjectCoins = token("coinToken", "Items/coin2");
    drop.copyThisObjectXp = token("xpToken", "xp1");
    return drop;
}

// Builds the pet's video and its sound. It must run before buildCupTable() and before the start
// button is made, since both copy logic.videoLogicScript as it is at that moment.
void pet(World& world, cupGameLogic& logic, engine::Camera& camera) {
    GameObject& petCanvas = ui::canvas(world, "PetCupCanvas", kBackOrder);
    auto& canvas = *petCanvas.getComponent<engine::Canvas>();
    canvas.setRenderMode(engine::Canvas::RenderMode::WorldSpace);
    canvas.setWorldCamera(&camera);
    petCanvas.transform().setPosition(kPetAt);
    petCanvas.transform().setLocalScale({kPetScale, kPetScale, 1});
    GameObject& surface = ui::box(world, "Background_Player", petCanvas.transform(), kPetVideo, kPetVideoAt);
    auto& video = logic.gameObject().addComponent<cupGameDogLogic>();
    auto& frames = surface.addComponent<engine::VideoSurface>();
    // Keys out the video's backdrop, so that the room shows around the pet.
    frames.chromaKey = true;
    video.videoSurface = &frames;
    // The logic's object already carries the lounge's audio source, so this second one is passed
    // by pointer; a lookup by type could not tell the two apart.
    video.audioPlayer = &logic.gameObject().addComponent<platform::AudioSourceComponent>();
    GameObject& transition = world.createObject("videoTransition");
    auto& show = transition.addComponent<onStartVideoShow>();
    show.backgroundMeshVideo = &surface;
    // The transition starts switched off and is reached through video.callTransitionPrepared.
    transition.setActive(false);
    video.callTransitionPrepared = &show;
    logic.videoLogicScript = &video;
    logic.backgroundPlayer = &petCanvas;
}

// Builds the hidden result window with its stars, its ad offer and its restart button. It needs
// the finished restart component, because both the window and the offer's button are stored in it
// as well as in EndLogicCup.
void endScreen(World& world, Transform& canvas, cupGameLogic& logic, restartCUPSgame& start) {
    GameObject& end = ui::framed(world, "EndUi", canvas, kEndSize, {}, "windowAd");
    auto& e = end.addComponent<EndLogicCup>();
    e.cupGameLogicS = &logic;
    e.textIntCoins = &ui::label(world, "coinsGot", end.transform(), {560, 100}, {0, 120}, ui::kInkColor, 30);
    e.coinsGotText = &ui::shrinkToFit(ui::label(world, "doubleOffer", end.transform(), {560, 70}, {0, -20}, ui::kInkColor, 26), 16);
    GameObject* stars[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The middle star is at 0 and its neighbours at -90 and 90; with stars 80 wide that leaves
        // a gap of 10.
        stars[i] = &ui::withPicture(ui::box(world, "Star" + std::to_string(i + 1), end.transform(), {80, 80},
                                           {static_cast<float>(i - 1) * 90, 40}),
                                   "star");
        stars[i]->setActive(false);
    }
    e.Star1 = stars[0];
    e.Star2 = stars[1];
    e.Star3 = stars[2];
    e.Confettis = &ui::withPicture(ui::box(world, "Confettis", end.transform(), {140, 140}, {230, 150}), "newLevelFx");
    e.Confettis->setActive(false);
    engine::Button& watch = ui::pictogramButton(world, "buttonWatchAd", end.transform(), {250, 84}, {-140, -140},
                                                ui::kPurpleColor, homeCaption("Watch an ad"), "btnWatchAd", 24);
    watch.gameObject().addComponent<engine::Animator>(buttonMoves());
    auto& offer = watch.gameObject().addComponent<watcRewardedAddCupGame>();
    watch.onClick().addListener(offer, [&offer] { offer.callToWatchRewardedAdCupGame(); });
    // The offer and the restart button start hidden inside the hidden window, so opening the
    // window alone shows neither.
    watch.gameObject().setActive(false);
    e.buttonWatchAd = &watch.gameObject();
    engine::Button& again = ui::pictogramButton(world, "buttonRestartNice", end.transform(), {250, 84}, {140, -140},
                                                ui::kBlueColor, "Restart", "btnPlay", 24);
    // Runs the same restart as the start button, on the same component, so both ways into a level
    // go through one place.
    again.onClick().addListener(start, [&start] { start.callOnClickRestartCupGame(); });
    again.gameObject().setActive(false);
    e.buttonRestartNice = &again.gameObject();
    end.setActive(false);
    logic.EndUi = &end;
    start.endUI = &end;
    start.addButton = &watch.gameObject();

    // The listener has its own object outside the end window, so hiding the window does not switch
    // it off. It starts disabled, and the offer and the logic both hold it.
    GameObject& listenerObject = world.createObject("AdsNetworkListenerCup");
    auto& listener = listenerObject.addComponent<AdsNetworkListenerCup>();
    listener.endLogicCup = &e;
    listener.setEnabled(false);
    offer.adsListener = &listener;
    offer.MakeAchoice = &end;
    logic.adNetworkListener = &listener;
}

// Builds the question asked before leaving. Keeping the items just closes the window; giving them
// up calls the logic's final exit, while the scene's home button calls onGoBackToMainClick
// instead.
void warning(World& world, Transform& canvas, cupGameLogic& logic) {
    GameObject& w = ui::framed(world, "WarningLooseItems_NOFF", canvas, kWarnSize, {}, "windowNotice");
    engine::Button& keep = captioned(world, "keepItems", w.transform(), {-150, -60}, "btnBack");
    engine::Button& loose = captioned(world, "looseItems", w.transform(), {150, -60}, "btnHome");
    logic.keepItemsTxt = &captionOf(keep);
    logic.looseItemsTxt = &captionOf(loose);
    keep.onClick().addListener(w, [&w] { w.setActive(false); });
    loose.onClick().addListener(logic, [&logic] { logic.onGoBackToMainClickReallyGo(); });
    w.setActive(false);
    logic.WarningLooseItems_NOFF = &w;
}
} // namespace

// Builds the whole scene into an existing world. The order below is part of the design: fields of
// the logic are filled by one step and read by a later one.
void buildCupGame(World& world) {
    GameObject& cameraObject = ui::mainCamera(world);
    cameraObject.transform().setPosition(kCameraAt);
    auto& camera = *cameraObject.getComponent<engine::Camera>();
    camera.setOrthographicSize(kCameraSize);
    GameObject& room = world.createObject("cupRoom");
    // Centred on the camera but at depth 0, ten units in front of it.
    room.transform().setPosition({kCameraAt.x, kCameraAt.y, 0});
    auto& roomPicture = room.addComponent<engine::SpriteRenderer>();
    roomPicture.setSprite("Rooms/livingRoom");
    // Fills a 16:9 view exactly: a camera size of 4.5 would give 16 by 9 units. A wider screen
    // would show past the picture's sides.
    roomPicture.setSize({kCameraSize * 2 * 16 / 9, kCameraSize * 2});
    // Below the table's sprites, which use orders 0 to 3.
    roomPicture.setSortingOrder(-10);

    auto& transitions = world.createObject("SceneTransitions").addComponent<SceneTransitions>();
    // The name is cupGameLogic's own constant, so code that finds the object by that constant
    // keeps working if the name changes.
    GameObject& logicObject = world.createObject(std::string(cupGameLogic::objectName));
    auto& logic = logicObject.addComponent<cupGameLogic>();
    logic.speed = 1;
    logic.speedMultiplyer = 0.08f;
    logic.cameraMainCam = &camera;
    logic.cameraMainObject = &cameraObject;
    logic.sceneTransitions = &transitions;
    logic.loungeSfx = &logicObject.addComponent<platform::AudioSourceComponent>();
    // The drums have an object of their own, so their source is not mixed up with those on the
    // logic's object.
    logic.mixDrumsSfx = &world.createObject("mixDrums").addComponent<platform::AudioSourceComponent>();
    pet(world, logic, camera);
    buildCupTable(world, logic);
    logic.setCoinsDrop = &basket(world, camera);

    // The crane's factory takes another factory as its argument, for the notice about a missing
    // connection; the notice is built into a fresh holder under whatever parent the crane
    // supplies.
    GameObject& crane = world.instantiate(craneGame([](World& w, Transform* parent) -> GameObject& {
        GameObject& holder = w.createUIObject("noInternetCrane", parent);
        home::noInternetNotice(w, holder.transform());
        return holder;
    }));
    crane.transform().setPosition(kCraneAt);
    logic.boxBuilderGameS = crane.getComponent<boxBuilderGame>();

    GameObject& barrel = world.createObject("barrel");
    barrel.transform().setPosition(kBarrelAt);
    barrel.addComponent<engine::BoxCollider2D>().setSize(kBarrelSize);
    // The barrel's picture is made through the crane, while its collider sits on the barrel
    // itself; both use kBarrelSize so that what is seen and what is hit agree.
    craneFrontPicture(crane, barrel, kBarrelSize, "Cup/barrel");
    barrel.addComponent<cupGamePickUpDisabler>();
    logic.coinParent = &barrel;

    engine::Canvas& game = cameraCanvas(world, "CupGameCanvas", kGameOrder, camera);
    logic.canvasCupGame = &game;
    Transform& c = game.transform();
    GameObject& cloud = ui::withPicture(ui::box(world, "cloudy", c, kCloudSize, kCloudAt), "speechCloud");
    logic.cloudyAnimator = &cloud.addComponent<engine::Animator>(flash("newsay"));
    // The text box is 390 by 90, leaving a margin inside the 430 by 120 cloud; long lines shrink
    // from 26 down to 14 at the least.
    logic.textCloudy = &ui::shrinkToFit(ui::label(world, "textCloudy", cloud.transform(), kCloudSize - Vector2{40, 30}, {}, ui::kInkColor, 26), 14);
    GameObject& levelBacking = ui::withPicture(ui::box(world, "lvlBacking", c, kLevelSize, kLevelAt), "Cup/levelBacking");
    engine::Text& level =
        ui::outlined(ui::label(world, "lvlText", levelBacking.transform(), kLevelSize, {}, ui::kWhiteColor, 40));
    // The flash sits on the text, not on its backing, so the backing stays still.
    level.gameObject().addComponent<engine::Animator>(flash("start"));
    logic.lvlText = &level;

    GameObject& buttons = ui::box(world, "cupButtons", c, {900, 130}, kButtonsAt);
    engine::Button& startButton = captioned(world, "startButton", buttons.transform(), {}, "btnPlay");
    startButton.gameObject().addComponent<engine::Animator>(buttonMoves());
    auto& start = startButton.gameObject().addComponent<restartCUPSgame>();
    start.cupGamelogic = &logic;
    // Read back from the logic: pet() and buildCupTable() must both have run, and cup1 is
    // dereferenced here without a check.
    start.cupgamedoglogic = logic.videoLogicScript;
    start.ontouchCuplistener = logic.cup1->getComponent<onTouchCupListener>();
    // Hidden while its level plays, so a level cannot be started twice.
    startButton.onClick().addListener(start, [&start] {
        start.callOnClickRestartCupGame();
        // Played after the restart call; its end deactivates the button, so the button must be
        // activated again before the next level can be offered.
        if (auto* moves = start.getComponent<engine::Animator>()) moves->setTrigger("out");
    });
    logic.startButton = &startButton.gameObject();
    logic.startButtonText = &captionOf(startButton);

    // The claim button and this holder are both hidden at first, so both have to be activated
    // before a prize can be claimed.
    GameObject& choice = ui::box(world, "MakeAchoice_NextLevel", buttons.transform(), {320, 130}, {275, 0});
    engine::Button& claim = captioned(world, "claimButton", choice.transform(), {}, "btnWinPrizes");
    claim.gameObject().addComponent<engine::Animator>(buttonMoves());
    claim.onClick().addListener(logic, [&logic] { logic.claimPrizeAndStopGame(); });
    claim.gameObject().setActive(false);
    choice.setActive(false);
    logic.claimButton = &claim.gameObject();
    logic.claimButtonText = &captionOf(claim);
    logic.MakeAchoice_NextLevel = &choice;

    // No pointer to this button is kept: its caption is fixed here and the logic never receives
    // it.
    ui::pictogramButton(world, "backButton", c, kBackSize, kBackAt, ui::kBlueColor, homeCaption("Home"), "btnHome", 26)
        .onClick()
        .addListener(logic, [&logic] { logic.onGoBackToMainClick(); });
    logic.coinWalkLogicS = &vehicle::coinCounter(world, c, kCoinsAt);
    GameObject& coon = ui::withPicture(ui::box(world, "coonObject", c, kRaccoonSize, kRaccoonAt), "Cup/raccoon");
    coon.setActive(false);
    logic.coonObject = &coon;

    // A second canvas on the same camera, so that the end screen, the XP popup and the warning
    // cover the game's buttons.
    engine::Canvas& endCanvas = cameraCanvas(world, "CupEndCanvas", kEndOrder, camera);
    logic.canvasBack = &endCanvas;
    endScreen(world, endCanvas.transform(), logic, start);
    // The holder's name and large scale come from cupGameLogic, so the scene and the logic agree
    // on them.
    ui::popupHolder(world, cupGameLogic::xpCanvas, endCanvas.transform(), kXpPopupAt, cupGameLogic::largeXpScale,
                    kXpPopupSize);
    warning(world, endCanvas.transform(), logic);
}

} // namespace paw::scenes::cup
