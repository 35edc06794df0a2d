#pragma once

// The keys under which rewards owed across a restart are stored beside the records. The pages that pay them read and
// write them; loading checks them with the counts.
namespace glimmora::DebtKeys {

// Counts of the shop's chests: a package's further ones, and free ones whose ad ended after the player had left.
inline constexpr const char* PackageChests = "OWEDCHESTS";
inline constexpr const char* FreeChests = "OWEDFREECHESTS";
// The failed page's buff for the next battle, in percent; 0 for none.
inline constexpr const char* NextBattleBuff = "OWEDBUFF";
// The names of the chests that won boss stages have earned, separated by spaces, the oldest first.
inline constexpr const char* BossChests = "OWEDBOSSCHESTS";
// The keys that the owed royal chest takes when it opens.
inline constexpr const char* RoyalChestKeys = "OWEDROYALKEYS";

}  // namespace glimmora::DebtKeys
