#pragma once
// Builds every scene and template the contract names (with the authored content already installed) and
// returns one line for each name that does not resolve: a missing template, a tag nobody carries, a
// path that leads nowhere or to an object of the wrong kind. Empty when the builders keep the contract.

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Engine;
}

// `adjust` runs on each engine right after the content is registered (a test replaces a builder).
std::vector<std::string> checkContract(const std::function<void(eng::Engine&)>& adjust = {});
