#pragma once

#include <memory>

namespace paw {

// Coins a reward has paid that still fly to the coin counter. They are saved with the action that
// earned them, so quitting or leaving the home while they fly loses none; the balance the player
// sees leaves them out until each one lands, so the counter still counts them in one by one.
// The flight's coins that never land (their scene went first) show on the balance when it ends.
class CoinsInTheAir {
public:
    using Flight = std::shared_ptr<CoinsInTheAir>;

    // Saves `amount` more coins now and holds them back from the shown balance.
    static Flight pay(int amount);
    explicit CoinsInTheAir(int amount);
    ~CoinsInTheAir();
    CoinsInTheAir(const CoinsInTheAir&) = delete;
    CoinsInTheAir& operator=(const CoinsInTheAir&) = delete;

    // One coin arrived: the shown balance gains it.
    void land();
    int flying() const { return flying_; }

private:
    void release(int coins);

    int flying_;
};

} // namespace paw
