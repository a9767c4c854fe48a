#pragma once
// Templates ("prefabs") loaded by resource path, e.g. "Game/MissionPopup". A template is a builder that
// fills a fresh root object; instantiate() makes a copy under a parent.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SceneObject;

enum class Layout {
    Keep,   // the copy keeps the template's local position and scale under its new parent
    Reset,  // the copy sits at the parent's origin with scale 1
};

class Templates {
  public:
    using Builder = std::function<void(SceneObject& root)>;

    void add(std::string path, Builder builder);
    bool has(std::string_view path) const;
    std::vector<std::string> paths() const;

    // A copy of the template under parent (a root of the active scene when parent is null), woken
    // after it is built. Returns nullptr, with a log line, when no template has that path.
    SceneObject* instantiate(std::string_view path, SceneObject* parent = nullptr,
                             Layout layout = Layout::Keep);

  private:
    std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace eng
