/*
 * Keeps a chosen index within a list of option names and builds the pop-up list from ordinary UI
 * objects. A click toggles between show() and hide(); an item's button calls setValue(), which
 * updates the caption and tells the listeners, and then closes the list. The list_ reference is
 * the sole record of whether the list is open.
 */
#include "engine/ui/Dropdown.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"

#include <algorithm>

namespace paw::engine {

namespace {
// Fills the parent's rectangle.
void stretch(RectTransform& rt) {
    rt.setAnchors({0, 0}, {1, 1});
    rt.setOffsetMin({0, 0});
    rt.setOffsetMax({0, 0});
}
} // namespace

void Dropdown::setOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // An index that still fits makes setValue() return early, so the caption is refreshed
    // separately: the name at that index may be new.
    setValue(value_);
    showCaption();
}

void Dropdown::setValue(int index) {
    // With no options the upper bound is max(-1, 0) = 0, which keeps the clamp's range valid and
    // the value at 0.
    index = std::clamp(index, 0, std::max(static_cast<int>(options_.size()) - 1, 0));
    if (index == value_) return;
    value_ = index;
    showCaption();
    onValueChanged_.invoke(index);
}

void Dropdown::setCaptionText(Text* caption) {
    caption_ = caption;
    showCaption();
}

void Dropdown::showCaption() {
    if (caption_ && static_cast<size_t>(value_) < options_.size())
        caption_->setText(options_[static_cast<size_t>(value_)]);
}

void Dropdown::show() {
    RectTransform* self = gameObject().rectTransform();
    if (isExpanded() || !self) return;
    // Items copy the dropdown's height: at 30 high, 4 options make a list of 120 with items at 0,
    // -30, -60 and -90.
    float itemHeight = self->rect().height;
    GameObject& list = world().createUIObject("Dropdown List", &transform());
    list_ = &list;
    // Hangs below the dropdown, as wide as it.
    RectTransform& lr = *list.rectTransform();
    lr.setAnchors({0, 0}, {1, 0});
    lr.setPivot({0.5f, 1});
    lr.setAnchoredPosition({0, 0});
    lr.setSizeDelta({0, itemHeight * static_cast<float>(options_.size())});
    list.addComponent<Image>();
    for (size_t i = 0; i < options_.size(); ++i) {
        GameObject& item = world().createUIObject("Item " + std::to_string(i) + ": " + options_[i], &lr);
        RectTransform& ir = *item.rectTransform();
        ir.setAnchors({0, 1}, {1, 1});
        ir.setPivot({0.5f, 1});
        ir.setAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        ir.setSizeDelta({0, itemHeight});
        item.addComponent<Image>();
        item.addComponent<Button>().onClick().addListener(*this, [this, i] {
            setValue(static_cast<int>(i));
            hide();
        });
        GameObject& label = world().createUIObject("Item Label", &ir);
        stretch(*label.rectTransform());
        label.addComponent<Text>().setText(options_[i]);
    }
}

void Dropdown::hide() {
    if (list_) world().destroy(*list_);
    list_.reset();
}

void Dropdown::onPointerClick(const PointerEvent&) {
    if (!interactable()) return;
    if (isExpanded())
        hide();
    else
        show();
}

void Dropdown::onDisable() {
    hide();
    Selectable::onDisable();
}

} // namespace paw::engine
