// The builders keep the names the rules read: the authored content passes, and a builder that names an
// object differently is caught with the path it broke.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/ContractCheck.h"
#include "content/scenes/KitchenObjects.h"
#include "content/scenes/ShopTheme.h"
#include "engine/core/Engine.h"
#include "game/contract/Tags.h"
#include "game/data/ContentLoader.h"
#include "support/FreshPreferences.h"

namespace {

class Contract : public FreshPreferences {
  protected:
    void SetUp() override {
        FreshPreferences::SetUp();
        ASSERT_TRUE(ContentLoader::loadAndInstall(defaultContentDir(), &kitchenInventories()).errorCount() ==
                    0);
    }
    static bool mentions(const std::vector<std::string>& problems, const std::string& text) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(text) != std::string::npos; });
    }
};

TEST_F(Contract, TheAuthoredScenesAndTemplatesKeepIt) {
    const std::vector<std::string> problems = checkContract();
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    EXPECT_EQ(all, "");
}

TEST_F(Contract, ABuilderThatRenamesAnObjectIsNamedWithThePath) {
    const auto problems = checkContract([](eng::Engine& engine) {
        // The fashion store's first customer without its order bubble groups, and a map whose coin
        // counter is called something else.
        engine.templates().add(ShopTheme::customerTemplatePath(1, 1), [](eng::SceneObject& root) {
            root.setTag(Tags::Player);
            root.createChild("Bubble")->createChild("Meal1")->createChild("Dish1");
        });
        engine.scenes().registerScene("Map", [](eng::Scene&) {
            eng::SceneObject* canvas = eng::Engine::current().create("Canvas");
            canvas->setTag(Tags::Canvas);
            canvas->createChild("CoinCounter")->createChild("CoinsImg");
        });
    });
    EXPECT_TRUE(mentions(problems, "every customer template has no object at \"Food1/Dish1\""));
    EXPECT_TRUE(mentions(problems, "scene Map has no object at \"CoinsContainer/CoinsImg\""));
    EXPECT_FALSE(mentions(problems, "scene Restaurant1 has no object"));
}

}  // namespace
