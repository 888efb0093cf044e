#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

#include <functional>
#include <string>
#include <vector>

namespace paw {

// The emoji keyboard for a message to a friend, and the reader of a received one.
class emojiKeyboardSocial : public engine::Component {
public:
    using MessageAction = std::function<void(const std::vector<int>&)>;
    using KeyAction = std::function<void(const std::string&)>;

    // ---- set in the scene ----
    // As many emoji as the server takes in one message.
    int maxCharactersCap = 32;
    bool isKeyboard = true;
    engine::Ref<engine::GameObject> MessageHolder, KeyboardItemsHolder;
    engine::Prefab EmojiFabView, EmojiFabKeyStroke;

    MessageAction onClickAction;
    KeyAction onClickActionDeleteThis;
    std::string DeleteThisHolder;
    std::vector<int> messageHolder;

    void start() override;
    void CreateKeyStrokes();
    // Shows the emoji; a keyboard also keeps it, up to the cap.
    void OnKeyStroke(int enu, bool saveMessage);
    void onDeleteStroke();
    void onOkClick();
    void setOnClickActionMethod(MessageAction action) { onClickAction = std::move(action); }
    void setOnClickActionMethodConfirmDeleteOnRead(KeyAction action, std::string holder);
};

} // namespace paw
