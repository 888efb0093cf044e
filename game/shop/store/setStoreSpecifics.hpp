#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

class StoreGeneralLogic;

// One store page: its title and its close and back buttons.
class setStoreSpecifics : public engine::Component {
public:
    static constexpr int closingStep = 507;

    // Set in the scene.
    bool dontChangeName = false;
    engine::Ref<StoreGeneralLogic> storeGeneralS;
    engine::Ref<engine::Text> setStoreTxt;
    bool isTopStore = false;
    int storeSelectName = 0;
    int storeSelectExtra = 0;

    void start() override;
    void onClickClose();
    void onClickReturn();
};

} // namespace paw
