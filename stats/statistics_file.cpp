// The record of games as text and back. Its lines:
//   umbergrid statistics 2
//   solved COUNT
//   days LAST CURRENT LONGEST        (every game solved; LAST "-" before the first)
//   daily LAST CURRENT LONGEST       (the puzzle of the day)
//   row KIND LEVEL STARTED SOLVED UNAIDED BEST TOTAL LAST CURRENT LONGEST
//   game NUMBER DAY MILLISECONDS UNAIDED   (the row's solved games, oldest first)
//   dailygame DAY KIND LEVEL MILLISECONDS UNAIDED   (by day, then kind)
//   end
// Numbers are decimal; kinds and levels their values; times milliseconds.
// A row left out holds nothing. Version 1, read still, had no dailygame
// lines.
#include "stats/statistics_file.h"

#include <algorithm>
#include <limits>
#include <set>

namespace {

// Used for writing alone: readRecord checks the three words itself so that it can also take
// version 1. A new version number has to be changed in both places.
const char header[] = "umbergrid statistics 2";

// The dash keeps the marker value out of the file; dayRun turns it back into noDay and refuses the
// marker written as a number.
std::string dayText(int32_t day)
{
    return day == DayRun::noDay ? std::string("-") : std::to_string(day);
}

std::string runText(const DayRun& run)
{
    return dayText(run.lastDay) + ' ' + std::to_string(run.current) + ' ' + std::to_string(run.longest);
}

// The line has 11 words, "row" included, which readRow takes by position; a new field has to be
// added in both, along with the count readRecord expects.
void writeRow(std::string& text, int kind, int level, const LevelStatistics& row)
{
    text += "row " + std::to_string(kind) + ' ' + std::to_string(level) + ' ' + std::to_string(row.started) +
            ' ' + std::to_string(row.solved) + ' ' + std::to_string(row.solvedUnaided) + ' ' +
            std::to_string(row.bestMilliseconds) + ' ' + std::to_string(row.totalMilliseconds) + ' ' +
            runText(row.days) + '\n';
    // The game lines name no kind or level. They belong to the row line above them, so they must
    // follow it directly.
    for (const SolvedGame& game : row.recent)
        text += "game " + std::to_string(game.number) + ' ' + std::to_string(game.day) + ' ' +
                std::to_string(game.milliseconds) + ' ' + (game.unaided ? "1" : "0") + '\n';
}

} // namespace

// The order of the lines is part of the format, as readRecord asks for them one by one. The solved
// count stands before the rows because readGame checks game numbers against it.
std::string writeStatisticsText(const GameStatistics& statistics)
{
    std::string text = std::string(header) + '\n';
    text += "solved " + std::to_string(statistics.solvedCount) + '\n';
    text += "days " + runText(statistics.days) + '\n';
    text += "daily " + runText(statistics.dailyRun) + '\n';
    // Rows equal to a fresh one are skipped. The reader depends on this, as it refuses a row line
    // that holds nothing.
    for (int kind = 0; kind < statisticsKindCount; ++kind)
        for (int level = 0; level < difficultyCount; ++level)
            if (!(statistics.rows[kind][level] == LevelStatistics{}))
                writeRow(text, kind, level, statistics.rows[kind][level]);
    for (const DailySolve& solve : statistics.daily)
        text += "dailygame " + std::to_string(solve.day) + ' ' + std::to_string(solve.kind) + ' ' +
                std::to_string(solve.level) + ' ' + std::to_string(solve.milliseconds) + ' ' +
                (solve.unaided ? "1" : "0") + '\n';
    text += "end\n";
    return text;
}

namespace {

// The text's lines, each split into its words, checked as they are taken.
class RecordReader {
public:
    // Keeps pointers into the caller's text without copying it, so the text must outlive the
    // reader.
    RecordReader(const char* text, std::size_t size) : at(text), end(text + size) {}

    // The next line's words; false at the end of the text or for a line
    // that is not words parted by single spaces.
    bool nextLine()
    {
        words.clear();
        if (at == end)
            return fail("the record ends early");
        // Counted before the line is checked, so that a failure names the line it was found in.
        ++lineNumber;
        const char* lineEnd = at;
        while (lineEnd != end && *lineEnd != '\n')
            ++lineEnd;
        // Even the last line must end with a line break, so a text cut off in the middle of a line
        // is noticed here.
        if (lineEnd == end)
            return fail("the last line is cut short");
        std::string word;
        for (const char* c = at; c != lineEnd; ++c) {
            if (*c == ' ') {
                // Catches a space at the start of a line and two in a row; a space at the end
                // leaves an empty word for the check after the loop.
                if (word.empty())
                    return fail("a stray space");
                words.push_back(word);
                word.clear();
            } else if (*c < '!' || *c > '~') {
                // This also refuses tabs and carriage returns, so a file whose line ends were
                // converted to CR LF cannot be read.
                return fail("a character the game does not write");
            } else {
                word += *c;
            }
        }
        // Also refuses an empty line. After a true result there is thus at least one word and none
        // is empty, which lets callers read words[0] unchecked.
        if (word.empty())
            return fail("an empty word");
        words.push_back(word);
        at = lineEnd + 1;
        return true;
    }

    bool atEnd() const { return at == end; }

    // The count is checked before words[0] is read. Once it holds, the number and dayRun calls
    // that follow can use any index below count without a check of their own.
    bool expect(const char* first, std::size_t count)
    {
        if (words.size() != count || words[0] != first)
            return fail((std::string("a \"") + first + "\" line was expected").c_str());
        return true;
    }

    // Accepts just the spelling that the writer produces, then checks the range for the target
    // type. On failure value is left as it was. The index must be within words, which expect makes
    // sure of beforehand.
    template <typename Number> bool number(std::size_t index, Number& value, int64_t lowest = 0)
    {
        const std::string& word = words[index];
        const bool negative = word[0] == '-' && word.size() > 1;
        int64_t result = 0;
        for (std::size_t i = negative ? 1 : 0; i < word.size(); ++i) {
            // A zero as first digit is refused if more digits follow: "0" passes, while "07" and
            // "-07" do not.
            const bool leadingZero = word[i] == '0' && i + 1 < word.size() && i == (negative ? 1u : 0u);
            if (word[i] < '0' || word[i] > '9' || leadingZero || (negative && word == "-0"))
                return fail("a number the game does not write");
            const int digit = word[i] - '0';
            // Tested before multiplying, since signed overflow is undefined. With
            // 922337203685477580 read so far, a next digit of 7 just reaches the highest 64-bit
            // value and passes, and 8 is refused.
            if (result > (std::numeric_limits<int64_t>::max() - digit) / 10)
                return fail("a number out of range");
            result = result * 10 + digit;
        }
        if (negative)
            result = -result;
        // The highest value of the target type, held to what int64_t can carry: 255 for uint8_t,
        // and the int64_t maximum for uint64_t. The cap on total solving times lies below that, so
        // a total the game writes can be read back.
        const int64_t highest = static_cast<int64_t>(std::min<uint64_t>(
            std::numeric_limits<Number>::max(), static_cast<uint64_t>(std::numeric_limits<int64_t>::max())));
        if (result < lowest || result > highest)
            return fail("a number out of range");
        value = static_cast<Number>(result);
        return true;
    }

    // Takes three words from index on, in the order runText writes them: last day, current,
    // longest.
    bool dayRun(std::size_t index, DayRun& run)
    {
        if (words[index] == "-")
            run.lastDay = DayRun::noDay;
        else if (!number(index, run.lastDay, DayRun::noDay + 1LL))
            return false;
        if (!number(index + 1, run.current) || !number(index + 2, run.longest))
            return false;
        // A run has a last day just when it has a length, and longest is raised along with current
        // in DayRun::add, so it cannot be the smaller one.
        if ((run.current == 0) != (run.lastDay == DayRun::noDay) || run.current > run.longest)
            return fail("a run of days that cannot be");
        return true;
    }

    // Keeps the first problem reported, the one nearest the cause, and returns false so that
    // callers can return its result directly. A non-empty problem is also how readRow tells a
    // failed line from the end of its games.
    bool fail(const char* what)
    {
        if (problem.empty())
            problem = lineNumber == 0 ? std::string(what) : "line " + std::to_string(lineNumber) + ": " + what;
        return false;
    }

    // Replaced by every nextLine call. The line that ends one section stays here for the code that
    // reads the next section.
    std::vector<std::string> words;
    std::string problem;

private:
    const char* at;
    const char* end;
    int lineNumber = 0;
};

// Needs solvedCount to have been read already, because a game's number cannot exceed it.
bool readGame(RecordReader& reader, const GameStatistics& statistics, SolvedGame& game)
{
    uint8_t unaided = 0;
    if (!reader.number(1, game.number, 1) || !reader.number(2, game.day, DayRun::noDay + 1LL) ||
        !reader.number(3, game.milliseconds) || !reader.number(4, unaided))
        return false;
    // The flag was read as a whole number up to 255, so values other than 0 and 1 have to be
    // refused here.
    if (unaided > 1)
        return reader.fail("a game neither unaided nor helped");
    if (game.number > statistics.solvedCount)
        return reader.fail("a game numbered past the games solved");
    game.unaided = unaided == 1;
    return true;
}

// Whether the row's figures agree with each other and with its games.
bool rowConsistent(RecordReader& reader, const LevelStatistics& row)
{
    if (row.solvedUnaided > row.solved || row.solved > row.started)
        return reader.fail("more games solved than started");
    if ((row.bestMilliseconds == 0) != (row.solvedUnaided == 0))
        return reader.fail("a best time without a game solved unaided, or none with one");
    if (row.recent.size() > recentGameLimit || row.recent.size() > row.solved)
        return reader.fail("more games kept than solved");
    // The kept games are at most recentGameLimit, checked above, and their times fit 32 bits, so
    // this sum cannot overflow.
    uint64_t kept = 0;
    uint32_t unaided = 0;
    for (const SolvedGame& game : row.recent) {
        kept += game.milliseconds;
        unaided += game.unaided;
        if (game.unaided && game.milliseconds < row.bestMilliseconds)
            return reader.fail("a game faster than the best");
    }
    // Both figures also cover games that have dropped out of recent, so the kept ones may add up
    // to less but not to more.
    if (kept > row.totalMilliseconds || unaided > row.solvedUnaided)
        return reader.fail("the games kept exceed the row's figures");
    // countSolve adds a day for every game it counts, so a row has a run just when it has a solved
    // game.
    if ((row.days.current == 0) != (row.solved == 0))
        return reader.fail("a run of days that cannot be");
    return true;
}

// Reads the row line already in words and then the game lines below it. On success the first line
// that is not a game is left in words, and readRecord goes on from there without calling nextLine.
bool readRow(RecordReader& reader, GameStatistics& statistics, std::set<uint32_t>& numbers, bool (&seen)[statisticsKindCount][difficultyCount])
{
    int kind = 0, level = 0;
    if (!reader.number(1, kind) || !reader.number(2, level))
        return false;
    // Has to precede the use of seen and rows, which are indexed by these values. Negative ones
    // were already refused by number, whose lowest value is 0 by default.
    if (kind >= statisticsKindCount || level >= difficultyCount)
        return reader.fail("a kind or level the game does not know");
    if (seen[kind][level])
        return reader.fail("a kind and level twice");
    seen[kind][level] = true;
    LevelStatistics& row = statistics.rows[kind][level];
    if (!reader.number(3, row.started) || !reader.number(4, row.solved) || !reader.number(5, row.solvedUnaided) ||
        !reader.number(6, row.bestMilliseconds) || !reader.number(7, row.totalMilliseconds) ||
        !reader.dayRun(8, row.days))
        return false;
    if (row == LevelStatistics{})
        return reader.fail("a row that holds nothing");
    // Ends at a line of another sort and also when nextLine fails; the check of problem after the
    // loop tells the two apart.
    while (reader.nextLine() && reader.words[0] == "game") {
        SolvedGame game;
        if (!reader.expect("game", 5) || !readGame(reader, statistics, game))
            return false;
        if (!row.recent.empty() && game.number <= row.recent.back().number)
            return reader.fail("games out of order");
        // The set is shared by all rows, so it finds a number used in two different rows, which
        // the order check above cannot see.
        if (!numbers.insert(game.number).second)
            return reader.fail("a game twice");
        // Checked before the push, so a long run of game lines cannot grow the list past its
        // limit.
        if (row.recent.size() == recentGameLimit)
            return reader.fail("more games kept than solved");
        row.recent.push_back(game);
    }
    return reader.problem.empty() && rowConsistent(reader, row);
}

bool readDailySolve(RecordReader& reader, DailySolve& solve)
{
    uint8_t unaided = 0;
    if (!reader.number(1, solve.day, DayRun::noDay + 1LL) || !reader.number(2, solve.kind) ||
        !reader.number(3, solve.level) || !reader.number(4, solve.milliseconds) || !reader.number(5, unaided))
        return false;
    if (solve.kind >= statisticsKindCount || solve.level >= difficultyCount)
        return reader.fail("a kind or level the game does not know");
    if (unaided > 1)
        return reader.fail("a game neither unaided nor helped");
    solve.unaided = unaided == 1;
    return true;
}

// The puzzles of the day solved, up to the end line: in order, each day and
// kind once, within the record's reach and within the daily run's days.
bool readDailySolves(RecordReader& reader, GameStatistics& statistics)
{
    std::vector<DailySolve>& daily = statistics.daily;
    // Starts with the line that ended the rows, so a record without daily solves passes straight
    // through to its end line.
    while (reader.words[0] == "dailygame") {
        DailySolve solve;
        if (!reader.expect("dailygame", 6) || !readDailySolve(reader, solve))
            return false;
        // The kind must strictly rise within a day: after day 100 kind 0, day 100 kind 2 passes,
        // but a second day 100 kind 2 is refused.
        if (!daily.empty() && (solve.day < daily.back().day ||
                               (solve.day == daily.back().day && solve.kind <= daily.back().kind)))
            return reader.fail("puzzles of the day out of order or twice");
        daily.push_back(solve);
        if (!reader.nextLine())
            return false;
    }
    if (daily.empty())
        return true;
    // The list is in order, so its two ends are enough. A gap of 365 days passes and 366 does not,
    // the same bound that countDailySolve keeps.
    if (static_cast<int64_t>(daily.back().day) - daily.front().day >= dailyRecordDays)
        return reader.fail("a puzzle of the day older than the record keeps");
    // countDailySolve adds the day to the run before it stores the solve, so the run's last day
    // cannot lie before the newest solve.
    if (statistics.dailyRun.current == 0 || daily.back().day > statistics.dailyRun.lastDay)
        return reader.fail("a puzzle of the day past the daily run");
    return true;
}

bool readRecord(RecordReader& reader, GameStatistics& statistics)
{
    if (!reader.nextLine())
        return false;
    if (reader.words.size() != 3 || reader.words[0] != "umbergrid" || reader.words[1] != "statistics")
        return reader.fail("not a record of games");
    if (reader.words[2] != "1" && reader.words[2] != "2")
        return reader.fail("a version this game cannot read");
    // In a version 1 record a dailygame line is not skipped: it meets the check for the end line
    // and is refused.
    const bool withDailySolves = reader.words[2] == "2";
    if (!reader.nextLine() || !reader.expect("solved", 2) || !reader.number(1, statistics.solvedCount))
        return false;
    if (!reader.nextLine() || !reader.expect("days", 4) || !reader.dayRun(1, statistics.days))
        return false;
    if (!reader.nextLine() || !reader.expect("daily", 4) || !reader.dayRun(1, statistics.dailyRun))
        return false;
    std::set<uint32_t> numbers;
    bool seen[statisticsKindCount][difficultyCount] = {};
    if (!reader.nextLine())
        return false;
    // From here on a line is fetched ahead: readRow and readDailySolves leave the next unread line
    // in words, and the loop condition and the end check look at that.
    while (reader.words[0] == "row") {
        if (!reader.expect("row", 11) || !readRow(reader, statistics, numbers, seen))
            return false;
    }
    if (withDailySolves && !readDailySolves(reader, statistics))
        return false;
    if (!reader.expect("end", 1))
        return false;
    if (numbers.size() > statistics.solvedCount)
        return reader.fail("more games kept than solved");
    return true;
}

} // namespace

// Reads into a record of its own and hands it over once everything has passed, so on failure
// statistics keeps its former contents and reason says why. On success reason is not touched.
bool readStatisticsText(const char* text, std::size_t size, GameStatistics& statistics, std::string& reason)
{
    if (size > statisticsMaxSize) {
        reason = "the file is too long";
        return false;
    }
    RecordReader reader(text, size);
    GameStatistics read;
    if (!readRecord(reader, read)) {
        reason = reader.problem;
        return false;
    }
    // readRecord stops after the end line, so text beyond it has to be looked for separately.
    if (!reader.atEnd()) {
        reason = "something follows the end";
        return false;
    }
    statistics = read;
    return true;
}
