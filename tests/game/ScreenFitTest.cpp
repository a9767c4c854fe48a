// Every control of the map, the shop card and a level lies inside the window, whatever the screen's
// shape: narrow screens (4:3, 16:10) show the whole 16:9 design area with more above and below, wide
// ones (19.5:9, 21:9) show it between two bars. The check runs through the same view mapping that
// drawing and touch use.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "content/art/GameArt.h"
#include "content/scenes/ShopTheme.h"
#include "engine/input/TapRouter.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ViewMapping.h"
#include "game/ui/CameraController.h"
#include "support/CaseName.h"
#include "support/KitchenLevel.h"

namespace {

struct ScreenCase {
    const char* name;
    int w, h;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

const ScreenCase kScreens[] = {
    {"4:3 tablet", 1024, 768},    {"16:10 laptop", 1280, 800}, {"16:9 screen", 1280, 720},
    {"19.5:9 phone", 2340, 1080}, {"21:9 phone", 2520, 1080},
};

bool takesTapsItself(const eng::SceneObject& o) {
    for (const auto& c : o.components())
        if (c->alive() && c->enabled() && c->handlesTaps()) return true;
    return false;
}

// Inside a clipping scroll view an object shows only through the view's own rect.
bool clipped(const eng::SceneObject& o) {
    for (const eng::SceneObject* a = o.parent(); a; a = a->parent())
        for (const auto& c : a->components())
            if (auto* h = dynamic_cast<const eng::DragHandler*>(c.get()); h && h->clipsDescendants())
                return true;
    return false;
}

class ScreenFit : public KitchenLevel, public ::testing::WithParamInterface<ScreenCase> {
  protected:
    void SetUp() override {
        KitchenLevel::SetUp();
        driver->engine().screen() = {GetParam().w, GetParam().h, 1.0f};
        // As the program does: the fit lives on a surviving object.
        eng::SceneObject* fit = driver->engine().create("CameraFit");
        fit->addComponent<CameraController>();
        driver->engine().dontDestroyOnLoad(fit);
    }

    // Every active object that handles taps whose rectangle leaves the window, by path.
    std::vector<std::string> controlsOutside() {
        eng::Engine& engine = driver->engine();
        const eng::ViewMapping view(engine.screen(), engine.camera());
        const eng::PixelRect v = view.viewportPixels();
        std::vector<std::string> outside;
        engine.forEachObject([&](eng::SceneObject& o) {
            if (!takesTapsItself(o) || clipped(o) || o.size().x <= 0 || o.size().y <= 0) return;
            const eng::Vec2 half{o.size().x / 2, o.size().y / 2};
            for (eng::Vec2 corner : {eng::Vec2{-half.x, -half.y}, eng::Vec2{half.x, half.y}}) {
                eng::Vec3 w = o.localToWorld({corner.x, corner.y, 0});
                eng::Vec2 p = view.sceneToPixel({w.x, w.y});
                const float slack = 0.5f;  // rounding of a rect that ends exactly at the edge
                if (p.x < v.x - slack || p.x > v.x + v.w + slack || p.y < v.y - slack ||
                    p.y > v.y + v.h + slack || p.x < -slack || p.y < -slack ||
                    p.x > engine.screen().width + slack || p.y > engine.screen().height + slack) {
                    std::ostringstream what;
                    what << pathOf(o) << " at (" << p.x << ", " << p.y << ")";
                    outside.push_back(what.str());
                    return;
                }
            }
        });
        return outside;
    }
    static std::string pathOf(const eng::SceneObject& o) {
        std::string path = o.name();
        for (const eng::SceneObject* a = o.parent(); a; a = a->parent()) path = a->name() + "/" + path;
        return path;
    }
    static std::string list(const std::vector<std::string>& paths) {
        std::string out;
        for (const std::string& p : paths) out += "\n  " + p;
        return out;
    }
};

TEST_P(ScreenFit, TheMapTheShopCardAndTheLevelListShowEveryControl) {
    driver->loadScene("Map");
    driver->stepFrames(3);
    auto outside = controlsOutside();
    EXPECT_TRUE(outside.empty()) << "the map:" << list(outside);
    ASSERT_TRUE(tap("Canvas/Restaurant1"));
    driver->runFor(0.5);
    ASSERT_NE(driver->engine().find("Canvas/PrePlay"), nullptr);
    outside = controlsOutside();
    EXPECT_TRUE(outside.empty()) << "the shop card:" << list(outside);
    ASSERT_TRUE(tap("Canvas/PrePlay/Card/PlayBtn"));
    driver->runFor(0.5);
    outside = controlsOutside();
    EXPECT_TRUE(outside.empty()) << "the level list:" << list(outside);
}

TEST_P(ScreenFit, ALevelShowsEveryControlOnTheBoosterCardAndInPlay) {
    setKitchenLevel(3);
    startLevel(1, 12);
    driver->stepFrames(3);
    auto outside = controlsOutside();
    EXPECT_TRUE(outside.empty()) << "the booster card:" << list(outside);
    pressPlay();
    waitForCustomers(4, 60);
    outside = controlsOutside();
    EXPECT_TRUE(outside.empty()) << "in play:" << list(outside);
}

// A window made narrow after a wide fit shows the whole design area too.
TEST_P(ScreenFit, GoingFromAWideWindowToThisOneCropsNothing) {
    driver->engine().screen() = {2520, 1080, 1.0f};
    driver->loadScene("Map");
    driver->stepFrames(2);
    driver->engine().screen() = {GetParam().w, GetParam().h, 1.0f};
    driver->stepFrames(2);
    auto outside = controlsOutside();
    EXPECT_TRUE(outside.empty()) << list(outside);
}

// On a 20:9 phone the bars beside the 16:9 picture take the scene's own backdrop, not black.
class WideScreenBars : public KitchenLevel {};

TEST_F(WideScreenBars, ShowTheShopsOwnWallColour) {
    eng::OffscreenTarget target(1200, 540);  // 20:9
    ASSERT_TRUE(target.valid());
    driver->engine().screen() = target.screen();
    eng::SceneObject* fit = driver->engine().create("CameraFit");
    fit->addComponent<CameraController>();
    driver->engine().dontDestroyOnLoad(fit);
    eng::SceneRenderer renderer(target.renderer(), &gameArt());
    for (int shop : {1, 3}) {
        SCOPED_TRACE("shop " + std::to_string(shop));
        startLevel(shop, 1);
        driver->stepFrames(2);
        renderer.draw(driver->engine());
        const eng::Color wall = ShopTheme::of(shop).wall;
        for (int x : {3, 1196}) {
            const eng::Color c = target.color(x, 270);
            EXPECT_NEAR(c.r, wall.r, 2.f / 255) << "x " << x;
            EXPECT_NEAR(c.g, wall.g, 2.f / 255) << "x " << x;
            EXPECT_NEAR(c.b, wall.b, 2.f / 255) << "x " << x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFit, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return caseName(info.param.name); });

}  // namespace
