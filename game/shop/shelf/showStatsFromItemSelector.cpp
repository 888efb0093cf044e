/*
 * Previews what an item does to the pet's needs by moving one bar chip per need into a visible
 * holder, raising its bar and adding a text with the amount. unparentAllStats is the reset: it
 * parks the chips, loads the bars with the saved needs and hides the holder. addStatInfo then
 * builds on those values, once for each need the item changes. Without a reset in between, gains
 * for the same need add up.
 */
#include "game/shop/shelf/showStatsFromItemSelector.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

namespace paw {

namespace {
constexpr engine::Color kLow{255 / 255.0f, 119 / 255.0f, 114 / 255.0f, 1};
constexpr engine::Color kMedium{228 / 255.0f, 253 / 255.0f, 80 / 255.0f, 1};
constexpr engine::Color kHigh{116 / 255.0f, 253 / 255.0f, 80 / 255.0f, 1};
// Both bounds belong to the upper band: 44 is low, 45 and 74 are medium, 75 is high.
constexpr int kMediumFrom = 45;
constexpr int kHighFrom = 75;

engine::Slider* barOf(engine::GameObject& chip) {
    return chip.getComponentInChildren<engine::Slider>(true);
}

// The fill sits three levels down the chip's first children.
engine::Image* fillOf(engine::GameObject& chip) {
    // Gives null as soon as a level has no children, and setCollorForSlider accepts that, so a
    // chip built differently just keeps its colour.
    engine::GameObject* at = &chip;
    for (int depth = 0; depth < 3; ++depth) {
        if (at->childCount() == 0) return nullptr;
        at = &at->child(0);
    }
    return at->getComponent<engine::Image>();
}

// The shortest decimal form: 3 not 3.0, -1.5 as it is.
std::string shortest(float amount) {
    std::array<char, 32> buffer{};
    // to_chars writes no terminating zero, so the string is cut at the returned end pointer.
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), amount).ptr;
    return std::string(buffer.data(), end);
}
} // namespace

engine::GameObject* showStatsFromItemSelector::chipOf(int statID) const {
    switch (statID) {
    case 1: return statFood.get();
    case 2: return statWater.get();
    case 3: return statEnergy.get();
    case 4: return statFun.get();
    case 5: return statHealth.get();
    case 6: return statHygiene.get();
    default: return nullptr;
    }
}

void showStatsFromItemSelector::setTransformToList(engine::GameObject& chip) {
    // unparentAllStats leaves its entries in the list, so a chip shown again is usually there
    // already; the test keeps it from being entered twice.
    const bool listed = std::any_of(holderForStats.begin(), holderForStats.end(),
                                    [&chip](const ObjectRef& r) { return r.get() == &chip; });
    if (!listed) holderForStats.emplace_back(&chip);
    if (statsShowHolder) chip.transform().setParent(&statsShowHolder->transform(), false);
    chip.transform().setLocalScale({1, 1, 1});
}

void showStatsFromItemSelector::addStatInfo(int statID, float statAmountAdd) {
    // Waking the object comes first because onEnable runs unparentAllStats, which would hide the
    // holder and undo a raised bar.
    if (!gameObject().activeSelf()) gameObject().setActive(true);
    if (statsShowHolder) statsShowHolder->setActive(true);
    engine::GameObject* chip = chipOf(statID);
    // An id outside 1 to 6 still leaves the object and holder shown, but adds no chip.
    if (!chip) return;
    setTransformToList(*chip);
    engine::Slider* bar = barOf(*chip);
    const float before = bar ? bar->value() : 0;
    if (bar) bar->setValue(before + statAmountAdd);
    if (auto* animator = chip->getComponent<engine::Animator>()) animator->setTrigger("change");
    showTextAmountStat(*chip, statAmountAdd);
    // Uses the value read before the raise, with both parts cut to whole numbers before adding:
    // 40.5 and 10 give 50, the medium colour.
    setCollorForSlider(static_cast<int>(before) + static_cast<int>(statAmountAdd), fillOf(*chip));
}

void showStatsFromItemSelector::showTextAmountStat(engine::GameObject& chip, float amount) {
    if (!showStatNmbrTxt_NOFF) return;
    engine::GameObject& text = world().instantiate(showStatNmbrTxt_NOFF, &chip.transform());
    text.setActive(true);
    const int n = static_cast<int>(chip.childCount());
    // With 2 children x is 2 * 85 + 30 = 200, the same place as firstTextX; with 3 it is 285, so
    // each further text stands 85 to the right.
    const float x = n - 2 < 0 ? firstTextX : static_cast<float>(n) * textStep + textOffset;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&text.transform())) rect->setAnchoredPosition({x, 0});
    // Only the plus sign is added by hand, since a negative number brings its own; zero reads
    // "+0".
    if (auto* label = text.getComponent<engine::Text>())
        label->setText(amount >= 0 ? "+" + shortest(amount) : shortest(amount));
}

void showStatsFromItemSelector::setCollorForSlider(int value, engine::Image* image) {
    if (!image) return;
    image->setColor(value < kMediumFrom ? kLow : value < kHighFrom ? kMedium : kHigh);
}

void showStatsFromItemSelector::unparentAllStats() {
    for (const ObjectRef& chip : holderForStats)
        if (chip && statsPickHolder) chip->transform().setParent(&statsPickHolder->transform(), false);
    // Resets all six bars, not just the listed chips, so the next gain starts from the saved need.
    // With no BetweenScenesSave the bars keep their last values.
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance())
        for (int need = 1; need <= 6; ++need)
            if (engine::GameObject* chip = chipOf(need))
                if (engine::Slider* bar = barOf(*chip))
                    bar->setValue(static_cast<float>(carried->getPetsStatsFromDict(need)));
    if (statsShowHolder) statsShowHolder->setActive(false);
}

} // namespace paw
