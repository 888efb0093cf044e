// Writes the item ids a gift may carry, from the game's catalogue, as a JSON array: the file a
// cloud server checks gifts against.
#include "game/cloud/GiftItems.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write-gift-items FILE.json\n";
        return 1;
    }
    std::ofstream out(argv[1]);
    out << nlohmann::json(paw::giftItemIds()).dump() << '\n';
    return out ? 0 : 2;
}
