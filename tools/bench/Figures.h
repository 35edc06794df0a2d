#pragma once

#include <filesystem>

// Each of these plays a game, so a process can take only one.
namespace glimmora::figures {

// The processor time of logic and draw list that 99 in 100 frames of the heaviest battle moment stay under.
double FrameCpuP99Ms();
// In any frame of a tour of the whole game.
double FrameBatchesMax();
// A whole frame of the heaviest moment over drawing its finished list again: the median of that ratio.
double FrameVsFloor();
// From the start of the process until a first launch has drawn its main page.
double StartSeconds();
// The same, on the save in the folder.
double StartSeconds(const std::filesystem::path& save);
// The median start on a played save whose every record is damaged, over that on its sound copy.
double StartDamagedOverSound();
// The same with the file damaged: a played save whose page of the key index is garbled.
double StartMalformedOverSound();
// The peak of the tour.
double RssOverEmptyMb();
// From the end of battle 20 to the end of battle 200.
double RssGrowthMb();
// Game seconds per second of processor time, with the bot in battle and nothing drawn.
double HeadlessSpeed();

}  // namespace glimmora::figures
