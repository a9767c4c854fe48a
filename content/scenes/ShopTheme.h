#pragma once
// How each shop looks: its title, colours, shop-window pictures and the faces of its customers.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct ShopTheme {
    int shop = 1;
    std::string title;
    eng::Color wall;
    eng::Color wallTrim;
    eng::Color floor;
    eng::Color counter;
    eng::Color accent;
    std::vector<std::string> decor;      // emoji shown on the shelves behind the customers
    std::vector<std::string> customers;  // one emoji face per customer template

    static const ShopTheme& of(int shop);
    static constexpr int kCustomerTemplates = 4;
    // "Customers/Restaurant2/Customer3"
    static std::string customerTemplatePath(int shop, int index);
};
