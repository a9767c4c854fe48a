// Grid layouts place their active children in rows from the top left.
#include <gtest/gtest.h>

#include "engine/driver/HeadlessDriver.h"
#include "engine/ui/GridLayout.h"

namespace {

using eng::SceneObject;

class GridLayoutTest : public ::testing::Test {
  protected:
    eng::HeadlessDriver driver;
    eng::Engine& engine = driver.engine();
    SceneObject* grid = nullptr;
    eng::GridLayout* layout = nullptr;
    std::vector<SceneObject*> kids;

    // The children exist before the layout is added, and the closing step runs the frame that
    // places them. Passing 0 for columns leaves the count to be worked out from the width.
    void make(int n, int columns) {
        grid = engine.create("Grid");
        grid->setSize(6, 4);
        for (int i = 0; i < n; ++i) kids.push_back(engine.create("Cell" + std::to_string(i), grid));
        layout = grid->addComponent<eng::GridLayout>();
        layout->cellSize = {1, 0.5f};
        layout->spacing = {0.2f, 0.1f};
        layout->columns = columns;
        driver.step();
    }
    static void expectAt(const SceneObject* o, float x, float y) {
        EXPECT_NEAR(o->localPosition().x, x, 1e-4f) << o->name();
        EXPECT_NEAR(o->localPosition().y, y, 1e-4f) << o->name();
    }
};

TEST_F(GridLayoutTest, RowsFromTheTopLeftCentredAsAGrid) {
    // The object is 4 high, so its top edge is at 2 and the first row's centre at 2 - 0.25 = 1.75;
    // the next row is 0.6 lower.
    make(5, 3);
    // Three columns 1 wide with 0.2 between: 3.4 wide, centred; rows 0.5 high with 0.1 between.
    expectAt(kids[0], -1.2f, 1.75f);
    expectAt(kids[2], 1.2f, 1.75f);
    expectAt(kids[3], -1.2f, 1.15f);
    // A short last row keeps the grid's columns and is not centred by itself.
    expectAt(kids[4], 0.f, 1.15f);
    EXPECT_EQ(kids[4]->size(), (eng::Vec2{1, 0.5f}));
}

TEST_F(GridLayoutTest, ColumnsFollowTheWidthWhenNotGiven) {
    make(8, 0);
    EXPECT_EQ(layout->columnCount(), 5);  // (6 + 0.2) / 1.2
    // Five columns take 5 + 4 * 0.2 = 5.8, so the first centre is at -2.9 + 0.5 = -2.4.
    expectAt(kids[5], -2.4f, 1.15f);
}

TEST_F(GridLayoutTest, HiddenChildrenLeaveNoGapAndChangesRelayout) {
    make(4, 2);
    kids[1]->setActive(false);
    driver.step();
    expectAt(kids[2], 0.6f, 1.75f);
    SceneObject* extra = engine.create("Extra", grid);
    driver.step();
    driver.step();
    // The active children are 0, 2, 3 and this one, so it lands second in row two.
    expectAt(extra, 0.6f, 1.15f);
}

TEST_F(GridLayoutTest, FitHeightGrowsTheObjectToItsRows) {
    make(7, 3);
    layout->fitHeight = true;
    layout->padding = 0.25f;
    layout->layout();
    // Seven children in three columns make three rows; the padding counts at top and bottom,
    // giving 2.2.
    EXPECT_NEAR(grid->size().y, 0.5f + 3 * 0.5f + 2 * 0.1f, 1e-4f);
    expectAt(kids[0], -1.2f, grid->size().y / 2 - 0.25f - 0.25f);
}

}  // namespace
