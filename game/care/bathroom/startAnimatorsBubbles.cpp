#include "game/care/bathroom/startAnimatorsBubbles.hpp"

#include "engine/Animator.hpp"
#include "engine/Collider2D.hpp"
#include "engine/GameObject.hpp"

namespace paw {

void startAnimatorsBubbles::onTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().compareTag(mouthTag)) return;
    for (engine::Animator* foam : {b1.get(), b2.get()})
        if (foam) foam->setBool("animate", true);
}

} // namespace paw
