/*
 * Builds the garden from the flower and butterfly records in ReturnInfo and applies what the
 * player picks there. Showing the room fills an empty holder, then restores the flowers and water
 * tools; a shelf pick takes an idle record, makes its copy and marks the record planted, so that a
 * later rebuild includes it. Move modes and the fertilizer pick are temporary, and
 * onCancelGamesCall ends them together. The tutorial hangs on the same handlers: while
 * movieInProgress is set, opening the flower shelf, planting, letting go and leaving move mode
 * lead to movie4, movie5, movie6 and movie7.
 */
#include "game/pet/GardenLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/ui/Image.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/behaviours/animation/AnimationResources.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/lifecycle/TimerLogicCheckAndSet.hpp"
#include "game/garden/FlowerLogicSet.hpp"
#include "game/garden/butLogicSet.hpp"
#include "game/garden/floweTouchLogic.hpp"
#include "game/garden/flowerFoliage.hpp"
#include "game/garden/flowerSelectLogicFert.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/ItemTint.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

#include <array>

namespace paw {

namespace {
using engine::GameObject;
using engine::Transform;

constexpr int kFlowerPage = 300, kButterflyPage = 400, kFertPage = 500, kToolsPage = 600;
constexpr int kFirstButterfly = 400, kButterflyKinds = 12;
constexpr int kPlanted = 1, kPlantReaction = 1, kReleaseReaction = 2, kHarvestReaction = 3;
constexpr float kToolDepth = -100;
constexpr int kWaterTools = 4;
constexpr float kHideShelfDelay = 0.1f;
constexpr float kNextMovieStep = 0.5f;

void setShown(GameObject* o, bool shown) {
    if (o) o->setActive(shown);
}

// The copy's flower is its first child: its collider, leaves and animator.
GameObject* flowerOf(Transform& copy) {
    Transform* first = copy.getChild(0);
    return first ? &first->gameObject() : nullptr;
}

void rebuildFoliage(Transform& copy) {
    if (GameObject* f = flowerOf(copy))
        if (auto* leaves = f->getComponentInChildren<flowerFoliage>()) leaves->rebuild();
}

// A butterfly's tint and one of the ten flight paths, drawn anew for every copy.
void dressButterfly(GameObject& copy, int type) {
    auto* logic = copy.getComponent<butLogicSet>();
    if (!logic) return;
    if (logic->spriteRenderer) logic->spriteRenderer->setColor(shop::tintOf(ReturnInfo::getButColor(type)));
    const int anim = engine::Random::range(kFirstButterfly, kFirstButterfly + kButterflyKinds);
    if (logic->animator)
        logic->animator->setController(animationResources::load(std::string(FlowerLogicSet::materialPath) +
                                                                ReturnInfo::getButAnimName(anim)));
}

// The first record of the type that is not planted or released; none when all are.
int firstIdle(const ReturnInfo::FloatArrayList& list, int type, size_t activeAt) {
    // Index 1 of a record is its type and activeAt its flag: 5 for flowers, 2 for butterflies. The
    // size test comes first so that short records are passed over unread. With two records of type
    // 301 flagged 1 and 0, the result is 1.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].size() > activeAt && static_cast<int>(list[i][1]) == type && list[i][activeAt] == 0)
            return static_cast<int>(i);
    return -1;
}
} // namespace

// ---- shown and hidden ----

void GardenLogic::requiredReferences(engine::RequiredReferences& needs) const {
    // Apart from handHelper_NOFF, the members listed here are used below without a null test.
    // Others, such as the ribbon and the tools, are tested where they are used and may stay unset.
    needs.need("dogPlayLogicS", dogPlayLogicS);
    needs.need("mainBtnLogic", mainBtnLogic);
    needs.need("flowerSelectLogicFertyS", flowerSelectLogicFertyS);
    needs.need("switchHouses", switchHouses);
    needs.need("selectItemLogic", selectItemLogic);
    needs.need("dogReactsToTalkS", dogReactsToTalkS);
    needs.need("timerEnable", timerEnable);
    needs.need("handHelper_NOFF", handHelper_NOFF);
    needs.need("edgeColiderFlower", edgeColiderFlower);
    needs.need("dogColiderFlower", dogColiderFlower);
}

void GardenLogic::onEnable() {
    // The template is a child too, so a count of 1 means no copies yet. Copies outlive a hidden
    // garden, and building them again would double every flower.
    if (parentGet && parentGet->childCount() <= 1) setAllFlowersFromList();
    if (parentGetBut && parentGetBut->childCount() <= 1) setAllButsFromList();
    // Needed even when nothing was built: it shows, unlocks and resets the copies kept from an
    // earlier showing.
    enableAllFlowers();
    enableAllsprinklers();
    showTutorialGarden();
    timerEnable->setEnabled(true);
}

void GardenLogic::onDisable() {
    // Leaving the room ends a fertilizer pick, so its ribbon and selector do not stay up.
    setShown(ribbon.get(), false);
    hideFertSelector();
}

// ---- building ----

GameObject& GardenLogic::newFlowerCopy(const std::vector<float>& record, float y) {
    // Reads the first five values of the record, so callers must have checked its length. y comes
    // separately because a restored flower uses its saved height while a newly planted one starts
    // at soilY.
    GameObject& copy = world().instantiate(duplicateThis, parentGet.get());
    if (auto* set = copy.getComponent<FlowerLogicSet>()) {
        set->parentSet = parentGet;
        const int type = static_cast<int>(record[1]);
        set->setFlowerStuff(ReturnInfo::getflowerMaterialName(type), record[0], record[1], record[2], y,
                            record[4]);
    }
    rebuildFoliage(copy.transform());
    newFlower = &copy;
    return copy;
}

void GardenLogic::setAllFlowersFromList() {
    for (const auto& r : ReturnInfo::flowersHave) {
        // Index 5 is the planted flag, so six values are needed. Flowers bought but not yet
        // planted get no copy here.
        if (r.size() < 6 || r[5] != kPlanted) continue;
        GameObject& copy = newFlowerCopy(r, r[3]);
        if (GameObject* f = flowerOf(copy.transform()))
            if (auto* a = f->getComponent<engine::Animator>()) a->setKeepStateOnDisable(true);
    }
}

void GardenLogic::takeScreenLimits() {
    // Takes the screen's far corner in world units. With no main camera the former limits stay.
    engine::Camera* camera = engine::Camera::main();
    if (camera)
        screenLimitsTrans = camera->screenToWorldPoint(
            {static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()), 0});
}

GameObject& GardenLogic::newButterflyCopy(int id, int type, float x, float y) {
    GameObject& copy = world().instantiate(duplicateThisBut, parentGetBut.get());
    dressButterfly(copy, type);
    if (auto* logic = copy.getComponent<butLogicSet>()) {
        logic->parentSet = parentGetBut;
        logic->setButStuff(static_cast<float>(id), x, y, static_cast<float>(type));
    }
    newBut = &copy;
    return copy;
}

void GardenLogic::setAllButsFromList() {
    takeScreenLimits();
    for (const auto& r : ReturnInfo::butsHave) {
        if (r.size() < 3 || r[2] != kPlanted) continue;
        // A butterfly's record is read for id, type and flag only, so its place is drawn anew at
        // each rebuild.
        const auto x = static_cast<float>(engine::Random::range(-800, 800));
        const auto y = static_cast<float>(engine::Random::range(-480, 480));
        newButterflyCopy(static_cast<int>(r[0]), static_cast<int>(r[1]), x, y);
    }
}

void GardenLogic::enableAllFlowers() {
    // disableAllFlowers hides the holder itself, so it must come back before its copies can be
    // seen.
    setShown(parentGet ? &parentGet->gameObject() : nullptr, true);
    forEachCopy(parentGet.get(), flowerTemplateName, [](Transform& copy) {
        copy.gameObject().setActive(true);
        GameObject* f = flowerOf(copy);
        if (!f) return;
        if (auto* c = f->getComponent<engine::Collider2D>()) c->setEnabled(true);
        rebuildFoliage(copy);
        if (auto* a = f->getComponent<engine::Animator>()) a->setTrigger("reset");
    });
}

void GardenLogic::enableAllsprinklers() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    const std::array<GameObject*, 4> tools{sprinkler1.get(), sprinkler2.get(), sprinkler3.get(),
                                           sprinkler4.get()};
    for (int i = 0; i < 4; ++i) {
        GameObject* tool = tools[i];
        if (!tool) continue;
        const ReturnInfo::FloatArray r = hub->getSprinkler(kToolsPage + i);
        // An x of 0 reads as never placed: {120, -80, 1} puts the tool at 120, -80, while {0, -80,
        // 1} is passed over.
        if (r[0] == 0 || r[2] != 1) continue;
        // The cloud moves by its first child; the depth stays on the tool itself.
        Transform* moved = i == 3 ? tool->transform().getChild(0) : &tool->transform();
        if (moved) moved->setPosition({r[0], r[1], 0});
        const engine::Vector3 local = tool->transform().localPosition();
        // Set after the position, since for the first three tools setPosition has just written the
        // z as well.
        tool->transform().setLocalPosition({local.x, local.y, kToolDepth});
        tool->setActive(true);
    }
}

void GardenLogic::disableAllFlowers() {
    setShown(parentGet ? &parentGet->gameObject() : nullptr, false);
}

void GardenLogic::enableAllButs() {
    forEachCopy(parentGetBut.get(), butterflyTemplateName,
                [](Transform& c) { c.gameObject().setActive(true); });
}

// Hides the copies one by one and leaves the holder active, unlike disableAllFlowers, so
// enableAllButs has to show each of them again.
void GardenLogic::disableAllButs() {
    forEachCopy(parentGetBut.get(), butterflyTemplateName,
                [](Transform& c) { c.gameObject().setActive(false); });
}

void GardenLogic::buyFlower(int flowerItem) {
    // The list's size becomes the new record's number: with three records it is 3, its own index.
    // Nothing appears in the bed until activateBoughtFlower takes the record.
    ReturnInfo::addFlowerToList(static_cast<int>(ReturnInfo::flowersHave->size()), flowerItem, 0, -1, 1, 0,
                                true);
}

void GardenLogic::buyBut(int butItem) {
    ReturnInfo::addButToList(static_cast<int>(ReturnInfo::butsHave->size()), butItem, 0, true);
}

// ---- the hub's buttons and the shelf ----

void GardenLogic::openShelf(int page) {
    selectItemLogic->setShowSelectItemCorrect(0, page);
    mainBtnLogic->closeItemsForHouse();
}

void GardenLogic::onFlowerBtnClick() {
    enableMoveFlowers();
    openShelf(kFlowerPage);
    if (movieInProgress) movie4();
}

void GardenLogic::onButBtnClick() {
    openShelf(kButterflyPage);
}

void GardenLogic::onFertBtnClick() {
    openShelf(kFertPage);
}

void GardenLogic::onGardenToolsClick() {
    openShelf(kToolsPage);
    // The flag permits the drag and the handles show it, so the two change together here and in
    // onCancelGamesCall.
    moveSprinkler = true;
    enableAllSprinklersMove();
}

void GardenLogic::activateBoughtFlower(int flowerItem) {
    const int at = firstIdle(ReturnInfo::flowersHave, flowerItem, 5);
    if (at >= 0) {
        const ReturnInfo::FloatArray r = ReturnInfo::flowersHave[at];
        GameObject& copy = newFlowerCopy(r, floweTouchLogic::soilY);
        // enableMoveFlowers reached only the copies that existed when it ran, so a new one is
        // switched to move mode by itself.
        if (auto* set = copy.getComponent<FlowerLogicSet>()) set->enableImgMove();
        // Marks the record planted, so a second pick of this type goes on to the next idle record.
        // The x and level are written back unchanged.
        ReturnInfo::modifyFlowerInList(at, flowerItem, r[2], floweTouchLogic::soilY, static_cast<int>(r[4]),
                                       kPlanted);
        dogPlayLogicS->happyReactionGarden(kPlantReaction);
    }
    // Stands outside the test above: the tutorial moves on even when no idle record was found.
    if (movieInProgress) invoke("movie5", kNextMovieStep, [this] { movie5(); });
}

void GardenLogic::activateBoughtBut(int butBought) {
    // The height below is drawn between 0 and the top of the screen, so the limits are refreshed
    // first.
    takeScreenLimits();
    const int at = firstIdle(ReturnInfo::butsHave, butBought, 2);
    if (at < 0) return;
    const bool right = engine::Random::range(0, 2) != 0;
    const float x = right ? 400.0f + static_cast<float>(engine::Random::range(0, 2))
                          : -400.0f + static_cast<float>(engine::Random::range(-2, 0));
    const float y = engine::Random::range(0.0f, screenLimitsTrans.y);
    // The index serves as the id, in line with buyBut, which numbers a record by its place in the
    // list.
    newButterflyCopy(at, butBought, x, y).setActive(true);
    ReturnInfo::modifyButsInList(at, butBought, kPlanted);
    dogPlayLogicS->happyReactionGarden(kReleaseReaction);
}

void GardenLogic::onFertClicked(int item) {
    fertSelected = item;
    setShown(ribbon.get(), true);
    flowerSelectLogicFertyS->setFertSelector(item);
    invoke("hideItemsSel", kHideShelfDelay, [this] { hideItemsSel(); });
}

void GardenLogic::onExtraItemSelect(int item) {
    const std::array<GameObject*, 6> tools{sprinkler1.get(), sprinkler2.get(), sprinkler3.get(),
                                           sprinkler4.get(), showel.get(),     netcatch.get()};
    // Items 600 to 603 are the water tools, 604 is showel and 605 netcatch. Any other item, or a
    // tool not set in the scene, is ignored.
    const int index = item - kToolsPage;
    if (index < 0 || index >= static_cast<int>(tools.size()) || !tools[index]) return;
    GameObject& tool = *tools[index];
    // These two are only shown and the shelf closed; no state is written for them.
    if (index >= kWaterTools) {
        tool.setActive(true);
        hideItemsSel();
        return;
    }
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    // A tool never dragged reads as not placed whatever its flag, so what the player sees decides.
    const ReturnInfo::FloatArray r = hub->getSprinkler(item);
    const bool show = !tool.activeSelf();
    // Only the flag flips, and the stored position is written back as it was: item 602 picked
    // while visible is stored with 0 and then hidden.
    hub->modifySprinkler(item, r[0], r[1], show ? 1 : 0);
    tool.setActive(show);
}

// Reverses onFertClicked: the flower goes back to its place, the ribbon and selector go away and
// the shelf returns with its stock refreshed.
void GardenLogic::onFertClickCloseSelector() {
    selectItemLogic->onCloseShopUpdateStock(0);
    flowerSelectLogicFertyS->returnFlowerToOriginalPosition();
    setShown(ribbon.get(), false);
    setShown(itemSelectorGeneral.get(), true);
    hideFertSelector();
}

void GardenLogic::hideFertSelector() {
    if (Transform* first = flowerSelectLogicFertyS->transform().getChild(0))
        first->gameObject().setActive(false);
}

void GardenLogic::hideItemsSel() {
    setShown(itemSelectorGeneral.get(), false);
}

void GardenLogic::onCancelGamesCall() {
    // An active ribbon marks a fertilizer pick in progress; without one no flower is put back.
    if (ribbon && ribbon->activeSelf()) {
        flowerSelectLogicFertyS->returnFlowerToOriginalPosition();
        ribbon->setActive(false);
    }
    // While movieInProgress is set, this also runs movie7, so a cancel moves the tutorial on.
    disableMoveFlowers();
    disableAllSprinklersMove();
    moveSprinkler = false;
    hideFertSelector();
}

// ---- modes ----

void GardenLogic::enableMoveFlowers() {
    mainBtnLogic->setActionButtonIconToConfirmLayout(true);
    moveFlower = true;
    forEachCopy(parentGet.get(), flowerTemplateName, [](Transform& c) {
        if (auto* set = c.gameObject().getComponent<FlowerLogicSet>()) set->enableImgMove();
    });
}

void GardenLogic::disableMoveFlowers() {
    mainBtnLogic->setActionButtonIconToConfirmLayout(false);
    moveFlower = false;
    forEachCopy(parentGet.get(), flowerTemplateName, [](Transform& c) {
        if (auto* set = c.gameObject().getComponent<FlowerLogicSet>()) set->disableImgMove();
    });
    // A drag can be cut off before onFlowerUp arrives, so the colliders are switched off here too.
    setHeldColliders(false);
    if (movieInProgress) movie7();
}

void GardenLogic::setSprinklersMoveShown(bool shown) {
    for (GameObject* tool : {sprinkler1.get(), sprinkler2.get(), sprinkler3.get()})
        if (tool)
            if (Transform* handle = tool->transform().getChild(0)) handle->gameObject().setActive(shown);
    // The first child of the fourth tool is the part that moves, so its handle sits one level
    // deeper than on the others.
    if (sprinkler4)
        if (Transform* part = sprinkler4->transform().getChild(0))
            if (Transform* handle = part->getChild(0)) handle->gameObject().setActive(shown);
}

void GardenLogic::enableAllSprinklersMove() {
    setSprinklersMoveShown(true);
}

void GardenLogic::disableAllSprinklersMove() {
    setSprinklersMoveShown(false);
}

void GardenLogic::setHeldColliders(bool on) {
    edgeColiderFlower->setEnabled(on);
    dogColiderFlower->setEnabled(on);
}

void GardenLogic::onFlowerDown() {
    // The two colliders work only while a flower is held; onFlowerUp and disableMoveFlowers switch
    // them off again.
    setHeldColliders(true);
}

void GardenLogic::onFlowerUp() {
    setHeldColliders(false);
    if (movieInProgress && !movie6Started) {
        // Letting go runs movie6 at once. A delayed call still waiting is dropped first, or the
        // step would run a second time.
        cancelInvoke("movie6");
        movie6();
    }
}

// ---- reactions ----

void GardenLogic::happyReactionFlowerPickup() {
    setShown(handHelper_NOFF.get(), false);
    dogPlayLogicS->happyReactionGarden(kHarvestReaction);
    // During the tutorial movieTutorialEnd takes over, and the room switcher is not touched here.
    if (movieRunning) {
        movieTutorialEnd();
        return;
    }
    // The arrows wait for the first harvest; one after a tutorial that paid nothing frees them too.
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub && !hub->hasCollectedAtLeastOneFlower()) switchHouses->setClickableSwitcher(true);
}

void GardenLogic::headReactionFlowerPickupShake() {
    dogPlayLogicS->headReactionGarden();
    // Outside the tutorial the pet's reaction is all that happens; the message about the internet
    // belongs to the tutorial's failed harvest.
    if (!movieRunning) return;
    // Ended first: freeing the buttons wakes the pet's chatter, and this line must stay.
    endTutorial(false);
    dogReactsToTalkS->sayFlowersNeedInternet();
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->noInternetShow();
}

bool GardenLogic::isMovieRunning() const {
    // Needs room 7 as well as the flag, while getMovieRunningBool reports the flag alone.
    return switchHouses->position == gardenRoom && movieRunning;
}

void GardenLogic::checkIfMovieNotDoneSafety() {
    // Can only set the flag: after a first harvest, or with no hub, movieRunning keeps its value.
    if (ReturnInfo* hub = ReturnInfo::Instance(); hub && !hub->hasCollectedAtLeastOneFlower())
        movieRunning = true;
}

} // namespace paw
