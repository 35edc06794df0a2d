/*
 * Checks the JSON of records and tables: its exact written form, what reading forgives, the
 * reasons given for a refusal, and what salvaging can rescue. Records name their members with
 * GLIMMORA_FIELDS, and results are mostly compared as text by writing the record out again. A
 * JsonSetAside declared before a read gathers what that read leaves out, without being passed to
 * it. ReadTable is stricter than FromJson: it refuses unknown keys, which FromJson steps over.
 */
#include <gmock/gmock.h>

#include "framework/core/DateText.h"
#include "framework/save/JsonSetAside.h"
#include "framework/save/JsonTable.h"
#include "framework/save/JsonWriter.h"
#include "support/RepeatedText.h"
#include "support/Rig.h"

namespace glimmora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

GLIMMORA_ENUM(EFruit, Apple, Pear);

struct Crate {
  EFruit Fruit = EFruit::Apple;
  // The default is not zero, so a count missing from the text can be told from one that was read
  // as 0.
  int Count = 7;

  GLIMMORA_FIELDS(Fruit, Count);
};

// A crate that stands for nothing without its fruit.
struct Label {
  EFruit Fruit = EFruit::Apple;
  int Count = 0;

  // Names the member without which a row is refused, or left out when salvaging.
  static constexpr std::string_view JsonRequired = "Fruit";
  GLIMMORA_FIELDS(Fruit, Count);
};

struct Shipment {
  std::optional<std::string> Note;
  std::vector<Crate> Crates;
  // Integer keys are written without quotes, as in {21:30}, which standard JSON does not allow.
  std::map<int, int64_t> Weights;
  DateTime Sent = DateText::Smallest;
  bool Paid = false;

  GLIMMORA_FIELDS(Note, Crates, Weights, Sent, Paid);
};

struct Look {
  Sprite Picture;
  AudioClip Sound;
  Color Tint;
  Vec2 Size{};
  GridPoint Step{};
  float Rate = 0;
  EFruit Fruit = EFruit::Apple;

  GLIMMORA_FIELDS(Picture, Sound, Tint, Size, Step, Rate, Fruit);
};

TEST(Json, WritesAndReadsTheExactForm) {
  // The second case takes values from the edges: a fruit without a name is written as its number,
  // a weight is the smallest 64-bit integer, and a default DateTime is the start of 1970.
  const std::pair<Shipment, const char*> cases[] = {
      {{}, R"({"Note":null,"Crates":[],"Weights":{},"Sent":"0001-01-01 00:00:00","Paid":false})"},
      {{"[", {{EFruit::Pear, -2}, {EFruit{9}, 0}}, {{-1, INT64_MIN}, {21, 30}}, DateTime(), true},
       R"({"Note":"[","Crates":[{"Fruit":"Pear","Count":-2},{"Fruit":"9","Count":0}],)"
       R"("Weights":{-1:-9223372036854775808,21:30},"Sent":"1970-01-01 00:00:00","Paid":true})"},
  };
  for (const auto& [shipment, text] : cases) {
    EXPECT_EQ(ToJson(shipment), text);
    // Comparing the rewritten text checks the reading as well, without needing an equality
    // operator on the record.
    EXPECT_EQ(ToJson(FromJson<Shipment>(text)), text);
  }
}

TEST(Json, EscapesStrings) {
  // The slash is escaped too, and so are characters from 0x7F upwards. One beyond 16 bits becomes
  // a surrogate pair, as U+1F600 becomes D83D and DE00. The control character 0x01 has no short
  // form and goes through unescaped.
  const std::pair<std::string, const char*> cases[] = {
      {"\"\\/\b\f\n\r\t", R"("\"\\\/\b\f\n\r\t")"},
      {"~\x7Fé원", R"("~\u007F\u00E9\uC6D0")"},
      {"😀", R"("\uD83D\uDE00")"},
      {"\x01", "\"\x01\""},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(ToJson(value), text);
    EXPECT_EQ(FromJson<std::string>(text), value);
  }
  // Characters may come raw or escaped, with hex digits in either case. Half of a surrogate pair
  // on its own becomes the replacement character: here A stands between the two halves, so both
  // are replaced.
  EXPECT_EQ(FromJson<std::string>(R"("원\u00e9\uD83D\u0041\uDE00")"), "원é\uFFFDA\uFFFD");
}

TEST(Json, ReadsWhatOtherBuildsMayHaveWritten) {
  // Missing members keep their defaults, and a plus sign, a trailing comma and a number in place
  // of a fruit's name are accepted. Keys are case-sensitive, so "count" is an unknown key and is
  // stepped over. The last case nests 100,000 levels deep, which would exhaust the stack if
  // stepping over a level took a nested call.
  const std::pair<std::string, const char*> cases[] = {
      {"{}", R"({"Fruit":"Apple","Count":7})"},
      {"\x01 {\n\"Count\" :\t+3 , \"Fruit\":\"1\", } ", R"({"Fruit":"Pear","Count":3})"},
      {R"({"count":1,"Old":{1:[null,true,-2.5e+9,"}\""],"a":{},},"Count":2})", R"({"Fruit":"Apple","Count":2})"},
      {R"({"Old":)" + std::string(100000, '[') + std::string(100000, ']') + R"(,"Count":2})",
       R"({"Fruit":"Apple","Count":2})"},
  };
  for (const auto& [text, meaning] : cases) EXPECT_EQ(ToJson(FromJson<Crate>(text)), meaning) << text;
}

TEST(Json, SaysWhyAndWhereATextIsUnreadable) {
  // A reason names the path to the value, such as Crates[1], and positions count from zero: in
  // {"Paid" true} the t stands at 8. The count 2147483648 is one more than an int can hold. The
  // byte sequences are a character cut off by the closing quote and an encoded surrogate.
  const std::pair<std::string, const char*> cases[] = {
      {"", "expected '{' at position 0"},
      {"{Paid:true}", "expected '\"'"},
      {R"({"Paid" true})", R"(expected ':' at position 8 (line 1), near: {"Paid" true})"},
      {R"({"Paid":True})", "Paid: expected true or false"},
      {R"({"Crates":[{},]})", "Crates[1]: expected '{'"},
      {R"({"Crates":[{"Fruit":"pear"}]})", "Crates[0].Fruit: unknown member"},
      {R"({"Crates":[{"Fruit":"99999999999"}]})", "unknown member"},
      {R"({"Crates":[{"Count":2147483648}]})", "out of range"},
      {R"({"Crates":[{"Count":"1"}]})", "expected a digit"},
      {R"({"Crates":[{"Count":+-1}]})", "expected a digit"},
      {R"({"Crates":[{"Count":01}]})", "expected a whole number"},
      {R"({"Crates":[{"Count":1.5}]})", "expected a whole number"},
      {R"({"Crates":[{"Count":12e3}]})", "expected a whole number"},
      {R"({"Paid":truer})", "expected true or false"},
      {R"({"Weights":{1:1,1:2}})", "key given twice"},
      {R"({"Weights":{1:)" + std::string(5000, '9') + "}}", "out of range"},
      {R"({"Sent":"05/01/2024 12:00:00"})", "expected a date"},
      {R"({"Note":"\x"})", "bad escape"},
      {R"({"Note":"\u-123"})", "bad escape"},
      {"{\"Note\":\"\xC3\"}", "bad UTF-8"},
      {"{\"Note\":\"\xED\xA0\x80\"}", "bad UTF-8"},
      {R"({"Old":)" + std::string(100000, '['), "expected a value at position 100007"},
      {R"({"Old":{"a":[1 2]}})", "expected ']'"},
  };
  for (const auto& [text, reason] : cases) {
    // Some texts are many thousands of characters long, so the message on failure shows the first
    // 60.
    EXPECT_THAT([&text = text] { FromJson<Shipment>(text); }, ThrowsMessage<JsonFormatError>(HasSubstr(reason)))
        << text.substr(0, 60);
  }
}

TEST(Json, RefusesATextCutShortAnywhere) {
  // The two-byte letter, the surrogate pair, the exponent and the nested containers are there so
  // that cuts also fall inside them.
  const std::string text = R"({"Note":"é\n\uD83D\uDE00","Old":[1e5,null],"Crates":[{"Count":-1}],"Weights":{1:2}})";
  // The whole text has to be readable, or the refusals below would prove nothing about the cuts.
  FromJson<Shipment>(text);
  for (size_t length = 0; length < text.size(); ++length) {
    // Salvaging must refuse these too, since a text that was cut off could otherwise pass for a
    // shorter but complete record.
    for (EJsonMode mode : {EJsonMode::Lenient, EJsonMode::Salvage}) {
      EXPECT_THROW(FromJson<Shipment>(text.substr(0, length), mode), JsonFormatError) << length;
    }
  }
}

TEST(Json, SalvagingSetsAsideWhatItCannotReadAndKeepsTheRest) {
  // A count that is set aside falls back to its default of 7. An unreadable fruit becomes 2, one
  // past Apple (0) and Pear (1). Nulls among the crates or in place of the weights are counted
  // apart from the reasons. A weight that fails does not claim its key, so in
  // {2:99999999999999999999,2:3} the second entry is kept.
  const struct {
    std::string Text, Meaning;
    size_t SetAside;
    int Nulls = 0;
  } cases[] = {
      // A member of a row is set aside alone; a fruit then names none.
      {R"({"Crates":[{"Fruit":"Plum"},{"Fruit":"Pear","Count":2}],"Paid":true})",
       R"({"Note":null,"Crates":[{"Fruit":"2","Count":7},{"Fruit":"Pear","Count":2}],"Weights":{},)"
       R"("Sent":"0001-01-01 00:00:00","Paid":true})",
       1},
      {R"({"Crates":[{"Count":1.5},{"Count":2147483648},{}]})",
       R"({"Note":null,"Crates":[{"Fruit":"Apple","Count":7},{"Fruit":"Apple","Count":7},{"Fruit":"Apple","Count":7}],)"
       R"("Weights":{},"Sent":"0001-01-01 00:00:00","Paid":false})",
       2},
      {R"({"Weights":{1:2,2:99999999999999999999,2:3,3:4}})",
       R"({"Note":null,"Crates":[],"Weights":{1:2,2:3,3:4},"Sent":"0001-01-01 00:00:00","Paid":false})", 1},
      {R"({"Note":"kept","Sent":"yesterday","Paid":"yes"})",
       R"({"Note":"kept","Crates":[],"Weights":{},"Sent":"0001-01-01 00:00:00","Paid":false})", 2},
      {R"({"Crates":[null,{"Count":1}],"Weights":null})",
       R"({"Note":null,"Crates":[{"Fruit":"Apple","Count":1}],"Weights":{},"Sent":"0001-01-01 00:00:00","Paid":false})",
       0, 2},
      {R"({"Note":"kept","Paid":yes})",
       R"({"Note":"kept","Crates":[],"Weights":{},"Sent":"0001-01-01 00:00:00","Paid":false})", 1},
      // Deeper than anything that the record holds.
      {R"({"Crates":[)" + Nested(100000, "[", "]") + R"(,{"Count":2,"Old":)" + Nested(100000, R"({"a":)", "}") +
           R"(}],"Weights":{1:)" + Nested(100, "[", "]") + ",2:3}}",
       R"({"Note":null,"Crates":[{"Fruit":"Apple","Count":2}],"Weights":{2:3},"Sent":"0001-01-01 00:00:00","Paid":false})",
       2},
      // A byte that is no UTF-8, in a value, in a key of the record, and in a key of an element.
      {"{\"Note\":\"n\xFFte\",\"Crates\":[{\"Fruit\":\"P\xE9"
       "ar\"},{\"Co\xC3unt\":1},{}],\"P\xC1id\":true}",
       R"({"Note":null,"Crates":[{"Fruit":"2","Count":7},{"Fruit":"Apple","Count":7},{"Fruit":"Apple","Count":7}],)"
       R"("Weights":{},"Sent":"0001-01-01 00:00:00","Paid":false})",
       4},
      // Of a key given twice the first is kept.
      {R"({"Paid":true,"Crates":[{"Count":1,"Count":2}],"Paid":false,"Note":null,"Note":"second"})",
       R"({"Note":null,"Crates":[{"Fruit":"Apple","Count":1}],"Weights":{},"Sent":"0001-01-01 00:00:00","Paid":true})",
       3},
      {"\xEF\xBB\xBF{\"Paid\":true}",
       R"({"Note":null,"Crates":[],"Weights":{},"Sent":"0001-01-01 00:00:00","Paid":true})", 0},
  };
  for (const auto& [text, meaning, setAside, nulls] : cases) {
    // It has to exist before the read, which reports to it without being given it.
    JsonSetAside heard;
    EXPECT_EQ(ToJson(FromJson<Shipment>(text, EJsonMode::Salvage)), meaning) << text;
    EXPECT_EQ(heard.Reasons.size(), setAside) << text;
    EXPECT_EQ(heard.NullsLeftOut, nulls) << text;
    // Where something was set aside, a lenient read must not quietly reach the same result. It may
    // refuse the text or give another meaning, so the catch has nothing to do.
    if (setAside > 0) {
      try {
        EXPECT_NE(ToJson(FromJson<Shipment>(text, EJsonMode::Lenient)), meaning) << text;
      } catch (const JsonFormatError&) {
      }
    }
  }
  // A row without its required member is left out, in whatever order its members stand.
  {
    JsonSetAside heard;
    // The second row loses its count, which becomes 0, but keeps its fruit and stays. The third,
    // fourth and fifth have no usable fruit and drop out. That makes four rows with a loss and
    // four reasons, and three rows that remain.
    const std::string text = R"([{"Count":1,"Fruit":"Pear"},{"Count":2.5,"Fruit":"Pear"},{"Count":3},)"
                             R"({"Fruit":"Plum","Count":4},{"Fruit":null,"Count":5},{"Fruit":"Apple"}])";
    EXPECT_EQ(ToJson(FromJson<std::vector<Label>>(text, EJsonMode::Salvage)),
              R"([{"Fruit":"Pear","Count":1},{"Fruit":"Pear","Count":0},{"Fruit":"Apple","Count":0}])");
    EXPECT_EQ(heard.Reasons.size(), 4u);
    // Outside salvaging, a missing required member is an error.
    EXPECT_THROW(FromJson<std::vector<Label>>(R"([{"Count":3}])"), JsonFormatError);
  }
  // A record that names none of its members, such as another record's text, is none of it.
  EXPECT_THAT([] { FromJson<Shipment>(R"({"Rows":[],"Old":1})", EJsonMode::Salvage); },
              ThrowsMessage<JsonFormatError>(HasSubstr("names nothing")));
  // A lenient read accepts the same text and gives a record of defaults, and so does salvaging an
  // empty object. The refusal above is therefore for text that has keys of which none belongs to
  // the record.
  EXPECT_EQ(ToJson(FromJson<Shipment>(R"({"Rows":[],"Old":1})")), ToJson(FromJson<Shipment>("{}", EJsonMode::Salvage)));
  // What cannot be stepped over leaves nothing to salvage.
  const std::string unreadable[] = {
      R"({"Crates":[{"Fruit":"Plum"]})",
      R"({"Weights":{1:2,"a"}})",
      R"({"Paid":true,"Old":)" + std::string(400000, '['),
      R"({"Crates":[{"Fruit":"Plum","Old":[[[[)",
      R"({"Crates":[{"Fruit":"Plum","Old":"}]})",
      R"({"Crates":[{"Count":1 "Fruit":"Pear"}]})",
  };
  // These have a break in their structure, such as a bracket missing, a string left open or a
  // comma left out, so the reader cannot tell where the damaged value ends.
  for (const std::string& text : unreadable) {
    EXPECT_THROW(FromJson<Shipment>(text, EJsonMode::Salvage), JsonFormatError) << text.substr(0, 60);
  }
}

// The text of every damage below grows with `size`, in its length or its depth.
std::string Damaged(int shape, int size) {
  const std::string many = std::to_string(size);
  switch (shape) {
    // This shape and the next open brackets that are not closed again; the two after them are
    // closed, but stand where a plain value belongs.
    case 0: return R"({"Paid":true,"Old":)" + std::string(size, '[');
    case 1: return R"({"Crates":[{"Fruit":)" + std::string(size, '[');
    case 2: return R"({"Crates":[{"Fruit":)" + Nested(size, R"({"a":)", "}") + "}]}";
    case 3: return R"({"Weights":{1:)" + Nested(size, "[", "]") + "}}";
    case 4: return R"({"Crates":[)" + Repeated(size, R"({"Fruit":"Plum","Old":[[[]]]},)") + "{}]}";
    // Here and in the next case the damage is spread over many small elements, so a reader that
    // goes back to the start for each one would exceed the bound.
    case 5:
      return R"({"Crates":[)" +
             Repeated(size,
                      "{\"Fruit\":\"P\xFF"
                      "ar\"},") +
             "{}]}";
    case 6: return R"({"Note":")" + std::string(size, 'a') + "\xFF\"}";
    // Each repeat of the key is set aside, and its value still has to be stepped over.
    case 7: return R"({"Paid":true)" + Repeated(size, R"(,"Paid":[false])") + "}";
    case 8: return R"({"Crates":[{"Count":)" + std::string(size, '1') + "}]}";
    // A member set aside, and then a break in its row.
    default: return R"({"Crates":[{"Fruit":")" + std::string(size, 'a') + R"(","Count":1]})";
  }
}

TEST(Json, SalvagingLooksAtEachCharacterABoundedNumberOfTimes) {
  // Damaged gives the shapes 0 to 9, the last of them through its default, and the eleventh is
  // built in the loop. A case added there needs this count raised as well.
  constexpr int Shapes = 11;
  for (int shape = 0; shape < Shapes; ++shape) {
    // Work that grows with the square of the length may stay under the bound at size 10 but not at
    // 30,000.
    for (int size : {10, 300, 30000}) {
      // The last is a row that lacks its required member after one of its members has been set aside.
      const bool labels = shape == Shapes - 1;
      const std::string text =
          labels ? R"([{"Count":)" + std::string(size, '1') + R"(,"Note":1}])" : Damaged(shape, size);
      JsonSetAside heard;
      // The reader is made directly, not through FromJson, because its count of steps is read
      // afterwards.
      JsonReader reader(text, EJsonMode::Salvage);
      Shipment shipment;
      std::vector<Label> row;
      // Some shapes end in a refusal, and the steps taken up to that point are held to the same
      // bound.
      try {
        labels ? ReadJson(reader, row) : ReadJson(reader, shipment);
      } catch (const JsonFormatError&) {
      }
      // Once to read, and once more to step over what could not be read.
      EXPECT_LE(reader.Steps(), 2 * text.size()) << shape << ": " << size;
    }
  }
}

TEST(JsonTable, ReadsAssetsColoursAndPoints) {
  Rig rig;
  // The text stands in for the asset of that name, so the test does not depend on the contents of
  // a real table.
  rig.Assets.Replaced["looks.json"] =
      R"({"Picture":"cats/fire_normal","Sound":"ui/click","Tint":"#ff8000","Size":[1.5,2],"Step":[0,-1],"Rate":1.15})";
  const auto look = ReadTable<Look>("looks.json");
  EXPECT_EQ(look.Picture, Sprite("cats/fire_normal"));
  EXPECT_EQ(look.Sound, AudioClip("ui/click"));
  EXPECT_EQ(look.Tint, Color::Hex(0xFF8000));
  EXPECT_EQ(look.Size, Vec2(1.5f, 2));
  EXPECT_EQ(look.Step, GridPoint(0, -1));
  // The comparison is exact: 1.15 has to be read as the nearest float.
  EXPECT_EQ(look.Rate, 1.15f);
}

TEST(JsonTable, NamesTheFileTheRowAndTheReason) {
  Rig rig;
  // Much that FromJson lets pass is an error here: an unknown key such as a misspelt one, or a
  // number given in place of a member's name. The sprite has to exist, and 1e99 is beyond the
  // range of a float. Messages about a row give its index first and then the member.
  const std::pair<std::string, std::string> cases[] = {
      {R"([{},{"Rait":1}])", "[1]: unknown key \"Rait\""},
      {R"([{"Rate":1,"Rate":2}])", "[0].Rate: key given twice"},
      {R"([{"Rate":1e99}])", "[0].Rate: number out of range"},
      {R"([{"Rate":null}])", "[0].Rate: expected a digit"},
      {R"([{"Fruit":"1"}])", "[0].Fruit: unknown member"},
      {R"([{"Tint":"#ff80"}])", "[0].Tint: expected a colour"},
      {R"([{"Picture":"cats/dog"}])", "[0].Picture: Missing"},
      {"[]]", "text after the end"},
  };
  for (const auto& [text, reason] : cases) {
    // The same name gets a new text in each round, so ReadTable has to read it afresh every time.
    rig.Assets.Replaced["looks.json"] = text;
    EXPECT_THAT([] { ReadTable<std::vector<Look>>("looks.json"); },
                ThrowsMessage<AssetError>(HasSubstr("looks.json: " + reason)));
  }
}

}  // namespace
}  // namespace glimmora
