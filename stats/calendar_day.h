// Local calendar days as numbers, counted from 1970-01-01 (day 0), and back
// into dates, for the record of games and its printout.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

// The local calendar day of the moment.
int32_t localDay(std::time_t moment);
// Today, by the computer's clock.
int32_t today();

// The day as "YYYY-MM-DD".
std::string dateOfDay(int32_t day);
