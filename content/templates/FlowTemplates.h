#pragma once
// Popups of the level flow loaded by resource path: the pause popup, the rating popup and the
// sponsored card that stands in for advertising videos.

namespace eng {
class Templates;
}

inline constexpr const char* kSponsoredCardTemplate = "Ads/SponsoredCard";

void registerFlowTemplates(eng::Templates& templates);
// Makes the sponsored card the game's advertising.
void installSponsoredCards();
