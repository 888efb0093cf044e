/*
 * Fills and places the character-stats card. Opening it through showAt activates the card last,
 * after its place and close button are set. onEnable then copies the carried stats into the public
 * fields and writes them out, together with the rank, the breed's picture and the XP. Nothing is
 * saved here.
 */
#include "game/care/progress/petStatsRpgShow.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <array>
#include <charconv>

namespace paw {

namespace {
// The rank of one XP; more XP, a smaller (better) rank.
constexpr int kRankBase = 50000;
constexpr int kDecimals = 2;
} // namespace

// These four are used below without a test. The other texts are tested before use and may be left
// unset.
void petStatsRpgShow::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("petImg", petImg);
    needs.need("petsXp", petsXp);
    needs.need("animy", animy);
    needs.need("closeBtn", closeBtn);
}

// Writes the shortest form that reads back as the same float, so 12.5 gives "12.5" and 3 gives
// "3". It does no rounding itself; onEnable rounds first.
std::string petStatsRpgShow::statText(float value) {
    std::array<char, 32> digits{};
    auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return ec == std::errc() ? std::string(digits.data(), end) : std::string("0");
}

// Integer division drops the fraction: 1200 XP gives 50000 / 1200 = 41. No hub or no XP gives 0,
// which also keeps the division from a zero divisor.
float petStatsRpgShow::calculateWorldRanking() {
    ReturnInfo* info = ReturnInfo::Instance();
    const int xp = info ? info->getCurrentXpInt() : 0;
    return xp > 0 ? static_cast<float>(kRankBase / xp) : 0;
}

void petStatsRpgShow::onEnable() {
    ReturnInfo* info = ReturnInfo::Instance();
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    if (!info) return;
    // Without the carried save each stat reads as 0.
    const auto stat = [&](int id) {
        return info->Round(carried ? carried->getRpgStatPetValue(id) : 0, kDecimals);
    };
    Happy = stat(1);
    Health = stat(2);
    Weight = stat(3);
    Discipline = stat(4);
    Loyalty = stat(5);
    // Pairs each text with a copy of its value, so the fields must be assigned before this.
    const std::array<std::pair<engine::Ref<engine::Text>*, float>, 5> shown{
        {{&txtValueHappy, Happy},
         {&txtValueHealth, Health},
         {&txtValueWeight, Weight},
         {&txtValueDiscipline, Discipline},
         {&txtValueLoyalty, Loyalty}}};
    for (const auto& [text, value] : shown)
        if (*text) (*text)->setText(statText(value));
    if (rankingNumberTxt)
        rankingNumberTxt->setText("#" + std::to_string(static_cast<int>(calculateWorldRanking())));
    if (worldRankingTxt && info->languageClassExtra)
        worldRankingTxt->setText(
            std::string(info->languageClassExtra->rankTranslate(info->returnLanguage())));
    petImg->setSprite(info->returnBreedImage());
    petsXp->setText(std::to_string(info->getCurrentXpInt()));
}

void petStatsRpgShow::showAt(float x, float y, bool closable) {
    if (engine::Transform* parent = transform().parent()) parent->gameObject().setActive(true);
    if (engine::RectTransform* rect = gameObject().rectTransform()) rect->setAnchoredPosition({x, y});
    closeBtn->setActive(closable);
    gameObject().setActive(true);
}

void petStatsRpgShow::showRpgStatsFromBtn() {
    showAt(700, 11, true);
}

void petStatsRpgShow::showRpgStatsNewLevel() {
    showAt(330, -75, false);
}

void petStatsRpgShow::onCloseRpgStats() {
    animy->setTrigger("out");
}

} // namespace paw
