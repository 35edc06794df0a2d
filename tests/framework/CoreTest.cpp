/*
 * Covers the framework's small building blocks: singletons, pools, random draws, list picks,
 * enums, formatting and dates. The singleton and pool tests step a Rig, because their results
 * depend on when objects are really destroyed. Random behaviour is checked with many draws or with
 * a fixed seed, and the format test is a table of inputs with their exact text.
 */
#include <gmock/gmock.h>

#include <set>

#include "framework/core/DateText.h"
#include "framework/core/Enum.h"
#include "framework/core/Format.h"
#include "framework/core/ListExtensions.h"
#include "framework/core/RandomExtensions.h"
#include "framework/core/ReusableObject.h"
#include "framework/core/ZELKSingleton.h"
#include "support/Rig.h"

namespace glimmora {
namespace {

using namespace std::chrono;

// Left follows None and becomes 0, and Behind follows Right and becomes 6, so 3 lies within the
// range but names no member.
GLIMMORA_ENUM(ESide, None = -1, Left, Right = 5, Behind);

// The two instantiations have separate instances, so a lasting and a passing manager can be
// checked side by side.
template <bool Persistent>
struct Manager : ZELKSingleton<Manager<Persistent>> {
  void Wake() override { this->SetAsSingleton(this, Persistent); }
};

struct Spark : Component {
  static inline ReusableObject<Spark> Pool;
  // Disabling is what returns a spark to the pool. Destruction disables too, so the pool also
  // receives objects that are about to vanish.
  void OnDisable() override { Pool.Push(this); }
};

TEST(Singleton, TheFirstStaysUnlessItsSceneHasGone) {
  Rig rig;
  rig.World.AddScene("Managers", {[](Node root) {
                       root->AddChild("Lasting")->Add<Manager<true>>();
                       root->AddChild("Passing")->Add<Manager<false>>();
                     }});
  rig.World.LoadScene("Managers");
  rig.Step(2);
  const auto lasting = Manager<true>::Instance;
  const auto passing = Manager<false>::Instance;
  ASSERT_TRUE(lasting && passing);

  // Loading the scene again builds a second pair. The new lasting manager has to give way to the
  // first, while the old passing one went with its scene and is replaced.
  rig.World.LoadScene("Managers");
  rig.Step(2);
  EXPECT_THAT(rig.World.Root()->GetAllInChildren<Manager<true>>(), testing::ElementsAre(lasting));
  EXPECT_FALSE(passing);
  EXPECT_TRUE(Manager<false>::Instance);
}

TEST(Pool, HandsOutTheOldestIdleObjectThatStillExists) {
  Rig rig;
  const Node parent = rig.Build([](Node) {});
  const auto get = [&]() -> Ref<Spark> { return Spark::Pool.Get([](Node node) { node->Add<Spark>(); }, parent); };
  const Ref<Spark> destroyed = get(), older = get(), newer = get();
  // This one enters the pool first and then ceases to exist, so Get has to pass over it.
  destroyed->Object().Destroy();
  rig.Step();
  older->SetActive(false);
  newer->SetActive(false);

  EXPECT_EQ(get(), older);
  // Get hands the object out still inactive; switching it on is left to the caller.
  EXPECT_FALSE(older->Object().IsActiveSelf());
  EXPECT_EQ(get(), newer);
  get();
  // The destroyed spark is gone, two were reused, and the last call found the pool empty and built
  // a third.
  EXPECT_EQ(parent->Children().size(), 3u);
}

// Everything that many draws give.
std::set<int> Outcomes(const std::function<int()>& draw) {
  std::set<int> seen;
  // With at most four possible values, the chance that 1000 draws miss one is negligible.
  for (int i = 0; i < 1000; ++i) seen.insert(draw());
  return seen;
}

TEST(Random, IntegerRangesLeaveOutTheirTopAndFloatRangesKeepBothEnds) {
  EXPECT_THAT(Outcomes([] { return Random::Range(-1, 3); }), testing::ElementsAre(-1, 0, 1, 2));
  // An empty range gives its lower bound instead of failing.
  EXPECT_EQ(Random::Range(4, 4), 4);

  // The first draw of each of these seeds is the generator's smallest or its largest.
  constexpr uint64_t Lowest = 0x2bf2d872171a1d1a, Highest = 0xb826fb391df23b16;
  EXPECT_EQ(RandomGenerator(Lowest).Range(2.0f, 4.0f), 2);
  EXPECT_EQ(RandomGenerator(Highest).Range(2.0f, 4.0f), 4);
  // The hits behave like a strict comparison of the draw with the chance. The lowest draw misses a
  // chance of 0 but hits a tiny one, and the highest draw misses even a chance of 1.
  const std::tuple<uint64_t, float, bool> hits[] = {{Lowest, 0, false}, {Lowest, 0.000001f, true}, {Highest, 1, false}};
  for (const auto& [seed, chance, hit] : hits) {
    Random::Seed(seed);
    EXPECT_EQ(RandomExtensions::Hit(chance), hit) << chance;
  }
}

TEST(Pick, DrawsEveryElementAndRemovesWhatItPicked) {
  const std::vector<int> list{1, 2, 3};
  EXPECT_THAT(Outcomes([&] { return ListExtensions::Pick(list); }), testing::ElementsAre(1, 2, 3));

  // Passing true removes the picked element, which is what brings the loop to its end.
  std::vector<int> left{1, 2, 3, 4, 5}, picked;
  while (!left.empty()) picked.push_back(ListExtensions::Pick(left, true));
  EXPECT_THAT(picked, testing::UnorderedElementsAre(1, 2, 3, 4, 5));
}

TEST(Enum, KnowsNamesAndGivenValues) {
  EXPECT_THAT(AllOf<ESide>(), testing::ElementsAre(ESide::None, ESide::Left, ESide::Right, ESide::Behind));
  EXPECT_EQ(ToString(ESide::Right), "Right");
  // A value without a name is written as its number.
  EXPECT_EQ(ToString(ESide{3}), "3");
  EXPECT_FALSE(IsMember(ESide{3}));
  EXPECT_EQ(ParseEnum<ESide>("Behind"), ESide::Behind);
  EXPECT_EQ(ParseEnum<ESide>("behind"), std::nullopt);
}

TEST(Format, FillsPlaceholders) {
  // Halves round away from zero, and a result of zero has no minus sign. 0.285f is stored slightly
  // below 0.285 and must still give 0.29. A placeholder that is malformed or has no argument stays
  // as it stands, and inserted text is not searched for placeholders again.
  const std::tuple<const char*, FormatArguments, const char*> cases[] = {
      {"{1} of {0}, {1}", {"ten", 3}, "3 of ten, 3"},
      {"{0} {1} {2}", {0.07f * 100, 2.5, -0.0f}, "7 2.5 0"},
      {"{0:0} {1:0} {2:0} {3:0}", {2.5f, -2.5f, -0.4f, 99.5f}, "3 -3 0 100"},
      {"{0:00}:{1:00}:{2:00}", {5, 123, -5}, "05:123:-05"},
      {"{0:0.0} {1:0.00} {2:0.00} {3:0.00}", {1, 0.285f, 9.999, 0.004}, "1.0 0.29 10.00 0.00"},
      {"{0:n0} {1:n0} {2:n0}", {999, 999.5, -123456}, "999 1,000 -123,456"},
      {"{0:n0}", {INT64_MAX}, "9,223,372,036,854,775,807"},
      {"{0:00}", {"7"}, "7"},
      {"{0} {1} {1:00} {x} {} {0", {"{1}"}, "{1} {1} {1:00} {x} {} {0"},
      {"{ {0}}", {1}, "{ 1}"},
      {"{10}{1}", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"}, "ten1"},
  };
  for (const auto& [pattern, arguments, text] : cases) EXPECT_EQ(Format(pattern, arguments), text) << pattern;
}

TEST(DateText, TakesOnlyRealMomentsInItsPattern) {
  const DateTime leapDay = local_days(2024y / 2 / 29) + 23h + 5min + 9s;
  // Fractions of a second are cut off, not rounded: 9.999 seconds are written as 09.
  EXPECT_EQ(DateText::Write(leapDay + 999ms), "2024-02-29 23:05:09");
  EXPECT_EQ(DateText::Parse("2024-02-29 23:05:09"), leapDay);
  EXPECT_EQ(DateText::Parse("0001-01-01 00:00:00"), DateText::Smallest);
  // Apart from the empty text, these are dates and times that do not exist, such as 29 February
  // 2023 or hour 24, or real ones in another notation.
  for (const char* text :
       {"", "2023-02-29 00:00:00", "2024-13-01 00:00:00", "2024-00-00 00:00:00", "0000-01-01 00:00:00",
        "2024-01-01 24:00:00", "9999-12-31 23:59:60", "2024-01-01T00:00:00", "2024-1-1 0:00:00"}) {
    EXPECT_FALSE(DateText::Parse(text)) << text;
  }
}

}  // namespace
}  // namespace glimmora
