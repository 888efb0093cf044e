#pragma once

#include "engine/objects/Ref.hpp"

#include <string_view>
#include <vector>

namespace paw::engine {

// The scene references a component cannot work without, each by its field's name; the world
// checks them once a scene is built, so a builder that forgot one fails loudly, not silently.
class RequiredReferences {
public:
    template <class T> void need(std::string_view field, const Ref<T>& ref) {
        if (!ref) missing_.push_back(field);
    }
    template <class T> void need(std::string_view field, const T* pointer) {
        if (!pointer) missing_.push_back(field);
    }
    const std::vector<std::string_view>& missing() const { return missing_; }

private:
    std::vector<std::string_view> missing_;
};

} // namespace paw::engine
