/*
 * Runs animation state hooks inside a small real state machine and checks what each changes on
 * entry to, or at the end of, its state. hookStage builds the machine and the object chain,
 * enterState fires "go" to reach the hooked state, and leaveState waits until it is over. The
 * large table compares one observation before, during and after the state; the remaining tests
 * cover counting, clearing of triggers and random values. Hooks may destroy the objects they act
 * on, so survival is read through handles and not through the raw pointers.
 */
#include "tests/game/core/behaviours/BehaviourFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "game/core/behaviours/animation/AnimatorStateHook.hpp"
#include "game/core/behaviours/animation/buttons/ButtonDisableClick.hpp"
#include "game/core/behaviours/animation/buttons/ButtonEnable.hpp"
#include "game/core/behaviours/animation/params/ChangeDirection.hpp"
#include "game/core/behaviours/animation/endings/DestroyObjectOnEnd.hpp"
#include "game/core/behaviours/animation/endings/DestroyObjectParent.hpp"
#include "game/core/behaviours/animation/playback/RandomStartCloudAnim.hpp"
#include "game/core/behaviours/animation/playback/StopPlaybackAnimOnExit.hpp"
#include "game/core/behaviours/animation/endings/activatePColider.hpp"
#include "game/core/behaviours/animation/endings/destroyClones.hpp"
#include "game/core/behaviours/animation/endings/onEndAnimation.hpp"
#include "game/core/behaviours/animation/endings/onEndAnimationCrop.hpp"
#include "game/pet/onEndBaloon.hpp"
#include "game/core/behaviours/animation/endings/onEndDestroyParent.hpp"
#include "game/core/behaviours/animation/endings/onEndDestroyThis.hpp"
#include "game/core/behaviours/animation/playback/onEndDisableAnimator.hpp"
#include "game/core/behaviours/animation/endings/onEndSetActiveOff.hpp"
#include "game/core/behaviours/animation/endings/onEndSetParenParentOff.hpp"
#include "game/core/behaviours/animation/endings/onEndSetParentActiveOff.hpp"
#include "game/core/behaviours/animation/playback/onendAnimatorDisable.hpp"
#include "game/core/behaviours/animation/playback/randomSortingOrder.hpp"
#include "game/core/behaviours/animation/playback/setAnimatorOff.hpp"
#include "game/core/behaviours/animation/params/setBool.hpp"
#include "game/core/behaviours/animation/params/setBoolDefined.hpp"
#include "game/core/behaviours/animation/params/setBoolGlobal.hpp"
#include "game/core/behaviours/animation/params/setBoolOnEnter.hpp"
#include "game/core/behaviours/animation/params/setTriggerOnEnter.hpp"
#include "game/core/behaviours/animation/buttons/stopTriggersSetOnOut.hpp"
#include "game/pet/baloonLogic.hpp"

#include <set>

namespace paw::test {
namespace {

using engine::AnimatorController;
using engine::GameObject;
using engine::Ref;

// The animated object under a parent and a grandparent, and its state machine: it rests until
// "go", plays the hooked state for half a second, and ends in "after" (from where "go" starts the
// hooked state again).
struct StateHooks : BehaviourFixture {
    using Attach = std::function<void(AnimatorController::Builder&)>;
    using Dress = std::function<void(GameObject& animated)>;

    // Raw pointers to the current stage, valid only while their objects live. Where a hook may
    // have destroyed one, test the matching handle below instead.
    GameObject* grandparent = nullptr;
    GameObject* parent = nullptr;
    GameObject* animated = nullptr;
    engine::Animator* animator = nullptr;
    Ref<GameObject> grandparentRef, parentRef, animatedRef;

    // Builds the controller first and then the scene that uses it. "attach" adds the hook, "dress"
    // adds components to the animated object before the hook can run, and "more" extends the
    // machine; the last two may be left empty.
    void hookStage(const Attach& attach, const Dress& dress = {}, const Attach& more = {}) {
        AnimatorController::Builder b;
        b.state("rest", 1, true).state("hooked", 0.5f);
        // The hook is attached through the builder without naming a state, so this call has to
        // stay between adding "hooked" and adding "after".
        attach(b);
        b.state("after", 1, true);
        // Bools the hooks switch; those they clear start set.
        for (const char* on : {"Do", "open", "GoLeftB", "GoRightB"})
            b.boolParameter(on, true);
        for (const char* off : {"stopClicks", "isReseted", "first", "second"})
            b.boolParameter(off, false);
        // "go" is accepted from any state, which lets a test run through the hooked state
        // repeatedly without a new stage.
        b.transitionFromAny("hooked").onTrigger("go").transition("hooked", "after").atEnd();
        if (more) more(b);
        auto controller = b.build();
        stage([&](engine::World&) {
            grandparent = &object("Grandparent");
            parent = &object("Parent", {}, &grandparent->transform());
            animated = &object("Animated", {}, &parent->transform());
            animator = &animated->addComponent<engine::Animator>(controller);
            if (dress) dress(*animated);
        });
        // Taken again for every stage, so a handle emptied by the previous case does not affect
        // the next.
        grandparentRef = grandparent;
        parentRef = parent;
        animatedRef = animated;
    }
    // The trigger is acted on in the next frame. A failed ASSERT here returns only from this
    // helper, so the calling test continues and may report further failures.
    void enterState() {
        animator->setTrigger("go");
        game.frame();
        ASSERT_EQ(animator->currentStateName(), "hooked");
    }
    // Waits the full 0.5 s of the state and three spare frames, whatever part of it has already
    // passed. It assumes normal animator speed.
    void leaveState() { game.advance(0.5 + 3 * kFrame); }
};

// Wraps the hook type in a function that can be stored in a table and run later, once the case has
// its builder.
template <class Hook> StateHooks::Attach hook() {
    return [](AnimatorController::Builder& b) { attachStateHook<Hook>(b); };
}

// For hooks that take a list of bools. The names are copied into the returned function, because it
// is called long after this one has returned.
template <class Hook> StateHooks::Attach boolList(std::vector<std::string> names, bool value) {
    return [names, value](AnimatorController::Builder& b) {
        auto h = attachStateHook<Hook>(b);
        h->boolString = names;
        h->setBool = value;
    };
}

// Reads one yes or no value at three moments. False, true, true means the hook acts on entry;
// true, true, false or false, false, true means it acts at the end; false, true, false means it
// sets something on entry and takes it back at the end.
TEST_F(StateHooks, EachHookActsAtTheStartOrTheEndOfItsState) {
    using Observe = std::function<bool(StateHooks&)>;
    // The observers receive the fixture as an argument and look up its fields when called, since
    // every case replaces the objects.
    const Observe animatorOn = [](StateHooks& t) { return t.animator->enabled(); };
    const Observe animatedAlive = [](StateHooks& t) { return static_cast<bool>(t.animatedRef); };
    const Observe parentAlive = [](StateHooks& t) { return static_cast<bool>(t.parentRef); };
    const Observe animatedShown = [](StateHooks& t) { return t.animated->activeSelf(); };
    const Observe buttonOn = [](StateHooks& t) {
        return t.animated->getComponent<engine::Button>()->enabled();
    };
    const auto boolOn = [](const char* name) {
        return [name](StateHooks& t) { return t.animator->getBool(name); };
    };
    // True only if both bools are set, so a hook that sets just the first name of its list fails.
    const auto bothOn = [](const char* first, const char* second) {
        return [first, second](StateHooks& t) {
            return t.animator->getBool(first) && t.animator->getBool(second);
        };
    };
    // Turns false only when neither bool is set. This suits the empty lists, where nothing may
    // change, and ChangeDirection, where both have to be cleared.
    const auto eitherOn = [](const char* first, const char* second) {
        return [first, second](StateHooks& t) {
            return t.animator->getBool(first) || t.animator->getBool(second);
        };
    };
    const StateHooks::Dress withButton = [](GameObject& o) { o.addComponent<engine::Button>(); };
    const StateHooks::Dress withButtonOff = [](GameObject& o) {
        o.addComponent<engine::Button>().setEnabled(false);
    };

    const struct {
        const char* kind;
        StateHooks::Attach attach;
        Observe observe;
        bool before, during, after;
        // Cases that need no extra component leave this out; hookStage skips an empty function.
        StateHooks::Dress dress = {};
    } cases[] = {
        {"activatePColider", hook<activatePColider>(),
         [](StateHooks& t) { return t.animated->getComponent<engine::PolygonCollider2D>()->enabled(); },
         false, false, true,
         [](GameObject& o) {
             auto& c = o.addComponent<engine::PolygonCollider2D>();
             c.setPoints({{0, 0}, {1, 0}, {1, 1}});
             // Starts disabled, so the change to enabled can only come from the hook.
             c.setEnabled(false);
         }},
        {"ButtonDisableClick", hook<ButtonDisableClick>(), buttonOn, true, false, false, withButton},
        {"ButtonEnable", hook<ButtonEnable>(), buttonOn, false, true, true, withButtonOff},
        {"setAnimatorOff", hook<setAnimatorOff>(), animatorOn, true, true, false},
        {"onendAnimatorDisable", hook<onendAnimatorDisable>(), animatorOn, true, true, false},
        {"onEndDisableAnimator", hook<onEndDisableAnimator>(), animatorOn, true, true, false},
        {"StopPlaybackAnimOnExit", hook<StopPlaybackAnimOnExit>(),
         [](StateHooks& t) {
             // Joined with "or", so the final false proves that the bool, the animator and the
             // collider are all off. The two earlier values show only that at least one of them
             // was on.
             return t.animator->getBool("Do") || t.animator->enabled() ||
                    t.animated->getComponent<engine::BoxCollider2D>()->enabled();
         },
         true, true, false, [](GameObject& o) { o.addComponent<engine::BoxCollider2D>(); }},
        {"stopTriggersSetOnOut", hook<stopTriggersSetOnOut>(), boolOn("stopClicks"), false, true, false},
        {"setBool", hook<setBool>(), boolOn("open"), true, true, false},
        {"setBoolDefined", hook<setBoolDefined>(), boolOn("isReseted"), false, true, false},
        {"setBoolGlobal", boolList<setBoolGlobal>({"first", "second"}, true), bothOn("first", "second"),
         false, false, true},
        {"setBoolGlobal, empty list", boolList<setBoolGlobal>({}, true), eitherOn("first", "second"), false,
         false, false},
        {"setBoolOnEnter", boolList<setBoolOnEnter>({"first", "second"}, true), bothOn("first", "second"),
         false, true, true},
        {"setBoolOnEnter, empty list", boolList<setBoolOnEnter>({}, true), eitherOn("first", "second"), false,
         false, false},
        {"ChangeDirection", hook<ChangeDirection>(), eitherOn("GoLeftB", "GoRightB"), true, true, false},
        {"onEndSetActiveOff", hook<onEndSetActiveOff>(), animatedShown, true, true, false},
        {"onEndSetParentActiveOff", hook<onEndSetParentActiveOff>(),
         [](StateHooks& t) { return t.parent->activeSelf(); }, true, true, false},
        {"onEndSetParenParentOff", hook<onEndSetParenParentOff>(),
         [](StateHooks& t) { return t.grandparent->activeSelf(); }, true, true, false},
        {"onEndBaloon", hook<onEndBaloon>(), animatorOn, true, true, false,
         [](GameObject& o) { o.addComponent<baloonLogic>(); }},
        {"onEndBaloon without a balloon", hook<onEndBaloon>(), animatorOn, true, true, false},
        {"onEndAnimation", hook<onEndAnimation>(), animatedAlive, true, true, false},
        {"DestroyObjectOnEnd", hook<DestroyObjectOnEnd>(), animatedAlive, true, true, false},
        {"destroyClones", hook<destroyClones>(), animatedAlive, true, true, false},
        {"onEndDestroyThis", hook<onEndDestroyThis>(), animatedAlive, true, true, false},
        {"DestroyObjectParent", hook<DestroyObjectParent>(), parentAlive, true, true, false},
        {"onEndDestroyParent", hook<onEndDestroyParent>(), parentAlive, true, true, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.kind);
        hookStage(k.attach, k.dress);
        EXPECT_EQ(k.observe(*this), k.before) << "before the state";
        enterState();
        // Halfway through the 0.5 s state, clear of both its start and its end.
        game.advance(0.25);
        EXPECT_EQ(k.observe(*this), k.during) << "while the state runs";
        leaveState();
        EXPECT_EQ(k.observe(*this), k.after) << "after the state";
    }
}

TEST_F(StateHooks, TheEndHooksCountEveryEndOfTheirState) {
    // The test shares ownership of the hook, so its count can still be read after the animated
    // object is gone.
    std::shared_ptr<onEndAnimationCrop> crop;
    hookStage([&](AnimatorController::Builder& b) { crop = attachStateHook<onEndAnimationCrop>(b); });
    // The second and third pass start from "after". The same hook instance serves every pass, so
    // its count goes 1, 2, 3.
    for (int pass = 1; pass <= 3; ++pass) {
        enterState();
        leaveState();
        EXPECT_EQ(crop->count, pass);
    }
    EXPECT_TRUE(animated->activeSelf()) << "nothing else changes";
    EXPECT_TRUE(animator->enabled());

    std::shared_ptr<onEndAnimation> once;
    hookStage([&](AnimatorController::Builder& b) { once = attachStateHook<onEndAnimation>(b); });
    enterState();
    leaveState();
    EXPECT_EQ(once->count, 1);
    EXPECT_FALSE(animatedRef) << "hidden and removed";
}

// Despite its name, setTriggerOnEnter resets the triggers in its list. With "skip" listed the
// machine stays in "hooked"; with an empty list, or one naming only "other", the pending "skip"
// takes it on to "skipped".
TEST_F(StateHooks, EnteringTheStateClearsTheListedTriggers) {
    const struct {
        std::vector<std::string> cleared;
        const char* endsIn;
    } cases[] = {{{"skip"}, "hooked"}, {{}, "skipped"}, {{"other"}, "skipped"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endsIn);
        hookStage(
            [&](AnimatorController::Builder& b) {
                attachStateHook<setTriggerOnEnter>(b)->triggerString = c.cleared;
            },
            {},
            [](AnimatorController::Builder& b) {
                // Adds a second way out of "hooked". "other" is not fired in any case, and the
                // machine still reaches "skipped", so that transition depends on "skip" alone.
                b.state("skipped", 1, true)
                    .transition("hooked", "skipped")
                    .onTrigger("skip")
                    .trigger("other");
            });
        // "skip" was fired on the way in: the state would leave at once unless it clears it.
        animator->setTrigger("skip");
        // "skip" has no use in "rest" and stays pending while "go" is taken. The frame after this
        // one is the first in which it could lead out of "hooked".
        enterState();
        game.frame();
        EXPECT_EQ(animator->currentStateName(), c.endsIn);
    }
}

// Checks random results by their range and their spread, since single values cannot be predicted.
TEST_F(StateHooks, RandomLooksDrawFromTheirRanges) {
    std::vector<engine::SpriteRenderer*> sprites;
    hookStage(hook<randomSortingOrder>(), [&](GameObject& o) {
        // Builds two branches, each with one holder of eight sprites, to match the child path the
        // hook walks. Only the sprite at index 7 of each holder is kept for checking.
        for (int first = 0; first < 2; ++first) {
            GameObject& branch = object("Branch", {}, &o.transform());
            GameObject& holder = object("Holder", {}, &branch.transform());
            for (int i = 0; i < 8; ++i) {
                auto& sprite =
                    object("Sprite", {}, &holder.transform()).addComponent<engine::SpriteRenderer>();
                // Lies outside the range of -1 to 1, so a sprite the hook did not reach is easy to
                // tell apart.
                sprite.setSortingOrder(50);
                if (i == 7) sprites.push_back(&sprite);
            }
        }
    });
    std::set<int> orders;
    // Thirty passes over two sprites give sixty draws, enough that missing one of the three values
    // by chance is very unlikely. Fewer passes would make the exact comparison below less
    // reliable.
    for (int pass = 0; pass < 30; ++pass) {
        enterState();
        leaveState();
        for (auto* sprite : sprites) {
            EXPECT_GE(sprite->sortingOrder(), -1);
            EXPECT_LE(sprite->sortingOrder(), 1);
            orders.insert(sprite->sortingOrder());
        }
    }
    EXPECT_EQ(orders, (std::set<int>{-1, 0, 1}));
    EXPECT_EQ(animated->child(0).child(0).child(6).getComponent<engine::SpriteRenderer>()->sortingOrder(), 50)
        << "only the sprites at child 7";

    hookStage(hook<RandomStartCloudAnim>());
    std::set<float> speeds;
    for (int pass = 0; pass < 10; ++pass) {
        enterState();
        EXPECT_GE(animator->speed(), 0.2f);
        EXPECT_LE(animator->speed(), 0.4f);
        speeds.insert(animator->speed());
        // The hook slows the animator, so leaveState would be too short here. At the lowest speed
        // of 0.2 the 0.5 s state lasts 2.5 s, which 3 s covers.
        game.advance(3);
    }
    // Ten draws need to give only two different speeds; asking for more would risk failures by
    // chance.
    EXPECT_GT(speeds.size(), 1u);
}

} // namespace
} // namespace paw::test
