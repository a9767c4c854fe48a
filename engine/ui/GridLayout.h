#pragma once
// Arranges the active children of its object in a grid, row by row from the top left: cells of
// cellSize with spacing between them and padding around, `columns` to a row (0: as many as fit the
// object's width). The grid is centred horizontally in the object; a short last row starts at the
// left like the others. With fitHeight the object's height
// grows to the rows (a scroll view's content). Lays out when enabled, and again whenever the set
// of active children or a setting changes; layout() does it at once.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

class SceneObject;

class GridLayout : public Behaviour {
  public:
    Vec2 cellSize{1, 1};
    Vec2 spacing{0.1f, 0.1f};
    float padding = 0;
    int columns = 0;
    bool resizeChildren = true;  // give each child the cell's size
    bool fitHeight = false;

    void layout();
    int columnCount() const;
    // The local position of cell i (0 at the top left).
    Vec2 cellPosition(int index, int childCount) const;

  protected:
    void onEnable() override { layout(); }
    void update() override;

  private:
    struct Settings {
        Vec2 cellSize, spacing;
        float padding;
        int columns;
        bool resizeChildren, fitHeight;
        Vec2 size;
        friend bool operator==(const Settings&, const Settings&) = default;
    };
    Settings settings() const;

    std::vector<const SceneObject*> signature_;
    Settings laidOutWith_{};
};

}  // namespace eng
