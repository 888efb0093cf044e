#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
class Text;
} // namespace paw::engine

namespace paw {

// The offline privacy policy, shown in eight pages of equal length after an introduction.
class privacyPolicyLogic : public engine::Component {
public:
    static constexpr int pageCount = 8;
    static constexpr std::string_view onlinePolicy = "https://pawville.example/privacy";

    std::string languageIs;
    std::string readPath;
    std::string setTextContentBIGsave;
    std::string setTextContent;
    int countPage = 1;
    engine::Ref<engine::Text> testTexter;
    engine::Ref<engine::GameObject> PrivacyContent;
    engine::Ref<engine::Text> titlePrivacy;
    engine::Ref<engine::Text> fullPrivacyPolicy;
    engine::Ref<engine::GameObject> windowPolicy;

    void onEnable() override { countPage = 1; }
    void start() override { setOnStartRead(); }

    // The text resource of a language code; English for any code without its own.
    static std::string_view resourceFor(std::string_view language);
    // Part `page` of `text`: pages 1 to 7 hold an eighth of its characters, page 8 the rest.
    static std::string pagePart(std::string_view text, int page);

    // Titles in the current language, then the text of that language from page 1.
    void setOnStartRead();
    void stringHandleAndSetPageText(int page);
    void onclickNextPage();
    void activatePolicyWindow();
    void openOnlinePolicy();
};

} // namespace paw
