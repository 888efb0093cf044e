/*
 * Finds the bathroom in a loaded home and gives tests its tools and a pointer to use them with.
 * The tools are all reached from the bathroomLogic found in SetUp, the shower by way of the sponge
 * and the camera by way of the flea can, so none of the helpers work before SetUp has run.
 */
#pragma once

#include "tests/game/care/HomePanelFixture.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/Input.hpp"
#include "game/care/bathroom/FleaLogic.hpp"
#include "game/care/bathroom/bathroomLogic.hpp"
#include "game/care/bathroom/moveDragTick.hpp"
#include "game/care/bathroom/moveDragTickTool.hpp"
#include "game/care/bathroom/moveShower.hpp"
#include "game/care/bathroom/moveSponge.hpp"
#include "game/care/bathroom/moveTooth.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

namespace paw::test {

// The home with its bathroom found; the pointer is driven through the bathroom's own camera.
struct BathroomFixture : HomePanelFixture {
    bathroomLogic* bath = nullptr;

    void SetUp() override {
        HomePanelFixture::SetUp();
        bath = game.world().findObjectOfType<bathroomLogic>();
        ASSERT_NE(bath, nullptr);
        // Checked here because cam() goes through the flea can, so every pointer helper depends on
        // it, whichever tool is being tested.
        ASSERT_NE(bath->fleaLogic.get(), nullptr);
    }

    FleaLogic& can() { return *bath->fleaLogic; }
    moveDragTick& magnifier() { return *bath->moveDragTickS; }
    moveDragTickTool& tweezers() { return *bath->moveDragTickToolS; }
    moveSponge& sponge() { return *bath->moveSpongeS; }
    moveShower& shower() { return *sponge().showerHead->getComponent<moveShower>(); }
    moveTooth& brush() { return *bath->moveToothS; }
    engine::Camera& cam() { return *can().drag.cam; }

    void pointer(engine::InputEvent::Kind kind, engine::Vector3 at) {
        const engine::Vector3 s = cam().worldToScreenPoint(at);
        engine::InputEvent e{kind, 0, {s.x, s.y}, {}, true};
        // The event is queued and the frame then handles it. A down followed by a move therefore
        // takes two frames, and world positions are given as they are before that frame.
        game.world().input().push(e);
        game.frame();
    }
    void down(engine::Vector3 at) { pointer(engine::InputEvent::Kind::PointerDown, at); }
    void move(engine::Vector3 at) { pointer(engine::InputEvent::Kind::PointerMove, at); }
    void up(engine::Vector3 at) { pointer(engine::InputEvent::Kind::PointerUp, at); }
    static engine::Vector3 at(const engine::Component& c) { return c.transform().position(); }
    // What the pet says last.
    std::string line() { return game.text("DogSayText"); }
    // Takes the parents into account: a shelf that is active itself but sits under a hidden parent
    // counts as not shown.
    bool shelfShown() { return bath->selectItemsLogic->Items_General_NOFF->activeInHierarchy(); }
    // The item's picture name as the hub hands it over.
    void pick(int item) { bath->setItemColorAndStuff(item); }
};

} // namespace paw::test
