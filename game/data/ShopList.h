#pragma once
// Every database file holds one array of the four shops under its root key; this reads where it is
// and how many entries to walk, reporting a count other than the number of shops.

#include <cstddef>
#include <optional>

#include "game/data/JsonCursor.h"

struct ShopList {
    JsonCursor shops;
    std::optional<std::size_t> count;  // none: the root or the array is malformed (already reported)

    static ShopList read(const JsonCursor& root, const char* key);
    std::size_t size() const { return count.value_or(0); }
};
