#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class GameObject;
class Text;
} // namespace paw::engine

namespace paw {

class DiaryStrings;

// A memory's diary page: the day, the pet's entry with a tip, and whose diary it is.
class DiaryLogic : public engine::Component {
public:
    static constexpr std::string_view tipLabel = "Tipy Tip: ";
    static constexpr int tutorialOpenStep = 79;

    // Set in the scene.
    engine::Ref<engine::GameObject> Diary;
    engine::Ref<engine::Text> DayText, DiaryText, DiaryNameTxt;
    engine::Ref<DiaryStrings> diaryStrings;

    // Taken once, when the page first becomes active.
    std::string getLanguage, breed;
    int currentLevel = 0;
    int nodeClicked = 0;
    std::string dayText, diaryText;

    void start() override { setStuffOnStart(); }
    void requiredReferences(engine::RequiredReferences& needs) const override;
    void setStuffOnStart();
    void diaryOnClick();
};

} // namespace paw
