#pragma once

#include "engine/objects/Component.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace paw {

// A button's click handed on to an action with a number, or with a key and data; a window's
// button may take its window with it.
class onClickPassAction : public engine::Component {
public:
    using Action = std::function<void(int)>;
    using ActionWdata = std::function<void(const std::string&, const std::vector<std::int32_t>&, int)>;

    bool destroyWindowOnClick = false; // set in the scene
    int ActionID = 0;
    std::string keyHolder;
    std::vector<std::int32_t> data;

    void setOnClickActionMethod(Action action, int actionID);
    void onClickBtn();
    void setOnClickActionMethodWdata(ActionWdata action, std::string key, std::vector<std::int32_t> values,
                                     int actionID);
    void onClickBtnWdata();

private:
    void closeIfAsked();
    Action action_;
    ActionWdata actionWdata_;
};

} // namespace paw
