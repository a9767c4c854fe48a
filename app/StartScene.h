#pragma once
// Which scene the program opens when none is named: the first of the game's own start scenes that
// is registered, so the program keeps starting while scenes are still being authored.

#include <string>
#include <vector>

inline const std::vector<std::string>& startScenePreference() {
    static const std::vector<std::string> order{"Map", "ArtBoard"};
    return order;
}

// requested when it names a registered scene; else the preferred start; else any registered scene;
// empty when there is nothing to open or the requested scene does not exist.
template <class HasScene>
std::string chooseStartScene(const std::string& requested, const std::vector<std::string>& registered,
                             HasScene&& hasScene) {
    if (!requested.empty()) return hasScene(requested) ? requested : std::string();
    for (const std::string& name : startScenePreference())
        if (hasScene(name)) return name;
    return registered.empty() ? std::string() : registered.front();
}
