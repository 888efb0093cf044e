#pragma once

#include "engine/objects/Ref.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEvent.hpp"

#include <string>
#include <vector>

namespace paw::engine {

class Text;

// A choice among named options. A click opens a list below it, built as a child "Dropdown List"
// with one button per option ("Item 0: English", ...); picking one sets the value and closes it.
class Dropdown : public Selectable {
public:
    const std::vector<std::string>& options() const { return options_; }
    void setOptions(std::vector<std::string> options);
    int value() const { return value_; }
    // Clamped to the options; listeners hear each change.
    void setValue(int index);
    UiEvent<int>& onValueChanged() { return onValueChanged_; }
    // The label that shows the chosen option.
    void setCaptionText(Text* caption);

    bool isExpanded() const { return static_cast<bool>(list_); }
    void show();
    void hide();

    void onPointerClick(const PointerEvent&) override;
    void onDisable() override;

private:
    void showCaption();

    std::vector<std::string> options_;
    int value_ = 0;
    UiEvent<int> onValueChanged_;
    Ref<Text> caption_;
    Ref<GameObject> list_;
};

} // namespace paw::engine
