#pragma once
// `glimmora --check-content [--content DIR]`: load every content file, print each problem on its own
// line and a closing summary. Returns the process exit code: 0 when nothing stops the game, else 1.

#include <iosfwd>
#include <string>

int runCheckContent(const std::string& dir);
int runCheckContent(const std::string& dir, std::ostream& out);
