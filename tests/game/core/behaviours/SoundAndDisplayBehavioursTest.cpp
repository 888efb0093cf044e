/*
 * Checks when sounds and visual effects start, repeat and stop, by staging small scenes, stepping
 * the game clock and counting the recorded plays of a clip. The sound tests share one host object
 * that is wired while inactive, so its behaviours are enabled at the moment the test activates it.
 * Play counts are running totals, so a test with several cases subtracts a count taken beforehand.
 * Timed checks look a few frames before and after the expected moment. Contacts are made by
 * placing bodies by hand, with gravity off or a kinematic body, so that each one happens when the
 * test wants it.
 */
#include "tests/game/core/behaviours/BehaviourFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/core/behaviours/contacts/onCoinPickupDo.hpp"
#include "game/core/behaviours/contacts/onCollisionPlayOneShot.hpp"
#include "game/core/behaviours/contacts/onCollisionSoundCoin.hpp"
#include "game/core/behaviours/contacts/playAudioOnCollision.hpp"
#include "game/core/behaviours/objects/removal/destroObjectParticles.hpp"
#include "game/core/behaviours/objects/delays/fxDelayStart.hpp"
#include "game/core/behaviours/objects/switches/showExtraInfo.hpp"
#include "game/core/behaviours/sound/callPlayOnClick.hpp"
#include "game/core/behaviours/sound/onAwakeCancelRepeatSfx.hpp"
#include "game/core/behaviours/sound/playDelayedSound.hpp"
#include "game/core/behaviours/sound/playDelayedSoundOnStart.hpp"
#include "game/core/behaviours/sound/playIdleZaru.hpp"
#include "game/core/behaviours/sound/playOnAwakeSound.hpp"
#include "game/core/behaviours/sound/playParticleOnEnable.hpp"
#include "game/core/behaviours/sound/repeatSfx.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw::test {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;

struct SoundBehaviours : BehaviourFixture {
    // Replaced by each soundStage call, so a test with several cases must read it again after
    // staging.
    GameObject* host = nullptr;

    // The host, off until the test switches it on, with an audio source of its own.
    platform::AudioSourceComponent&
    soundStage(const std::function<void(GameObject&, platform::AudioSourceComponent&)>& attach,
               std::string_view clip = sfx::click) {
        // Filled inside the callback and returned afterwards, which relies on stage running the
        // callback before it returns.
        platform::AudioSourceComponent* source = nullptr;
        stage([&](engine::World&) {
            host = &object("Host");
            // This has to come before the components are added. On an active host a behaviour
            // could be enabled before attach has given it its audio source and delay.
            host->setActive(false);
            source = &host->addComponent<platform::AudioSourceComponent>();
            source->setClip(platform::AudioSourceComponent::loadClip(clip));
            attach(*host, *source);
        });
        return *source;
    }
    // Counts the plays recorded so far for the clip, not those since the last stage; callers that
    // stage more than once compare with an earlier value.
    size_t heard(std::string_view clip = sfx::click) { return plays(clip).size(); }
};

// Runs each behaviour through the same steps: stage it, switch the host on, call it if the case
// says so, then count. The total includes sounds made by the switching on, so the single play
// expected of callPlayOnClick also shows that enabling it makes no sound.
TEST_F(SoundBehaviours, SoundsPlayWhenEnabledCalledOrAfterTheirDelay) {
    using Attach = std::function<void(GameObject&, platform::AudioSourceComponent&)>;
    using Act = std::function<void(GameObject&)>;
    const struct {
        const char* kind;
        Attach attach;
        Act act;          // after the host is switched on
        double waitFirst; // nothing heard until then
        // Plays expected since the case began. "Played again" expects 2: one from being enabled
        // and one from playAgainOnCall, both due after the same 0.5 s.
        size_t heardThen;
    } cases[] = {
        {"playOnAwakeSound",
         [](GameObject& h, auto& s) { h.addComponent<playOnAwakeSound>().audioPlay = &s; },
         {},
         0,
         1},
        {"callPlayOnClick",
         [](GameObject& h, auto& s) { h.addComponent<callPlayOnClick>().audioSource = &s; },
         [](GameObject& h) { h.getComponent<callPlayOnClick>()->playClickSound(); }, 0, 1},
        {"playDelayedSound",
         [](GameObject& h, auto& s) {
             auto& x = h.addComponent<playDelayedSound>();
             x.audioPlayIt = &s;
             x.delayPlay = 0.5f;
         },
         {},
         0.5,
         1},
        {"playDelayedSound played again",
         [](GameObject& h, auto& s) {
             auto& x = h.addComponent<playDelayedSound>();
             x.audioPlayIt = &s;
             x.delayPlay = 0.5f;
         },
         [](GameObject& h) { h.getComponent<playDelayedSound>()->playAgainOnCall(); }, 0.5, 2},
        {"playDelayedSoundOnStart",
         [](GameObject& h, auto& s) {
             auto& x = h.addComponent<playDelayedSoundOnStart>();
             x.audioPlayIt = &s;
             x.delayPlay = 0.5f;
         },
         {},
         0.5,
         1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.kind);
        // Earlier cases have already added plays of the same clip, so the result is judged by the
        // difference.
        const size_t before = heard();
        soundStage(k.attach);
        host->setActive(true);
        if (k.act) k.act(*host);
        if (k.waitFirst > 0) {
            // With a delay of 0.5 s this stops two frames short of it; the three frames below then
            // end one frame past it. A sound that ignores its delay fails here, a late one fails
            // below.
            game.advance(k.waitFirst - 2 * kFrame);
            EXPECT_EQ(heard(), before) << "not before its delay";
        }
        game.advance(3 * kFrame);
        EXPECT_EQ(heard() - before, k.heardThen);
    }
}

// Disables the host once during the 0.3 s delay and once after the sound was heard. Neither may
// lead to a second play, and the interruption may not lose the first one either.
TEST_F(SoundBehaviours, TheSoundOnStartPlaysOnceInItsLifeButCanBePlayedOnCall) {
    playDelayedSoundOnStart* sound = nullptr;
    soundStage([&](GameObject& h, auto& s) {
        sound = &h.addComponent<playDelayedSoundOnStart>();
        sound->audioPlayIt = &s;
        sound->delayPlay = 0.3f;
    });
    host->setActive(true);
    // Only a third of the delay has passed, so the sound is still pending when the host goes off.
    game.advance(0.1);
    host->setActive(false);
    host->setActive(true);
    game.advance(1);
    host->setActive(false);
    host->setActive(true);
    game.advance(1);
    EXPECT_EQ(heard(), 1u) << "enabled three times, heard once";
    EXPECT_TRUE(sound->hasComeToPlay);
    // A direct call is heard at once, without a frame in between and although hasComeToPlay is
    // already set.
    sound->playSound();
    EXPECT_EQ(heard(), 2u);
}

// Follows one looping sound through its first play, its repeats, a disabled spell and a cancel
// from another object. The first play may come at once or after a second, so later times are
// measured from when it was heard.
TEST_F(SoundBehaviours, ARepeatedSoundStartsWithinASecondAndStopsWithItsObjectOrOnCall) {
    repeatSfx* repeat = nullptr;
    auto& source = soundStage([&](GameObject& h, auto& s) {
        repeat = &h.addComponent<repeatSfx>();
        repeat->sfxPlay = &s;
        repeat->repeatRate = 2;
        // Looping keeps the source playing between repeats, so the isPlaying checks further down
        // do not depend on the length of the clip.
        s.setLoop(true);
    });
    host->setActive(true);
    const double enabled = now();
    // The 2 s limit ends the loop if no sound comes; the check on the first play then fails
    // instead of the test hanging.
    while (heard() == 0 && now() < enabled + 2)
        game.frame();
    const double first = now() - enabled;
    EXPECT_TRUE(first < 2 * kFrame || std::abs(first - 1) < 2 * kFrame) << "after 0 or 1 s: " << first;
    // Repeats fall 2 s and 4 s after the first play, which makes three in all; the extra frame
    // lets the second repeat land.
    game.advance(4 + kFrame);
    EXPECT_EQ(heard(), 3u) << "then every 2 s";

    host->setActive(false);
    // Longer than two repeat periods, so a timer left running would be heard.
    game.advance(5);
    EXPECT_EQ(heard(), 3u) << "no repeats while disabled";

    auto& cancel = object("Canceller").addComponent<onAwakeCancelRepeatSfx>();
    host->setActive(true);
    // Covers the longest start of 1 s with a little to spare, so the sound is running before it is
    // cancelled.
    game.advance(1.1);
    ASSERT_TRUE(source.isPlaying());
    // The target is set after the component was created, so the object is switched off and on
    // below to make the cancelling run again with its target in place.
    cancel.repeatSfx = repeat;
    cancel.gameObject().setActive(false);
    cancel.gameObject().setActive(true);
    EXPECT_FALSE(source.isPlaying()) << "its sound stops too";
    // Taken after the cancel, so the 5 s that follow can only show repeats that outlived it.
    const size_t stopped = heard();
    game.advance(5);
    EXPECT_EQ(heard(), stopped);
}

struct CollisionSounds : SoundBehaviours {
    GameObject* floor = nullptr;

    // A ball held above a floor without gravity, touched against it as often as asked.
    void bounceStage(const std::function<void(GameObject& ball, platform::AudioSourceComponent&)>& attach) {
        // The ball has a radius of 0.5 and the floor is 1 high around y = 0, so its top is at 0.5.
        // At y = 3 the ball's lowest point is 2.5 and nothing touches. The behaviour is attached
        // last, when body, collider and floor exist.
        soundStage([&](GameObject& ball, auto& source) {
            ball.transform().setPosition({0, 3, 0});
            ball.addComponent<engine::Rigidbody2D>().setGravityScale(0);
            ball.addComponent<engine::CircleCollider2D>().setRadius(0.5f);
            floor = &object("Floor", {0, 0, 0});
            floor->addComponent<engine::BoxCollider2D>().setSize({10, 1});
            attach(ball, source);
        });
        host->setActive(true);
        game.frame();
    }
    // At y = 0.9 the ball reaches down to 0.4, which is 0.1 into the floor, so a contact begins.
    // Moving it back to 3 ends that contact; without this the next bounce would be no new one. One
    // bounce takes 0.2 s.
    void bounce() {
        host->transform().setPosition({0, 0.9f, 0});
        game.advance(0.1);
        host->transform().setPosition({0, 3, 0});
        game.advance(0.1);
    }
};

TEST_F(CollisionSounds, ABallThatBouncesTenTimesIsHeardFiveTimes) {
    bounceStage(
        [](GameObject& ball, auto& source) { ball.addComponent<playAudioOnCollision>().bumpSfx = &source; });
    for (int i = 0; i < 10; ++i)
        bounce();
    EXPECT_EQ(heard(), 5u);
    EXPECT_TRUE(plays(sfx::click).front().oneShot);
}

TEST_F(CollisionSounds, ACoinClinksOnlyInItsFirstFiveSeconds) {
    bounceStage([](GameObject& coin, auto& source) {
        coin.addComponent<onCollisionSoundCoin>().playCoinHit = &source;
    });
    bounce();
    bounce();
    ASSERT_EQ(heard(), 2u);
    EXPECT_EQ(plays(sfx::click).front().volume, 0.4f);
    // The two bounces took 0.4 s, so the next one comes about 5.4 s after the coin appeared.
    game.advance(5);
    bounce();
    EXPECT_EQ(heard(), 2u) << "silent after 5 s";
}

// Each axis is compared with the minimum of 2 by itself, without regard to sign. A velocity of
// 1.5, 1.5 has a length of about 2.12 and still stays silent, exactly 2 is not enough, and -3
// sounds. Spin counts as well: 180 degrees per second sounds at a speed of only 0.5.
TEST_F(CollisionSounds, OnlyAFastEnoughContactSounds) {
    const struct {
        Vector2 velocity;
        float spin; // degrees per second
        bool sounds;
    } cases[] = {{{1.5f, 1.5f}, 0, false}, {{2, 0}, 0, false},     {{2.5f, 0}, 0, true},
                 {{0, -2.5f}, 0, true},    {{0.5f, 0}, 180, true}, {{-3, 0}, 0, true}};
    const std::string clip(sfx::coinPickUp);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.velocity.x << ", " << c.velocity.y << " spin " << c.spin);
        const size_t before = heard(clip);
        engine::Rigidbody2D* mover = nullptr;
        stage([&](engine::World&) {
            GameObject& m = object("Mover", {0, 0, 0});
            mover = &m.addComponent<engine::Rigidbody2D>();
            mover->setBodyType(engine::RigidbodyType2D::Kinematic);
            m.addComponent<engine::BoxCollider2D>();
            auto& sound = m.addComponent<onCollisionPlayOneShot>();
            sound.sfxClipName = clip;
            sound.volume = 0.6f;
            sound.pitch = 1.3f;
            sound.minVelocityForSfx = 2;
            // Starts well away from the mover, so no contact happens before the velocity under
            // test has been set.
            GameObject& target = object("Target", {5, 5, 0});
            target.addComponent<engine::Rigidbody2D>().setGravityScale(0);
            target.addComponent<engine::BoxCollider2D>();
        });
        // A kinematic body keeps its velocity through the contact.
        mover->setVelocity(c.velocity);
        mover->setAngularVelocity(c.spin);
        world().find("Target")->transform().setPosition({0.6f, 0.6f, 0});
        game.advance(0.1);
        const auto heardNow = plays(clip);
        // Stops the test on a mismatch, because back() below needs at least one recorded play.
        ASSERT_EQ(heardNow.size() - before, c.sounds ? 1u : 0u);
        if (c.sounds) {
            EXPECT_EQ(heardNow.back().volume, 0.6f);
            EXPECT_EQ(heardNow.back().pitch, 1.3f);
        }
    }
}

struct DisplayBehaviours : BehaviourFixture {};

// One inactive owner carries the behaviours, while the things they act on are separate objects.
// Activating the owner therefore starts them all together, and the checks follow in order of time:
// particles at once, idle animation after a frame, effect after 0.5 s.
TEST_F(DisplayBehaviours, EffectsStartWhenEnabledOrAfterTheirDelay) {
    engine::ParticleSystem* sparks = nullptr;
    GameObject* fx = nullptr;
    GameObject* owner = nullptr;
    GameObject* zaru = nullptr;
    GameObject* quietZaru = nullptr;
    stage([&](engine::World&) {
        owner = &object("Owner");
        owner->setActive(false);
        sparks = &object("Sparks").addComponent<engine::ParticleSystem>();
        // Without this the particles could start by themselves and hide whether the behaviour
        // played them.
        sparks->settings().playOnAwake = false;
        owner->addComponent<playParticleOnEnable>().particleSys = sparks;
        fx = &object("Fx");
        fx->setActive(false);
        auto& delayed = owner->addComponent<fxDelayStart>();
        delayed.enableThisFx = fx;
        delayed.delayFx = 0.5f;
        // Each pair holds the address of an outer pointer, so the loop can store the created
        // object there. The second guide has playIdle off and must stay in "rest".
        for (auto [guide, idle] : {std::pair{&zaru, true}, std::pair{&quietZaru, false}}) {
            *guide = &object("Zaru");
            auto& play = owner->addComponent<playIdleZaru>();
            play.zaruAnimy = &(*guide)->addComponent<engine::Animator>(triggerStates({"idle"}));
            play.playIdle = idle;
        }
    });
    EXPECT_FALSE(sparks->isPlaying());
    owner->setActive(true);
    EXPECT_TRUE(sparks->isPlaying());
    game.frame();
    EXPECT_EQ(zaru->getComponent<engine::Animator>()->currentStateName(), "idle");
    EXPECT_EQ(quietZaru->getComponent<engine::Animator>()->currentStateName(), "rest");
    // One frame has already run, so this brings the time to two frames short of 0.5 s; the next
    // advance ends one frame past it.
    game.advance(0.5 - 3 * kFrame);
    EXPECT_FALSE(fx->activeSelf());
    game.advance(3 * kFrame);
    EXPECT_TRUE(fx->activeSelf());
}

TEST_F(DisplayBehaviours, AParticleEffectRemovesItselfWithinHalfASecondOfItsLastParticle) {
    GameObject* effect = nullptr;
    GameObject* plain = nullptr;
    stage([&](engine::World&) {
        effect = &object("Poof");
        engine::ParticleSystem::Settings s;
        s.duration = 0.2f;
        s.looping = false;
        s.startLifetime = 0.8f;
        // All five particles come from the single burst and live 0.8 s, so there is a clear moment
        // when the last one dies.
        s.rateOverTime = 0;
        s.burstCount = 5;
        effect->addComponent<engine::ParticleSystem>(s);
        effect->addComponent<destroObjectParticles>();
        plain = &object("NoParticles");
        plain->addComponent<destroObjectParticles>();
    });
    // These handles turn false once their object is destroyed, which a raw pointer cannot show.
    Ref<GameObject> effectRef = effect;
    Ref<GameObject> plainRef = plain;
    auto* particles = effect->getComponent<engine::ParticleSystem>();
    double lastDied = -1;
    // Steps one frame at a time to catch the frame in which the particles die. The 5 s limit ends
    // the loop if the effect is not removed.
    while (effectRef && now() < 5) {
        const bool alive = particles->isAlive();
        game.frame();
        // The handle is tested first because the particle system belongs to the effect and must
        // not be read once that is gone.
        if (alive && (!effectRef || !particles->isAlive())) lastDied = now();
    }
    ASSERT_GT(lastDied, 0) << "its particles died";
    EXPECT_FALSE(effectRef);
    EXPECT_LE(now() - lastDied, 0.5 + 2 * kFrame);
    game.advance(2);
    EXPECT_TRUE(plainRef) << "without a particle system it stays";
}

TEST_F(DisplayBehaviours, TheExtraInformationShowsOnlyAfterTheAppWasOnceInTheBackground) {
    // Builds the whole scene anew, so the second call shows that the pause is remembered outside
    // the objects of the first scene. The window is handed back through the reference parameter.
    auto infoStage = [&](GameObject*& window) {
        showExtraInfo* info = nullptr;
        stage([&](engine::World&) {
            object("Lifecycle").addComponent<onLifecycleEvents>();
            window = &object("ExtraInfo");
            window->setActive(false);
            info = &object("Screen").addComponent<showExtraInfo>();
            info->extraInfoWindow = window;
        });
        return info;
    };
    GameObject* window = nullptr;
    showExtraInfo* before = infoStage(window);
    game.advance(1);
    EXPECT_FALSE(window->activeSelf()) << "opened before any pause";
    // Still enabled because it has not shown its window yet; once it has, it disables itself.
    EXPECT_TRUE(before->enabled());

    game.pause();
    game.frame();
    game.resume();
    showExtraInfo* after = infoStage(window);
    EXPECT_TRUE(window->activeSelf()) << "at once";
    EXPECT_FALSE(after->enabled());
    // Closed by hand, so a behaviour that went on opening it would be caught during the next
    // second.
    window->setActive(false);
    game.advance(1);
    EXPECT_FALSE(window->activeSelf()) << "once";
}

TEST_F(DisplayBehaviours, CoinsPickedUpAreCounted) {
    auto& coins = object("Coins").addComponent<onCoinPickupDo>();
    // The returned value already includes the coin just added, so the first call gives 1 and not
    // 0.
    EXPECT_EQ(coins.getCoin(), 1);
    EXPECT_EQ(coins.getCoin(), 2);
    EXPECT_EQ(coins.giveCoin, 2);
}

} // namespace
} // namespace paw::test
