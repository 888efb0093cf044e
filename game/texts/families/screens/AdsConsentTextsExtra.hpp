#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string>
#include <string_view>

namespace paw {

// Texts of the watch-an-ad offers, the age and terms windows, the privacy window with its built-in
// policy introduction, the permission and rate prompts and the survey window that
// LanguageClassExtra holds.
class AdsConsentTextsExtra {
public:
    static std::span<const TextRow> textRows();

    // Ad offers and ad rewards: 1 the offer's top text and 2 its bottom text; the empty text for
    // any other number.
    std::string_view watchAddColor(std::string_view izberijezikan, int position) const;
    std::string_view watchAddRandomE(std::string_view izberijezikan, int position) const;
    std::string_view watchAdsSpin(std::string_view izberijezikan) const;
    // 1 a snack, 2 a game; every other number asks for a retry.
    std::string_view doyouwanttowatch(std::string_view izberijezikan, int snackOrCrane) const;
    std::string_view quibboAdGrowthReward(std::string_view izberijezikan) const;

    // Age question and terms window
    std::string_view pleaseSelectYourAge(std::string_view izberijezikan) const;
    std::string_view important(std::string_view izberijezikan) const;
    std::string_view bychoosing(std::string_view izberijezikan) const;
    std::string_view bychoosingAge(std::string_view izberijezikan) const;
    std::string_view termstranslate(std::string_view izberijezikan) const;
    std::string_view addForUnderAge(std::string_view izberijezikan) const;

    // Privacy policy window
    std::string_view privacytitle(std::string_view izberijezikan) const;
    // Seven blocks set apart by an empty line, the sixth ending with the support address; the last
    // one leads over to the offline policy.
    std::string policytextis(std::string_view izberijezikan) const;

    // Permissions, rate prompt and surveys
    std::string_view deniedPermissions(std::string_view izberijezikan) const;
    std::string_view noPermissions(std::string_view izberijezikan) const;
    std::string_view plsrateus(std::string_view izberijezikan) const;
    std::string_view pollTextMain1(std::string_view izberijezikan) const;
    std::string_view pollTextMain2(std::string_view izberijezikan) const;
    std::string_view completedPolls(std::string_view izberijezikan) const;
};

} // namespace paw
