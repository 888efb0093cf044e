#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class Image;
}

namespace paw {

// The small mark by the snack button: a check with a snack in hand, a cross without.
class onAwakeCheckSnack : public engine::Component {
public:
    static constexpr std::string_view checkIcon = "icon_check";
    static constexpr std::string_view crossIcon = "icon_close";

    void onEnable() override;
    void setHasSnack();
    void setNoSnack();

private:
    engine::Ref<engine::Image> image;
};

} // namespace paw
