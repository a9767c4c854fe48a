#pragma once
// A scripted player for the first fashion-store levels: it serves each waiting customer's first dish
// the way a player does, by taps on the kitchen (the plate line's target, the pan's target, the cooked
// item, then the toppings the order names; or a jewel from the jewellery case). It finds the stations
// in the shop's kitchen table. Used by the end-to-end test and the level benchmarks.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/level/KitchenTable.h"

namespace eng {
class HeadlessDriver;
class SceneObject;
}  // namespace eng
class PlayerController;

class ScriptedPlayer {
  public:
    explicit ScriptedPlayer(eng::HeadlessDriver& driver) : driver_(driver) {}

    // The first customer standing at its place with a dish still to serve, or none.
    PlayerController* waitingCustomer() const;
    // Builds and serves the customer's first ordered dish; false (with `error` set) when it cannot.
    bool serve(PlayerController& customer);
    // Whether a result screen or the continue offer is up.
    bool levelOver() const;
    // Serves customers as they come until the level ends or `maxSeconds` of game time pass; returns the
    // number of dishes served, or -1 on a failure.
    int playToTheEnd(double maxSeconds);

    const std::string& error() const { return error_; }

  private:
    bool shown(const std::string& path) const;
    bool tap(const std::string& path);
    bool waitUntilDone(const std::string& clockPath, double maxSeconds);
    bool fail(std::string message);
    bool handOver(const std::string& platePath, const std::string& dish);
    // From the shop's kitchen table: the row of `part` making `food`, or (with `beside`) standing at the
    // same station; the target that brings out a line's plates or pans.
    const KitchenRow* rowOf(KitchenPart part, const std::string& food, const KitchenRow* beside) const;
    const KitchenRow* targetFor(const KitchenRow& line) const;
    // Objects by path and the customers by tag, searched again only after the hierarchy changed.
    eng::SceneObject* lookUp(const std::string& path) const;
    const std::vector<eng::Ref<eng::SceneObject>>& customers() const;
    void refreshCache() const;

    eng::HeadlessDriver& driver_;
    std::string error_;
    mutable uint64_t cachedVersion_ = 0;
    mutable std::unordered_map<std::string, eng::Ref<eng::SceneObject>> byPath_;
    mutable std::vector<eng::Ref<eng::SceneObject>> customers_;
    mutable bool customersFound_ = false;
};
