#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"

namespace paw {

// The remote values (ad networks, economy), one for the whole run, fetched once at its creation.
class RemoteValues : public engine::Component {
public:
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        RemoteValues* instance = nullptr;
    };
    static inline engine::StateField<&PerGame::instance> instance;

    int Ads = 1;
    int PAD1 = 0;
    int FAD1 = 0;
    int defaultPriceForItem = 0;
    int defaultPriceForFoodWater = 0;
    int defaultPriceForConsumables = 0;
    int defaultStatForFoodWaterFirst = 0;
    int defaultStatForFoodWaterSecond = 0;
    int defaultStatForConsumablesFirst = 0;
    int defaultStatForConsumablesSecond = 0;
    // Kept, read by nothing: the cup game has its own speed.
    float cupGameSpeed = 0;
    float puzzleFloat = 0;

    void awake() override;
    void onDestroy() override;

    // The values of the configuration just fetched take effect.
    void setFetchedData();
};

} // namespace paw
