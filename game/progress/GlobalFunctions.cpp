/*
 * Keeps the player's progress in the preference store and runs the helpers that screens share.
 * Balance changes pass through changeBalance, which clamps, writes and then tells the map's
 * listener. Experience leads to a level check, which raises a stored flag; showLevelUp pays the
 * reward for that flag once the map is there to show it. The one surviving service object starts
 * the social service and fills in first-run values, while sounds and the level-up popup reach the
 * static functions through hooks that may be empty. Scene changes run as a routine beside a
 * loading screen that decides when the new scene may take over.
 */
#include "game/progress/GlobalFunctions.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/os/AddressOpener.h"
#include "engine/services/SocialService.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreTransaction.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/contract/ObjectNames.h"
#include "game/contract/Tags.h"
#include "game/contract/TemplatePaths.h"
#include "game/data/GameConstant.h"
#include "game/data/GameSetting.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/PreferenceKeys.h"
#include "game/progress/StoredCounters.h"
#include "game/progress/VideoAllowance.h"
#include "game/progress/WalletListener.h"

namespace {

using Keys = PreferenceKeys;

const VideoAllowance kRewardedVideo{"RewardedVideo", "RewardedVideoTime", 2};
const VideoAllowance kDoubleCoinsVideo{"DoubleCoinsVideo", "DoubleCoinsVideoTime", 2};
const VideoAllowance kCustomerBuyTimeVideo{"CustomerBuyTimeVideo", "CustomerBuyTimeVideoTime", 1};

struct Hooks {
    std::function<void(std::string_view)> effect;
    std::function<void(int)> levelUpPopup;
};
Hooks& hooks() {
    // Created on first use, so a hook can be set at any point of start-up without depending on the
    // order in which globals are built.
    static Hooks h;
    return h;
}

eng::PreferenceStore& store() {
    return eng::PreferenceStore::instance();
}

// Sums in 64 bits so a huge reward cannot wrap a balance round to a negative number.
int32_t clampedSum(int32_t balance, int64_t change) {
    int64_t sum = int64_t{balance} + change;
    // A balance of 5 with a change of -8 gives 0, not -3; a balance already at the largest int
    // stays there when more is added.
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

void changeBalance(const char* key, int64_t change) {
    store().setInt(key, clampedSum(store().getInt(key), change));
    // Announced after the write, so a listener that reads the balance back sees the new amount.
    // The listener may run the level check in turn, which showLevelUp has to allow for.
    WalletListener::announce();
}

std::string currentRestaurantKey(const char* suffix) {
    // The current shop is looked up on each call, so the same running total moves to another key
    // as soon as the player changes shops.
    return Keys::restaurantValue(LevelsSet::getCurrentRestaurant(), suffix);
}

}  // namespace

int GlobalFunctions::GetCoins() {
    return store().getInt(Keys::GlobalCoins);
}
int GlobalFunctions::GetGems() {
    return store().getInt(Keys::GlobalGems);
}
void GlobalFunctions::AddCoins(int number) {
    changeBalance(Keys::GlobalCoins, number);
}
void GlobalFunctions::AddGems(int number) {
    changeBalance(Keys::GlobalGems, number);
}
void GlobalFunctions::SubtractCoins(int number) {
    // Widened before the sign is turned: negating the smallest int as an int would overflow.
    changeBalance(Keys::GlobalCoins, -int64_t{number});
}
void GlobalFunctions::SubtractGems(int number) {
    changeBalance(Keys::GlobalGems, -int64_t{number});
}

bool GlobalFunctions::checkEnoughCoins(int coinsValue) {
    // A balance equal to the price is enough. Nothing is reserved here, so the caller must
    // subtract before anything else can spend the same coins.
    if (GetCoins() < coinsValue) return false;
    playEffect("Sound_CollectGem");
    return true;
}

bool GlobalFunctions::checkEnoughGems(int gemsValue) {
    if (GetGems() < gemsValue) return false;
    playEffect("Sound_CollectGem");
    return true;
}

int GlobalFunctions::getTotalCoinsPerRestaurant() {
    return store().getInt(currentRestaurantKey("_totalCoins"));
}
int GlobalFunctions::getTotalGemsPerRestaurant() {
    return store().getInt(currentRestaurantKey("_totalGems"));
}
void GlobalFunctions::setTotalCoinsPerRestaurant(int totalCoins) {
    StoredCounters::add(currentRestaurantKey("_totalCoins"), totalCoins);
}
void GlobalFunctions::setTotalGemsPerRestaurant(int totalGems) {
    StoredCounters::add(currentRestaurantKey("_totalGems"), totalGems);
}

void GlobalFunctions::AddInGameCoins(int number) {
    // Replaces the stored amount and adds nothing to it; ResetInGameCoins does the same write to
    // the same key.
    store().setInt(Keys::GameCoins, number);
}
void GlobalFunctions::ResetInGameCoins(int number) {
    store().setInt(Keys::GameCoins, number);
}
void GlobalFunctions::SetInGameCoins(int number, int level, int restaurant) {
    store().setInt(Keys::inGameCoins(level, restaurant), number);
}
int GlobalFunctions::GetInGameCoins(int level, int restaurant) {
    return store().getInt(Keys::inGameCoins(level, restaurant));
}

std::string GlobalFunctions::FormatAmount(int itemAmount) {
    const std::string digits = std::to_string(itemAmount);
    // Amounts up to 9999 are shown in full, and negative ones also leave here, so the digit
    // arithmetic below never meets a minus sign.
    if (itemAmount < 10000) return digits;
    // Up to three leading digits with the unit of the largest whole thousand group; beyond ten
    // million this keeps 12345678 from reading as "1M".
    const size_t groups = (digits.size() - 1) / 3;
    // 10000 has five digits, so (5 - 1) / 3 is one group and "10" stays: "10K". 12345678 has two
    // groups and gives "12M"; 2147483647 has three and gives "2B".
    const char* unit = groups == 1 ? "K" : groups == 2 ? "M" : "B";
    return digits.substr(0, digits.size() - 3 * groups) + unit;
}

int GlobalFunctions::GetGameXP() {
    return store().getInt(Keys::CurrentPlayerXp);
}

int GlobalFunctions::XpThreshold(int level) {
    // Grows with the square of the level: level 2 needs four times the total of level 1, level 3
    // nine times.
    const double threshold =
        (double{GameConstant::maxXPLevel} * level) * (GameConstant::XPGrowthModifier * level);
    // Limited while still a double, because converting a double beyond the int range is undefined.
    return static_cast<int>(std::min<double>(threshold, std::numeric_limits<int32_t>::max()));
}

int GlobalFunctions::ComputeExperiencePoints() {
    // A level of 0 or less would make the threshold 0 or repeat that of a positive level, so it is
    // stored as 1 first. This means that asking for the threshold can write to the store.
    if (store().getInt(Keys::CurrentPlayerXpLevel) <= 0) store().setInt(Keys::CurrentPlayerXpLevel, 1);
    return XpThreshold(store().getInt(Keys::CurrentPlayerXpLevel));
}

int GlobalFunctions::GetGameXpLvl() {
    // The comparison is strict: a total equal to the threshold stays on its level. Computing the
    // threshold first also repairs a level below 1, so the increment below starts from at least 1.
    if (ComputeExperiencePoints() < GetGameXP()) {
        eng::StoreTransaction levelUp;  // the new level and its waiting reward together
        store().setInt(Keys::CurrentPlayerXpLevel, store().getInt(Keys::CurrentPlayerXpLevel) + 1);
        store().setInt(Keys::ShowLevelUp, 1);
    }
    return store().getInt(Keys::CurrentPlayerXpLevel);
}

std::string GlobalFunctions::GetGameXpText() {
    const int total = GetGameXP();
    return std::to_string(total) + "/" + std::to_string(ComputeExperiencePoints());
}

void GlobalFunctions::AddGameXP(int number) {
    eng::StoreTransaction earning;  // the experience, a level it reaches and that level's reward
    store().setInt(Keys::CurrentPlayerXp, clampedSum(GetGameXP(), number));
    GetGameXpLvl();
    // Without a listener the level-up flag stays in the store, and the reward waits for a later
    // showLevelUp.
    if (!WalletListener::current) return;
    showLevelUp();
    WalletListener::announce();
}

void GlobalFunctions::showLevelUp() {
    if (!WalletListener::current || store().getInt(Keys::ShowLevelUp) != 1) return;
    // Read once before paying, because the payments below can raise the stored level. For a
    // reached level 3 both amounts are 3 times their bonus even if the level moves to 4 meanwhile.
    const int level = store().getInt(Keys::CurrentPlayerXpLevel);
    // The reward and the cleared flag together: a kill halfway neither loses nor repeats it.
    eng::StoreTransaction reward;
    if (hooks().levelUpPopup) hooks().levelUpPopup(level);
    // Each payment refreshes the top bar, whose level check may pass further thresholds; the flag is
    // cleared after them, so only this level's reward is paid.
    AddCoins(level * GameConstant::XPCoinsLevelBonus);
    AddGems(level * GameConstant::XPGemsLevelBonus);
    playEffect("Sound_CollectGem");
    store().setInt(Keys::ShowLevelUp, 0);
}

int GlobalFunctions::getUnlockedRestaurant() {
    return store().getInt(Keys::UnlockedRestaurant);
}

void GlobalFunctions::UnlockRestaurant(int number) {
    const int open = getUnlockedRestaurant();
    // The stored number is the highest open shop, so storing 3 opens shops 1 to 3 together. Asking
    // for a lower or equal one changes nothing.
    if (open >= number) {
        eng::log::info("shop " + std::to_string(number) + " was open already (shops up to " +
                       std::to_string(open) + " are)");
        return;
    }
    store().setInt(Keys::UnlockedRestaurant, number);
    eng::log::info("shop " + std::to_string(number) + " is now open");
}

double GlobalFunctions::checkRewardedVideoHoursPassed() {
    return kRewardedVideo.hoursPassed();
}
int GlobalFunctions::GetRewardedVideo() {
    return kRewardedVideo.get();
}
void GlobalFunctions::AddRewardedVideo(int number) {
    kRewardedVideo.add(number);
}
double GlobalFunctions::checkDoubleCoinsVideoHoursPassed() {
    return kDoubleCoinsVideo.hoursPassed();
}
int GlobalFunctions::GetDoubleCoinsVideo() {
    return kDoubleCoinsVideo.get();
}
void GlobalFunctions::AddDoubleCoinsVideo(int number) {
    kDoubleCoinsVideo.add(number);
}
double GlobalFunctions::checkCustomerBuyTimeVideoHoursPassed() {
    return kCustomerBuyTimeVideo.hoursPassed();
}
int GlobalFunctions::GetCustomerBuyTimeVideo() {
    return kCustomerBuyTimeVideo.get();
}
void GlobalFunctions::AddCustomerBuyTimeVideo(int number) {
    kCustomerBuyTimeVideo.add(number);
}

void GlobalFunctions::setEffectPlayer(std::function<void(std::string_view)> player) {
    hooks().effect = std::move(player);
}
void GlobalFunctions::playEffect(std::string_view clip) {
    if (hooks().effect) hooks().effect(clip);
}
void GlobalFunctions::setLevelUpPopup(std::function<void(int)> popup) {
    hooks().levelUpPopup = std::move(popup);
}

// --- life of the service object ---

void GlobalFunctions::awake() {
    // The first object to wake becomes the instance and outlives scene changes; a later copy
    // removes itself, so there is one service object to hold the state of a session.
    if (!instance) {
        instance = this;
        eng::Engine::current().dontDestroyOnLoad(&object());
    } else if (instance.get() != this) {
        eng::destroy(&object());
    }
    startSocialService();
}

void GlobalFunctions::startSocialService() {
    eng::SocialService& social = eng::SocialService::instance();
    // Activation needs an initialised service. If it is not ready yet, InitCallback repeats the
    // test when the answer comes and activates it there.
    if (social.isInitialized())
        social.activateApp();
    else
        social.init(InitCallback, OnHideUnity);
}

void GlobalFunctions::InitCallback() {
    eng::SocialService& social = eng::SocialService::instance();
    if (social.isInitialized())
        social.activateApp();
    else
        eng::log::info("Failed to Initialize the Facebook SDK");
}

void GlobalFunctions::OnHideUnity(bool isGameShown) {
    // A scale of 0 stops game time while the social service covers the game. Waits in real seconds
    // go on, which is why the loading screen uses them.
    eng::Time::setTimeScale(isGameShown ? 1.f : 0.f);
}

void GlobalFunctions::onEnable() {
    eng::StoreTransaction volumes;
    // Only absent keys are filled in, so a player who turned the volume down to 0 finds it still
    // at 0 next time.
    if (!store().hasKey(Keys::VolumeMusic)) store().setFloat(Keys::VolumeMusic, 1.0f);
    if (!store().hasKey(Keys::VolumeSound)) store().setFloat(Keys::VolumeSound, 1.0f);
    // The music switch starts on: an absent switch reads as off, and a new player would hear no
    // level music at all.
    if (!store().hasKey(Keys::EnabledSound)) store().setFloat(Keys::EnabledSound, 1.0f);
}

void GlobalFunctions::start() {
    // A copy that lost to the first object in awake must not go on to the first-run values.
    if (instance.get() != this) return;
    writeFirstRunValues();
}

void GlobalFunctions::writeFirstRunValues() {
    // One action: a kill halfway must not leave the purse paid without its flag (paid twice later).
    eng::StoreTransaction firstRun;
    if (!store().hasKey(Keys::UnlockedRestaurant)) UnlockRestaurant(1);
    // The purse has a flag of its own, because a balance of 0 can also mean that the player spent
    // everything.
    if (!store().hasKey(Keys::SetInitialCoinsGems)) {
        AddCoins(GameConstant::STARTING_COINS);
        AddGems(GameConstant::STARTING_GEMS);
        store().setInt(Keys::SetInitialCoinsGems, 1);
    }
    // The first key stands for the whole group. A key added to the list later would not be filled
    // in on a save that already holds the first one; the decor levels and boosters below follow
    // the same rule.
    if (!store().hasKey(Keys::KitchenItemUpgrades.front()))
        for (const char* key : Keys::KitchenItemUpgrades) store().setInt(key, 1);
    if (!store().hasKey(PreferenceKeys::decorKey(InteriorType::Aquarium, 1)))
        for (InteriorType item : kInteriorTypes)
            for (int shop = 1; shop <= 4; ++shop) store().setInt(PreferenceKeys::decorKey(item, shop), 0);
    if (!store().hasKey(PreferenceKeys::NoBurnBoost))
        for (const char* key : {Keys::NoBurnBoost, Keys::ProfitBoost, Keys::FastCookBoost})
            store().setInt(key, 3);
    if (!store().hasKey(PreferenceKeys::ShowKitchenUpgrade))
        store().setInt(PreferenceKeys::ShowKitchenUpgrade, 0);
    if (!store().hasKey(PreferenceKeys::ShowPrePlay)) store().setInt(PreferenceKeys::ShowPrePlay, 0);
}

// --- scene navigation and screen helpers ---

eng::Routine GlobalFunctions::LoadNewScene(std::string SceneName) {
    // The load and its loading screen belong to the scene manager; this only waits for them, so the
    // screen that asked may close (the back key, a popup's end) without stranding the load.
    auto load = eng::Engine::current().scenes().loadSceneWith(SceneName, showLoading);
    while (!load->isDone()) co_await eng::NextFrame{};
}

// Drives one load from start to switch. Each pass of the loop looks at the load afresh, then waits
// a hold or a frame, and the routine ends only when the load is done. The slider shows two fixed
// positions instead of the real progress, which keeps the screen readable for a moment even when
// the load is quick.
eng::Routine GlobalFunctions::showLoading(std::shared_ptr<eng::SceneLoad> load) {
    eng::Engine& engine = eng::Engine::current();
    // Behind the loading screen nobody sees a frame take longer: the store folds its journal here.
    // Its holds run on real time: a load asked for while the game stands still (paused, covered by
    // the social service) must still arrive.
    store().sync();
    eng::Ref<eng::SceneObject> screen = engine.templates().instantiate(
        TemplatePaths::Loading, engine.findWithTag(Tags::Canvas), eng::Layout::Reset);
    if (screen) screen->setActive(true);
    eng::Ref<eng::Slider> slider;
    // If no screen could be made, the loop below still runs and lets the load through, just with
    // nothing to show.
    if (screen) {
        const auto& texts = GameConstant::LoadingDescriptions;
        if (eng::SceneObject* t = screen->find(names::LoadingText))
            if (auto* label = t->getComponent<eng::Text>())
                label->text = std::string(texts[eng::Random::range(0, static_cast<int>(texts.size()))]);
        if (eng::SceneObject* s = screen->find(names::LoadingSlider)) slider = s->getComponent<eng::Slider>();
    }
    while (true) {
        if (load->isDone()) {
            if (screen) {
                screen->setActive(false);
                eng::destroy(screen);
            }
            co_return;
        }
        if (load->progress() < 0.3f) {
            if (slider) slider->setValue(0.3f);
            // Progress is tested again after the hold; if it is still below 0.3, another full hold
            // follows.
            co_await eng::WaitRealSeconds{kLoadingHoldLow};
        }
        if (load->progress() == 0.9f) {
            if (slider) slider->setValue(0.9f);
            co_await eng::WaitRealSeconds{kLoadingHoldHigh};
            // Granted only after the hold at 90 %, so the new scene cannot replace the screen
            // before that time is up.
            load->allowSceneActivation = true;
            co_await eng::NextFrame{};
        } else {
            co_await eng::NextFrame{};
        }
    }
}

void GlobalFunctions::ShowLevelTypes(eng::SceneObject* container) {
    if (!container) return;
    const char* icon = nullptr;
    switch (GameSetting::levelType) {
        case 1:
            // Type 1 has an icon only while TIME_LEVEL is 0; otherwise the container is left as it
            // is.
            icon = GameSetting::TIME_LEVEL == 0 ? "coinsIcon" : nullptr;
            break;
        case 2:
            icon = "timerIcon";
            break;
        case 3:
            icon = "noBurn";
            break;
        case 4:
            icon = "noRun";
            break;
        default:
            break;
    }
    if (!icon) return;
    if (eng::SceneObject* o = container->find(icon)) o->setActive(true);
}

std::string GlobalFunctions::convertTime(int timeLeft) {
    char text[32];
    // Minutes are not folded into hours: 3600 gives "60:00" and 6000 gives "100:00", so the text
    // can grow beyond five characters.
    std::snprintf(text, sizeof text, "%02d:%02d", timeLeft / 60, timeLeft % 60);
    return text;
}

std::string GlobalFunctions::MyEscapeURL(std::string_view url) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Bytes are taken as unsigned: isalnum is undefined for negative values, and the shift must
    // give an index from 0 to 15. Text in UTF-8 is escaped byte by byte, so the two bytes C3 A9
    // become "%C3%A9".
    for (unsigned char c : url) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";  // form escaping gives "+", which mail clients want as "%20"
        } else {
            // The high half of the byte comes first: "?" is 3F and becomes "%3F". A "+" in the
            // text becomes "%2B" and so cannot be mistaken for a space.
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string GlobalFunctions::escapeMailAddress(std::string_view address) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : address) {
        // Unlike MyEscapeURL this keeps "@", "+" and "~", which belong to addresses, and escapes
        // "*". A space needs no case of its own, since its code 20 gives "%20" below.
        if (std::isalnum(c) || c == '@' || c == '.' || c == '-' || c == '_' || c == '+' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string GlobalFunctions::supportMail(std::string_view subject, std::string_view body) {
    // Only the separators written here stay bare. An "&" in the subject turns into "%26" and
    // cannot begin a new field.
    return "mailto:" + escapeMailAddress(GameConstant::EMAIL_LINK()) + "?subject=" + MyEscapeURL(subject) +
           "&body=" + MyEscapeURL(body);
}

void GlobalFunctions::SendEmail() {
    playEffect("SoundButtonClick");
    // Both texts are passed in plain form, because supportMail escapes them; escaping them here as
    // well would turn "%20" into "%2520".
    eng::AddressOpener::instance().open(
        supportMail("Did you Like Glimmora?", "Could you tell us why you didn't Like the Game?"));
}
