#pragma once
// A plate: it holds a dish of the catalogue at some composition stage. Tapping a finished plate serves
// it to the customer who ordered it; a quick double tap throws its contents away.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

struct Dish;
struct ItemStage;

class TappableDish : public eng::Behaviour {
  public:
    // Which serving operation the plate's tap is bound to (scene data): belt items serve small orders.
    enum class TapAction { FeedCustomers, FeedSmallOrderCustomer };
    static constexpr double kDoubleTapSeconds = 0.5;

    eng::Ref<eng::SceneObject> HoveredCustomer;
    std::string foodID;
    int levelNumber = 0;
    int levelCoins = 0;
    std::vector<std::string> lastLevelComboName{""};
    const Dish* dish = nullptr;  // catalogue records, never copied
    const ItemStage* foodStage = nullptr;
    bool customerFound = false;
    eng::Ref<eng::SceneObject> ProfitBioImage;  // the profit booster's marker on the plate
    // A bin shown for a moment where a plate was thrown away by the double tap (optional; it stands
    // outside the plate, which hides at once).
    eng::Ref<eng::SceneObject> discardBin;
    static constexpr float kDiscardBinSeconds = 1.0f;

    // Captured each time the plate becomes active; ResetDish returns to them.
    std::string initialImage;
    const Dish* initialDish = nullptr;
    const ItemStage* initialfoodStage = nullptr;
    int initialLevelNumber = 0;

    double _doubleTapTimeD = 0;
    bool DishTapped = false;
    bool doubleTapD = false;
    TapAction tapAction = TapAction::FeedCustomers;

    // Offers an ingredient or cooked item (by its name) as the plate's next composition step; when the
    // catalogue allows it the plate advances to that stage, shows its picture and wobbles.
    bool updateDish(std::string_view itemName);
    // Binds a ready-made plate to the stage named like its foodID (the last such stage wins).
    void updateSingleDish();

    void FeedCustomers();
    void FeedSmallOrderCustomer();
    void ResetDish();
    void ResetDrink();

    // The picture the plate shows now.
    std::string picture() const;
    void setPicture(const std::string& sprite);

    bool receivesTaps() const override { return true; }
    void onTap(const eng::TapEvent&) override;

  protected:
    void onEnable() override;
    void update() override;

  private:
    void showDiscardBin();
    bool mayServe() const;
    void releaseBeltSlot();
};
