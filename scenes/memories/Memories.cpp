#include "scenes/memories/Memories.hpp"

#include "scenes/common/UiParts.hpp"

#include "engine/Button.hpp"
#include "engine/World.hpp"
#include "game/core/flow/SceneTransitions.hpp"

namespace paw::scenes {

namespace {
constexpr engine::Color kHomeColor{0.3f, 0.55f, 0.85f, 1};
} // namespace

void buildMemories(engine::World& world) {
    ui::mainCamera(world);
    engine::GameObject& canvas = ui::canvas(world, "Canvas", 0);
    engine::GameObject& home = ui::withText(
        ui::pressable(world, "goHomeBtn", canvas.transform(), {200, 90}, {-520, 290}, kHomeColor), "Home");
    auto& transitions = home.addComponent<SceneTransitions>();
    home.addComponent<engine::Button>().onClick().addListener(transitions,
                                                              [&transitions] { transitions.goToMain(); });
}

} // namespace paw::scenes
