#pragma once

#include "cloud/NodePath.hpp"
#include "cloud/Tree.hpp"

#include <functional>
#include <optional>
#include <string>

namespace paw::cloud {

// Who may do what, decided by the caller's session (its uid; none before sign-in), never by an
// argument. A client reads its own node and the world database; under its node it writes only
// what the game itself keeps there, and removes only its whole node, a gift entry or its walk node;
// friends, gifts, walks and the referral count are the server's.
class AccessRules {
public:
    // Reads the current value at a path of the main database, for the rules that depend on it.
    using Current = std::function<Tree(const NodePath&)>;

    static bool mayRead(const std::optional<std::string>& uid, Database db, const NodePath& path);
    // A null value is a removal.
    static bool mayWrite(const std::optional<std::string>& uid, Database db, const NodePath& path,
                         const Tree& value, const Current& current);
};

} // namespace paw::cloud
