// The map's reward buttons on the screens the game meets (16:9, 20:9, 4:3): each lies wholly on
// screen, takes a tap at its centre, and covers no shop or shop plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "RewardFixture.h"
#include "engine/render/ViewMapping.h"
#include "game/contract/RewardPaths.h"
#include "support/CaseName.h"

namespace {

// Opens the map at three screen shapes and checks every reward button by geometry and by a real
// tap. Boxes in scene units are compared with the shops and their plates, and their corners are
// mapped to pixels and compared with the viewport. Each tap's popup is closed with the back key
// before the next button is tried. The screen size is set before the map opens, so the map is laid
// out for that shape.
struct ScreenCase {
    const char* name;
    int w, h;
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

struct Box {
    float left, right, bottom, top;
    bool overlaps(const Box& o) const {
        // The comparison is strict, so boxes that only share an edge, such as 0 to 1 and 1 to 2,
        // do not overlap.
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

Box worldBox(const eng::SceneObject& o) {
    // The object's position is taken as the centre of its rectangle and rotation is ignored, so
    // the box fits upright objects only.
    const eng::Vec2 half = o.size() * 0.5f;
    const eng::Vec3 scale = o.lossyScale();
    const eng::Vec3 c = o.position();
    return {c.x - half.x * scale.x, c.x + half.x * scale.x, c.y - half.y * scale.y, c.y + half.y * scale.y};
}

class RewardDock : public RewardFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(RewardDock, EveryButtonIsOnScreenTakesItsTapAndCoversNoShop) {
    const ScreenCase& c = GetParam();
    driver->engine().screen() = {c.w, c.h, 1.0f};
    openMap();
    const eng::ViewMapping view(driver->engine().screen(), driver->engine().camera());
    const eng::PixelRect port = view.viewportPixels();
    std::vector<Box> shops;
    // Four shops with a plate each give eight boxes that every button must stay clear of.
    for (int shop = 1; shop <= 4; ++shop) {
        const std::string path = "Canvas/Restaurant" + std::to_string(shop);
        shops.push_back(worldBox(*find(path)));
        shops.push_back(worldBox(*find(path + "/ProgressPlate")));
    }
    for (const char* path :
         {RewardPaths::MapWheelButton, RewardPaths::MapAchievementsButton, RewardPaths::MapDailyButton,
          RewardPaths::MapVideoButton, RewardPaths::MapSocialButton}) {
        eng::SceneObject* button = find(path);
        ASSERT_NE(button, nullptr) << path;
        const Box box = worldBox(*button);
        // Two opposite corners are enough for an upright box: if both are inside the viewport, so
        // is the rest.
        for (const eng::Vec2 corner : {eng::Vec2{box.left, box.bottom}, eng::Vec2{box.right, box.top}}) {
            const eng::Vec2 px = view.sceneToPixel(corner);
            EXPECT_TRUE(px.x >= port.x && px.x <= port.x + port.w && px.y >= port.y &&
                        px.y <= port.y + port.h)
                << path << " reaches off the screen";
        }
        for (const Box& shop : shops) EXPECT_FALSE(box.overlaps(shop)) << path << " covers a shop";
        const eng::Vec3 centre = button->position();
        eng::SceneObject* took = driver->tapAt({centre.x, centre.y});
        ASSERT_NE(took, nullptr) << path;
        // A child of the button, such as its icon, may take the tap on its behalf.
        EXPECT_TRUE(took == button || took->isChildOf(*button)) << path << " tap went to " << took->name();
        driver->stepFrames(2);
        eng::BackButton::press(driver->engine());  // closes the popup the tap opened
        driver->stepFrames(2);
    }
    // The wheel's popup must not have outlived its back key press.
    EXPECT_EQ(find("Canvas/FortuneWheel"), nullptr);
}

// The case names contain spaces, which GoogleTest does not accept in test names, so they pass
// through caseName.
INSTANTIATE_TEST_SUITE_P(Screens, RewardDock,
                         ::testing::Values(ScreenCase{"16 by 9", 1280, 720},
                                           ScreenCase{"20 by 9", 2400, 1080},
                                           ScreenCase{"4 by 3", 1024, 768}),
                         [](const auto& info) { return caseName(info.param.name); });

}  // namespace
