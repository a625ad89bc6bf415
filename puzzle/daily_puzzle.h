// The puzzle of the day: one code for each calendar day and kind, the same
// for every player, made from the date. The level follows the weekday,
// Monday easiest, Sunday hardest.
#pragma once

#include "puzzle/puzzle_code.h"

#include <cstdint>

struct CalendarDay {
    int year = 1970;
    int month = 1; // 1-12
    int day = 1;   // 1-31

    bool operator==(const CalendarDay& other) const
    {
        return year == other.year && month == other.month && day == other.day;
    }
};

// Days since 1 January 1970 (negative before it), in the Gregorian calendar.
int64_t dayNumber(const CalendarDay& day);
// The calendar day of a day number.
CalendarDay calendarDayOf(int64_t number);
// 0 for Monday ... 6 for Sunday.
int weekdayOf(const CalendarDay& day);
// The level of the day's puzzle on a weekday (0 Monday ... 6 Sunday).
Difficulty dailyLevel(int weekday);

PuzzleCode dailyCode(const CalendarDay& day, PuzzleKind kind);
