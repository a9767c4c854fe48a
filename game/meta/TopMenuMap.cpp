#include "game/meta/TopMenuMap.h"

#include <string>

#include "game/progress/GlobalFunctions.h"

namespace {
void show(const eng::Ref<eng::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}
}  // namespace

void TopMenuMap::updateCoinsGemsXp() {
    if (countInit == 0) {
        GlobalFunctions::playEffect("Sound_Register");
        ++countInit;
    }
    show(txtCoins, std::to_string(GlobalFunctions::GetCoins()));
    show(txtGems, std::to_string(GlobalFunctions::GetGems()));
    show(txtXp, GlobalFunctions::GetGameXpText());
    show(txtLvl, std::to_string(GlobalFunctions::GetGameXpLvl()));
}
