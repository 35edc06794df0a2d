#pragma once

// Lists, in a record's public section, the fields that make up its JSON object, in the order in which they are written:
//   GLIMMORA_FIELDS(Currency, Amount);
#define GLIMMORA_FIELDS(...) GLIMMORA_FIELDS_AS(#__VA_ARGS__, __VA_ARGS__)

// For a record whose keys differ from its fields' names:
//   GLIMMORA_FIELDS_AS("Level, Prices", Level, prices);
#define GLIMMORA_FIELDS_AS(keys, ...)                        \
  void VisitFields(auto visit) { visit(__VA_ARGS__); }       \
  void VisitFields(auto visit) const { visit(__VA_ARGS__); } \
  static constexpr const char* JsonKeys = keys
