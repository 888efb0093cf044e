#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class Text;
} // namespace paw::engine

namespace paw {

class ProgressBar;
class coinAnimateGetCoinsLogic;

// The shelter's fine window of the home: paying the fine in coins buys the pets' XP back.
class shelterWindowLogic : public engine::Component {
public:
    static constexpr float refreshDelay = 1;

    // ---- set in the scene ----
    engine::Ref<engine::Animator> animatorWindow;
    engine::Ref<ProgressBar> xpLogicSetXp;
    // The home's coin counter, which shows the balance after the fine.
    engine::Ref<coinAnimateGetCoinsLogic> coinAnimateGetCoinsLogicS;
    engine::Ref<engine::Text> textMain;
    engine::Ref<engine::Text> textInfoPay;
    engine::Ref<engine::Text> textCoins;
    int fineAmount = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override;

    void onEnable() override;
    void onClickPayFine();
};

} // namespace paw
