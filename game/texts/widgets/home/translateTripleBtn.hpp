#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
class Text;
} // namespace paw::engine

namespace paw {

// The home's slide-in menu button: captions of its entries, and the window that slides in, which the
// tutorial opens and closes only at its own steps.
class translateTripleBtn : public engine::Component {
public:
    engine::Ref<engine::Text> shopBtn;                         // set in the scene
    engine::Ref<engine::Text> settingsBtn;                     // set in the scene
    engine::Ref<engine::Text> memoriesBtn, dogChoiceBtn;       // set in the scene
    engine::Ref<engine::GameObject> WindowSlideInTripple_NOFF; // set in the scene

    void start() override;

    void onClickTripleBtn();
    void onCloseBtnClick();
    // The window slides out; an entry that opens a window of its own takes the menu with it.
    void closeWindow();
};

} // namespace paw
