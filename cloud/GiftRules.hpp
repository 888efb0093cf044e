#pragma once

#include <set>
#include <string_view>

namespace paw::cloud {

// What a gift may carry: an item from the game's list, with a quantity its kind allows ("1" for a
// catalogue item or an emoji, "1" to "5" for a chick or a poo colour, "1" or up to 32 emoji ids
// joined by "," for a letter).
class GiftRules {
public:
    static constexpr int kMaxColour = 5;
    static constexpr int kMaxEmojis = 32;

    GiftRules() = default;
    explicit GiftRules(std::set<int> items) : items_(std::move(items)) {}

    bool allows(std::string_view item, std::string_view quantity) const;

private:
    std::set<int> items_;
};

} // namespace paw::cloud
