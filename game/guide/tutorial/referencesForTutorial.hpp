#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <map>
#include <string>
#include <string_view>

namespace paw {

// The home scene's holder of the objects the tutorial steps use, by their field names
// ("ChooseBreedHeadBody", "ButtonsScript", "TUTORIAL_Hand", ...). Each room links its own.
class referencesForTutorial : public engine::Component {
public:
    static constexpr std::string_view objectName = "referencesForTutorial";

    void link(std::string field, engine::GameObject* object) { links_[std::move(field)] = object; }
    // Null when the field is not linked or its object is gone.
    engine::GameObject* get(std::string_view field) const {
        auto it = links_.find(std::string(field));
        return it == links_.end() ? nullptr : it->second.get();
    }

private:
    std::map<std::string, engine::Ref<engine::GameObject>> links_;
};

} // namespace paw
