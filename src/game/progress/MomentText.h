#pragma once

#include <optional>
#include <string>

#include "engine/services/Clock.h"

// The text in which the shop record keeps the ends of its cool-downs.
namespace glimmora::MomentText {

// "05/01/2024 15:04:05"
std::string Write(DateTime moment);
// Also takes what American and Korean devices have stored: "5/1/2024 3:04:05 PM" and "2024-05-01 오후 3:04:05".
std::optional<DateTime> Parse(const std::string& text);

}  // namespace glimmora::MomentText
