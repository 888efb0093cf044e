/*
 * Builds the hats and glasses laid over the pet's video, the cloud that covers a change, and the
 * components that drive them. Each kind of apparel is a layer with two nested animators: the outer
 * one lowers and raises, the inner one follows the head, and their movements add up. Below them
 * hangs one holder per breed, each with its own copy of the models. Layers, holders and models
 * start switched off and are handed to apperalAnimator and setDogApperalOnStart. The pet must
 * already have its four apparel animators and its apperalAnimator, since these are only placed and
 * filled in here.
 */
#include "scenes/home/pet/HomeRoutines.hpp"

#include "scenes/common/UiParts.hpp"
#include "scenes/home/pet/ApparelPictures.hpp"
#include "scenes/home/pet/HomeSmallPets.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/touch/apperalAnimator.hpp"
#include "game/pet/touch/setAnimatorForHatsBreed.hpp"
#include "game/pet/touch/setBubblePositionBreed.hpp"
#include "game/pet/touch/setDogApperalOnStart.hpp"
#include "game/pet/touch/setPivotScaleGlassesBreed.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/pet/video/DogVideoSegments.hpp"
#include "game/shop/apparel/ItemBuyWithCoins.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace paw::scenes::home {

namespace {
using engine::Vector2;
using engine::Vector3;

// The 640x360 video fills the 1280x720 pet canvas.
constexpr float kVideoToCanvas = 2;
// Above the head's centre, in video pixels: the hat on the skull, the glasses on the eyes.
constexpr float kHatAbove = 62;
constexpr float kGlassesAbove = 8;
// How far the apparel sinks into the cloud when lowered, in canvas pixels.
constexpr float kDrop = 170;
constexpr float kUpDownSeconds = 0.3f;
constexpr float kJumpSeconds = 0.4f;
constexpr float kJumpHeight = 30;
constexpr float kCloudFade = 0.3f;
constexpr int kKeysPerBob = 8;
constexpr Vector2 kHatSize{130, 130};
constexpr Vector2 kGlassesSize{110, 110};
constexpr Vector2 kCloudSize{260, 110};
constexpr engine::Color kCloudColor{0.96f, 0.96f, 1, 0.95f};

// A point of the video in the pet canvas, from its centre, y up.
Vector2 videoToCanvas(double x, double y) {
    // Video y counts downwards and canvas y upwards, so y is subtracted from the middle. In the
    // 640 by 360 picture the point (320, 180) becomes (0, 0), and (480, 90) becomes (320, 180).
    return {static_cast<float>((x - petvideo::width / 2.0) * kVideoToCanvas),
            static_cast<float>((petvideo::height / 2.0 - y) * kVideoToCanvas)};
}

Vector2 headCentre() {
    const petvideo::Box& h = petvideo::headBox;
    return videoToCanvas(h.x + h.w / 2.0, h.y + h.h / 2.0);
}

// Key times are shares of the clip, so 1 is the end of its 0.3 seconds. Each state can be entered
// from any other by the trigger of its own name, so a caller need not know which way the apparel
// last moved. With "down" as the default, an animator that has received no trigger plays the
// lowering.
std::shared_ptr<const engine::AnimatorController> upDownController() {
    const Vector3 up{0, 0, 0}, down{0, -kDrop, 0};
    engine::AnimatorController::Builder b;
    b.state("down", engine::AnimationClip("down", kUpDownSeconds).position({{0, up}, {1, down}}))
        .state("up", engine::AnimationClip("up", kUpDownSeconds).position({{0, down}, {1, up}}))
        .defaultState("down")
        .transitionFromAny("up")
        .onTrigger("up")
        .transitionFromAny("down")
        .onTrigger("down");
    return b.build();
}

// "Bcolli2" lasts the idle loop as the apparel counts it and moves as the tool draws the head.
engine::AnimationClip headMotion(int breedIndex) {
    const petvideo::FramePair loop = petvideo::frames(petvideo::SegmentId::mainloop, breedIndex);
    const double frames = loop.end - loop.start;
    // Counted in video frames; the division by the frame rate at the end turns it into seconds. It
    // may differ from the segment's own frame count, which is why both are kept.
    const float duration = DogPlayLogic::mainDurations[static_cast<size_t>(breedIndex)];
    // Rounded to whole bobs, at least one, so the motion ends at the height where it began and the
    // loop shows no jump. With 100 frames and a bob of 30, for instance, 3.33 becomes 3 cycles,
    // which gives 24 steps and 25 keys.
    const double cycles = std::max(1.0, std::round(frames / petvideo::idleBobFrames));
    const int keys = static_cast<int>(cycles) * kKeysPerBob;
    std::vector<engine::AnimationCurve<Vector3>::Key> points;
    for (int k = 0; k <= keys; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(keys);
        // Converts the clip's time into progress through the segment. With a duration of 104 and
        // 100 frames, the last key would reach 1.04 and is held at 1, where the sine of whole
        // cycles is zero and the head rests.
        const double p = std::min(1.0, t * duration / frames);
        const double headDy =
            petvideo::idleBob * std::sin(2 * std::numbers::pi * cycles * p) * petvideo::headFollowsBody;
        // The offset is in video pixels with y downwards, so it changes sign and is scaled by 2
        // for the canvas.
        points.push_back({t, {0, static_cast<float>(-headDy * kVideoToCanvas), 0}});
    }
    return engine::AnimationClip("Bcolli2", duration / setAnimatorForHatsBreed::videoFrameRate, true)
        .position(engine::AnimationCurve<Vector3>(points));
}

// The breeds differ only in the head motion. States and parameters carry the same names, so one
// controller can replace the other without a change in the code that triggers them. A bounce leads
// back to "Bcolli2" even when it began in "neutral".
std::shared_ptr<const engine::AnimatorController> baseController(int breedIndex) {
    engine::AnimatorController::Builder b;
    b.state("neutral", 1, true)
        .state(std::string(setAnimatorForHatsBreed::headState), headMotion(breedIndex))
        .state("jump", engine::AnimationClip("jump", kJumpSeconds)
                           .position({{0, {0, 0, 0}}, {0.5f, {0, kJumpHeight, 0}}, {1, {0, 0, 0}}}))
        // The bounce is over: the motion may be put back in step again.
        .onExit([](engine::Animator& a, const std::string&) { a.setBool("jump", false); })
        .defaultState("neutral")
        .boolParameter("down")
        .boolParameter("jump");
    // Three trigger names lead into the same head motion, each from any state.
    for (const char* start : {"start", "start2", "backtostart"})
        b.transitionFromAny("Bcolli2").onTrigger(start);
    // One kind of parameter per name: the bool "jump" rising starts the bounce and holds the
    // motion sync off until the bounce's end clears it.
    b.transitionFromAny("jump").when("jump", true).transition("jump", "Bcolli2").atEnd();
    b.transitionFromAny("neutral").onTrigger("neutral");
    return b.build();
}

// A holder of the slot's `count` pictured models, all off.
engine::GameObject& models(engine::World& world, std::string name, engine::Transform& parent,
                           const char* label, int slot, int count, Vector2 size) {
    engine::GameObject& holder = world.createObject(std::move(name), &parent);
    // Ids start at 1, as in the picture names: hat 3 is the object "Hat 3" with the picture
    // "Apparel/hat3", and it is the third child of the holder.
    for (int id = 1; id <= count; ++id) {
        const std::string caption = std::string(label) + " " + std::to_string(id);
        engine::GameObject& model =
            ui::withPicture(ui::box(world, caption, holder.transform(), size), apparelPicture(slot, id));
        model.setActive(false);
    }
    return holder;
}

// What the wiring needs from a finished layer. The pointers only refer to objects made in the
// world.
struct Layer {
    engine::GameObject* layer;
    engine::GameObject* first;  // the first breed's holder
    engine::GameObject* second; // the second breed's holder, models under its first child
};

// layer > up-down animator > base animator (head motion) > the breeds' holders at the head.
Layer apparelLayer(engine::World& world, engine::Transform& petCanvas, const char* name,
                   engine::Animator& upDown, engine::Animator& base, float above, const char* label, int slot,
                   int count, Vector2 size) {
    engine::GameObject& layer = world.createObject(name, &petCanvas);
    // The animators' objects exist already and are only rehung. Since one lies inside the other,
    // an outer offset of -170 and a head offset of 4 put the apparel at -166.
    upDown.transform().setParent(&layer.transform(), false);
    base.transform().setParent(&upDown.transform(), false);
    upDown.setController(upDownController());
    base.setController(baseController(0));
    // Layers are switched off and on again. Keeping the state lets the apparel come back as it was
    // instead of starting over from the default state.
    for (engine::Animator* a : {&upDown, &base})
        a->setKeepStateOnDisable(true);
    const Vector2 head = headCentre();
    // `above` is in video pixels and needs the same factor of 2: a hat sits 124 canvas units above
    // the head's centre, glasses 16.
    const Vector3 at{head.x, head.y + above * kVideoToCanvas, 0};
    // The part before the underscore: "Apperal1_NOFF" gives "Apperal1", and so the holder
    // "Apperal1_BorderCollie". A name without an underscore would be used whole.
    const std::string kind = std::string(name).substr(0, std::string_view(name).find('_'));
    engine::GameObject& first =
        models(world, kind + "_BorderCollie", base.transform(), label, slot, count, size);
    // This holder has one level more than the first: its models lie under the child "models", so
    // code that picks a model by index has to go one step deeper.
    engine::GameObject& second = world.createObject(kind + "_ShibaInu", &base.transform());
    models(world, "models", second.transform(), label, slot, count, size);
    for (engine::GameObject* holder : {&first, &second}) {
        // The place at the head is set on the holder, because the clips write the positions of the
        // animators above it and would overwrite it there.
        holder->transform().setLocalPosition(at);
        if (slot == ItemBuyWithCoins::glasses) holder->addComponent<setPivotScaleGlassesBreed>();
        holder->setActive(false);
    }
    layer.setActive(false);
    return {&layer, &first, &second};
}
} // namespace

void buildHomeApparel(engine::World& world, engine::Transform& petCanvas, DogPlayLogic& pet) {
    // The table is shared by all setAnimatorForHatsBreed components and is filled before any is
    // added below. Index 1 selects the second breed's timing, and hats and glasses each get a
    // controller under their own name.
    setAnimatorForHatsBreed::controllers[std::string(setAnimatorForHatsBreed::shibaHatController)] =
        baseController(1);
    setAnimatorForHatsBreed::controllers[std::string(setAnimatorForHatsBreed::shibaGlassesController)] =
        baseController(1);

    const Layer hats =
        apparelLayer(world, petCanvas, "Apperal1_NOFF", *pet.hatUpDownAnimator, *pet.hatAnimatorBase,
                     kHatAbove, "Hat", ItemBuyWithCoins::hats, setDogApperalOnStart::hatCount, kHatSize);
    const Layer glasses =
        apparelLayer(world, petCanvas, "Apperal2_NOFF", *pet.GlassesUpDownAnimator, *pet.GlassesAnimatorBase,
                     kGlassesAbove, "Glasses", ItemBuyWithCoins::glasses, setDogApperalOnStart::glassesCount,
                     kGlassesSize);

    // Made after both layers, so it is drawn over them and covers apparel that sinks by 170. It
    // starts at the first breed's place.
    engine::GameObject& cloud = ui::withText(
        ui::withPanel(ui::box(world, "CLOUDY_NOFF", petCanvas, kCloudSize, setBubblePositionBreed::borderCollieAt),
                      kCloudColor),
        "", 18);
    cloud.addComponent<setBubblePositionBreed>();
    engine::Animator& puff = ui::withFade(cloud, kCloudFade, true);
    cloud.setActive(false);

    engine::GameObject& pets = buildHomeSmallPets(world, petCanvas, pet);

    // One component type serves both kinds. setGlasses is the opposite of setHats, so exactly one
    // of them is on.
    auto sync = [&pet](engine::Animator& base, bool hat) -> setAnimatorForHatsBreed& {
        auto& s = base.gameObject().addComponent<setAnimatorForHatsBreed>();
        s.dogPlayLogicS = &pet;
        s.setHats = hat;
        s.setGlasses = !hat;
        s.itemAnimator = &base;
        return s;
    };

    // The component comes with the pet, so only its references are filled in. It gets both the
    // outer and the inner animator of each layer, along with the component that keeps the inner
    // one in step with the video.
    apperalAnimator& clothes = *pet.apperalAnimatorS;
    clothes.swithcHousesLogicS = pet.switchHousesLogicS;
    clothes.Apperal1_NOFF = hats.layer;
    clothes.Apperal2_NOFF = glasses.layer;
    clothes.CLOUDY_NOFF = &cloud;
    clothes.cloudyAnimator = &puff;
    clothes.dogPlayLogicS = &pet;
    clothes.hatsUpDown = pet.hatUpDownAnimator;
    clothes.glassesUpDown = pet.GlassesUpDownAnimator;
    clothes.hatsBaseAnimator = pet.hatAnimatorBase;
    clothes.glassesBaseAnimator = pet.GlassesAnimatorBase;
    clothes.hatsUpdate = &sync(*pet.hatAnimatorBase, true);
    clothes.glassesUpdate = &sync(*pet.GlassesAnimatorBase, false);
    // The pet and the clothes share this one fade animator, so both act on the same cloud.
    pet.cloudyHold = &puff;

    // Gets the holders of both breeds, so it can dress whichever is shown. It is built last
    // because it needs the finished layers and the small pets.
    auto& dressing = world.createObject("setDogApperalOnStart").addComponent<setDogApperalOnStart>();
    dressing.dogPlayLogic = &pet;
    dressing.Apperal1 = hats.layer;
    dressing.Apperal2 = glasses.layer;
    dressing.Apperal1_BorderCollie = hats.first;
    dressing.Apperal1_ShibaInu = hats.second;
    dressing.Apperal2_BorderCollie = glasses.first;
    dressing.Apperal2_ShibaInu = glasses.second;
    dressing.PetsItems = &pets;
    // Without a houses logic the dressing component still exists, but no room change can reach it
    // through this field.
    if (pet.switchHousesLogicS) pet.switchHousesLogicS->setDogApperalS = &dressing;
}

} // namespace paw::scenes::home
