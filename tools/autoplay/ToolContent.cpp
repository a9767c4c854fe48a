/*
 * Loads and installs the authored content, printing every reported problem to stderr but returning
 * false only when there are errors.
 */
#include "tools/autoplay/ToolContent.h"

#include <cstdio>

#include "content/Content.h"
#include "content/scenes/KitchenObjects.h"
#include "game/data/ContentLoader.h"

bool loadToolContent() {
    const ContentProblems problems =
        ContentLoader::loadAndInstall(defaultContentDir(), &kitchenInventories());
    if (problems.size() > 0) std::fputs(problems.report().c_str(), stderr);
    return !problems.hasErrors();
}
