#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <array>
#include <string>
#include <string_view>

namespace paw::engine {
class GameObject;
class Text;
} // namespace paw::engine

namespace paw {

// The language drop-down: shows the language in force, opens and closes the list of choices, and
// saves a choice, which holds until the app starts again.
class DropDownRuvo : public engine::Component {
public:
    // The choices' names, in the order of languages::all and of the choice numbers.
    static constexpr std::array<std::string_view, 4> languageNames{"English", "Deutsche", "Française",
                                                                   "Española"};

    engine::Ref<engine::Text> currentLanguageText;     // set in the scene
    engine::Ref<engine::GameObject> onClickShowEnable; // set in the scene: the list of choices
    int clickCount = 0;
    std::string languageIs;

    void start() override;

    void setCorrectDefaultLanguage();
    // Each click shows the list when it is hidden and hides it when it is shown.
    void onCLickDo();
    // 1 English, 2 German, 3 French, 4 Spanish; any other number keeps the language. The home
    // reloads in every case, so that every screen takes its texts again.
    void changeLanguage(int choice);

private:
    void reloadHome();
};

} // namespace paw
