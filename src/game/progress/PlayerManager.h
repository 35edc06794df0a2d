#pragma once

#include "game/progress/CatPlayData.h"
#include "game/progress/DeckPlayData.h"
#include "game/progress/EquipmentPlayData.h"
#include "game/progress/ShopPlayData.h"
#include "game/progress/StagePlayData.h"

namespace glimmora {

// Everything that the player owns and has reached. Currencies are stored as they change; a record's operations only
// mark it changed, and the caller then saves. Saving in the frame of the payment stores price and goods as one.
class PlayerManager {
 public:
  static inline bool LoadComplete = false;

  static inline CatPlayData Cat;
  static inline ShopPlayData Shop;
  static inline DeckPlayData Deck;
  static inline EquipmentPlayData Equipment;
  static inline StagePlayData Stage;

  // They have no floor: a caller checks that the player can pay.
  static inline int Star = 0, Ruby = 0, RoyalKey = 0;
  static inline int RoyalOpenCount = 0;

  // Leaves every record playable, whatever the store holds, and writes only what it had to mend.
  static void Load();
  static void LoadCurrency();
  // Writes the records that are marked changed.
  static void Save();
  // Writes all records and currencies.
  static void ForceSave();

  // A negative amount spends.
  static void UpdateStar(int amount);
  static void UpdateRuby(int amount);
  static void UpdateRoyalKey(int amount);
  // Uses up all keys, also those above the need.
  static void AddRoyalOpen();

  // The new player's state. Nothing is written or marked changed.
  static void ResetAll();
  static void ResetCats() { Cat.Reset(); }
  static void ResetShop() { Shop.Reset(); }
  static void ResetEquipments() { Equipment.Reset(); }
  static void ResetDeck() { Deck.Reset(); }
  static void ResetStage() { Stage.Reset(); }

  // The skill of the cat's element.
  static ESkill DefaultSkill(ECat cat);
};

}  // namespace glimmora
