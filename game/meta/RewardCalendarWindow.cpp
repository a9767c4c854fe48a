/*
 * Shows the reward calendar as a row of day tiles with a claim button, a countdown and a reward
 * panel, and pays out what a claim grants. onEnable subscribes to the calendar, and start
 * initializes it, builds the tiles and binds the buttons. UpdateUI has the calendar check again
 * and sets the tiles, the button and readyToClaim from the result. While readyToClaim is false,
 * update runs the countdown, which calls UpdateUI when the time is up. A claim goes through the
 * calendar and comes back to OnClaimPrize, where the coins, gems, XP and boosters are added.
 */
#include "game/meta/RewardCalendarWindow.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/GridLayout.h"
#include "game/audio/SoundManager.h"
#include "game/contract/RewardPaths.h"
#include "game/meta/DailyRewardWarning.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/PreferenceKeys.h"

namespace {

using namespace std::chrono;

// Adds to the stored count. It runs from the claim listener, so the write belongs to the
// calendar's claim transaction.
void addBoosters(const char* key, int amount) {
    eng::PreferenceStore& store = eng::PreferenceStore::instance();
    store.setInt(key, store.getInt(key) + amount);
}

void bind(const eng::Ref<eng::Button>& button, std::function<void()> fn) {
    if (button) button->addListener(std::move(fn));
}

}  // namespace

void RewardCalendarWindow::onEnable() {
    // A calendar set beforehand wins; otherwise the one on this same object is used, and without
    // either the window stays idle.
    if (!calendar) calendar = object().getComponent<RewardCalendar>();
    if (!calendar) return;
    initListener_ = calendar->addInitializeListener(
        [this](bool error, const std::string& message) { OnInitialize(error, message); });
    claimListener_ = calendar->addClaimListener([this](int day) { OnClaimPrize(day); });
}

// The listeners capture this window, so they must be gone before it is, as the calendar may live
// on.
void RewardCalendarWindow::onDisable() {
    if (!calendar) return;
    calendar->removeListener(initListener_);
    calendar->removeListener(claimListener_);
}

void RewardCalendarWindow::start() {
    if (!calendar) return;
    // If this call is the one that initializes, OnInitialize runs right here, before any tile
    // exists; the UpdateUI at the end of start then covers the tiles.
    calendar->ensureInitialized();
    eng::Engine& engine = eng::Engine::current();
    for (int day = 1; day <= calendar->dayCount() && dayTilePrefab && dayTileGroup; ++day) {
        eng::SceneObject* o =
            engine.templates().instantiate(dayTilePrefab, dayTileGroup.get(), eng::Layout::Reset);
        if (!o) break;
        o->setLocalScale(1);
        o->setName("Day" + std::to_string(day));
        auto* tile = o->getComponent<RewardDayTile>();
        if (!tile) continue;
        tile->day = day;
        tile->reward = calendar->GetReward(day);
        tile->Initialize();
        dayTiles.emplace_back(tile);
    }
    // Laid out once all tiles are in, ahead of the final scrollToOpenDay, which depends on the
    // grid's column count.
    if (dayTileGroup)
        if (auto* grid = dayTileGroup->getComponent<eng::GridLayout>()) grid->layout();
    if (panelDebug) panelDebug->setActive(isDebug);
    bind(buttonClaim, [this] { claim(); });
    bind(buttonCloseReward, [this] { closeReward(); });
    bind(buttonCloseWindow, [this] { closeWindow(); });
    bind(buttonAdvanceDay, [this] {
        // The shift lives in memory until a claim stores it; UpdateUI makes the calendar check
        // again with the new offset.
        calendar->debugTime += duration_cast<RewardCalendar::Span>(hours(24));
        UpdateUI();
    });
    bind(buttonAdvanceHour, [this] {
        calendar->debugTime += duration_cast<RewardCalendar::Span>(hours(1));
        UpdateUI();
    });
    bind(buttonReset, [this] {
        // Reset clears only the stored keys, so the offset held in memory is zeroed here too.
        calendar->Reset();
        calendar->debugTime = {};
        calendar->lastRewardTime = eng::SystemTime::min();
        readyToClaim = false;
        UpdateUI();
    });
    bind(buttonReloadScene, [] {
        eng::Engine& e = eng::Engine::current();
        e.scenes().loadScene(e.scenes().activeSceneName());
    });
    UpdateUI();
    scrollToOpenDay();
}

void RewardCalendarWindow::UpdateUI() {
    if (!calendar) return;
    calendar->CheckRewards();
    bool available = false;
    for (auto& tile : dayTiles) {
        if (!tile) continue;
        // The open day is tested first, since it also lies past lastReward. With day 3 claimed and
        // day 4 open, days 1 to 3 show as claimed, 4 as available and 5 onward as unavailable.
        if (tile->day == calendar->availableReward) {
            tile->state = DayTileState::UNCLAIMED_AVAILABLE;
            available = true;
        } else if (tile->day > calendar->lastReward) {
            tile->state = DayTileState::UNCLAIMED_UNAVAILABLE;
        } else {
            tile->state = DayTileState::CLAIMED;
        }
        tile->Refresh();
    }
    // Without tiles (no list loaded) the open day still counts, so the player can claim it.
    if (dayTiles.empty() && calendar->availableReward > 0) available = true;
    if (buttonClaim) buttonClaim->object().setActive(available);
    if (available) {
        scrollToOpenDay();
        if (textTimeDue) textTimeDue->text = "You can claim your reward!";
    }
    // This flag stops the countdown, which would otherwise write over the claim text in the next
    // frame.
    readyToClaim = available;
}

void RewardCalendarWindow::OnInitialize(bool error, const std::string&) {
    if (error) return;
    UpdateUI();
    scrollToOpenDay();
    countdownCheck();
}

void RewardCalendarWindow::update() {
    countdownCheck();
}

void RewardCalendarWindow::countdownCheck() {
    if (readyToClaim || !calendar) return;
    const auto t = calendar->GetTimeDifference();
    if (t <= RewardCalendar::Span::zero()) {
        // UpdateUI sets the flag again from the calendar's own check, so the countdown goes on if
        // no day turns out to be open.
        readyToClaim = true;
        UpdateUI();
        scrollToOpenDay();
        return;
    }
    const auto total = duration_cast<seconds>(t).count();
    char clock[16];
    // Hours, minutes and seconds with two digits each: 3725 seconds read 01:02:05.
    std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", static_cast<long long>(total / 3600 % 24),
                  static_cast<long long>(total / 60 % 60), static_cast<long long>(total % 60));
    if (textTimeDue) textTimeDue->text = std::string("Come back in ") + clock + " for your next reward";
}

// The open day's row in view; the first row when no day is open.
void RewardCalendarWindow::scrollToOpenDay() {
    if (!scrollRect || !dayTileGroup || dayTiles.empty()) return;
    auto* grid = dayTileGroup->getComponent<eng::GridLayout>();
    const int count = static_cast<int>(dayTiles.size());
    const int columns = grid ? std::max(1, grid->columnCount()) : 1;
    // Rounds up, so a partly filled last row counts: 7 tiles in 3 columns make 3 rows.
    const int rows = (count + columns - 1) / columns;
    // A single row needs no scrolling, and the division by rows - 1 below would be by zero.
    if (rows <= 1) return;
    const int day = calendar && calendar->availableReward > 0 ? calendar->availableReward : 1;
    const int row = std::clamp((day - 1) / columns, 0, rows - 1);
    // Position 1 is the first row and 0 the last: day 5 in 3 columns lies in row 1 of 0 to 2,
    // which gives 0.5.
    scrollRect->setNormalizedPosition({0, 1.0f - static_cast<float>(row) / static_cast<float>(rows - 1)});
}

void RewardCalendarWindow::claim() {
    SoundManager::instance()->SoundButtonClick();
    if (!calendar) return;
    // OnClaimPrize runs inside this call, so the reward is paid and its panel open before the
    // tiles are redrawn.
    calendar->ClaimPrize();
    readyToClaim = false;
    UpdateUI();
}

void RewardCalendarWindow::OnClaimPrize(int day) {
    if (panelReward) panelReward->setActive(true);
    const DayReward* r = calendar ? calendar->GetReward(day) : nullptr;
    if (!r) return;
    if (imageReward) imageReward->sprite = r->sprite;
    // The order ties three things together: the line in rewardLines, its value path in DayValues
    // and the case in the switch below. A change to one has to be made in all.
    const int amounts[6] = {r->reward,       r->gemReward,       r->xpReward,
                            r->noBurnReward, r->bioProfitReward, r->fastCookReward};
    for (size_t i = 0; i < rewardLines.size(); ++i) {
        const int amount = amounts[i];
        if (rewardLines[i]) {
            // An amount below 1 hides its line and, further down, skips the payment.
            rewardLines[i]->setActive(amount >= 1);
            if (eng::SceneObject* value = rewardLines[i]->find(RewardPaths::DayValues[i]))
                if (auto* t = value->getComponent<eng::Text>())
                    t->text = i < 3 ? std::to_string(amount) : "X" + std::to_string(amount);
        }
        if (amount < 1) continue;
        switch (i) {
            case 0:
                GlobalFunctions::AddCoins(amount);
                break;
            case 1:
                GlobalFunctions::AddGems(amount);
                break;
            case 2:
                GlobalFunctions::AddGameXP(amount);
                break;
            case 3:
                addBoosters(PreferenceKeys::NoBurnBoost, amount);
                break;
            case 4:
                addBoosters(PreferenceKeys::ProfitBoost, amount);
                break;
            default:
                addBoosters(PreferenceKeys::FastCookBoost, amount);
                break;
        }
    }
    if (textReward) textReward->text = "Day " + std::to_string(day) + " reward";
    GlobalFunctions::playEffect("Sound_CollectGem");
}

void RewardCalendarWindow::closeReward() {
    SoundManager::instance()->SoundButtonClick();
    if (panelReward) panelReward->setActive(false);
}

void RewardCalendarWindow::back() {
    // With the reward panel open, going back closes just the panel; the next time it closes the
    // window.
    if (panelReward && panelReward->activeSelf())
        closeReward();
    else
        closeWindow();
}

void RewardCalendarWindow::closeWindow() {
    SoundManager::instance()->SoundButtonClick();
    // The warning is refreshed before the window goes, so it can follow a claim made here.
    if (DailyRewardWarning::instance) DailyRewardWarning::instance->refresh();
    eng::destroy(&object());
}
