/*
 * Builds the difficulty list from the grid sizes in Settings, wires the back button and rotation
 * switch, and then hides the panel until it is asked for. Each entry gets its difficulty and the
 * shared loading display here, and does the rest itself.
 */
#include "game/minigames/jigsaw/Complexities.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/minigames/jigsaw/ComplexitySelect.hpp"
#include "game/minigames/jigsaw/LOADING.hpp"
#include "game/minigames/jigsaw/MenuButton.hpp"
#include "game/minigames/jigsaw/Settings.hpp"

namespace paw {

namespace {
void hide(engine::GameObject* o) {
    if (o) o->setActive(false);
}
} // namespace

void Complexities::start() {
    if (!settings) settings = Settings::Instance();
    if (!settings) return;
    if (ObjCompl)
        for (size_t i = 0; i < settings->SizeFieldComplexity.size(); ++i) {
            auto* entry = world().instantiate(ObjCompl, &transform()).getComponent<ComplexitySelect>();
            if (!entry) continue;
            // The index is the difficulty: grid 0 becomes Complexity value 0, so the order of
            // SizeFieldComplexity must follow the enum.
            entry->complexityID = static_cast<Complexity>(i);
            entry->load = load;
        }
    jigsaw::bindMenuButton(Back.get(), *this, [this] { hide(gameObject().parent()); });
    if (TrPovorot) {
        // Set without notifying, so showing the stored choice does not count as the player
        // changing it.
        TrPovorot->setIsOnWithoutNotify(settings->GetPovorot());
        TrPovorot->onValueChanged().removeAllListeners();
        TrPovorot->onValueChanged().addListener(*this, [this](bool on) { settings->SetPovorot(on); });
    }
    if (load) hide(&load->gameObject());
    hide(gameObject().parent());
}

} // namespace paw
