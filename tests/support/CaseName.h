#pragma once
// "2:1 bars, centre" -> "21BarsCentre": a readable parameterised-test name from a case's description.

#include <cctype>
#include <string>
#include <string_view>

inline std::string caseName(std::string_view what) {
    std::string out;
    bool upper = true;
    for (char c : what) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            upper = true;
            continue;
        }
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return out;
}
