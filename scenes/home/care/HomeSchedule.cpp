/*
 * Builds the window where the player sets the hours of the three daily routines. Each row has a
 * selector that its arrows and on/off button drive, and the selectors and the window share one
 * notification channel. The OK button passes the whole choice to the window's logic through
 * onClickButtonSet. The window starts hidden and is opened by the hub's discipline button, if that
 * exists.
 */
#include "scenes/home/care/HomeSchedule.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/rewards/EventInfoLogic.hpp"
#include "game/rewards/reminders/NotificationChannel.hpp"
#include "game/rewards/reminders/SelectorLogicSchedule.hpp"
#include "game/rewards/reminders/selectHourArrow.hpp"
#include "game/rewards/reminders/selectHourLerp.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw::scenes::home {

namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

constexpr Vector2 kWindowSize{760, 560};
constexpr float kFadeSeconds = 0.3f;
// Seconds between the steps of a held arrow.
constexpr float kSelectorSpeed = 0.05f;

// One routine's row. The number goes to the selector as setSelectorFunc, and the name serves both
// as the caption and as the start of the row object's name.
struct Slot {
    int number;
    const char* name;
    // The hours a routine may be set within.
    int minHours, maxHours;
    // The row's height in the window. Rows are 80 high and 90 apart, which leaves a gap of 10.
    float y;
};
// The order matters: the window's logic takes the entries by index as morning, midday and evening.
// The hour ranges overlap, so 11 fits both Morning and Midday; they do not by themselves keep two
// routines apart.
constexpr Slot kSlots[] = {
    {1, "Morning", 4, 12, 60}, {2, "Midday", 10, 16, -30}, {3, "Evening", 15, 23, -120}};

// Puts the channel beside the rewards object, under the same parent. With no rewards it has no
// parent and its eventInfoLogic is null.
NotificationChannel& channel(World& world, EventInfoLogic* rewards) {
    Transform* events = rewards ? rewards->transform().parent() : nullptr;
    auto& logic = world.createObject("NotificationChannel", events).addComponent<NotificationChannel>();
    logic.eventInfoLogic = rewards;
    return logic;
}

// Makes either arrow of a row; later picks the name, the sign and the direction. A click makes a
// single call to the selector, while selectHourArrow on the same button serves holding it down, so
// both must be given the same direction.
engine::Button& arrow(World& world, Transform& row, selectHourLerp& selector, bool later, float x) {
    engine::Button& b = ui::button(world, later ? "right" : "left", row, {60, 60}, {x, 0}, ui::kBlueColor,
                                   later ? ">" : "<", 30);
    // The listener keeps a Ref and tests it at each click, so a selector that is gone is skipped.
    engine::Ref<selectHourLerp> ref = &selector;
    b.onClick().addListener(selector, [ref, later] {
        if (!ref) return;
        if (later)
            ref->onClickRight();
        else
            ref->onClickLeft();
    });
    auto& hold = b.gameObject().addComponent<selectHourArrow>();
    hold.selector = &selector;
    hold.later = later;
    return b;
}

selectHourLerp& selectorRow(World& world, Transform& window, const Slot& slot,
                            NotificationChannel& notifications) {
    GameObject& row = ui::box(world, std::string(slot.name) + "Selector", window, {700, 80}, {0, slot.y});
    ui::label(world, "routine", row.transform(), {180, 50}, {-250, 0}, ui::kBrownColor, 26)
        .setText(homeCaption(slot.name));
    auto& selector = row.addComponent<selectHourLerp>();
    selector.setSelectorFunc = slot.number;
    selector.minHours = slot.minHours;
    selector.maxHours = slot.maxHours;
    selector.selectorSpeed = kSelectorSpeed;
    selector.notificationChannel = &notifications;
    arrow(world, row.transform(), selector, false, -100);
    // The hour's label is 140 wide and fills the space between the arrows exactly: they are 60
    // wide at -100 and 100, so their inner edges are at -70 and 70. A wider label would overlap
    // them.
    selector.A0 = &ui::label(world, "A0", row.transform(), {140, 50}, {0, 0}, ui::kBrownColor, 32);
    arrow(world, row.transform(), selector, true, 100);
    engine::Button& onOff =
        ui::button(world, "onOff", row.transform(), {120, 60}, {250, 0}, engine::Color::white(), "", 24);
    // The caption's text is taken as the button's first child, so a child placed before it would
    // break this. The button is made with no caption, as the selector gets the text to fill in.
    selector.onOffTxt = onOff.gameObject().transform().getChild(0)->gameObject().getComponent<engine::Text>();
    selector.imageOnOff = onOff.gameObject().getComponent<engine::Image>();
    // The same image under two names: recolouring one recolours the other.
    selector.imageChangeColor = selector.imageOnOff;
    engine::Ref<selectHourLerp> ref = &selector;
    onOff.onClick().addListener(selector, [ref] {
        if (ref) ref->onClickScheduleOnOff();
    });
    return selector;
}
} // namespace

void buildHomeSchedule(World& world, Transform& windows, MainButtonsLogic& buttons, EventInfoLogic* rewards) {
    NotificationChannel& notifications = channel(world, rewards);
    GameObject& w = ui::withPanel(ui::box(world, "Schedule_NOFF", windows, kWindowSize), ui::kCreamColor);
    // Lets the panel itself catch touches, so they do not reach the buttons behind the window.
    w.getComponent<engine::Image>()->setRaycastTarget(true);
    auto& logic = w.addComponent<SelectorLogicSchedule>();
    logic.windowAnimy = &ui::withFade(w, kFadeSeconds, true);
    logic.notificationChannel = &notifications;
    logic.isMainActivity = true;
    logic.titleText = &ui::label(world, "titleText", w.transform(), {700, 50}, {0, 235}, ui::kBrownColor, 34);
    logic.mainInfoText =
        &ui::label(world, "mainInfoText", w.transform(), {700, 90}, {0, 160}, ui::kBrownColor, 22);
    // The rows are made after the channel because every selector needs it.
    logic.morningGet = &selectorRow(world, w.transform(), kSlots[0], notifications);
    logic.middayGet = &selectorRow(world, w.transform(), kSlots[1], notifications);
    logic.eveningGet = &selectorRow(world, w.transform(), kSlots[2], notifications);
    engine::Button& set = ui::button(world, "OK_ACCEPT", w.transform(), {240, 70}, {0, -220}, ui::kGreenColor,
                                     homeCaption("OK :)"), 28);
    engine::Ref<SelectorLogicSchedule> ref = &logic;
    set.onClick().addListener(logic, [ref] {
        if (ref) ref->onClickButtonSet();
    });
    w.setActive(false);
    // With no discipline button, or one without a Button component, the window is still built but
    // nothing here opens it.
    if (GameObject* opener = buttons.disciplineBtn.get())
        if (auto* press = opener->getComponent<engine::Button>())
            press->onClick().addListener(logic, [window = engine::Ref<GameObject>(&w)] {
                if (window) window->setActive(true);
            });
}

} // namespace paw::scenes::home
