#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// The daily fact window: marks the fact read and never leaves its loading indicator up.
class setZaruDone : public engine::Component {
public:
    static constexpr std::string_view readFactKey = "readfactch";
    static constexpr float loadingSafety = 5;

    engine::Ref<engine::GameObject> dailyLoading;

    void start() override;
    void onEnable() override;
    void dailyLoadingSafety();
};

// The adventure's first level: Zaru offers an ad once the intro and driving tutorial are over.
class setZaruAdFirstLevel : public engine::Component {
public:
    engine::Ref<engine::GameObject> zaruShowAd;
    void start() override;
};

// The friends-tutorial panel: the steps a friend takes after an invitation.
class tutorialGeneralFab : public engine::Component {
public:
    // Child 1 the title, child 2 the body.
    engine::Ref<engine::GameObject> WindowC;
    int tutorialPosition = 0;

    void start() override;
    void onCloseClick();
};

} // namespace paw
