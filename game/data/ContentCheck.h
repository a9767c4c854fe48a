#pragma once
// `glimmora --check-content [--content DIR]`: load every content file, print each problem on its own
// line and a closing summary. Returns the process exit code: 0 when nothing stops the game, else 1.

#include <iosfwd>
#include <string>
#include <vector>

#include "game/data/KitchenInventory.h"

// With `kitchens`, the dish catalogues are also held against the shops' kitchens.
int runCheckContent(const std::string& dir, const std::vector<KitchenInventory>* kitchens = nullptr);
int runCheckContent(const std::string& dir, std::ostream& out,
                    const std::vector<KitchenInventory>* kitchens = nullptr);
