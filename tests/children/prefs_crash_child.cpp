// Writes preference keys in a loop until it is killed. After each set has returned it prints the
// key's number on its own line and flushes, so the parent knows which values must have survived.
//
//   prefs_crash_child PATH RUN
// writes "run<RUN>_<i>" = i * 7 (ints) and, every third key, "run<RUN>_<i>_s" = a string.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/SqlitePreferenceStore.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PATH RUN\n", argv[0]);
        return 2;
    }
    eng::log::setEcho(false);
    auto store = eng::SqlitePreferenceStore::open(argv[1]);
    const std::string prefix = std::string("run") + argv[2] + "_";
    std::printf("open\n");
    std::fflush(stdout);
    for (int i = 0;; ++i) {
        const std::string key = prefix + std::to_string(i);
        store->setInt(key, i * 7);
        if (i % 3 == 0) store->setString(key + "_s", std::string(static_cast<size_t>(i % 200), 'a') + key);
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
}
