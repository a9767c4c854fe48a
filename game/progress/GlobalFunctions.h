#pragma once
// The game's service object. It survives every scene change; its static operations are the wallet,
// experience and player level, shop unlocking and the rewarded-video allowances. Every operation
// reads and writes the preference store directly, so nothing here can go stale.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Routine.h"

class GlobalFunctions : public eng::Behaviour {
  public:
    // Seconds the loading screen holds at 30 % and at 90 %.
    static constexpr double kLoadingHoldLow = 3.0;
    static constexpr double kLoadingHoldHigh = 1.0;

    static inline eng::Ref<GlobalFunctions> instance;

    // --- wallet ---
    static int GetCoins();
    static int GetGems();
    // Balances never go below 0 (nor past the largest int); the map's top bar is refreshed.
    static void AddCoins(int number);
    static void AddGems(int number);
    static void SubtractCoins(int number);
    static void SubtractGems(int number);
    // Only a test; the caller subtracts the price after true. Plays the gem-collect sound on true.
    static bool checkEnoughCoins(int coinsValue);
    static bool checkEnoughGems(int gemsValue);

    // Running totals of the current shop. The setters add, as the level win expects.
    static int getTotalCoinsPerRestaurant();
    static int getTotalGemsPerRestaurant();
    static void setTotalCoinsPerRestaurant(int totalCoins);
    static void setTotalGemsPerRestaurant(int totalGems);

    static void AddInGameCoins(int number);
    static void ResetInGameCoins(int number);
    static void SetInGameCoins(int number, int level, int restaurant);
    static int GetInGameCoins(int level, int restaurant);

    // Compact amount for the result screens: 12345 -> "12K", 1234567 -> "1M". Digits are cut, never
    // rounded.
    static std::string FormatAmount(int itemAmount);

    // --- experience and player level ---
    static int GetGameXP();
    // The total the player must exceed to leave level L.
    static int XpThreshold(int level);
    static int ComputeExperiencePoints();
    // The level check: at most one level up per call, raising the level-up flag.
    static int GetGameXpLvl();
    static std::string GetGameXpText();
    static void AddGameXP(int number);
    // Pays and shows a waiting level-up reward, only while the map is loaded.
    static void showLevelUp();

    // --- shops ---
    static int getUnlockedRestaurant();
    // Never lowers the highest open shop.
    static void UnlockRestaurant(int number);

    // --- rewarded-video allowances ---
    static double checkRewardedVideoHoursPassed();
    static int GetRewardedVideo();
    static void AddRewardedVideo(int number);
    static double checkDoubleCoinsVideoHoursPassed();
    static int GetDoubleCoinsVideo();
    static void AddDoubleCoinsVideo(int number);
    static double checkCustomerBuyTimeVideoHoursPassed();
    static int GetCustomerBuyTimeVideo();
    static void AddCustomerBuyTimeVideo(int number);

    // --- scene navigation and screen helpers ---
    // Switches scenes behind the loading screen; the calling screen runs it on itself and it ends
    // when the new scene is active. The load itself belongs to the scene manager and goes on if the
    // calling screen is closed meanwhile; asking again for the scene being loaded joins that load.
    static eng::Routine LoadNewScene(std::string SceneName);
    // The loading screen of one load: 3 s at 30 %, then 1 s at 90 %, then the switch.
    static eng::Routine showLoading(std::shared_ptr<eng::SceneLoad> load);
    // Shows the running level's type icon among the container's children; hides nothing.
    static void ShowLevelTypes(eng::SceneObject* LevelTypeContainer);
    // 125 -> "02:05".
    static std::string convertTime(int timeLeft);
    static void SendEmail();
    // Form-escapes the text, then writes every "+" as "%20".
    static std::string MyEscapeURL(std::string_view url);
    // "mailto:" + the support address + "?subject=" + subject + "&body=" + body, subject and body
    // escaped. The address comes from a settings file, so it is escaped too: a "?" or "&" in it
    // stays part of the address instead of adding fields to the mail.
    static std::string supportMail(std::string_view subject, std::string_view body);
    // Percent-escapes everything but what a plain address is made of (letters, digits, "@", ".",
    // "-", "_", "+", "~").
    static std::string escapeMailAddress(std::string_view address);
    // The social service's answers to its start-up.
    static void InitCallback();
    static void OnHideUnity(bool isGameShown);

    // --- presentation hooks, plugged in by the scene side; empty hooks are skipped ---
    // Plays an effect clip by name ("Sound_CollectGem").
    static void setEffectPlayer(std::function<void(std::string_view clip)> player);
    static void playEffect(std::string_view clip);
    // Builds the level-up popup and its coin and gem effects for the reached level.
    static void setLevelUpPopup(std::function<void(int level)> popup);

  protected:
    void awake() override;
    void onEnable() override;
    void start() override;

  private:
    static void startSocialService();
    static void writeFirstRunValues();
};
