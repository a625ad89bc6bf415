// The day's code: the level from the weekday's row, the seed a mix of the
// day number and the kind.
#include "puzzle/daily_puzzle.h"

namespace {

// Monday to Sunday.
constexpr Difficulty weekdayLevels[7] = {
    Difficulty::Easy,   Difficulty::Normal, Difficulty::Normal, Difficulty::Hard,
    Difficulty::Hard,   Difficulty::Expert, Difficulty::Extreme,
};

// SplitMix64's finalizer: every bit of the input moves about half the
// output's bits.
uint64_t mixed(uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

} // namespace

// Howard Hinnant's days_from_civil.
int64_t dayNumber(const CalendarDay& day)
{
    const int64_t y = day.year - (day.month <= 2);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    const int64_t dayOfYear = (153 * (day.month + (day.month > 2 ? -3 : 9)) + 2) / 5 + day.day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// And its civil_from_days.
CalendarDay calendarDayOf(int64_t number)
{
    number += 719468;
    const int64_t era = (number >= 0 ? number : number - 146096) / 146097;
    const int64_t dayOfEra = number - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthShifted = (5 * dayOfYear + 2) / 153;
    CalendarDay day;
    day.day = static_cast<int>(dayOfYear - (153 * monthShifted + 2) / 5 + 1);
    day.month = static_cast<int>(monthShifted < 10 ? monthShifted + 3 : monthShifted - 9);
    day.year = static_cast<int>(yearOfEra + era * 400 + (day.month <= 2));
    return day;
}

int weekdayOf(const CalendarDay& day)
{
    // 1 January 1970 was a Thursday.
    const int64_t fromMonday = (dayNumber(day) + 3) % 7;
    return static_cast<int>(fromMonday < 0 ? fromMonday + 7 : fromMonday);
}

Difficulty dailyLevel(int weekday)
{
    return weekdayLevels[weekday >= 0 && weekday < 7 ? weekday : 0];
}

PuzzleCode dailyCode(const CalendarDay& day, PuzzleKind kind)
{
    PuzzleCode code;
    code.kind = kind;
    code.difficulty = dailyLevel(weekdayOf(day));
    const uint64_t input = static_cast<uint64_t>(dayNumber(day)) * 4 + static_cast<uint64_t>(kind);
    code.seed = static_cast<uint32_t>(mixed(input) & largestCodeSeed);
    return code;
}
