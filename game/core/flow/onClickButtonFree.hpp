#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// A button that opens the game's web site, or the one the save file names.
class onClickButtonFree : public engine::Component {
public:
    engine::Ref<engine::GameObject> noInternet; // set in the scene: shown when offline

    // The saved "serverUrl" is opened only when it is an http or https link: it may come from
    // outside the game. Anything else opens the maker's site.
    void onClickOpenUrl();
};

} // namespace paw
