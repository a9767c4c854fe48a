#pragma once
// Marks an order-bubble slot with the dish stage it asks for. The record belongs to the dish catalogue;
// the slot only points at it.

#include "engine/core/Behaviour.h"

struct ItemStage;

class DishItemStage : public eng::Behaviour {
  public:
    const ItemStage* itemStage = nullptr;
};
