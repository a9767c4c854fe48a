#pragma once
// A player bot for any level of any shop. It plays by taps on what a player sees: the dishes in the
// order bubbles and how full their patience clocks are, the plates and the pictures of what is on them
// (it remembers in which order things went on, as a player does), the pans and their clocks (cooking or
// burn countdown), the supplies, toppings, machines and lock signs that are shown, the belt and the coin
// piles. It knows the recipes (the dish catalogue) and how long things take, as a player who has learnt
// them does, and nothing that the screen does not show: not what the next customer will order, nor the
// random draws, nor a customer's order list behind its bubble.
//
//   PlayerBot bot(driver, BotSkill::competent(), seed);
//   bot.playLevel(600);          // from the booster popup to the win or loss screen
//
// One decision at a time: after each tap the bot waits its reaction time before it taps again. An idle
// bot presses play and then taps nothing (and gives up on the continue offer).

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {
class HeadlessDriver;
class SceneObject;
}  // namespace eng
struct Dish;
struct ItemStage;
struct Restaurant;
class TappableDish;
class PlayerController;

struct BotSkill {
    std::string name = "competent";
    double reactionSeconds = 0.25;  // between two taps
    bool useBoosters = false;       // switch on every booster in stock on the booster popup
    bool idle = false;              // taps nothing but play and give up

    static BotSkill competent() { return {"competent", 0.25, false, false}; }
    static BotSkill slow() { return {"slow", 1.5, false, false}; }
    static BotSkill idler() { return {"idle", 0.25, false, true}; }
    // "competent", "slow" or "idle", each optionally followed by "+boosters"; none for any other name.
    static std::optional<BotSkill> named(const std::string& name);
};

class PlayerBot {
  public:
    PlayerBot(eng::HeadlessDriver& driver, BotSkill skill, uint64_t seed);

    // Plays the loaded shop scene from its booster popup until the win or loss screen shows; false
    // (with `error` set) when that has not happened after `maxGameSeconds` of game time.
    bool playLevel(double maxGameSeconds);
    // Plays on for `seconds` (frames stepped, real time); true when the level ended in that time. A
    // caller may look at the game or tap elsewhere between two calls.
    bool playFor(double seconds);
    // Whether the win or the loss screen shows.
    bool levelOver() const;
    // One decision: at most one tap (two for a double tap). True when it tapped.
    bool act();

    int taps() const { return taps_; }
    // The real time of every decision that tapped (a double tap is one), in order.
    const std::vector<double>& decisionTimes() const { return decisionTimes_; }
    // Prints every tap with its game time to stderr.
    void setTrace(bool on) { trace_ = on; }
    const std::string& error() const { return error_; }

  private:
    struct Want;
    struct Plate;
    struct Plan;

    bool handleScreens();
    bool serveSmallOrders();
    bool servePlates(const std::vector<Want>& wants);
    // Moves a done item off its pan onto a plate (bringing one out if need be); only the items about to
    // burn when `urgentOnly`.
    bool rescueBurningItems(bool urgentOnly);
    bool prepare(const std::vector<Want>& wants);
    bool collectCoins();
    bool discardUselessPlate(const std::vector<Want>& wants);

    std::vector<Want> readOrders() const;
    std::vector<Plate> readPlates() const;
    // The name of the next thing to put on the plate (none: an empty one) to reach the stage named
    // `combo`; "" when the plate already holds it; none when it cannot get there.
    std::optional<std::string> nextStep(const Plate* plate, const Dish& dish, const std::string& combo) const;
    // The plate a tap on the ingredient `name` would reach, as the game routes it (last plate first).
    eng::SceneObject* ingredientReceiver(const std::string& name, const std::vector<Plate>& plates) const;
    // Whether the plate, as the bot saw it filled, takes `name` as its next step.
    bool accepts(const Plate& plate, const std::string& name) const;
    // Updates what the bot remembers of each plate from its picture: what is new on it since the last
    // look went on last.
    void watchPlates();
    // The order in which `items` (first the finished item) most likely went onto a plate that shows
    // `picture`, for a plate first seen full.
    std::vector<std::string> likelySteps(const std::vector<std::string>& items,
                                         const std::string& picture) const;
    const Dish* dishOfFirstItem(const std::string& item) const;
    // `sameGesture`: the second tap of a double tap, part of the decision before it.
    bool tapObject(eng::SceneObject& object, bool sameGesture = false);

    struct PlateMemory {
        eng::Ref<eng::SceneObject> plate;
        std::vector<std::string> steps;
    };

    eng::HeadlessDriver& driver_;
    std::map<const eng::SceneObject*, PlateMemory> plates_;
    BotSkill skill_;
    std::mt19937_64 rng_;
    const Restaurant* shop_ = nullptr;
    int shopNumber_ = 0;
    bool boostersTried_ = false;
    double nextDecision_ = 0;
    int taps_ = 0;
    std::vector<double> decisionTimes_;
    bool trace_ = false;
    double nextTraceOfWants_ = 0;
    std::string error_;
};
