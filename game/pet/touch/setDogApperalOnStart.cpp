/*
 * Rebuilds the pet's saved look from the hub at start. The breed chooses the holders and how deep
 * their models lie, then the saved hat, glasses and small pets are switched on by number. Nothing
 * is switched off here, so models are expected to start inactive in the scene.
 */
#include "game/pet/touch/setDogApperalOnStart.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/video/DogVideoSegments.hpp"

namespace paw {

namespace {
// Switches on the layer, its holder and model `id` (1-based) when id is within 1..count; the second
// breed's models sit under the holder's first child.
void wear(engine::GameObject* layer, engine::GameObject* holder, bool nested, int id, int count) {
    if (id < 1 || id > count || !holder) return;
    engine::Transform* models = nested ? holder->transform().getChild(0) : &holder->transform();
    // Ids count from 1 and children from 0: hat 3 of the second breed is child 2 of the holder's
    // first child.
    engine::Transform* model = models ? models->getChild(static_cast<size_t>(id - 1)) : nullptr;
    // Checked before anything is switched on, so a missing model leaves no empty layer showing.
    if (!model) return;
    if (layer) layer->setActive(true);
    holder->setActive(true);
    model->gameObject().setActive(true);
}
} // namespace

void setDogApperalOnStart::setBackDogApperal() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    const std::string& breed = ReturnInfo::getBreed;
    const bool second = breed == petvideo::shibainu;
    if (!second && breed != petvideo::bordercolli) return;
    wear(Apperal1.get(), (second ? Apperal1_ShibaInu : Apperal1_BorderCollie).get(), second,
         hub->apperalSetItemReturn1(), hatCount);
    wear(Apperal2.get(), (second ? Apperal2_ShibaInu : Apperal2_BorderCollie).get(), second,
         hub->apperalSetItemReturn2(), glassesCount);
    for (int pet : hub->itemsSavedForPetList) {
        // Numbers outside 1 to petCount are skipped one by one; the rest of the list is still
        // shown.
        if (pet < 1 || pet > petCount || !PetsItems) continue;
        PetsItems->setActive(true);
        if (engine::Transform* small = PetsItems->transform().getChild(static_cast<size_t>(pet - 1)))
            small->gameObject().setActive(true);
    }
}

} // namespace paw
