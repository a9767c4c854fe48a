#pragma once
// The one entry point for the authored content: reads every file of the content folder, checks what
// the rules rely on and lists every problem found, not just the first.

#include <memory>
#include <string>

#include "game/data/ContentProblems.h"
#include "game/data/GameContent.h"
#include "game/data/KitchenInventory.h"

struct ContentLoadResult {
    // Always filled, as far as the files could be read; install it only when ok().
    std::unique_ptr<GameContent> content;
    ContentProblems problems;

    bool ok() const { return !problems.hasErrors(); }
};

class ContentLoader {
  public:
    // With `kitchens`, each shop's catalogue is also held against what its kitchen holds.
    using Kitchens = std::vector<KitchenInventory>;
    static ContentLoadResult loadAll(const std::string& contentDir, const Kitchens* kitchens = nullptr);
    // Loads and installs the content when it has no errors; returns the problems either way.
    static ContentProblems loadAndInstall(const std::string& contentDir, const Kitchens* kitchens = nullptr);
    // Only the problems, for the content check of the command line and the tools.
    static ContentProblems checkContent(const std::string& contentDir, const Kitchens* kitchens = nullptr);
};
