#include "platform/window/PictureSprites.hpp"

namespace paw::platform {

void PictureSprites::put(std::string_view name, Screenshot picture, Filter filter) {
    entries_.insert_or_assign(std::string(name), Entry{std::move(picture), next_++, filter});
}

void PictureSprites::remove(std::string_view name) {
    if (auto it = entries_.find(name); it != entries_.end()) entries_.erase(it);
}

const Screenshot* PictureSprites::find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second.picture;
}

std::uint64_t PictureSprites::version(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? 0 : it->second.version;
}

PictureSprites::Filter PictureSprites::filter(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? Filter::Point : it->second.filter;
}

} // namespace paw::platform
