#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Text;
}

namespace paw {

// A countdown read-out: the sleep's time left, and the need-decay clock's text.
class showTimeLeft : public engine::Component {
public:
    engine::Ref<engine::Text> textTime;

    void requiredReferences(engine::RequiredReferences& needs) const override {
        needs.need("textTime", textTime);
    }
    void showTimeText(const std::string& hoursMin);
    // Hours (0 to 23), minutes and seconds of the duration, two digits each: "02:30:00".
    void showTimeTextNewVersion(int seconds);
    static std::string formatHms(int seconds);
};

} // namespace paw
