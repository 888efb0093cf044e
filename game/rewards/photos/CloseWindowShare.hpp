#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
}

namespace paw {

// The close button of a share window.
class CloseWindowShare : public engine::Component {
public:
    engine::Ref<engine::Animator> shareWindow; // set in the scene

    // The pet takes touches again and the window goes out.
    void onCloseShareWindowCLick();
};

} // namespace paw
