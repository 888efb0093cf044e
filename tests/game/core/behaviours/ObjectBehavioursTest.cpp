/*
 * Puts the small object components on a live stage and checks which objects end up shown, hidden,
 * moved, destroyed or animated. hostStage builds a host and three targets, hands the host to the
 * test's attach function for wiring, and runs the stage's first frame. A test then switches the
 * host, calls a component or lets time pass, and reads the targets. Table tests build a new stage
 * for each row, so the object pointers hold for the current row only. Two tests also work through
 * singletons, ReturnInfo and BetweenScenesSave, and set the values they rely on first.
 */
#include "tests/game/core/behaviours/BehaviourFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/core/behaviours/animation/playback/disableAnimator.hpp"
#include "game/core/behaviours/animation/params/onAnimationTriggerAction.hpp"
#include "game/core/behaviours/animation/params/onAwakeSetTrigerAnimator.hpp"
#include "game/core/behaviours/animation/params/onDisableSetTriggerAnim.hpp"
#include "game/core/behaviours/animation/params/onEnableSetAnimator.hpp"
#include "game/core/behaviours/contacts/EnableBefore.hpp"
#include "game/core/behaviours/contacts/EnableBeforeBridge.hpp"
#include "game/core/behaviours/contacts/EnableMatchy.hpp"
#include "game/core/behaviours/contacts/destroyOnCollision.hpp"
#include "game/core/behaviours/contacts/enableNewLevelDisableOld.hpp"
#include "game/core/behaviours/contacts/enableOnCollisionEnter.hpp"
#include "game/core/behaviours/contacts/onCollisionDestroy.hpp"
#include "game/core/behaviours/contacts/onTriggerEnterDo.hpp"
#include "game/core/behaviours/contacts/removeObjectOnColision.hpp"
#include "game/core/behaviours/input/ButtonScriptMain.hpp"
#include "game/core/behaviours/input/buttonLogicInOut.hpp"
#include "game/core/behaviours/input/buttonLogicPoll.hpp"
#include "game/core/behaviours/input/closeChoice.hpp"
#include "game/core/behaviours/input/closeInfo.hpp"
#include "game/core/behaviours/input/onClickObjectActive.hpp"
#include "game/core/behaviours/objects/switches/activateObjectOnEnable.hpp"
#include "game/core/behaviours/objects/removal/destroyObjectDelay.hpp"
#include "game/core/behaviours/objects/delays/disableDelayObject.hpp"
#include "game/core/behaviours/objects/delays/disableObjectDelay.hpp"
#include "game/core/behaviours/objects/switches/disableOnDisable.hpp"
#include "game/core/behaviours/objects/delays/enableObjectDelay.hpp"
#include "game/core/behaviours/objects/motion/onAwakeDisableHeadBody.hpp"
#include "game/core/behaviours/objects/switches/onAwakeEnableObject.hpp"
#include "game/core/behaviours/objects/switches/onEnableAndOnDIsable.hpp"
#include "game/core/behaviours/objects/switches/onEnableDisableEnable.hpp"
#include "game/core/behaviours/objects/switches/onEnableSetActiveObject.hpp"
#include "game/core/behaviours/objects/removal/ondisableDestroy.hpp"
#include "game/core/behaviours/objects/removal/ondisableDestroyCount.hpp"
#include "game/core/behaviours/objects/delays/scriptDisableObjectCall.hpp"
#include "game/core/behaviours/objects/delays/setActiveOnEnableWdisable.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw::test {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// The pointers are null until hostStage has run, and each further hostStage call points them at
// the new stage's objects. Where an object may be destroyed, the tests watch it through a Ref
// instead.
struct ObjectBehaviours : BehaviourFixture {
    // A stage with one host object, off until the test switches it on, and three targets: "A" and
    // "C" hidden, "B" shown.
    GameObject* host = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    GameObject* c = nullptr;

    // Attach runs last in the scene's build, so it can already wire a, b and c. The registered
    // build holds attach by reference, which is good only during this call, so load the stage
    // through hostStage and not by its name alone.
    void hostStage(const std::function<void(GameObject&)>& attach, bool hostOn = false) {
        stage([&](engine::World&) {
            host = &object("Host");
            // Set before attach adds any component: with hostOn false, nothing on the host is
            // enabled until the test switches it on, which lets a test choose the moment its delay
            // starts.
            host->setActive(hostOn);
            a = &object("A");
            a->setActive(false);
            b = &object("B");
            c = &object("C");
            c->setActive(false);
            attach(*host);
        });
    }
    // For an object that is on, this gives one disable and then one enable with no frame between
    // them.
    void reenable(GameObject& o) {
        o.setActive(false);
        o.setActive(true);
    }
};

TEST_F(ObjectBehaviours, EnablingShowsTheWiredObjectEachTime) {
    using Wire = std::function<void(GameObject & host, GameObject * target)>;
    // The three components keep their target in differently named fields, so each row brings its
    // own function to set it.
    const struct {
        const char* kind;
        Wire wire;
    } kinds[] = {
        {"activateObjectOnEnable",
         [](GameObject& h, GameObject* t) {
             h.addComponent<activateObjectOnEnable>().activateThisObject = t;
         }},
        {"onAwakeEnableObject",
         [](GameObject& h, GameObject* t) { h.addComponent<onAwakeEnableObject>().enableOnAwakeObject = t; }},
        {"onEnableSetActiveObject",
         [](GameObject& h, GameObject* t) { h.addComponent<onEnableSetActiveObject>().enableThis = t; }},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        // The member a is read when the lambda runs, after hostStage has assigned this round's
        // object. Read any earlier it would be null or the previous round's.
        hostStage([&](GameObject& h) { k.wire(h, a); });
        EXPECT_FALSE(a->activeSelf());
        host->setActive(true);
        EXPECT_TRUE(a->activeSelf());
        // Hidden by hand, as otherwise the second check would pass on what the first enable did.
        a->setActive(false);
        reenable(*host);
        EXPECT_TRUE(a->activeSelf()) << "at every enable";
    }
}

// Each enable takes a single 10 out of the day's list, provided dailyActivitesNew is empty. With
// {3, 10, 10} the first enable leaves {3, 10} and the second leaves {3}.
TEST_F(ObjectBehaviours, OpeningTheWindowCompletesDailyBonusTaskTenEveryTimeItIsOpen) {
    ReturnInfo& hub = *ReturnInfo::Instance();
    // An entry in this list blocks the completion, as the last part of the test shows, so it must
    // start empty.
    hub.dailyActivitesNew.clear();
    // The 10 stands twice to tell removing one entry from removing all equal ones; the 3 shows
    // that other entries stay.
    hub.dailyBonusHolderOneDay = {3, 10, 10};
    onEnableAndOnDIsable* window = nullptr;
    hostStage([&](GameObject& h) {
        window = &h.addComponent<onEnableAndOnDIsable>();
        window->setUnActiveOnEnable = true;
        window->setActiveOnDisable = true;
        window->manipulateObject = b;
        window->manipulateObject2 = c;
        // hostStage hides c, so it is shown here to make the hiding at the first enable visible.
        c->setActive(true);
    });
    host->setActive(true);
    EXPECT_EQ(hub.dailyBonusHolderOneDay, (ReturnInfo::IntList{3, 10}));
    EXPECT_FALSE(b->activeSelf());
    EXPECT_FALSE(c->activeSelf());
    host->setActive(false);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_TRUE(c->activeSelf());
    host->setActive(true);
    EXPECT_EQ(hub.dailyBonusHolderOneDay, (ReturnInfo::IntList{3}));

    // One open need is enough to block it: the enable that follows leaves {10} as it is.
    hub.dailyActivitesNew = {"Food"};
    hub.dailyBonusHolderOneDay = {10};
    reenable(*host);
    EXPECT_EQ(hub.dailyBonusHolderOneDay, (ReturnInfo::IntList{10})) << "ignored while a need is open today";

    // Shown again on disable only with the flag and the first object set.
    window->manipulateObject = nullptr;
    // The last enable hid c while both objects were set. With the first object now null, the
    // disable must leave c hidden even though manipulateObject2 still points to it.
    host->setActive(false);
    EXPECT_FALSE(c->activeSelf());
}

// The count includes the disable that destroys: with afterTimesDestroy 3, the first two disables
// are survived and the third ends the object.
TEST_F(ObjectBehaviours, DisablingDestroysAtTheCountReached) {
    const struct {
        const char* kind;
        int afterTimes; // 0: the plain one
        // One less than afterTimes for the counting component, and 0 for the plain one, which goes
        // at its first disable.
        int survivingDisables;
    } cases[] = {
        {"ondisableDestroy", 0, 0}, {"ondisableDestroyCount 2", 2, 1}, {"ondisableDestroyCount 3", 3, 2}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.kind);
        hostStage(
            [&](GameObject& h) {
                if (k.afterTimes == 0)
                    h.addComponent<ondisableDestroy>();
                else
                    h.addComponent<ondisableDestroyCount>().afterTimesDestroy = k.afterTimes;
            },
            true);
        // The Ref turns false once the object is destroyed, while the raw host pointer would still
        // look set.
        Ref<GameObject> alive = host;
        for (int i = 0; i < k.survivingDisables; ++i) {
            reenable(*host);
            // A frame runs before the check so that a destroy asked for during the disable has
            // taken effect by then.
            game.frame();
            // An assertion that stops the test, because the next step would use the raw host
            // pointer of a destroyed object.
            ASSERT_TRUE(alive) << "survives disable " << i + 1;
        }
        host->setActive(false);
        game.frame();
        EXPECT_FALSE(alive);
    }
}

// Three components share one host here, each with its own targets: both shows a and c, toggle
// flips b, and disableOnDisable hides b when the host goes off.
TEST_F(ObjectBehaviours, CallsShowHideAndToggleObjects) {
    onEnableDisableEnable* both = nullptr;
    onClickObjectActive* toggle = nullptr;
    hostStage([&](GameObject& h) {
        both = &h.addComponent<onEnableDisableEnable>();
        both->backy = a;
        both->enableThis = c;
        toggle = &h.addComponent<onClickObjectActive>();
        toggle->objectToActivateDeactivate = b;
        h.addComponent<disableOnDisable>().disableThisObject = b;
    });
    host->setActive(true);
    EXPECT_FALSE(a->activeSelf()) << "enabling it does nothing";
    both->enableObjectCall();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(c->activeSelf());

    toggle->onClickActivate();
    EXPECT_FALSE(b->activeSelf());
    toggle->onClickActivate();
    EXPECT_TRUE(b->activeSelf()) << "pressed twice, as it was";

    // Two presses have left b shown, so finding it hidden now can only come from the host's
    // disable.
    host->setActive(false);
    EXPECT_FALSE(b->activeSelf()) << "hidden with the host";
}

// Each case waits a second (the head-and-body move 1.5 s) from its start: the host's enable, its
// first frame or its call.
TEST_F(ObjectBehaviours, DelayedStepsRunOnceTheirTimeIsUp) {
    using Attach = std::function<void(ObjectBehaviours&, GameObject & host)>;
    using Check = std::function<bool(ObjectBehaviours&, const Ref<GameObject>& host)>;
    const struct {
        const char* kind;
        // Must equal the wait the component really has. Most rows set the same number in attach;
        // onAwakeDisableHeadBody gets none, so its 1.5 is the component's own.
        double delay;
        Attach attach;
        // Must be false shortly before the delay is up and true shortly after. It takes the host
        // as a Ref because destroyObjectDelay leaves no host to look at.
        Check done;
        // Set for the one row whose wait starts with a method call and not with the host's enable.
        bool byCall = false;
    } cases[] = {
        {"setActiveOnEnableWdisable", 1,
         [](ObjectBehaviours& t, GameObject& h) {
             auto& x = h.addComponent<setActiveOnEnableWdisable>();
             // c starts hidden and done asks for it to be hidden, so the check before the time
             // also proves that the enable showed it.
             x.enableThisObject = t.c;
             x.delayToDisable = 1;
         },
         [](ObjectBehaviours& t, const Ref<GameObject>&) { return !t.c->activeSelf(); }},
        {"disableDelayObject", 1,
         [](ObjectBehaviours& t, GameObject& h) {
             auto& x = h.addComponent<disableDelayObject>();
             x.disableThis = t.b;
             x.Delay = 1;
         },
         [](ObjectBehaviours& t, const Ref<GameObject>&) { return !t.b->activeSelf(); }},
        {"disableObjectDelay", 1,
         [](ObjectBehaviours& t, GameObject& h) {
             auto& x = h.addComponent<disableObjectDelay>();
             x.delayToDisable = 1;
             // With this flag the step does two things at once, hiding the host and showing a, and
             // done asks for both.
             x.enableBackObject = true;
             x.enableBackThis = t.a;
         },
         [](ObjectBehaviours& t, const Ref<GameObject>& h) { return t.a->activeSelf() && !h->activeSelf(); }},
        {"enableObjectDelay", 1,
         [](ObjectBehaviours& t, GameObject& h) {
             auto& x = h.addComponent<enableObjectDelay>();
             x.enableThis = t.a;
             x.delay = 1;
         },
         [](ObjectBehaviours& t, const Ref<GameObject>&) { return t.a->activeSelf(); }},
        {"destroyObjectDelay", 1,
         [](ObjectBehaviours&, GameObject& h) { h.addComponent<destroyObjectDelay>().delayDestroy = 1; },
         [](ObjectBehaviours&, const Ref<GameObject>& h) { return !h; }},
        {"disableAnimator", 1,
         [](ObjectBehaviours& t, GameObject& h) {
             auto& x = h.addComponent<disableAnimator>();
             // An empty trigger list gives a controller with just the resting state; this row
             // looks only at whether the animator is enabled.
             x.dropAnim = &t.b->addComponent<engine::Animator>(triggerStates({}));
             x.delay = 1;
         },
         [](ObjectBehaviours& t, const Ref<GameObject>&) {
             return !t.b->getComponent<engine::Animator>()->enabled();
         }},
        {"scriptDisableObjectCall", 1,
         [](ObjectBehaviours&, GameObject& h) { h.addComponent<scriptDisableObjectCall>().delay = 1; },
         [](ObjectBehaviours&, const Ref<GameObject>& h) { return !h->activeSelf(); }, true},
        {"onAwakeDisableHeadBody", 1.5,
         [](ObjectBehaviours& t, GameObject& h) {
             // b stands at the origin, so the expected position means that x alone was changed,
             // from 0 to 19.69.
             h.addComponent<onAwakeDisableHeadBody>().moveThisTransformX = &t.b->transform();
         },
         [](ObjectBehaviours& t, const Ref<GameObject>&) {
             return t.b->transform().position() == Vector3{19.69f, 0, 0};
         }},
        {"onEnableSetAnimator", 1,
         [](ObjectBehaviours& t, GameObject& h) {
             auto& x = h.addComponent<onEnableSetAnimator>();
             x.animator = &t.b->addComponent<engine::Animator>(triggerStates({"go"}));
             x.triggerSet = "go";
             x.delay = 1;
         },
         [](ObjectBehaviours& t, const Ref<GameObject>&) {
             return t.b->getComponent<engine::Animator>()->currentStateName() == "go";
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.kind);
        hostStage([&](GameObject& h) { k.attach(*this, h); });
        // Taken before the host is switched on, while it surely exists.
        Ref<GameObject> hostRef = host;
        host->setActive(true);
        if (k.byCall) host->getComponent<scriptDisableObjectCall>()->disableObjectWithDelay();
        // The two checks lie two frames either side of the due time. For a delay of 1 s that is
        // about 0.967 s and 1.033 s, which leaves room for the step to land on a neighbouring
        // frame.
        game.advance(k.delay - 2 * kFrame);
        EXPECT_FALSE(k.done(*this, hostRef)) << "not before its time";
        game.advance(4 * kFrame);
        EXPECT_TRUE(k.done(*this, hostRef));
    }
}

// Contrasts two ways of treating an enable during the wait. With enables at 0 s and 0.5 s and a
// delay of 1 s, enableObjectDelay acts at 1 s and again at 1.5 s, while onEnableSetAnimator acts
// at 1.5 s only.
TEST_F(ObjectBehaviours, TheShowOnEnableRunsAtEveryEnableAndTheTriggerOnlyAfterTheLast) {
    enableObjectDelay* shower = nullptr;
    engine::Animator* animator = nullptr;
    int fired = 0;
    hostStage([&](GameObject& h) {
        shower = &h.addComponent<enableObjectDelay>();
        shower->enableThis = a;
        shower->delay = 1;
        auto& trigger = h.addComponent<onEnableSetAnimator>();
        trigger.delay = 1;
        trigger.triggerSet = "go";
        // The "go" state lasts 0.1 s and returns to "rest", so a second trigger would enter it
        // again and raise fired to 2. A state that stayed put could hide the repeat.
        animator = &b->addComponent<engine::Animator>(
            engine::AnimatorController::Builder()
                .state("rest", 1, true)
                .state("go", 0.1f)
                .onEnter([&fired](engine::Animator&, const std::string&) { ++fired; })
                .transitionFromAny("go")
                .onTrigger("go")
                .transition("go", "rest")
                .atEnd()
                .build());
        trigger.animator = animator;
    });
    host->setActive(true);
    game.advance(0.5);
    reenable(*host);
    // Now just past 1 s: the first enable's step is due and the second's is still half a second
    // away.
    game.advance(0.5 + 2 * kFrame);
    EXPECT_TRUE(a->activeSelf()) << "the first enable's step";
    EXPECT_EQ(fired, 0) << "the second enable restarted the trigger's wait";
    // Hidden again so that the step due at 1.5 s has something to show.
    a->setActive(false);
    game.advance(0.5);
    EXPECT_TRUE(a->activeSelf()) << "the second enable's step";
    EXPECT_EQ(fired, 1);
    // Runs on well past both due times to catch a late second trigger.
    game.advance(2);
    EXPECT_EQ(fired, 1) << "once";
}

// The host goes at 0.5 s and the clock runs to 1.5 s, past the due time of 1 s. The target a is a
// separate object that lives on, so a step still pending would show it.
TEST_F(ObjectBehaviours, ADelayedStepOfADestroyedObjectDoesNotRun) {
    hostStage([&](GameObject& h) {
        auto& x = h.addComponent<enableObjectDelay>();
        x.enableThis = a;
        x.delay = 1;
    });
    host->setActive(true);
    game.advance(0.5);
    world().destroy(*host);
    game.advance(1);
    EXPECT_FALSE(a->activeSelf());
}

TEST_F(ObjectBehaviours, ButtonsAndTriggersPlayTheirAnimations) {
    // The animator to watch and the action that should set it off. An empty act means that the
    // enable or the first frame must do it alone.
    struct Wired {
        engine::Animator* animator = nullptr;
        std::function<void()> act;
    };
    using Wire = std::function<Wired(ObjectBehaviours&, GameObject & host)>;
    // Every animator gets all four states, so a component that sets the wrong trigger lands in a
    // wrong state, and the failure shows which one.
    const auto animated = [](GameObject& o) -> engine::Animator& {
        return o.addComponent<engine::Animator>(triggerStates({"in", "start", "Out", "hop"}));
    };
    const struct {
        const char* kind;
        const char* expected;
        Wire wire;
    } cases[] = {
        {"buttonLogicInOut at its first frame", "in",
         [&](ObjectBehaviours&, GameObject& h) {
             Wired w{&animated(h), {}};
             h.addComponent<buttonLogicInOut>().animatorMain = w.animator;
             return w;
         }},
        {"buttonLogicInOut clicked", "start",
         [&](ObjectBehaviours&, GameObject& h) {
             Wired w{&animated(h), {}};
             auto& button = h.addComponent<buttonLogicInOut>();
             button.animatorMain = w.animator;
             // The reference reaches the component on the host, not the local name, so act may be
             // called after wire returns but only while this row's stage stands.
             w.act = [&button] { button.onClickButtonAnim(); };
             return w;
         }},
        {"buttonLogicPoll enabled", "in",
         [&](ObjectBehaviours& t, GameObject& h) {
             Wired w{&animated(*t.b), {}};
             h.addComponent<buttonLogicPoll>().buttonAnimator = w.animator;
             return w;
         }},
        {"ButtonScriptMain clicked", "start",
         [&](ObjectBehaviours&, GameObject& h) {
             Wired w{&animated(h), {}};
             auto& button = h.addComponent<ButtonScriptMain>();
             // No animator is handed over: the component has to find the one on its own object,
             // which was added just before it.
             w.act = [&button] { button.onClickButtonAnimations(); };
             return w;
         }},
        {"closeInfo clicked", "Out",
         [&](ObjectBehaviours& t, GameObject& h) {
             Wired w{&animated(*t.b), {}};
             auto& close = h.addComponent<closeInfo>();
             // The field takes the object, not its animator, so closeInfo has to get the animator
             // from b itself.
             close.infoStuff = t.b;
             w.act = [&close] { close.closeInfoOnClick(); };
             return w;
         }},
        {"onAwakeSetTrigerAnimator enabled", "hop",
         [&](ObjectBehaviours& t, GameObject& h) {
             Wired w{&animated(*t.b), {}};
             auto& x = h.addComponent<onAwakeSetTrigerAnimator>();
             x.getAnimator = w.animator;
             x.setString = "hop";
             return w;
         }},
        {"onDisableSetTriggerAnim disabled", "hop",
         [&](ObjectBehaviours& t, GameObject& h) {
             Wired w{&animated(*t.b), {}};
             auto& x = h.addComponent<onDisableSetTriggerAnim>();
             x.animator = w.animator;
             x.triggerString = "hop";
             // The animator is on b and not on the host, so it keeps running when the host is
             // switched off.
             w.act = [&h] { h.setActive(false); };
             return w;
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.kind);
        Wired wired;
        hostStage([&](GameObject& h) { wired = k.wire(*this, h); }, true);
        if (wired.act) {
            // Compared with the expected state and not with "rest", since buttonLogicInOut goes to
            // "in" by itself at its first frame.
            EXPECT_NE(wired.animator->currentStateName(), k.expected) << "nothing before the call";
            wired.act();
        }
        // A trigger only marks the change; the animator moves to the new state when a frame
        // updates it.
        game.frame();
        EXPECT_EQ(wired.animator->currentStateName(), k.expected);
    }
}

TEST_F(ObjectBehaviours, ClosingTheChoicesMakesThemClickableAgain) {
    closeChoice* close = nullptr;
    hostStage(
        [&](GameObject& h) {
            b->addComponent<engine::Animator>(triggerStates({"Out"}));
            close = &h.addComponent<closeChoice>();
            close->ChoicePopOut = b;
        },
        true);
    // Set to false first, so that the true found at the end comes from the close call.
    BetweenScenesSave::Instance()->setMatchClickable = false;
    close->CloseChoicesOnClick();
    game.frame();
    EXPECT_EQ(b->getComponent<engine::Animator>()->currentStateName(), "Out");
    EXPECT_TRUE(BetweenScenesSave::Instance()->setMatchClickable);
}

TEST_F(ObjectBehaviours, AnAnimationEventRunsTheActionSetOnIt) {
    onAnimationTriggerAction* trigger = nullptr;
    hostStage([&](GameObject& h) { trigger = &h.addComponent<onAnimationTriggerAction>(); }, true);
    // No action has been set yet, and the call must simply do nothing.
    trigger->onAnimationTrigger();
    int runs = 0;
    // The action stays set after it has run, so the two calls that follow give two runs.
    trigger->setActionOnAnimationTrigger([&runs] { ++runs; });
    trigger->onAnimationTrigger();
    trigger->onAnimationTrigger();
    EXPECT_EQ(runs, 2);
}

// Adds a body that can be moved into the host. The host is on from the start here, so a contact is
// what sets the components off, not an enable.
struct ContactBehaviours : ObjectBehaviours {
    GameObject* visitor = nullptr;

    // The host is a trigger area at the origin; the visitor waits aside, without gravity.
    void contactStage(const std::function<void(GameObject&)>& attach, std::string visitorTag) {
        // Attach runs before the visitor is made, so it must not use the visitor pointer.
        hostStage(
            [&](GameObject& h) {
                auto& area = h.addComponent<engine::BoxCollider2D>();
                // Centred on the origin, the area reaches from -1 to 1 on both axes, far from the
                // visitor waiting at x 10.
                area.setSize({2, 2});
                area.setIsTrigger(true);
                attach(h);
                visitor = &object("Visitor", {10, 0, 0});
                // The tag is moved out of the parameter, which is fine as long as the build runs
                // once for each contactStage call.
                visitor->setTag(std::move(visitorTag));
                visitor->addComponent<engine::Rigidbody2D>().setGravityScale(0);
                visitor->addComponent<engine::CircleCollider2D>();
            },
            true);
    }
    // Puts the visitor straight at the area's centre, then gives physics 0.1 s, about six frames,
    // to notice the overlap and report it.
    void enterArea() {
        visitor->transform().setPosition({0, 0, 0});
        game.advance(0.1);
    }
};

TEST_F(ContactBehaviours, TriggerAreasReactToTheirTagOnly) {
    using Attach = std::function<void(ContactBehaviours&, GameObject & host)>;
    const struct {
        const char* kind;
        const char* visitorTag;
        // The state expected after the visitor has entered. The stage starts as false, true,
        // false, true, so a row with just these values says that this tag is ignored.
        bool aShown, bShown, cShown, hostShown;
        Attach attach;
    } cases[] = {
        {"EnableBefore", "Player", true, true, false, true,
         [](ContactBehaviours& t, GameObject& h) { h.addComponent<EnableBefore>().enableThis = t.a; }},
        {"EnableBefore", "poop", false, true, false, true,
         [](ContactBehaviours& t, GameObject& h) { h.addComponent<EnableBefore>().enableThis = t.a; }},
        {"enableOnCollisionEnter", "Player", true, true, false, true,
         [](ContactBehaviours& t, GameObject& h) {
             // The name speaks of a collision, but the host's collider is a trigger area and the
             // component must react to that.
             h.addComponent<enableOnCollisionEnter>().enableThis = t.a;
         }},
        {"EnableBeforeBridge", "Player", true, true, true, true,
         [](ContactBehaviours& t, GameObject& h) {
             auto& x = h.addComponent<EnableBeforeBridge>();
             x.enableThis = t.a;
             x.enableThisBridge = t.c;
         }},
        {"enableNewLevelDisableOld", "Player", true, false, false, false,
         [](ContactBehaviours& t, GameObject& h) {
             // Besides swapping a and b, this one switches off its own host, hence the false for
             // hostShown in the row that reacts.
             auto& x = h.addComponent<enableNewLevelDisableOld>();
             x.enableThis = t.a;
             x.disableThis = t.b;
         }},
        {"enableNewLevelDisableOld", "Untagged", false, true, false, true,
         [](ContactBehaviours& t, GameObject& h) {
             auto& x = h.addComponent<enableNewLevelDisableOld>();
             x.enableThis = t.a;
             x.disableThis = t.b;
         }},
        {"EnableMatchy", "poop", true, true, false, true,
         [](ContactBehaviours& t, GameObject& h) { h.addComponent<EnableMatchy>().enableThis = t.a; }},
        {"EnableMatchy", "Player", false, true, false, true,
         [](ContactBehaviours& t, GameObject& h) { h.addComponent<EnableMatchy>().enableThis = t.a; }},
        {"onTriggerEnterDo", "poop", true, false, false, true,
         [](ContactBehaviours& t, GameObject& h) {
             auto& x = h.addComponent<onTriggerEnterDo>();
             x.enableObject = t.a;
             x.disableObject = t.b;
         }},
        {"onTriggerEnterDo", "Player", false, true, false, true,
         [](ContactBehaviours& t, GameObject& h) {
             auto& x = h.addComponent<onTriggerEnterDo>();
             x.enableObject = t.a;
             x.disableObject = t.b;
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.kind << " met by " << k.visitorTag);
        contactStage([&](GameObject& h) { k.attach(*this, h); }, k.visitorTag);
        // Time passes with the visitor still aside, so a component that acts without any contact
        // is caught here.
        game.advance(0.1);
        EXPECT_FALSE(a->activeSelf()) << "nothing before the contact";
        enterArea();
        EXPECT_EQ(a->activeSelf(), k.aShown);
        EXPECT_EQ(b->activeSelf(), k.bShown);
        EXPECT_EQ(c->activeSelf(), k.cShown);
        EXPECT_EQ(host->activeSelf(), k.hostShown);
    }
}

// Uses hostStage and not contactStage, because the host must be a solid box for the ball to land
// on. The host has no rigid body and stays in place.
TEST_F(ContactBehaviours, ACollisionRemovesTheOtherObject) {
    using Attach = std::function<void(GameObject&)>;
    const struct {
        const char* kind;
        Attach attach;
    } cases[] = {{"onCollisionDestroy", [](GameObject& h) { h.addComponent<onCollisionDestroy>(); }},
                 {"removeObjectOnColision", [](GameObject& h) { h.addComponent<removeObjectOnColision>(); }}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.kind);
        GameObject* ball = nullptr;
        hostStage(
            [&](GameObject& h) {
                h.addComponent<engine::BoxCollider2D>().setSize({4, 1});
                k.attach(h);
                // Starts above the box, whose top is at y 0.5, and falls onto it under the default
                // gravity.
                ball = &object("Ball", {0, 2, 0});
                ball->addComponent<engine::Rigidbody2D>();
                ball->addComponent<engine::CircleCollider2D>();
            },
            true);
        // Both are watched through Refs, since the point is which of the two is destroyed: the
        // ball goes and the host stays.
        Ref<GameObject> ballRef = ball;
        Ref<GameObject> hostRef = host;
        game.advance(1.5);
        EXPECT_FALSE(ballRef);
        EXPECT_TRUE(hostRef);
    }
}

// The hinge has to carry the host's weight. A mass of 10 exceeds the break force of 5 under any
// gravity above 0.5, so the joint gives way without a push.
TEST_F(ContactBehaviours, ABrokenJointFadesItsObjectOut) {
    engine::Animator* animator = nullptr;
    hostStage(
        [&](GameObject& h) {
            h.addComponent<engine::Rigidbody2D>().setMass(10);
            h.addComponent<engine::BoxCollider2D>();
            h.addComponent<engine::HingeJoint2D>().setBreakForce(5);
            animator = &h.addComponent<engine::Animator>(triggerStates({"fade"}));
            // No other object here has a collider, so in spite of its name the component is set
            // off by the joint breaking. It is given no animator and must use the one on its own
            // object.
            h.addComponent<destroyOnCollision>();
        },
        true);
    game.advance(1);
    EXPECT_EQ(animator->currentStateName(), "fade");
}

} // namespace
} // namespace paw::test
