/*
 * Maps item ids to sprite names, tints and scales, and answers which ids are consumable, have
 * levels or are kept out of gifts. Everything rests on fixed id ranges held in constant tables, so
 * the functions keep no state. The level computed from an id also drives its tint, which ties the
 * blanket and tool ranges to the six level tints.
 */
#include "game/core/hub/ReturnInfo.hpp"

#include <array>
#include <string_view>

namespace paw {

namespace {

// Red sits in the lowest byte and full opacity in the highest: rgb(255, 168, 1) becomes
// 0xFF01A8FF.
constexpr ReturnInfo::Color32 rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return r | (g << 8) | (b << 16) | (0xFFu << 24);
}

// The callers pass last as a valid id, such as 20 to 25 for six blankets, and index tables with
// item - first after the test.
bool between(int item, int first, int last) {
    return ReturnInfo::intIsInRange(item, first, last);
}

// The first id of each of the four tool families, in their shelf order on the level tints.
constexpr std::array<int, 4> toolFamilies{140, 160, 180, 200};

bool isTool(int item) {
    for (int first : toolFamilies)
        if (between(item, first, first + 5)) return true;
    return false;
}

// The name array has a fixed size of 12, so shorter families leave empty entries at its end. count
// keeps lookups off those entries and has to match the names given.
struct NamedFamily {
    int first;
    std::array<std::string_view, 12> names;
    int count;
};
constexpr std::array<NamedFamily, 9> namedFamilies{{
    {1, {"Mask_1", "Mask_2", "Mask_3", "Mask_4", "Mask_5", "Mask_6"}, 6},
    {40, {"Water", "DogTea", "CarrotJuice", "VitaminWater", "MineralWater", "EnergyDrink"}, 6},
    {60, {"Chicken", "Beef", "Pork", "Turqey", "Shrimp", "Tuna", "Salmon"}, 7},
    {80, {"Cucumber", "Broccoli", "Carrot", "GreenBeans", "GreenPeas", "Zucchini", "Pumpkin"}, 7},
    {100, {"Apple", "Banana", "Blueberries", "Strawberries", "Watermelon"}, 5},
    {120, {"GummyBear", "Pie", "Cake", "SweetJelly", "GoodBoyTreat", "energyBar"}, 6},
    {500, {"fertBas", "fertNit", "fertOrg", "fertRad"}, 4},
    {600, {"hosey", "sprinkler", "fountain", "cloud", "showel", "net"}, 6},
    {1000,
     {"paperMilla", "bubbleMachineA", "MouthToyFull", "BallA", "boxingGloveFull", "RockingHorse", "springA",
      "kiteA", "baloonGenerator", "balerinaFull", "ufo", "canon"},
     12},
}};

// One sprite serves every level of a family; the levels are told apart by their tint.
struct SharedName {
    int first;
    int last;
    std::string_view name;
};
constexpr std::array<SharedName, 8> sharedNames{{
    {20, 25, "Blanket_1"},
    {140, 145, "Magnifyglass"},
    {160, 165, "toothbrush"},
    {180, 185, "spraycans"},
    {200, 205, "sponges"},
    {400, 411, "butterfly"},
    {9900, 9901, "Chick"},
    {9902, 9903, "catyMessage"},
}};

constexpr ReturnInfo::Color32 kWhite = rgb(255, 255, 255);

// Tints by level 1-6, shared by the blankets and the four tools, and the few items that differ.
constexpr std::array<ReturnInfo::Color32, 6> levelTints{rgb(255, 168, 1),   rgb(153, 255, 161),
                                                        rgb(146, 206, 255), rgb(222, 179, 255),
                                                        rgb(255, 154, 150), rgb(254, 255, 97)};
struct OwnTint {
    int item;
    ReturnInfo::Color32 color;
};
// These win over the level tints: item 22 would be level 3 but takes its own colour.
constexpr std::array<OwnTint, 4> ownTints{{
    {20, rgb(116, 185, 255)},
    {22, rgb(69, 247, 255)},
    {202, rgb(0, 200, 0)},
    {205, rgb(255, 94, 83)},
}};

constexpr std::array<ReturnInfo::Color32, 12> butterflyTints{
    rgb(173, 200, 255), rgb(255, 255, 255), rgb(245, 255, 191), rgb(40, 153, 255),
    rgb(138, 138, 138), rgb(109, 255, 93),  rgb(232, 127, 255), rgb(255, 160, 200),
    rgb(255, 91, 92),   rgb(255, 181, 110), rgb(86, 255, 148),  rgb(255, 223, 0)};
// Shares its index, item - 400, with butterflyTints, so both tables need one entry per id from 400
// to 411.
constexpr std::array<float, 12> butterflyScales{0.8f, 1.0f,  0.9f, 1.2f, 1.2f, 1.1f,
                                                1.1f, 1.15f, 1.0f, 1.1f, 1.2f, 2.0f};
constexpr std::array<ReturnInfo::Color32, 5> naughtyTints{
    rgb(255, 255, 255), rgb(159, 116, 82), rgb(255, 214, 82), rgb(121, 168, 57), rgb(255, 133, 231)};

} // namespace

// Families with a name per item come first, then those sharing one sprite. The ranges don't
// overlap, so an id matches at most one of them; 42 is entry 2 of the family starting at 40,
// "CarrotJuice".
std::string ReturnInfo::getItemImgName(int item) {
    for (const NamedFamily& family : namedFamilies)
        if (between(item, family.first, family.first + family.count - 1))
            return std::string(family.names[static_cast<size_t>(item - family.first)]);
    for (const SharedName& shared : sharedNames)
        if (between(item, shared.first, shared.last)) return std::string(shared.name);
    // Sprite numbers start at 1, so item 300 gives "flower1" and 311 gives "flower12".
    if (between(item, 300, 311)) return "flower" + std::to_string(item - 299);
    if (between(item, 9995, 9997)) return "poopa";
    return "noItemHere";
}

std::string ReturnInfo::getEmojiImg(int item) {
    if (!between(item, 9000, 9013)) return {};
    // The offset from 9000 selects the letter: 9000 gives "Emoji/A" and 9013 gives "Emoji/N".
    return std::string("Emoji/") + static_cast<char>('A' + (item - 9000));
}

ReturnInfo::Color32 ReturnInfo::getItemColor(int item) {
    for (const OwnTint& own : ownTints)
        if (own.item == item) return own.color;
    // Level 0 means the item has no levels and is drawn white; the check also keeps level - 1 from
    // indexing below the table.
    const int level = getItemLevelNumber(item);
    return level == 0 ? kWhite : levelTints[static_cast<size_t>(level - 1)];
}

// An id outside the range takes the first tint, just as getButScale takes the first scale.
ReturnInfo::Color32 ReturnInfo::getButColor(int item) {
    return between(item, 400, 411) ? butterflyTints[static_cast<size_t>(item - 400)] : butterflyTints[0];
}

float ReturnInfo::getButScale(int item) {
    return between(item, 400, 411) ? butterflyScales[static_cast<size_t>(item - 400)] : butterflyScales[0];
}

ReturnInfo::Color32 ReturnInfo::naughtyItemsColorGet(int colorId) {
    // Colour ids start at 1, and an unknown one comes out as opaque black.
    return between(colorId, 1, 5) ? naughtyTints[static_cast<size_t>(colorId - 1)] : rgb(0, 0, 0);
}

ReturnInfo::Color32 ReturnInfo::naughtyItemsColorGetWithInt(int colorId) {
    return naughtyItemsColorGet(colorId);
}

bool ReturnInfo::isItemConsumable(int item) {
    return between(item, 40, 45) || between(item, 60, 66) || between(item, 80, 86) ||
           between(item, 100, 104) || between(item, 120, 124) || isTool(item) || between(item, 300, 311) ||
           between(item, 400, 411) || between(item, 500, 503);
}

bool ReturnInfo::isItemConsumableAppliable(int item) {
    return isTool(item);
}

bool ReturnInfo::itemHasLevelsOrNewConsumable(int item) {
    return between(item, 20, 25) || isTool(item);
}

// Takes a shelf kind, not an item id as itemHasLevelsOrNewConsumable does.
bool ReturnInfo::itemGeneralHasLevels(int kind) {
    return between(kind, 0, 1) || between(kind, 4, 7);
}

// True means leave the item out: items 1 and 20 and the first level of each tool family, 140, 160,
// 180 and 200.
bool ReturnInfo::itemGeneralSkipThisForSendGift(int item) {
    if (item == 1 || item == 20) return true;
    for (int first : toolFamilies)
        if (item == first) return true;
    return false;
}

// Levels run from 1 to 6 inside a family: item 22 is level 3 and item 143 is level 4. Other items
// return 0, which getItemColor relies on.
int ReturnInfo::getItemLevelNumber(int item) {
    if (between(item, 20, 25)) return item - 19;
    for (int first : toolFamilies)
        if (between(item, first, first + 5)) return item - first + 1;
    return 0;
}

bool ReturnInfo::doesHaveSecondStat(int kind, int level) {
    return kind == static_cast<int>(itemsGeneral::drinks) && (level == 2 || level == 6);
}

int ReturnInfo::returnMaxNumberItems(int kind) {
    return between(kind, 0, 1) ? 6 : 1;
}

} // namespace paw
