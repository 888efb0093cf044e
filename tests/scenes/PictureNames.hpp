#pragma once

#include <string>
#include <string_view>

namespace paw::test {

// True when the sprite has a row in scenes/common/Pictures.table or a file kept in the assets.
bool hasPicture(std::string_view sprite);

} // namespace paw::test
