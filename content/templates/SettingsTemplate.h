#pragma once
// The settings popup ("Game/Settings"): support mail, privacy pages, the sound and music volumes and
// the music switch.

namespace eng {
class Templates;
}

void registerSettingsTemplate(eng::Templates& templates);
