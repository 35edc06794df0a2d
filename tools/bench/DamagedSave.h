#pragma once

#include <filesystem>

#include "engine/services/Store.h"

namespace glimmora::figures {

// A played save with every record damaged as a failing disk, a sync tool or a hand edit may leave it: a byte-order
// mark, a member given twice, parts nested far deeper than any record, a byte that is no UTF-8, and in the shop a list
// that opens again and again and never closes.
Store::Values Damaged(Store::Values save);

// Garbles 64 bytes at the head of the page of the table's key index in the save in the folder, as a failing disk may.
// Every row still reads, but no write can find its key.
void GarbleKeyIndex(const std::filesystem::path& folder);

}  // namespace glimmora::figures
