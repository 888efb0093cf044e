#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The finished jigsaw's social-page button: the picture's own link, else the game's page.
class socialMediaLinkPuzzle : public engine::Component {
public:
    void openLinkOnCLick();
};

} // namespace paw
