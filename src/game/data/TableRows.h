#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/math/Random.h"

namespace glimmora {

// The first row with that key, or null.
template <class Row, class Field, class Key>
const Row* FindRow(const std::vector<Row>& rows, Field Row::*field, const Key& key) {
  const auto row = std::ranges::find(rows, key, field);
  return row == rows.end() ? nullptr : &*row;
}

// The first row whose levels include this one, or null.
template <class Band>
const Band* FindBand(const std::vector<Band>& bands, int level) {
  const auto band =
      std::ranges::find_if(bands, [level](const Band& b) { return b.MinLevel <= level && level <= b.MaxLevel; });
  return band == bands.end() ? nullptr : &*band;
}

// For a row that the checks at load have vouched for.
template <class Row>
const Row& Required(const Row* row) {
  if (!row) throw std::out_of_range("A table was asked for a row that it does not hold");
  return *row;
}

template <class Row, class Field, class Key>
const Row& RequiredRow(const std::vector<Row>& rows, Field Row::*field, const Key& key) {
  return Required(FindRow(rows, field, key));
}

// The first row at which the running sum of the rates exceeds the roll, or null.
template <class Row>
const Row* RowAtRoll(const std::vector<Row>& rows, float Row::*rate, float roll) {
  float sum = 0;
  for (const Row& row : rows) {
    sum += row.*rate;
    if (roll < sum) return &row;
  }
  return nullptr;
}

template <class Row>
float SumOf(const std::vector<Row>& rows, float Row::*rate) {
  float sum = 0;
  for (const Row& row : rows) sum += row.*rate;
  return sum;
}

// Both ends included.
template <class Row>
int DrawCount(const Row& row) {
  return Random::Range(row.MinCount, row.MaxCount + 1);
}

// A value that starts at level 1 and grows by the same amount with each level.
inline float ValueAtLevel(float start, float raise, int level) { return start + raise * static_cast<float>(level - 1); }

}  // namespace glimmora
