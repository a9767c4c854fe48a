#pragma once
// What a shop's kitchen holds, as far as the dish catalogue is concerned: the names of the scene objects
// that can go onto each dish (combination names are built of them) and the ready-made plates, which
// bind to the stage named like their foodID. The kitchen scenes describe themselves in this form so
// that the content check can hold the catalogue against them.

#include <string>
#include <vector>

struct KitchenInventory {
    struct Part {
        std::string name;                 // scene object name
        bool readyMade = false;           // a plate whose foodID is `name`
        bool onBelt = false;              // a belt item (a ready-made plate on the conveyor belt)
        std::vector<std::string> dishes;  // dish names it can go onto (a ready-made plate: its own)
    };
    int restaurant = 0;
    std::vector<Part> parts;
};
