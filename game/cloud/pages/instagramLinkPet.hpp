#pragma once

#include "engine/objects/Component.hpp"

#include <string_view>

namespace paw {

// The button that opens the current pet's profile page.
class instagramLinkPet : public engine::Component {
public:
    void openLinkOnCLick();
    // The page of a breed; any id but the second breed's is the first breed's.
    static std::string_view pageOf(std::string_view breed);
};

} // namespace paw
