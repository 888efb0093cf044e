#pragma once

#include "engine/Component.hpp"

#include <string_view>

namespace paw::keys {
inline constexpr std::string_view ScreenRatio = "ScreenRatio"; // preference float: width / height
} // namespace paw::keys

namespace paw {

// The persistent lifecycle singleton: values shared between scenes and the pause and quit
// bookkeeping. So far it brings back the measured screen ratio.
class SingletonClassLifecycle : public engine::Component {
public:
    static inline SingletonClassLifecycle* instance = nullptr;
    // The screen's width over its height as the tablet scaling measured it; 0 until measured.
    static inline float getOrientationRatio = 0;

    void awake() override;
    void onDestroy() override;
};

} // namespace paw
