#include "cloud/Store.hpp"

namespace paw::cloud {

std::int64_t Store::write(Database db, const NodePath& path, const Tree& value,
                          const std::function<bool()>& allowed) {
    return transaction([&]() -> std::vector<Write> {
        if (allowed && !allowed()) return {};
        return {{db, path, value}};
    });
}

void Store::placeLeaf(Tree& out, const NodePath& path, const std::string& at, std::string_view leafPath,
                      Tree value) {
    // Below the node: the rest of the path after "at/".
    std::string_view rest(leafPath);
    if (!path.isRoot()) rest.remove_prefix(at.size() + 1);
    Tree* node = &out;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        node = &(*node)[std::string(rest.substr(0, slash))];
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    *node = std::move(value);
}

} // namespace paw::cloud
