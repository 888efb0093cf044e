/*
 * Switches on both foam animators when the collider touched carries the mouth tag; an animator not
 * set in the scene is skipped.
 */
#include "game/care/bathroom/startAnimatorsBubbles.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"

namespace paw {

void startAnimatorsBubbles::onTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().compareTag(mouthTag)) return;
    for (engine::Animator* foam : {b1.get(), b2.get()})
        if (foam) foam->setBool("animate", true);
}

} // namespace paw
