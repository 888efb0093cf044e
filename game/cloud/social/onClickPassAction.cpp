/*
 * Stores an action with its number, or with a key and data as well, runs it when the button is
 * clicked and then, if asked, destroys the object; both kinds share one ActionID.
 */
#include "game/cloud/social/onClickPassAction.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/World.hpp"

namespace paw {

void onClickPassAction::setOnClickActionMethod(Action action, int actionID) {
    action_ = std::move(action);
    ActionID = actionID;
}

void onClickPassAction::onClickBtn() {
    if (action_) action_(ActionID);
    closeIfAsked();
}

void onClickPassAction::setOnClickActionMethodWdata(ActionWdata action, std::string key,
                                                    std::vector<std::int32_t> values, int actionID) {
    actionWdata_ = std::move(action);
    keyHolder = std::move(key);
    data = std::move(values);
    ActionID = actionID;
}

void onClickPassAction::onClickBtnWdata() {
    if (actionWdata_) actionWdata_(keyHolder, data, ActionID);
    closeIfAsked();
}

// Called last in both click methods, so the action runs before its object is destroyed.
void onClickPassAction::closeIfAsked() {
    if (destroyWindowOnClick) world().destroy(gameObject());
}

} // namespace paw
