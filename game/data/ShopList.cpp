/*
 * Finds the shop array under a root key and reads its length, checking it against the number of
 * shops.
 */
#include "game/data/ShopList.h"

#include <string>

#include "game/data/GameConstant.h"

ShopList ShopList::read(const JsonCursor& root, const char* key) {
    if (!root.expectObject({key})) return {root, std::nullopt};
    ShopList list{root[key], std::nullopt};
    list.count = list.shops.readArraySize();
    if (list.count && *list.count != GameConstant::RestaurantsNumber)
        list.shops.error("must hold " + std::to_string(GameConstant::RestaurantsNumber) + " shops (" +
                         std::to_string(*list.count) + ")");
    // A wrong count is reported but kept, so size() still matches the entries found.
    return list;
}
