#pragma once
// The child names the kitchen upgrade screen, the decor room and the decor behind a level share with
// their builders (their templates are in TemplatePaths.h, their tags in Tags.h). Builders and rules both
// use these, so a rename on one side cannot break the other in silence; the content check proves them.

#include <string>

namespace upgradePaths {

// --- the kitchen upgrade screen ("Game/KitchenUpgrades") ---
// Under the screen's root: "BG/UpgradeArea/Restaurant" r holds the detail objects of shop r,
// "BG/Items/Restaurant" r the item pictures of shop r.
inline constexpr const char* KitchenDetailArea = "BG/UpgradeArea";
inline constexpr const char* KitchenPictureArea = "BG/Items";
// A shop's group under either area.
inline std::string shopGroup(int shop) {
    return "Restaurant" + std::to_string(shop);
}
// Level markers of a picture and level panels of a detail object: "level1" to "level3"
// (decor: "level0" to "level3").
inline std::string levelChild(int level) {
    return "level" + std::to_string(level);
}
// Inside a kitchen level panel.
inline constexpr const char* PanelCoins = "mainItems/Coins";
inline constexpr const char* PanelCoinsText = "mainItems/Coins/CoinsText";
inline constexpr const char* PanelGems = "mainItems/Gems";
inline constexpr const char* PanelGemsText = "mainItems/Gems/GemsText";
inline constexpr const char* PanelXpBadge = "mainItems/XpBadge";
inline constexpr const char* PanelXpText = "mainItems/XpBadge/XpVal";
inline constexpr const char* PanelButton = "mainItems/Button";
inline constexpr const char* PanelFullText = "FullText";
// Sparkles on an item's picture when a step of it is bought.
inline constexpr const char* PurchaseSparkles = "Sparkles";
// A short note the screens show when a purchase cannot be paid ("Not enough gems").
inline constexpr const char* NoticeText = "BG/Notice";

// --- the decor room ("InteriorUpgrade") and the decor behind a level ---
inline constexpr const char* InteriorScene = "InteriorUpgrade";
// Under a decor item of the room: its bullets and its particles.
inline std::string bulletFull(int bullet) {
    return "LevelBullets/Bullet" + std::to_string(bullet) + "/full";
}
inline constexpr const char* DecorParticles = "InteriorParticles";
// Under the decor popup's root.
inline constexpr const char* DecorUpgradeArea = "Card/UpgradeArea";
inline constexpr const char* DecorNoticeText = "Card/Notice";

}  // namespace upgradePaths
