/*
 * Builds the emoji keys and gathers their taps in messageHolder, with a view of each tapped emoji
 * under MessageHolder. Keys made at start call OnKeyStroke, which adds a view and a list entry;
 * onDeleteStroke takes the newest of both. onOkClick hands the list, or the held key, to a
 * callback set beforehand and then destroys the object. With saveMessage false an emoji is shown
 * but not listed, and no cap applies.
 */
#include "game/cloud/gifts/emojiKeyboardSocial.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ItemIds.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

namespace {
using itemIds::socialItems;

// The Image may sit on the object itself or on its first child; with neither, no picture is set.
void showPicture(engine::GameObject& view, int emoji) {
    engine::Image* image = view.getComponent<engine::Image>();
    if (!image && view.childCount() > 0) image = view.child(0).getComponent<engine::Image>();
    if (image) image->setSprite(ReturnInfo::getEmojiImg(emoji));
}
} // namespace

void emojiKeyboardSocial::start() {
    if (isKeyboard) CreateKeyStrokes();
}

void emojiKeyboardSocial::CreateKeyStrokes() {
    if (!EmojiFabKeyStroke || !KeyboardItemsHolder) return;
    for (int emoji = static_cast<int>(socialItems::emojiA); emoji <= static_cast<int>(socialItems::emojiN);
         ++emoji) {
        engine::GameObject& key = world().instantiate(EmojiFabKeyStroke, &KeyboardItemsHolder->transform());
        key.transform().setLocalScale(engine::Vector3::one());
        if (key.childCount() > 0) showPicture(key.child(0), emoji);
        if (auto* button = key.getComponent<engine::Button>()) {
            // The lambda copies emoji, so each key keeps its own number, and tests the Ref before
            // calling through it.
            engine::Ref<emojiKeyboardSocial> self = this;
            button->onClick().addListener(*this, [self, emoji] {
                if (self) self->OnKeyStroke(emoji, true);
            });
        }
    }
}

void emojiKeyboardSocial::OnKeyStroke(int enu, bool saveMessage) {
    // With a cap of 32, sizes 0 to 31 pass; at 32 the stroke ends here, before a view without a
    // list entry could appear.
    if (saveMessage && static_cast<int>(messageHolder.size()) >= maxCharactersCap) {
        if (lerpingGlobal* effects = lerpingGlobal::Instance())
            effects->showText("Max!", 3, 13, 0.7f, 1.5f, 2, 1, 5, "", {}, false, 0, 1.5f);
        return;
    }
    if (EmojiFabView && MessageHolder) {
        engine::GameObject& view = world().instantiate(EmojiFabView, &MessageHolder->transform());
        view.transform().setLocalScale(engine::Vector3::one());
        showPicture(view, enu);
    }
    if (saveMessage) messageHolder.push_back(enu);
}

void emojiKeyboardSocial::onDeleteStroke() {
    if (messageHolder.empty()) return;
    messageHolder.pop_back();
    if (!MessageHolder) return;
    // A view destroyed earlier this frame is still listed.
    const auto& views = MessageHolder->transform().children();
    // Newest first: with views A, B, C, two deletes in one frame destroy C, then skip it and
    // destroy B.
    for (auto view = views.rbegin(); view != views.rend(); ++view)
        if (!(*view)->gameObject().isDestroyed()) {
            world().destroy((*view)->gameObject());
            return;
        }
}

void emojiKeyboardSocial::onOkClick() {
    // Just one callback runs: onClickAction wins when both are set.
    if (onClickAction)
        onClickAction(messageHolder);
    else if (onClickActionDeleteThis)
        onClickActionDeleteThis(DeleteThisHolder);
    world().destroy(gameObject());
}

void emojiKeyboardSocial::setOnClickActionMethodConfirmDeleteOnRead(KeyAction action, std::string holder) {
    onClickActionDeleteThis = std::move(action);
    DeleteThisHolder = std::move(holder);
}

} // namespace paw
