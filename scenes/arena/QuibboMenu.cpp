/*
 * Sets up the canvas and what the user presses outside the ball's own controls: play, restart, new
 * room, home, music and the rewarded-ad window. Presses go to the rooms, the menu logic, the round
 * or the offer, while the menu and the round get pointers to parts built here. It reads
 * wiring.round and wiring.rooms, and fills in wiring.canvas and wiring.menu, which the board, the
 * controls and the creature draw on, so it runs before them.
 */
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/listeners/AdsListenerGlobal.hpp"
#include "game/ads/offers/watchAnAdWithReward.hpp"
#include "game/arena/GameLogicMultiplayer.hpp"
#include "game/arena/ManuUIlogic.hpp"
#include "game/arena/MultiplayerLogic.hpp"
#include "game/arena/PlayerActual.hpp"
#include "game/core/effects/textInfoShow.hpp"
#include "game/core/flow/SceneTransitions.hpp"
#include "scenes/arena/QuibboParts.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/first/EffectsPrefabs.hpp"

namespace paw::scenes::arena {

namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

constexpr int kCanvasOrder = 10;
// The portrait canvas is 1280 wide; the menu's corners are taken from the screen's.
constexpr Vector2 kTopLeft{0, 1}, kTop{0.5f, 1};
constexpr Vector2 kMenuButton{260, 260}, kSmall{160, 160};
// Restart and new room are 320 apart and 260 wide, which leaves a gap of 60 between them.
constexpr Vector2 kPlayAt{0, 0}, kRestartAt{-160, -330}, kNewRoomAt{160, -330};
constexpr Vector2 kHomeAt{110, -110}, kMusicAt{300, -110};
constexpr Vector2 kGrewAt{0, -110}, kGrewSize{360, 110};
constexpr int kGrewFont = 60, kOfferFont = 56;
constexpr Vector2 kWindowSize{800, 700}, kRewardSize{300, 300}, kRewardAt{0, 130};
constexpr Vector2 kTextSize{700, 90}, kQuantityAt{0, -70}, kExtraAt{0, -160};
constexpr Vector2 kWatchAt{0, -270}, kWatchSize{200, 200}, kCloseAt{320, 270}, kStampAt{-300, 270},
    kStampSize{120, 120};

engine::Button& icon(World& world, std::string name, Transform& parent, Vector2 at, std::string picture,
                     Vector2 size = kMenuButton) {
    return ui::iconButton(world, std::move(name), parent, size, at, std::move(picture));
}

watchAnAdWithReward& offerWindow(World& world, Transform& canvas, ManuUIlogic& menu,
                                 AdsListenerGlobal& listener) {
    GameObject& window = ui::framed(world, "watchAdWindow", canvas, kWindowSize, {}, "arena/offerWindow");
    auto& offer = window.addComponent<watchAnAdWithReward>();
    offer.rewardImg = ui::withPicture(ui::box(world, "rewardImg", window.transform(), kRewardSize, kRewardAt),
                                      "Items/coin2")
                          .getComponent<engine::Image>();
    offer.quantityTxt = &ui::label(world, "quantityTxt", window.transform(), kTextSize, kQuantityAt,
                                   ui::kInkColor, kOfferFont);
    offer.extraTxt =
        &ui::label(world, "extraTxt", window.transform(), kTextSize, kExtraAt, ui::kInkColor, kOfferFont);
    offer.stampSpecialReward_NOFF = &ui::withPicture(
        ui::box(world, "stampSpecialReward_NOFF", window.transform(), kStampSize, kStampAt), "arena/stamp");
    offer.adsListener = &listener;
    engine::Button& watch =
        icon(world, "WatchAdBtn", window.transform(), kWatchAt, "arena/watchAd", kWatchSize);
    // The offer is a component of the window that holds this button, so the captured reference
    // stays good for as long as the button is there.
    watch.onClick().addListener(watch, [&offer] { offer.onWatchAdBtnClick(); });
    engine::Button& close = icon(world, "CloseAdBtn", window.transform(), kCloseAt, "icon_close", kStampSize);
    // Closing goes through the menu instead of hiding the window here, so the menu's own handling
    // of the window runs.
    close.onClick().addListener(close, [&menu] { menu.hideRewardAdWindow(); });
    // The window is wired while still active; it then waits hidden until it is wanted.
    window.setActive(false);
    return offer;
}
} // namespace

void buildMenu(World& world, ArenaWiring& wiring) {
    // The name comes from ManuUIlogic's own constant, so a lookup by that constant keeps finding
    // the object if the text changes.
    GameObject& canvas = ui::canvas(world, std::string(ManuUIlogic::objectName), kCanvasOrder);
    // Set early, together with the menu below: the later builders hang their parts on this canvas.
    wiring.canvas = &canvas.transform();
    auto& menu = canvas.addComponent<ManuUIlogic>();
    canvas.addComponent<SceneTransitions>();
    wiring.menu = &menu;
    GameLogicMultiplayer& round = *wiring.round;
    round.menuUiLogicS = &menu;
    MultiplayerLogic& rooms = *wiring.rooms;
    // First, under the buttons: its texts float over the arena and take no presses.
    GameObject& texts = world.instantiate(prefabs::textShowFab, &canvas.transform());
    menu.textInfoShowS = texts.getComponent<textInfoShow>();
    // Its template and backing show only in the copies it makes.
    for (size_t i = 0; i < texts.childCount(); ++i)
        texts.child(i).setActive(false);

    GameObject& gameMenu = ui::fill(world, "GameMenu", canvas.transform());
    menu.gameMenu = &gameMenu;
    engine::Button& play = icon(world, "PlayGameBtn", gameMenu.transform(), kPlayAt, "arena/play");
    play.onClick().addListener(play, [&rooms] { rooms.onPlayBtnClick(); });
    menu.PlayGameBtn = &play.gameObject();
    // Shown through the round too, so a room can be left at any time.
    GameObject& restartSet = ui::fill(world, "RestartSetBtn", canvas.transform());
    engine::Button& restart = icon(world, "RestartBtn", restartSet.transform(), kRestartAt, "arena/restart");
    pinned(restart.gameObject(), kTop);
    restart.onClick().addListener(restart, [&rooms] { rooms.onRestartBtnClick(); });
    engine::Button& newRoom = icon(world, "NewRoomBtn", restartSet.transform(), kNewRoomAt, "arena/newRoom");
    pinned(newRoom.gameObject(), kTop);
    newRoom.onClick().addListener(newRoom, [&rooms] { rooms.onNewRoomBtnClick(); });
    // Both buttons hang under this one object, so one switch hides or shows them together.
    restartSet.setActive(false);
    menu.RestartSetBtn = &restartSet;

    engine::Button& home = icon(world, "HomeBtn", canvas.transform(), kHomeAt, "arena/home", kSmall);
    pinned(home.gameObject(), kTopLeft);
    home.onClick().addListener(home, [&menu] { menu.goBackHome(); });
    engine::Button& music = icon(world, "MusicBtn", canvas.transform(), kMusicAt, "arena/music", kSmall);
    pinned(music.gameObject(), kTopLeft);
    music.onClick().addListener(music, [&round] { round.musicOnOffOnClick(); });
    // The mark is a child of the music button and has its full 160 by 160 size, so it covers the
    // button's picture when it is shown.
    menu.musicOnOffImg =
        &ui::withPicture(ui::box(world, "musicOnOffImg", music.transform(), kSmall), "icon_close");
    menu.musicOnOffImg->setActive(false);
    engine::Text& grew = ui::outlined(ui::label(world, "GrewFromStartTxt", canvas.transform(), kGrewSize,
                                                kGrewAt, ui::kPaperColor, kGrewFont));
    pinned(grew.gameObject(), kTop);
    round.grewFromStartUItxt = &grew;

    // The listener sits on an object of its own under a fixed name, so it does not depend on the
    // offer window being active.
    auto& listener =
        world.createObject(std::string(AdsListenerGlobal::objectName)).addComponent<AdsListenerGlobal>();
    // Disabled until something turns it on; the pointers given to the round and the offer stay
    // valid all the same.
    listener.setEnabled(false);
    round.adsListenerGlobalS = &listener;
    // Made last, so the window lies over the menu parts placed on the canvas before it.
    menu.watchAnAdWithRewardS = &offerWindow(world, canvas.transform(), menu, listener);
}

} // namespace paw::scenes::arena
