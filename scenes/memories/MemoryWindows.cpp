#include "scenes/memories/MemoryWindows.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/behaviours/input/closeChoice.hpp"
#include "game/memories/DiaryLogic.hpp"
#include "game/memories/DiaryStrings.hpp"
#include "game/memories/PhotoLogic.hpp"
#include "game/memories/TitleAdventuresTranslate.hpp"
#include "game/memories/closeDiary.hpp"
#include "game/memories/closeMemoryPhoto.hpp"
#include "game/minigames/BoxChoiceOutLogic.hpp"
#include "game/minigames/factsLogic.hpp"

namespace paw::scenes {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

constexpr float kFade = 0.25f;
constexpr Color kPhotoBack{0.08f, 0.08f, 0.12f, 0.94f};
constexpr Color kChoiceColor{0.3f, 0.45f, 0.7f, 1};
constexpr Color kDiaryInk{0.3f, 0.2f, 0.1f, 1};
constexpr Vector2 kCloseSize{180, 60};
constexpr Vector2 kChoiceSize{180, 56};
// The choices in a row high in the box, so the tutorial's hand below them stays on the screen; the box's
// close button low at its right, so Zaru, sent up and left of it, keeps the speech bubble on the screen.
constexpr float kChoiceStart = -310, kChoiceGap = 210, kChoiceRowY = 75;
constexpr Vector2 kChoiceCloseAt{330, -63}, kChoiceCloseSize{150, 56};
// At the right, clear of Zaru and its speech beside the open window, the hand under it on the screen.
constexpr Vector2 kCloseAt{460, -20};
// The photo keeps the photos' 16:9.
constexpr Vector2 kPhotoSize{1024, 576};

// "In" fades a window in, "Out" fades it out and puts it away.
constexpr ui::FadeNames kWindowFade{"In", "Out"};

// A window over the whole map that takes the presses, so the map behind it is not pressed.
GameObject& window(World& world, std::string name, Transform& canvas, Color color) {
    GameObject& w = ui::withPanel(ui::fill(world, std::move(name), canvas), color);
    w.getComponent<engine::Image>()->setRaycastTarget(true);
    ui::withFade(w, kFade, true, kWindowFade);
    w.setActive(false);
    return w;
}

// A page of the memory, framed.
GameObject& memoryPage(World& world, std::string name, Transform& canvas, std::string frame) {
    return ui::withPicture(window(world, std::move(name), canvas, Color::white()), std::move(frame));
}

engine::Button& closeButton(World& world, std::string name, Transform& parent) {
    return ui::pictogramButton(world, std::move(name), parent, kCloseSize, kCloseAt, ui::kBlueColor, "Close",
                               "btnCloseWide", 26);
}

// A choice of the memory's box opens its window over the box, which is there again once the window
// closes.
template <class Open>
void choice(World& world, GameObject& box, std::string name, std::string caption, std::string sprite, float x,
            Open open) {
    ui::pictogramButton(world, std::move(name), box.transform(), kChoiceSize, {x, kChoiceRowY}, kChoiceColor,
                        std::move(caption), std::move(sprite), 24)
        .onClick()
        .addListener(box, open);
}

// "open" pops the box up, "restart" pops it again, "Out" fades it and its choices away.
std::shared_ptr<const engine::AnimatorController> boxController(GameObject& choices) {
    const engine::Vector3 small{0.8f, 0.8f, 1}, full{1, 1, 1};
    engine::AnimatorController::Builder b;
    b.state("closed", engine::AnimationClip("closed", 1, true).alpha({{0, 0}}))
        .state("open",
               engine::AnimationClip("open", kFade).alpha({{0, 0}, {1, 1}}).scale({{0, small}, {1, full}}))
        .boolParameter("open");
    engine::AnimationClip out(std::string(kWindowFade.out), kFade);
    out.alpha({{0, 1}, {1, 0}});
    out.event(0, [&choices](engine::Animator&) { choices.setActive(false); });
    b.state(kWindowFade.out, std::move(out)).deactivateAtEnd();
    b.transition("closed", "open").when("open", true);
    b.transition("open", "open")
        .onTrigger("restart")
        .transitionFromAny(kWindowFade.out)
        .onTrigger(kWindowFade.out);
    return b.build();
}

void choiceBoxClose(World& world, GameObject& box) {
    auto& close = box.addComponent<closeChoice>();
    close.ChoicePopOut = &box;
    ui::pictogramButton(world, "closechoice", box.transform(), kChoiceCloseSize, kChoiceCloseAt,
                        ui::kBlueColor, "Close", "btnClose", 24)
        .onClick()
        .addListener(close, [&close] { close.CloseChoicesOnClick(); });
}

PhotoLogic& photoWindow(World& world, Transform& canvas) {
    GameObject& back = window(world, "backMemPhoto", canvas, kPhotoBack);
    // Active from the scene's start, like the diary's: its photo requests end with the scene.
    auto& photo = world.createObject("PhotoLogic").addComponent<PhotoLogic>();
    photo.backMemPhoto = &back;
    photo.textSetTitleMem =
        &ui::label(world, "textSetTitleMem", back.transform(), {900, 60}, {0, 320}, Color::white(), 36);
    GameObject& holder = ui::box(world, "memoryPhoto", back.transform(), kPhotoSize, {0, 0});
    photo.memoryPhoto = &holder;
    GameObject& image = ui::withPanel(ui::fill(world, "memoryImage", holder.transform()), Color::white());
    photo.memoryImage = image.getComponent<engine::Image>();
    image.setActive(false);
    auto& close = back.addComponent<closeMemoryPhoto>();
    close.backMemPhoto = &back;
    closeButton(world, "closePhoto", back.transform()).onClick().addListener(close, [&close] {
        close.closeMemoryOnClick();
    });
    return photo;
}

DiaryLogic& diaryWindow(World& world, Transform& canvas) {
    GameObject& page = memoryPage(world, "Diary", canvas, "windowDiary");
    // Active from the scene's start, so it has the language and breed before the first page.
    GameObject& logic = world.createObject("DiaryLogic");
    auto& diary = logic.addComponent<DiaryLogic>();
    diary.Diary = &page;
    diary.diaryStrings = &logic.addComponent<DiaryStrings>();
    Transform& t = page.transform();
    // The page's middle and top right are where Zaru and its speech stand while the diary is open, the
    // bottom left the tutorial's skip button.
    diary.DayText = &ui::label(world, "DayText", t, {400, 60}, {-300, 280}, kDiaryInk, 40);
    diary.DiaryNameTxt = &ui::label(world, "DiaryNameTxt", t, {400, 90}, {-300, 180}, kDiaryInk, 26);
    diary.DiaryText = &ui::label(world, "DiaryText", t, {940, 230}, {150, -235}, kDiaryInk, 30);
    auto& close = page.addComponent<closeDiary>();
    close.Diary = &page;
    closeButton(world, "closeDiary", t).onClick().addListener(close, [&close] { close.closeDiaryOnClick(); });
    return diary;
}

// The breed's fact of the memory; its texts come each time it opens.
GameObject& factsWindow(World& world, Transform& canvas) {
    GameObject& page = memoryPage(world, "Facts", canvas, "windowFacts");
    Transform& t = page.transform();
    auto& facts = page.addComponent<factsLogic>();
    facts.titleText = &ui::label(world, "factsTitle", t, {900, 110}, {0, 240}, kDiaryInk, 40);
    // Below Zaru's speech, between the tutorial's skip button and Zaru while the facts are open.
    facts.factsText = &ui::label(world, "factsText", t, {660, 250}, {-10, -215}, kDiaryInk, 32);
    auto& close = page.addComponent<closeDiary>();
    close.Diary = &page;
    closeButton(world, "closeFacts", t).onClick().addListener(close, [&close] { close.closeFactsOnClick(); });
    return page;
}
} // namespace

void buildMemoryWindows(World& world, Transform& canvas, GameObject& choiceBox) {
    auto& title = canvas.gameObject().addComponent<TitleAdventuresTranslate>();
    title.textTitleSet = &ui::label(world, "memoriesTitle", canvas, {400, 60}, {0, 310}, ui::kInkColor, 40);
    PhotoLogic& photo = photoWindow(world, canvas);
    DiaryLogic& diary = diaryWindow(world, canvas);
    GameObject& facts = factsWindow(world, canvas);
    // The choices pop out of the box a moment after it opens.
    GameObject& choices = ui::fill(world, "ChoicePopOut", choiceBox.transform());
    choices.setActive(false);
    choice(world, choices, "ChoicePhoto", "Photo", "choicePhoto", kChoiceStart,
           [&photo] { photo.showImagePhotoOnClick(); });
    choice(world, choices, "ChoiceDiary", "Diary", "choiceDiary", kChoiceStart + kChoiceGap,
           [&diary] { diary.diaryOnClick(); });
    choice(world, choices, "ChoiceFact", "Fact", "choiceFact", kChoiceStart + 2 * kChoiceGap,
           [&facts] { facts.setActive(true); });
    choiceBoxClose(world, choiceBox);
    if (auto* box = choiceBox.getComponent<BoxChoiceOutLogic>()) {
        box->choiceAnimy = &choiceBox.addComponent<engine::Animator>(boxController(choices));
        box->choicePopOut = &choices;
    }
}

} // namespace paw::scenes
