#pragma once

#include <set>

namespace paw {

// Every item id a gift may carry: the catalogue's items and the social ones (emojis, chicks,
// letters, poos). The cloud checks gifts against it.
std::set<int> giftItemIds();

} // namespace paw
