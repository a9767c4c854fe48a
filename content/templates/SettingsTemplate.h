#pragma once
// The settings popup ("Game/Settings"): support mail, privacy pages, the sound and music volumes and
// the music switch; and the plain reward popup ("Game/RewardPopup") that only closes.

namespace eng {
class Templates;
}

void registerSettingsTemplate(eng::Templates& templates);
