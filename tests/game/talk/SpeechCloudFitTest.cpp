#include "tests/game/core/flow/StartupFixture.hpp"
#include "tests/support/LayoutFindings.hpp"

#include "app/StateDump.hpp"
#include "engine/ui/Text.hpp"
#include "game/texts/families/pet/PetCareLinesExtra.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

struct SpeechCloudFit : StartupFixture {};

// The pet's longest care line, in each language, is shown whole in its cloud: the words shrink or
// wrap inside the cloud's edge and never run out of it.
TEST_F(SpeechCloudFit, ThePetsLongestLineInEachLanguageFitsItsCloud) {
    reachHome();
    auto* said = world().find("DogSayText")->getComponent<engine::Text>();
    for (size_t language = 0; language < 4; ++language) {
        std::string_view longest;
        for (const TextRow& row : PetCareLinesExtra::textRows())
            if (row.text[language].size() > longest.size()) longest = row.text[language];
        SCOPED_TRACE(std::string(longest));
        said->setText(std::string(longest));
        const std::string found = layoutFindings(app::dumpState(world()));
        EXPECT_EQ(found.find("text-overflow /Canvas/DogSayHolder/DogSayText"), std::string::npos) << found;
    }
}

} // namespace
} // namespace paw::test
