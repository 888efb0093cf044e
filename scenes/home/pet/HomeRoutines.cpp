/*
 * Connects the pet with the kitchen and bathroom care logic and adds the parts its routines show:
 * the brushing overlay, the shower areas and the apparel. The care logics get pointers to both the
 * pet and the hub, and the hub gets pointers back to start them. The pet and its video surface
 * must exist first, since the canvas for the shower areas is found through them.
 */
#include "scenes/home/pet/HomeRoutines.hpp"

#include "scenes/common/UiParts.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/VideoSurface.hpp"
#include "engine/objects/World.hpp"
#include "game/care/bathroom/bathroomLogic.hpp"
#include "game/care/kitchen/kitchenLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

namespace paw::scenes::home {

namespace {
constexpr engine::Color kTabletColor{0.85f, 0.92f, 1, 0.9f};
constexpr engine::Vector2 kTabletSize{360, 120};
constexpr engine::Vector2 kTabletAt{0, -250};
constexpr engine::Color kShowerColor{0.6f, 0.8f, 1, 0.25f};
constexpr engine::Vector2 kShowerSize{600, 720};
constexpr float kTabletFade = 0.3f;
// Over the pet (-10), under the home canvas (0).
constexpr int kTabletOrder = -5;
} // namespace

void buildHomeRoutines(engine::World& world, MainButtonsLogic& hub) {
    DogPlayLogic& pet = *hub.dogPlayLogicS;
    // The pet's canvas holds its video.
    engine::GameObject& petCanvas = pet.videoSurface->transform().parent()->gameObject();

    auto& kitchen = world.createObject("kitchenLogic").addComponent<kitchenLogic>();
    kitchen.dogPlayLogic = &pet;
    kitchen.mainButtonsLogicS = &hub;
    hub.kitchenLogicS = &kitchen;
    auto& bathroom = world.createObject("bathroomLogic").addComponent<bathroomLogic>();
    bathroom.dogPlayLogic = &pet;
    bathroom.mainBtnsLogic = &hub;
    hub.BathroomLogicS = &bathroom;

    // Copies the hub's pointer, so the hub must have its action button by now.
    pet.actionButton = hub.ActionButton;
    // The brushing overlay, its own canvas over the pet, is made on the first brushing of a narrow
    // screen.
    pet.TabletFixTooth_NOFF = [](engine::World& w, engine::Transform* parent) -> engine::GameObject& {
        // The function captures nothing and gets the world and parent from its caller, so it stays
        // valid long after this builder has returned.
        engine::GameObject& tablet = ui::canvas(w, "TabletFixTooth", kTabletOrder, parent);
        ui::withText(
            ui::withPanel(ui::box(w, "panel", tablet.transform(), kTabletSize, kTabletAt), kTabletColor),
            "Brush the teeth", 24);
        ui::withFade(tablet, kTabletFade, true);
        return tablet;
    };
    // Each pair couples a field of the pet with an object name: the first pass creates
    // "borderShower" and stores it in pet.borderShower. Both areas have the same size and place
    // and start inactive.
    for (auto [field, name] : {std::pair{&DogPlayLogic::borderShower, "borderShower"},
                               std::pair{&DogPlayLogic::shibaShower, "shibaShower"}}) {
        engine::GameObject& area =
            ui::pressable(world, name, petCanvas.transform(), kShowerSize, {}, kShowerColor);
        area.setActive(false);
        pet.*field = &area;
    }
    // Needs the same canvas, so the apparel is layered with the pet's video.
    buildHomeApparel(world, petCanvas.transform(), pet);
}

} // namespace paw::scenes::home
