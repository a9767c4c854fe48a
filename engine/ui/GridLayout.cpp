/*
 * Each update compares the active children and the settings with those stored by the last layout,
 * and places the children again when either differs. layout() sets the height first, because
 * cellPosition() measures rows down from the object's top edge.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace eng {
namespace {

std::vector<SceneObject*> activeChildren(const SceneObject& o) {
    std::vector<SceneObject*> out;
    for (size_t i = 0; i < o.childCount(); ++i)
        if (SceneObject* c = o.child(i); c->activeSelf() && !c->destroyed()) out.push_back(c);
    return out;
}

}  // namespace

int GridLayout::columnCount() const {
    if (columns > 0) return columns;
    // The last column needs no gap after it, so one spacing is added back: width 3.2 with cells of
    // 1 and gaps of 0.1 gives 3.3 / 1.1 = 3 columns.
    float usable = object().size().x - 2 * padding + spacing.x;
    float step = cellSize.x + spacing.x;
    return step > 0 ? std::max(1, static_cast<int>(std::floor(usable / step + 1e-4f))) : 1;
}

Vec2 GridLayout::cellPosition(int index, int childCount) const {
    int cols = columnCount();
    int row = index / cols, col = index % cols;
    // Columns line up: a short last row starts where a full one does.
    float fullWidth = std::min(cols, std::max(childCount, 1)) * (cellSize.x + spacing.x) - spacing.x;
    float left = -fullWidth / 2;
    float top = object().size().y / 2 - padding;
    return {left + col * (cellSize.x + spacing.x) + cellSize.x / 2,
            top - row * (cellSize.y + spacing.y) - cellSize.y / 2};
}

void GridLayout::layout() {
    std::vector<SceneObject*> kids = activeChildren(object());
    int n = static_cast<int>(kids.size());
    if (fitHeight) {
        // Rounds up, so 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
        int rows = n > 0 ? (n + columnCount() - 1) / columnCount() : 0;
        float h = 2 * padding + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
        object().setSize(object().size().x, h);
    }
    for (int i = 0; i < n; ++i) {
        Vec2 p = cellPosition(i, n);
        kids[i]->setLocalPosition(p.x, p.y, kids[i]->localPosition().z);
        if (resizeChildren) kids[i]->setSize(cellSize);
    }
    // These pointers are only compared, never followed, so they may outlive the children.
    signature_.assign(kids.begin(), kids.end());
    laidOutWith_ = settings();
}

// With fitHeight the height is a result of layout(), not an input, so it is recorded as 0 and a
// change to it alone starts no new layout.
GridLayout::Settings GridLayout::settings() const {
    return {cellSize,
            spacing,
            padding,
            columns,
            resizeChildren,
            fitHeight,
            fitHeight ? Vec2{object().size().x, 0} : object().size()};
}

void GridLayout::update() {
    std::vector<SceneObject*> kids = activeChildren(object());
    if (!std::equal(kids.begin(), kids.end(), signature_.begin(), signature_.end()) ||
        !(settings() == laidOutWith_))
        layout();
}

}  // namespace eng
