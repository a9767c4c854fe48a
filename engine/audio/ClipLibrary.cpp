/*
 * One function-local static table, built on first use, backs every call, and lookups by
 * string_view build no string unless a path is missing.
 */
#include "engine/audio/ClipLibrary.h"

#include <map>
#include <set>

#include "engine/core/Log.h"

namespace eng {
namespace {

struct Table {
    std::map<std::string, AudioClip, std::less<>> clips;
    std::set<std::string, std::less<>> reportedMissing;  // so a missing clip asked every frame logs once
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

void ClipLibrary::add(AudioClip clip) {
    if (clip.empty()) return;
    // Copied out first, because the next call moves the clip away.
    std::string name = clip.name();
    table().clips.insert_or_assign(std::move(name), std::move(clip));
}

bool ClipLibrary::has(std::string_view path) {
    return table().clips.find(path) != table().clips.end();
}

AudioClip ClipLibrary::load(std::string_view path) {
    Table& t = table();
    if (auto it = t.clips.find(path); it != t.clips.end()) return it->second;
    // insert reports true only for a path not yet in the set, so the warning comes on the first
    // miss and can come again only after clear.
    if (t.reportedMissing.insert(std::string(path)).second)
        log::warning("no sound clip at " + std::string(path));
    return {};
}

std::vector<std::string> ClipLibrary::paths() {
    std::vector<std::string> out;
    for (const auto& [path, clip] : table().clips) out.push_back(path);
    return out;
}

size_t ClipLibrary::size() {
    return table().clips.size();
}

void ClipLibrary::clear() {
    table().clips.clear();
    table().reportedMissing.clear();
}

}  // namespace eng
