#pragma once
// One player action's writes, landing together: a kill of the game halfway through leaves none of
// them on the disk, never half. Readers inside the action already see the new values.
//
//   {
//       eng::StoreTransaction paying;
//       GlobalFunctions::AddCoins(price);
//       store.setInt("Plants_1", 2);
//   }  // both written here
//
// Transactions nest: an action that calls another action commits once, at the outermost end.

#include "engine/store/PreferenceStore.h"

namespace eng {

class StoreTransaction {
  public:
    explicit StoreTransaction(PreferenceStore& store = PreferenceStore::instance()) : store_(store) {
        store_.beginTransaction();
    }
    ~StoreTransaction() { store_.commitTransaction(); }
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

  private:
    PreferenceStore& store_;
};

}  // namespace eng
