/*
 * Turns the recorded battles into percentages, medians and means and prints them in sections, each
 * with its target where it has one. Helpers first pick battles out of the runs, then reduce them
 * to one number, which goes to the sheet. The sheet remembers whether a target was missed, and
 * that becomes the result of the report.
 */
#include "Report.h"

#include <cstdio>

#include "Players.h"
#include "framework/core/Format.h"
#include "framework/core/ListExtensions.h"
#include "game/common/GlimmoraExtensions.h"

namespace glimmora {
namespace {

using Battles = std::vector<BattleRecord>;
using GlimmoraExtensions::StagesPerCycle;
using ListExtensions::Contains;

// Serves both as a bound that asks nothing and as the count for a run that never arrived.
constexpr double Unlimited = std::numeric_limits<double>::infinity();

// Both end stages are included, and replays count as battles of their own.
Battles BattlesOf(const Runs& runs, int firstStage = 1, int lastStage = LastCareerStage) {
  Battles battles;
  for (const Run& run : runs) {
    std::ranges::copy_if(run.Battles, std::back_inserter(battles), [&](const BattleRecord& battle) {
      return firstStage <= battle.Stage && battle.Stage <= lastStage;
    });
  }
  return battles;
}

// Takes at most one battle from each run, so later tries do not improve the figure. Runs that
// never met the stage are left out: if 40 of 50 met it and 30 won at once, 75 % won.
Battles FirstMeetings(const Runs& runs, int stage) {
  Battles battles;
  for (const Run& run : runs) {
    const auto first = std::ranges::find(run.Battles, stage, &BattleRecord::Stage);
    if (first != run.Battles.end()) battles.push_back(*first);
  }
  return battles;
}

// Of no battles it is not a number, which misses every target.
double Percent(const Battles& battles, auto holds) {
  return 100.0 * static_cast<double>(std::ranges::count_if(battles, holds)) / static_cast<double>(battles.size());
}

double PercentWon(const Battles& battles) { return Percent(battles, &BattleRecord::Won); }

double PercentFilled(Battles battles, ESkill skill) {
  // Works on its own copy of the battles. Only those with the skill in the deck count: 30 fills in
  // 40 such battles give 75 %, however many others there were.
  std::erase_if(battles, [skill](const BattleRecord& battle) { return !Contains(battle.Skills, skill); });
  return Percent(battles, [skill](const BattleRecord& battle) { return Contains(battle.Filled, skill); });
}

double Quantile(double share, const auto& samples, auto measure) {
  std::vector<double> values;
  for (const auto& sample : samples) values.push_back(std::invoke(measure, sample));
  std::ranges::sort(values);
  // The index is rounded down and nothing is averaged: of 50 values, a share of 0.5 takes the 26th
  // smallest and 0.9 the 46th. The share must stay below 1, and no samples at all make this throw.
  return values.at(static_cast<size_t>(share * static_cast<double>(values.size())));
}

double BattlesToStage30(const Run& run) {
  const auto first = std::ranges::find(run.Battles, 30, &BattleRecord::Stage);
  // The position of the first battle there equals the number of battles before it. Runs that never
  // got there sort last as infinity, so with 50 runs the median is finite once 26 arrive.
  return first == run.Battles.end() ? Unlimited : static_cast<double>(first - run.Battles.begin());
}

double LossesToStage30(const Run& run) {
  const auto first = std::ranges::find(run.Battles, 30, &BattleRecord::Stage);
  // If the stage was never met, the range reaches the end and all the run's losses count.
  return static_cast<double>(std::ranges::count(run.Battles.begin(), first, false, &BattleRecord::Won));
}

class Sheet {
 public:
  bool AllMet = true;

  void Heading(const char* text) { std::printf("\n%s\n", text); }

  void Figure(const std::string& name, double value, double least = -Unlimited, double most = Unlimited) {
    // Both bounds belong to the target. An infinite value passes where no upper bound is set, but
    // fails any finite one.
    const bool met = least <= value && value <= most;
    AllMet &= met;
    std::string target;
    if (least > -Unlimited) target += Format("  at least {0}", least);
    if (most < Unlimited) target += Format("  at most {0}", most);
    std::printf("  %-48s %5.1f%s%s\n", name.c_str(), value, target.c_str(), met ? "" : "  MISSED");
  }
};

void ReportFirstCycle(Sheet& sheet, const Runs& runs, double leastOfStages, double leastOfBoss) {
  for (int stage = 1; stage <= StagesPerCycle; ++stage) {
    // The last stage of the cycle is its boss and has its own, separate target.
    sheet.Figure(Format("stage {0} won, %", stage), PercentWon(FirstMeetings(runs, stage)),
                 stage < StagesPerCycle ? leastOfStages : leastOfBoss);
  }
}

void ReportPace(Sheet& sheet, const Runs& runs, double leastLossesOnTheWay) {
  sheet.Figure("battles to stage 30, median", Quantile(0.5, runs, BattlesToStage30), -Unlimited, 100);
  sheet.Figure("battles to stage 30, 9 runs in 10", Quantile(0.9, runs, BattlesToStage30));
  sheet.Figure("losses on the way, median", Quantile(0.5, runs, LossesToStage30), leastLossesOnTheWay);
  const auto losses = static_cast<double>(std::ranges::count(BattlesOf(runs), false, &BattleRecord::Won));
  // Divided by runs and not by battles: 150 losses in 50 runs make 3.
  sheet.Figure("losses in a whole career, mean", losses / static_cast<double>(runs.size()), 1);
}

void ReportCareer(Sheet& sheet, const Runs& runs, double leastLossesOnTheWay) {
  ReportPace(sheet, runs, leastLossesOnTheWay);
  for (int boss = StagesPerCycle; boss <= LastCareerStage; boss += StagesPerCycle) {
    // If a cycle has five stages, the boss of stage 10 gives 6 here, and the line below covers 6
    // to 9.
    const int first = boss - StagesPerCycle + 1;
    sheet.Figure(Format("stages {0} to {1} won, %", first, boss - 1), PercentWon(BattlesOf(runs, first, boss - 1)));
    sheet.Figure(Format("boss of stage {0} beaten when first met, %", boss), PercentWon(FirstMeetings(runs, boss)), 10);
  }

  // From here on each battle is a sample, so runs with more battles weigh more.
  const Battles battles = BattlesOf(runs);
  for (ESkill skill : AllOf<ESkill>())
    sheet.Figure(ToString(skill) + " fills, % of its battles", PercentFilled(battles, skill), 50);
  sheet.Figure("turns of a battle, median", Quantile(0.5, battles, &BattleRecord::Turns), -Unlimited, 20);
  sheet.Figure("turns of a battle, 9 in 10", Quantile(0.9, battles, &BattleRecord::Turns), -Unlimited, 30);
  sheet.Figure("seconds of a battle, without thought, median", Quantile(0.5, battles, &BattleRecord::Seconds));
}

}  // namespace

bool Report(const Results& results, int lastUnlockStage) {
  Sheet sheet;
  sheet.Heading("The starting deck, never levelled up");
  ReportFirstCycle(sheet, results.Starter, 90, 60);
  sheet.Figure("stages 13 and 14 won, %", PercentWon(BattlesOf(results.Starter, 13, 14)));
  // Here the target is a ceiling, so that levelling up stays necessary: with 50 seeds there are
  // 150 battles, of which 73 may be won (48.7 %) but not 74 (49.3 %).
  sheet.Figure("stages 13 to 15 won, %", PercentWon(BattlesOf(results.Starter, 13, 15)), -Unlimited, 49);

  sheet.Heading("The same, for a novice who links four pieces at most");
  ReportFirstCycle(sheet, results.Novice, 75, 50);

  sheet.Heading("The first cats of Light and Dark");
  for (ESkill skill : {ESkill::Charge, ESkill::Minebomb})
    sheet.Figure(ToString(skill) + " fills, % of battles", PercentFilled(BattlesOf(results.LightAndDark), skill), 50);

  sheet.Heading("Spending what it wins, without ad rewards");
  // Without ads the median run must lose at least once before stage 30; with them no such floor is
  // set.
  ReportCareer(sheet, results.CareerWithoutAds, 1);
  sheet.Heading("Spending what it wins, with every ad reward");
  ReportCareer(sheet, results.CareerWithAds, -Unlimited);
  sheet.Heading("The same, for the novice");
  ReportPace(sheet, results.NoviceCareerWithAds, -Unlimited);

  sheet.Heading("Cats and items");
  sheet.Figure("stage that unlocks the last", lastUnlockStage, -Unlimited, 40);
  return sheet.AllMet;
}

}  // namespace glimmora
