/*
 * Builds the jigsaw overlay as one tree: a camera, the settings, a background, the game controller
 * and a canvas with its buttons and windows. Each helper makes one part and writes references into
 * the scripts that use it, so the order in the main builder matters: later helpers read what
 * earlier ones stored. A difficulty button sets the complexity and starts the loading display; the
 * field and its pieces come from two factory functions handed over for later. The tree ends
 * switched off, and the click sound lives outside it.
 */
#include "scenes/home/HomeJigsaw.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/listeners/AdsNetworkListenerPuzzle.hpp"
#include "game/ads/offers/watchAddYesPuzzle.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/minigames/GAME.hpp"
#include "game/minigames/jigsaw/KeptPlayer.hpp"
#include "game/minigames/jigsaw/MoveLogicPuzzle.hpp"
#include "game/minigames/jigsaw/PinchZoom.hpp"
#include "game/minigames/jigsaw/PlayButtonSound.hpp"
#include "game/minigames/jigsaw/Puzzle_Field.hpp"
#include "game/minigames/jigsaw/Puzzle_obj.hpp"
#include "game/minigames/jigsaw/Settings.hpp"
#include "game/minigames/jigsaw/UI_GAME.hpp"
#include "game/minigames/jigsaw/complexityRuvo.hpp"
#include "game/minigames/jigsaw/deletePuzzleObject.hpp"
#include "game/minigames/jigsaw/disableOnStart.hpp"
#include "game/minigames/jigsaw/loadingPuzzleHandle.hpp"
#include "game/minigames/jigsaw/onEnableDisableP.hpp"
#include "game/minigames/jigsaw/puzzleTabletHandle.hpp"
#include "game/minigames/jigsaw/restartPuzzle.hpp"
#include "game/minigames/jigsaw/socialMediaLinkPuzzle.hpp"
#include "game/minigames/jigsaw/zoomBodo.hpp"
#include "game/shop/coins/coinAnimateToCenter.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"
#include "game/texts/widgets/rewards/translatePuzzle.hpp"

#include <spdlog/spdlog.h>
#include <string>

namespace paw::scenes::home {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

// Above the home's canvases (the opening hides them anyway), under its windows.
constexpr int kCanvasOrder = 44;
// In world units, for a sprite the camera sees; the sizes below are in canvas units.
constexpr float kBackgroundSize = 60;
constexpr Vector2 kChoiceSize{260, 80};
constexpr Vector2 kIconSize{70, 70};
constexpr Vector2 kOfferSize{600, 380};
constexpr Vector2 kSocialSize{440, 90};
constexpr Vector2 kAllDoneSize{620, 120};
constexpr Vector2 kTextSize{560, 90};
constexpr engine::Color kLoadingCoverColor{0.1f, 0.1f, 0.15f, 0.6f};

// A picture of the table as pixels, for the pictures cut at run time.
std::optional<platform::Screenshot> tablePicture(std::string_view sprite) {
    // A picture that cannot be loaded is logged and comes back as an empty optional, so building
    // goes on without it. The level list skips such a picture, while the field's mask takes the
    // result as it is.
    std::string error;
    auto picture = platform::Screenshot::load(
        device::assetsFolder() / "Sprites" / (std::string(sprite) + ".png"), error);
    if (!picture) spdlog::error("HomeJigsaw.tablePicture: {} not loaded ({})", sprite, error);
    return picture;
}

// The component is not returned; the main builder finds it again under the root. Without the
// picture SpriteLevels stays empty, while the grids and backgrounds are still filled in.
void settingsStore(World& world, Transform& root) {
    auto& settings = world.createObject("Settings", &root).addComponent<Settings>();
    if (auto picture = tablePicture("jigsawPicture"))
        settings.SpriteLevels.push_back(
            PuzzleSprite::whole(std::move(*picture), {0.5f, 0}, Settings::picturePixelsPerUnit));
    // Copied in the order of jigsawGrids: 3 x 3, 5 x 5, 7 x 7. The choice buttons count their
    // complexity from 0 to 2 in the same order, so the two lists must be changed together.
    settings.SizeFieldComplexity.assign(jigsawGrids.begin(), jigsawGrids.end());
    settings.SpriteBackgrounds = {"jigsawBack0", "jigsawBack1"};
}

// Every button of the jigsaw's screen sounds through the one kept player the sound switch mutes. It
// is a root of its own: kept across loads, it must not take the overlay with it, and a later home's
// player leaves for it.
void buttonSound(World& world, Settings& settings, GameObject& canvas) {
    GameObject& object = world.createObject("PlayButtonSound");
    auto& player = object.addComponent<PlayButtonSound>();
    player.Sound = &platform::AudioSourceComponent::addTo(object, "click");
    // Reaches the buttons that exist under the canvas now, so this has to run after the last one
    // is made; a button added later would stay silent. Several of them are switched off at this
    // point and must be reached too.
    for (engine::Button* button : canvas.getComponentsInChildren<engine::Button>(true))
        button->onClick().addListener(settings, [] {
            // Asks for the kept player at each press instead of capturing the one made above,
            // which may have left for an earlier one.
            if (PlayButtonSound* kept = jigsaw::keptPlayer<PlayButtonSound>()) kept->PlaySound();
        });
}

// Found by name or through the tree, since no reference is handed out; it waits switched off.
void joinEffect(World& world, Transform& root) {
    GameObject& fx = world.createObject("puzzleFx", &root);
    fx.addComponent<engine::ParticleSystem>();
    fx.setActive(false);
}

// Makes a picture button of the common icon size and binds its press to the given owner. Callers
// capture references in the function, so what they capture must live as long as the button.
engine::Button& icon(World& world, std::string name, Transform& parent, Vector2 at, std::string sprite,
                     engine::Component& owner, std::function<void()> fn) {
    engine::Button& button = ui::iconButton(world, std::move(name), parent, kIconSize, at, std::move(sprite));
    button.onClick().addListener(owner, std::move(fn));
    return button;
}

// Stores the pause menu in the game, where the main builder and the close button pick it up, so it
// must run before both. The icons are 70 wide and stand 90 apart, at x 490 and 580, which leaves a
// gap of 20.
void soundButtons(World& world, Transform& canvas, Settings& settings, UI_GAME& screen, GAME& game) {
    GameObject& pause = world.createObject("pauseMenu", &canvas);
    pause.setActive(false);
    game.pauseMenu = &pause;
    screen.Music = &icon(world, "MusicBtn", pause.transform(), {580, 300}, "jigsawMusic", settings,
                         [&settings] { settings.SetMusic(); });
    screen.Sound = &icon(world, "SoundBtn", pause.transform(), {490, 300}, "jigsawSound", settings,
                         [&settings] { settings.SetSound(); });
}

// The move button: its four arrows turn blue while a drag pans the camera.
void moveButton(World& world, Transform& canvas, GAME& game, onEnableDisableP& buttons) {
    constexpr std::array<const char*, 4> arrows{"jigsawArrowUp", "jigsawArrowDown", "jigsawArrowLeft",
                                                "jigsawArrowRight"};
    // Runs parallel to the names above: entry 2 is the left arrow, 24 to the left of the button's
    // middle. Changing the order of one list means changing the other.
    constexpr std::array<Vector2, 4> at{{{0, 24}, {0, -24}, {-24, 0}, {24, 0}}};
    engine::Button& button = ui::iconButton(world, "moveButton", canvas, kIconSize, {580, 210}, "jigsawMove");
    auto& move = button.gameObject().addComponent<MoveLogicPuzzle>();
    move.game = &game;
    for (size_t i = 0; i < arrows.size(); ++i)
        move.arrows[i] = ui::withPicture(ui::box(world, arrows[i], button.transform(), {24, 24}, at[i]), arrows[i])
                             .getComponent<engine::Image>();
    button.onClick().addListener(move, [&move] { move.onClick(); });
    // Hidden at first; onEnableDisableP holds it together with the pause menu.
    button.gameObject().setActive(false);
    buttons.moveB = &button.gameObject();
}

// The counter's holder goes to the world's origin, the screen's bottom left corner, when it is shown:
// its picture stands inside that corner, and its flight ends with the picture in the middle.
void coinCounter(World& world, Transform& canvas, GAME& game) {
    constexpr Vector2 kCoinsSize{180, 64};
    // Half the picture plus a margin of 12: 180 / 2 + 12 = 102 across and 64 / 2 + 12 = 44 up. The
    // picture's left edge is then at 102 - 90 = 12 and its lower edge at 44 - 32 = 12.
    constexpr Vector2 kInCorner{kCoinsSize.x / 2 + 12, kCoinsSize.y / 2 + 12};
    GameObject& holder = ui::box(world, "puzzleCoins", canvas, {}, {});
    auto& coins = holder.addComponent<coinAnimateToCenter>();
    GameObject& counter = ui::withPicture(
        ui::box(world, "puzzleCoinsPicture", holder.transform(), kCoinsSize, kInCorner), "jigsawCoins");
    coins.textToSetCoins =
        &ui::label(world, "puzzleCoinsText", counter.transform(), {120, 50}, {20, 0}, ui::kInkColor, 30);
    GameObject& centre = world.createObject("puzzleCoinsCenter", &canvas);
    // The opposite of the picture's offset in its holder. With the holder at (-102, -44), the
    // picture at (102, 44) inside it lands on (0, 0), the middle of the canvas.
    centre.transform().setLocalPosition({-kInCorner.x, -kInCorner.y, 0});
    coins.centerGet = &centre;
    game.coinAnimateLogicS = &coins;
}

// Builds the window that offers an ad at the end of a game. The script sits on the content object
// inside the window, and the game gets both: the window as watchAndAdd and the script as
// watchAddScript.
void doubleOffer(World& world, Transform& canvas, GAME& game) {
    GameObject& window =
        ui::framed(world, "DoYouWantToWatchAnAdd_NOFF", canvas, kOfferSize, {0, -60}, "windowAd");
    GameObject& content = world.createObject("offerContent", &window.transform());
    auto& offer = content.addComponent<watchAddYesPuzzle>();
    offer.setTextDoYou =
        &ui::label(world, "setTextDoYou", content.transform(), kTextSize, {0, 90}, ui::kInkColor, 30);
    engine::Button& yes = ui::button(world, "yesPuzzleAd", content.transform(), {220, 70}, {0, -100},
                                     ui::kGreenColor, homeCaption("Yes"));
    yes.onClick().addListener(offer, [&offer] { offer.showAddOnEndGameOnClick(); });
    ui::withPictogramBeside(yes.gameObject(), "btnYes");
    // Half the window less 40 each way gives (260, 150). The icon reaches 35 further, to 295 and
    // 185, so it stays 5 inside the edges at 300 and 190. Closing only hides the window, which
    // keeps it for the next offer.
    icon(world, "closeOffer", window.transform(), {kOfferSize.x / 2 - 40, kOfferSize.y / 2 - 40}, "btnX",
         window.transform(), [&window] { window.setActive(false); });
    // Switched off until the offer asks for an ad.
    auto& listener =
        world.createObject("puzzleAdsListener", &canvas).addComponent<AdsNetworkListenerPuzzle>();
    listener.setEnabled(false);
    listener.gameS = &game;
    offer.adsListener = &listener;
    window.setActive(false);
    game.watchAndAdd = &window;
    game.watchAddScript = &offer;
}

// The choice screen.
GameObject& difficultyButtons(World& world, Transform& canvas, GAME& game, Settings& settings,
                              engine::Camera& camera, loadingPuzzleHandle& loading) {
    auto& texts = canvas.gameObject().addComponent<translatePuzzle>();
    // Pointers to the fields themselves, so the loop below can fill each one with the caption of
    // its button.
    const std::array<engine::Ref<engine::Text>*, 3> captions{&texts.easyText, &texts.mediumText,
                                                             &texts.hardText};
    const std::array<const char*, 3> names{"choiceGameA", "choiceGameB", "choiceGameC"};
    // The choice screen, which the overlay's loading hides while a game runs.
    Transform& choices = world.createObject("gameStartCanvas", &canvas).transform();
    auto& restart = choices.gameObject().addComponent<restartPuzzle>();
    restart.cameraSet = &camera;
    game.restartScript = &restart;
    // One counter ties the button's name, place, caption field and complexity together. For c = 1
    // that is choiceGameB at y 120 - 120 = 0, mediumText and complexity 1. The buttons are 80 high
    // and 120 apart, leaving 40 between them.
    for (int c = 0; c < 3; ++c) {
        engine::Button& button =
            ui::button(world, names[size_t(c)], choices, kChoiceSize,
                       {0, 120.0f - 120.0f * static_cast<float>(c)}, ui::kPurpleColor, "");
        auto& choice = button.gameObject().addComponent<complexityRuvo>();
        choice.gameScript = &game;
        choice.puzzleCamera = &camera;
        choice.complexityID = static_cast<Complexity>(c);
        choice.settings = &settings;
        choice.puzzleGame = &game.gameObject();
        choice.loadingObject = &loading.gameObject();
        // The complexity is set before the loading display begins, so the game that follows starts
        // from the new choice.
        button.onClick().addListener(choice, [&choice, &loading] {
            choice.setComplexityOnClick();
            loading.callLoadingIn();
        });
        *captions[size_t(c)] = button.gameObject().getComponentInChildren<engine::Text>(true);
        // The restart script keeps the three buttons by complexity; the opening code later copies
        // the same list for the home's side.
        restart.choices[size_t(c)] = &button.gameObject();
    }
    // Where the choices stood, once all three are finished with this picture.
    GameObject& allDone = ui::framed(world, "youFinishedAllPuzzles", choices, kAllDoneSize, {0, 0}, "memoryNotice");
    // The text keeps a margin of 20 left and right and 10 above and below: 620 x 120 becomes 580 x
    // 100. It starts at size 30 and may shrink to 18 to fit a long translation.
    texts.bravoFinishedAllTxt = &ui::shrinkToFit(
        ui::label(world, "youFinishedAllText", allDone.transform(), kAllDoneSize - Vector2{40, 20}, {0, 0},
                  ui::kInkColor, 30),
        18);
    allDone.setActive(false);
    restart.youFinishedAllPuzzles = &allDone;
    engine::Button& socialButton = ui::pictogramButton(world, "instagramShow", canvas, kSocialSize, {0, -300},
                                                       ui::kBlueColor, "", "jigsawSocial");
    GameObject& social = socialButton.gameObject();
    auto& link = social.addComponent<socialMediaLinkPuzzle>();
    socialButton.onClick().addListener(link, [&link] { link.openLinkOnCLick(); });
    social.addComponent<puzzleTabletHandle>();
    // The invitation runs to three lines in some languages.
    texts.instagramFollow = &ui::shrinkToFit(*social.getComponentInChildren<engine::Text>(true), 16);
    // Hidden until a script shows it. The game and the restart script hold it from here, and the
    // close button takes it from the game, so that button must be made afterwards.
    social.setActive(false);
    game.instagramShow = &social;
    restart.socialMediaBtn = &social;
    return choices.gameObject();
}

// Needs game.pauseMenu and game.instagramShow already filled in, because it copies them now and
// would keep empty references otherwise.
deletePuzzleObject& closeButton(World& world, Transform& canvas, GAME& game, Settings& settings,
                                GameObject& choices) {
    auto& close = canvas.gameObject().addComponent<deletePuzzleObject>();
    close.settingsCall = &settings;
    close.puzzleLogic = &game.gameObject();
    close.pauseMenuUI = game.pauseMenu;
    // The root above the canvas, which is the whole overlay; puzzleLogic is only the controller
    // inside it.
    close.puzzleGame = &canvas.root().gameObject();
    close.instagramObject = game.instagramShow;
    close.gameStartCanvas = &choices;
    icon(world, "puzzleClose", canvas, {580, -300}, "btnX", close, [&close] { close.callOnClickDeleteObject(); });
    return close;
}

// Back to the choice screen with the overlay kept, the sound buttons back for the next game.
GameObject& restartButton(World& world, Transform& canvas, restartPuzzle& restart, UI_GAME& screen) {
    return icon(world, "puzzleRestart", canvas, {490, -300}, "restart", restart, [&restart, &screen] {
        restart.callToRestart();
        screen.SetPause(false);
    }).gameObject();
}

// Takes presses while the display shows, until the game is under way.
GameObject& loadingCover(World& world, Transform& canvas) {
    GameObject& cover = ui::withPanel(ui::fill(world, "puzzleLoadingCover", canvas), kLoadingCoverColor);
    cover.setActive(false);
    return cover;
}

} // namespace

// Makes a bare piece with a main renderer and four child renderers for the knobs. No picture is
// set here; the field calls this for its pieces and fills them.
GameObject& jigsawPiece(World& world, Transform* parent) {
    GameObject& piece = world.createObject("PuzzleObj", parent);
    auto& po = piece.addComponent<Puzzle_obj>();
    po.SR = &piece.addComponent<engine::SpriteRenderer>();
    // A side's value picks both the name here and the slot in Out, so this order has to match the
    // values of PuzzleSide.
    constexpr std::array<const char*, 4> knobs{"TopOut", "BottomOut", "LeftOut", "RightOut"};
    for (PuzzleSide side : puzzleSides)
        po.Out[static_cast<size_t>(side)].Sr =
            &world.createObject(knobs[static_cast<size_t>(side)], &piece.transform())
                 .addComponent<engine::SpriteRenderer>();
    return piece;
}

// Passed to the game as a function, so a fresh field can be made for each game. The knob mask is
// loaded again on each call and stays empty if its file cannot be read.
GameObject& jigsawField(World& world, Transform* parent) {
    GameObject& root = world.createObject("Puzzle_Field", parent);
    auto& field = root.addComponent<Puzzle_Field>();
    field.Mask = tablePicture("jigsawKnob");
    field.PuzzleObj = jigsawPiece;
    return root;
}

// Returns the controller's GAME, from which the root and the other parts can be reached. It does
// not connect the overlay to the home; connectHomeJigsaw does that afterwards.
GAME& buildHomeJigsaw(World& world) {
    GameObject& root = world.createObject(GAME::xpParent);
    Transform& at = root.transform();
    // Tagged main: while the home's camera is hidden, the pieces are seen and pressed through it.
    GameObject& cameraObject = world.createObject("PuzzleCamera", &at);
    cameraObject.setTag(std::string(engine::Camera::mainCameraTag));
    auto& camera = cameraObject.addComponent<engine::Camera>();
    // Takes the constant from complexityRuvo, which also holds this camera, so the starting size
    // is written in one place.
    camera.setOrthographicSize(complexityRuvo::startCameraSize);
    cameraObject.transform().setPosition({0, 0, -10});

    settingsStore(world, at);
    auto& settings = *root.getComponentInChildren<Settings>(true);
    world.createObject("PinchZoom", &at).addComponent<PinchZoom>();
    joinEffect(world, at);

    auto& background = world.createObject("backgroundMain", &at).addComponent<engine::SpriteRenderer>();
    background.setSize({kBackgroundSize, kBackgroundSize});
    // Far below the default order, so the pieces are drawn over it. It also lies behind them in
    // depth, at z 5 with the camera at z -10.
    background.setSortingOrder(-1000);
    background.transform().setPosition({0, 0, 5});

    GameObject& controller = world.createObject("GAME", &at);
    // Switched off before GAME is added: an awake runs only once its object is switched on, so the
    // references below can be filled in first. The difficulty buttons hold this object to start a
    // game.
    controller.setActive(false);
    auto& game = controller.addComponent<GAME>();
    // The function itself is stored, not a field; nothing is cut until a game asks for one.
    game.PuzzleField = jigsawField;
    auto& zoom = root.addComponent<zoomBodo>();
    zoom.moveBackground = &background.gameObject();

    GameObject& canvas = ui::canvas(world, "PuzzleCanvas", kCanvasOrder, &at);
    Transform& c = canvas.transform();
    auto& screen = canvas.addComponent<UI_GAME>();
    GameObject& cover = loadingCover(world, c);
    screen.ImgBack = &background;
    screen.game = &game;
    screen.settings = &settings;
    GameObject& loading = ui::withText(ui::box(world, "loadingPuzzle_NOFF", c, {400, 80}, {0, 0}),
                                       homeCaption("Loading..."), 34);
    loading.setActive(false);
    ui::withFade(loading, 0.3f, true);
    game.loadingShow = &loading;
    soundButtons(world, c, settings, screen, game);
    auto& gameButtons = canvas.addComponent<onEnableDisableP>();
    // Shown again at each game's start: the end of a game hides it.
    gameButtons.pauseB = game.pauseMenu;
    moveButton(world, c, game, gameButtons);
    coinCounter(world, c, game);
    doubleOffer(world, c, game);
    // Sits on the loading text's own object, which is switched off, and must exist before the
    // difficulty buttons because their presses call it.
    auto& loadingHandle = loading.addComponent<loadingPuzzleHandle>();
    loadingHandle.loadingAnimator = &loading;
    loadingHandle.backgroundObject = &cover;
    loadingHandle.gameButtons = &gameButtons;
    game.loadingPuzzle = &loadingHandle;
    // The choice buttons need the loading handle and the handle needs the choice screen. The
    // handle is therefore made first and is given the screen on the next line.
    GameObject& choices = difficultyButtons(world, c, game, settings, camera, loadingHandle);
    loadingHandle.gameStartCanvas = &choices;
    // A game never runs under the choice screen.
    controller.addComponent<disableOnStart>().disableBackground = &choices;
    // Filled in by difficultyButtons above; read any earlier, the reference would still be empty.
    restartPuzzle& restart = *game.restartScript;
    restart.gameButtons = &gameButtons;
    restart.backgroundToMove = &background.gameObject();
    restart.deletePuzzle = &closeButton(world, c, game, settings, choices);
    // A restart while the field is cut would leave it half made.
    loadingHandle.canvasDisable = &restartButton(world, c, restart, screen);
    // Comes after the last button of the canvas, the restart one, so that each of them gets the
    // click.
    buttonSound(world, settings, canvas);
    // Switches the whole tree off at once, camera included, so the home keeps its own view until
    // the overlay is opened. The sound player is a separate root and stays on.
    root.setActive(false);
    return game;
}

} // namespace paw::scenes::home
