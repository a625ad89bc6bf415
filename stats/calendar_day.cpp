// Local calendar days: the day of a moment by the local clock, and the date
// of a day number (the civil calendar's rules, proleptic Gregorian).
#include "stats/calendar_day.h"

#include <cstdio>

namespace {

// The day number of a date (month 1-12).
int64_t daysFromDate(int64_t year, int month, int dayOfMonth)
{
    year -= month <= 2;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + dayOfMonth - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

} // namespace

int32_t localDay(std::time_t moment)
{
    std::tm local{};
    const std::tm* got = std::localtime(&moment);
    if (!got)
        return 0;
    local = *got;
    return static_cast<int32_t>(daysFromDate(local.tm_year + 1900LL, local.tm_mon + 1, local.tm_mday));
}

int32_t today()
{
    return localDay(std::time(nullptr));
}

std::string dateOfDay(int32_t day)
{
    const int64_t z = day + 719468LL;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t dayOfEra = z - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shifted = (5 * dayOfYear + 2) / 153;
    const int dayOfMonth = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    const int64_t year = yearOfEra + era * 400 + (month <= 2);
    char text[32];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d", static_cast<long long>(year), month, dayOfMonth);
    return text;
}
