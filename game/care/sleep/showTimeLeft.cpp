/*
 * Turns a number of seconds into clock text and puts it on a text element.
 */
#include "game/care/sleep/showTimeLeft.hpp"

#include "engine/ui/Text.hpp"

#include <algorithm>
#include <cstdio>

namespace paw {

void showTimeLeft::showTimeText(const std::string& hoursMin) {
    textTime->setText(hoursMin);
}

void showTimeLeft::showTimeTextNewVersion(int seconds) {
    showTimeText(formatHms(seconds));
}

std::string showTimeLeft::formatHms(int seconds) {
    // Negative input counts as 0. Whole days drop out below: 90061 seconds reads 01:01:01.
    const int s = std::max(seconds, 0);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600 % 24, s / 60 % 60, s % 60);
    return text;
}

} // namespace paw
