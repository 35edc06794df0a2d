#pragma once

#include <map>

#include "framework/core/Format.h"
#include "game/data/GameTables.h"

namespace glimmora {

// A place in a table, such as "tables/cats.json: DB[3]", and the demands that can be made of its members. A demand
// that is not met throws AssetError.
class TableCheck {
 public:
  // The texts of each language pack, by its file.
  using Packs = std::map<std::string, std::map<std::string, std::string>>;

  TableCheck(std::string file, const GameTables& tables, const Packs& packs)
      : Tables(tables), file(std::move(file)), packs(packs) {}

  const GameTables& Tables;

  TableCheck In(const std::string& member) const;

  void That(bool holds, const std::string& member, const std::string& reason) const;
  void AtLeast(const std::string& member, double value, double least) const;
  void Between(const std::string& member, double value, double least, double most) const;
  void Positive(const std::string& member, double value) const;
  // The members `MinCount` and `MaxCount`.
  void CountRange(int minCount, int maxCount) const;
  void Picture(const std::string& member, Sprite sprite) const;
  void Text(const std::string& member, const std::string& key) const;
  void Paid(const std::string& member, Payment payment, ECurrency currency) const;
  // A tier of cat, or equipment, of which something is unlocked from stage 1. Returns how many are.
  int Drawable(const std::string& member, EShopItem item) const;

  template <class Row>
  void Rows(const std::string& member, const std::vector<Row>& rows, auto checkRow) const {
    for (size_t i = 0; i < rows.size(); ++i) checkRow(In(Format("{0}[{1}]", member, i)), rows[i]);
  }

  // Of two rows with one key the second would never be found.
  template <class Row, class Key>
  void Unique(const std::string& member, const std::vector<Row>& rows, Key Row::*field) const {
    Rows(member, rows, [&](const TableCheck& check, const Row& row) {
      check.That(FindRow(rows, field, row.*field) == &row, "", "repeats an earlier row");
    });
  }

  template <class Row, class Key>
  void OneRowEach(const std::string& member, const std::vector<Row>& rows, Key Row::*field, const auto& keys) const {
    Unique(member, rows, field);
    for (Key key : keys) That(FindRow(rows, field, key), member, "no row for " + ToString(key));
  }

  // A row for each member of the key's enumeration, and each row checked.
  template <class Row, class Key>
  void Complete(const std::string& member, const std::vector<Row>& rows, Key Row::*field, auto checkRow) const {
    OneRowEach(member, rows, field, AllOf<Key>());
    Rows(member, rows, checkRow);
  }

  // A list of numbers from which one is drawn.
  template <class Number>
  void Choices(const std::string& member, const std::vector<Number>& numbers) const {
    That(!numbers.empty(), member, "must not be empty");
    Rows(member, numbers, [](const TableCheck& check, Number number) { check.Positive("", number); });
  }

 private:
  std::string file, path;
  const Packs& packs;
};

void Check(const TableCheck& table, const CatDataLibrary& cats);
void Check(const TableCheck& table, const TierDataLibrary& tiers);
void Check(const TableCheck& table, const TypeDataLibrary& types);
void Check(const TableCheck& table, const SkillDataLibrary& skills);
void Check(const TableCheck& table, const EquipmentDataLibrary& equipment);

void Check(const TableCheck& table, const StageDataLibrary& stages);
void Check(const TableCheck& table, const EnemyDataLibrary& enemies);
void Check(const TableCheck& table, const PuzzleDataLibrary& puzzles);

void Check(const TableCheck& table, const BalanceDataLibrary& balance);

void Check(const TableCheck& table, const ChestDataLibrary& chests);
void Check(const TableCheck& table, const PriceDataLibrary& prices);
void Check(const TableCheck& table, const ShopDataLibrary& shop);

}  // namespace glimmora
