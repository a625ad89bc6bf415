// Tests of puzzle codes: every code reads back as written, leniently typed
// ones too, any one mistyped character is caught, codes of another version,
// kind or level are refused, thirty fixed codes keep making their puzzles,
// and the day's code follows the date.
#include "base/utilities.h"
#include "puzzle/daily_puzzle.h"
#include "puzzle/puzzle_code.h"
#include "puzzle/puzzle_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr char alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

PuzzleCode codeOf(PuzzleKind kind, Difficulty difficulty, uint32_t seed, int version = currentCodeVersion)
{
    PuzzleCode code;
    code.version = version;
    code.kind = kind;
    code.difficulty = difficulty;
    code.seed = seed;
    return code;
}

TEST(PuzzleCode, EveryKindLevelAndSeedReadsBackAsWritten)
{
    for (int kind = 0; kind < 3; ++kind)
        for (const Level& level : levels)
            for (const uint32_t seed : {0u, 1u, 0x2AAAAAAAu, largestCodeSeed}) {
                const PuzzleCode code = codeOf(static_cast<PuzzleKind>(kind), level.difficulty, seed);
                const std::string text = formatPuzzleCode(code);
                ASSERT_EQ(text.size(), codeLength + 1) << text;
                EXPECT_EQ(text[4], '-') << text;
                PuzzleCode read;
                std::string reason;
                ASSERT_TRUE(readPuzzleCode(text, read, reason)) << text << ": " << reason;
                EXPECT_TRUE(read == code) << text;
            }
}

TEST(PuzzleCode, TypedLooselyItStillReads)
{
    const PuzzleCode code = codeOf(PuzzleKind::Chaos, Difficulty::Hard, 1u << 20 | 1u << 10 | 1);
    const std::string text = formatPuzzleCode(code);
    ASSERT_EQ(text, "3201-0101D");
    for (const char* typed : {"3201-0101D", "32010101 d", " 3201 - 0101 D \n", "32oi-OLolD", "32O1-o1o1d"}) {
        PuzzleCode read;
        std::string reason;
        ASSERT_TRUE(readPuzzleCode(typed, read, reason)) << typed << ": " << reason;
        EXPECT_TRUE(read == code) << typed;
    }
}

TEST(PuzzleCode, AnyOneMistypedCharacterIsCaught)
{
    const std::string text = "2G00-0001S";
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '-')
            continue;
        for (const char* c = alphabet; *c != '\0'; ++c) {
            if (*c == text[k])
                continue;
            std::string typed = text;
            typed[k] = *c;
            PuzzleCode read;
            std::string reason;
            EXPECT_FALSE(readPuzzleCode(typed, read, reason)) << typed;
        }
    }
}

TEST(PuzzleCode, CodesTheGameCannotPlayAreRefused)
{
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {"", "not a puzzle code (nine characters 0-9 and A-Z)"},
        {"2G00-0001", "not a puzzle code (nine characters 0-9 and A-Z)"},
        {"2G00-0001SS", "not a puzzle code (nine characters 0-9 and A-Z)"},
        {"2G00-0001U", "not a puzzle code (nine characters 0-9 and A-Z)"},
        {"2G00-0001T", "the code is mistyped (its check character does not fit)"},
        {formatPuzzleCode(codeOf(PuzzleKind::Classic, Difficulty::Easy, 5, currentCodeVersion + 1)),
         "the code is of a later version of the game"},
        {formatPuzzleCode(codeOf(PuzzleKind::Classic, Difficulty::Easy, 5, 0)),
         "the code is of a later version of the game"},
        {formatPuzzleCode(codeOf(static_cast<PuzzleKind>(3), Difficulty::Easy, 5)),
         "the code names a kind or level this version does not have"},
        {formatPuzzleCode(codeOf(PuzzleKind::Random, static_cast<Difficulty>(15), 5)),
         "the code names a kind or level this version does not have"},
    };
    for (const auto& c : cases) {
        PuzzleCode read;
        std::string reason;
        EXPECT_FALSE(readPuzzleCode(c.text, read, reason)) << c.text;
        EXPECT_EQ(reason, c.reason) << c.text;
    }
}

// Codes written by the first version with the puzzles they make. A
// generator change that makes another puzzle from one of them breaks the
// codes players have shared: the old code version must keep the old path.
const struct {
    const char* code;
    const char* line;
} fixedCodes[] = {
    {"2000-0000H", "4.29817.6.73.26.9.169...8.5.2.4.71837..3.865.385.12.4751.2793.4..786.5196.4.352.. 111222333111222333111222333444555666444555666444555666777888999777888999777888999"},
    {"2G00-0001S", "546.3.2.9.89213..76.8.5..2121546..9..971.2.5483.6.41.5.6..2.7387...4691.9.157834. 299999911299555911222755511227755561227776661337776661333448866334444888334448888"},
    {"3000-00021", ".17..2.38.5143792.74.89...1..852649.6.4.1.58..692.31.43..7648.528.67.3..92.14.753 135876469641737559468865832527248222188994357157235899493325149946617131317642687"},
    {"2100-0007T", "..5...3.7.84.97.656..52..9.5392....1.76.3.4....1.7...84..7..5...68..912..5.3.6.4. 111222333111222333111222333444555666444555666444555666777888999777888999777888999"},
    {"2H00-001AT", "..24..3169..3.7...5.81...4..4...1..8.1784.9..15....6...6.7925..2....4..5.9..68.23 611111199661515999661555988665544998266554988222224448333274748332274778333377778"},
    {"3100-00Z8F", "25...34794..3.5.6.92.8..3.7.895.1.4...1.496.5..3.56.....2497......91..3.5....8..2 855451621198947386358178255346413341688497993294896595736249767237222266117453187"},
    {"2200-1ZZZZ", "236..9.57....5.6.....76.93.7.1...3...8.....6...394..2.....9...8..4.78.1..6..14... 111222333111222333111222333444555666444555666444555666777888999777888999777888999"},
    {"2J3N-QK8NV", ".96....81...6..3.712.3..4.5..1..563..1456...3.6..7....7....4......15.7.9.8....26. 777999966777999966757896666758888863555228883152222233155522333111144334111444444"},
    {"32XD-WT5HC", "....2.1..9..4..853.9..78..4...2.4.6...7.....9.6.8.........81...35.146.....3..9... 666569768819148455544231345896822291569834727469839913847751222717243973736551138"},
    {"20ZZ-ZZZZ1", "8..15.3979.746.8.2.327...567..835.4..6529178.31..4.925.8.916..4691..42.8.743.81.9 111222333111222333111222333444555666444555666444555666777888999777888999777888999"},
    {"2G00-0000W", "8.7.2459142895......164.38.13..759.678.4.9652.165.7.3...5768.246491.32.5574.3.819 665555222665558882665588882669998822619999942111944442111144447313337777333337777"},
    {"3000-00021", ".17..2.38.5143792.74.89...1..852649.6.4.1.58..692.31.43..7648.528.67.3..92.14.753 135876469641737559468865832527248222188994357157235899493325149946617131317642687"},
    {"2100-0004N", "..91.43....53...788.1..5..667..59....8.....59...26.7.33....291424.91.5.......38.2 111222333111222333111222333444555666444555666444555666777888999777888999777888999"},
    {"2H00-000EZ", "8...7...4.3.1..7.9..2764..1..9.2.3..4215....8..6..82..26.9.541.1.5....6..9728..43 772222444777222444777112244711111554366151559366655599336688599336688899333888899"},
    {"3100-002MJ", "..8.4..2..31....6.9...3.6477..8.3.14.5..1.8.6.4.987......26.1.5.23.7.5.14971.63.. 377563622999915712686458387368541335867751157298561924923194467472244186498152833"},
    {"2200-01YGS", "..6..51..9.5...3.....7....275.3...1.18.5.9.......417.326.1.8...84..56..7....2.68. 111222333111222333111222333444555666444555666444555666777888999777888999777888999"},
    {"2J00-3ZZYF", "....8.13..826...494.3.......7..94...2......71.6.3.2..51.5.4...73....7.1.....3.25. 554449999555444979555549979888844677888866677816666677112222273111322223111333333"},
    {"327B-F6HAA", "...7258....5.97124..9..47...728.3.4.5.6......69.....3..5..38..9.....1..24.7.1...8 413316189285137142269216647297866838251852355214495394896377927143673576598497854"},
    {"20TV-SMB25", ".3.45.687.651.7.2.4.2.8.315..63.147832.8.4..914.97.2..7.92.654..5.7938..613.4..92 111222333111222333111222333444555666444555666444555666777888999777888999777888999"},
    {"2GZZ-ZZZY9", "58.73.6..9481627.321.5..96.8..31..24423..18.9..94.8135.3527...6.51..62477.4985.1. 888888833844877333144477733144667733144667755111666555119966555919922522999922222"},
    {"3000-0000B", "9.864..573..8.7241.6.43.72.5..9.1436.7126.8.58435.96...12.75..4294.5.31.789..4..3 918332425834932887177144147477122471598369126375166941256635856959888336674952952"},
    {"2100-0003E", ".4..371..5.8..4.3.7391..4256..39.8.28..2..9....3...76.3.26195...9..5.3.6.6..4...9 111222333111222333111222333444555666444555666444555666777888999777888999777888999"},
    {"2H00-0006J", ".9...4..73..6....8.64.3..9..1...2.7..82.759.39...26.41.7....6252.67..8..5.19..2.4 444447777424447711222227711266227111666999911668999333868995333868855333888555555"},
    {"3100-000NG", "8.9.7.41.2....7..65..62.8.3.7.3..5..1459.82..4.2...3..32.461..97.6.45.2.98.5...3. 364329724872228582742595493873136316836989796914461689758546352143119127655874751"},
    {"2200-003YB", ".7.8..5.4..2....631....27..3..2.56.....1968....6...4...5.92...7....83.462.4...... 111222333111222333111222333444555666444555666444555666777888999777888999777888999"},
    {"2J00-02XRB", ".8.6..32.97.3.6.4.....64...7.5..82.3..69.2.7...1.7....2.......9...18.....4.5.97.. 555777777855555777885499666884496666884499996824439916824433311222233111222333111"},
    {"3200-5ZZXT", "..1..7.253.54..79..6975.....9...1.7.......8.6.8...35...4......21.3.2..59..7.....8 393674357521899658649363118573436187488172855724787925257692646292518642341391941"},
    {"20B1-6SSZM", "38962.7....78..2351..347..989..5.6.7764.821..513.64.8295...847..314.6.9...85.1.26 111222333111222333111222333444555666444555666444555666777888999777888999777888999"},
    {"2GR9-PEGKF", "65.29.1.82.97.6.5..3861.9.7927.5..645.63..8.18..469.3.3...48276164.237.5782..4.1. 997776666999777764999377664889333664888333444888313224851111224555111124555552222"},
    {"30ZZ-ZZZXH", "...389.1519324.5..7548.692.68..9..34817.2..565294..3....81.4792.42.376812..6758.. 339231487655944442729811459558581776699634252977865389832315692316614774862813172"},
};

TEST(PuzzleCode, FixedCodesKeepMakingTheirPuzzles)
{
    for (const auto& fixed : fixedCodes) {
        PuzzleCode code;
        std::string reason;
        ASSERT_TRUE(readPuzzleCode(fixed.code, code, reason)) << fixed.code << ": " << reason;
        PuzzleModel model;
        generateFromCode(code, model);
        EXPECT_EQ(formatPuzzleLine(model.givens, model.zones), fixed.line) << fixed.code;
    }
}

TEST(PuzzleCode, ACodesPuzzleLeavesTheRandomSequenceGoingOn)
{
    const PuzzleCode shared = codeOf(PuzzleKind::Classic, Difficulty::Easy, 77);
    PuzzleModel first, second;
    seedRandom(1);
    generateFromCode(shared, first);
    const PuzzleCode afterFirst = newPuzzleCode(PuzzleKind::Classic, Difficulty::Easy);
    seedRandom(2);
    generateFromCode(shared, second);
    const PuzzleCode afterSecond = newPuzzleCode(PuzzleKind::Classic, Difficulty::Easy);
    EXPECT_EQ(formatPuzzleLine(first.givens, first.zones), formatPuzzleLine(second.givens, second.zones));
    EXPECT_NE(afterFirst.seed, afterSecond.seed) << "the next puzzle would repeat after every shared code";
    EXPECT_LE(afterFirst.seed, largestCodeSeed);
}

TEST(DailyPuzzle, CalendarDaysAndWeekdays)
{
    const struct {
        CalendarDay day;
        int64_t number;
        int weekday;
    } cases[] = {
        {{1970, 1, 1}, 0, 3},      {{1969, 12, 31}, -1, 2}, {{2000, 2, 29}, 11016, 1},
        {{2000, 3, 1}, 11017, 2},  {{2027, 1, 3}, 20821, 6}, {{2027, 1, 4}, 20822, 0},
        {{2100, 3, 1}, 47541, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dayNumber(c.day), c.number) << c.day.year << "-" << c.day.month << "-" << c.day.day;
        EXPECT_EQ(weekdayOf(c.day), c.weekday) << c.number;
        EXPECT_TRUE(calendarDayOf(c.number) == c.day) << c.number;
    }
    for (int64_t n = -800; n < 80000; n += 13)
        EXPECT_EQ(dayNumber(calendarDayOf(n)), n);
}

TEST(DailyPuzzle, MondayIsEasiestAndSundayHardest)
{
    EXPECT_EQ(dailyLevel(0), Difficulty::Easy);
    EXPECT_EQ(static_cast<int>(dailyLevel(6)), difficultyCount - 1);
    for (int weekday = 1; weekday < 7; ++weekday)
        EXPECT_LE(dailyLevel(weekday - 1), dailyLevel(weekday)) << weekday;
}

TEST(DailyPuzzle, FixedDaysHaveTheirCodes)
{
    const struct {
        CalendarDay day;
        PuzzleKind kind;
        const char* code;
    } cases[] = {
        {{2027, 1, 4}, PuzzleKind::Classic, "2099-5VE7Y"},
        {{2027, 1, 4}, PuzzleKind::Random, "2GBX-X46F2"},
        {{2027, 1, 4}, PuzzleKind::Chaos, "3061-FMWJN"},
        {{2027, 1, 5}, PuzzleKind::Classic, "21YY-2Z96M"},
        {{2027, 1, 5}, PuzzleKind::Random, "2HEW-FAG8S"},
        {{2027, 1, 5}, PuzzleKind::Chaos, "31MQ-D3N5W"},
        {{2027, 1, 6}, PuzzleKind::Classic, "21TS-ASHM5"},
        {{2027, 1, 6}, PuzzleKind::Random, "2HZS-NYEY1"},
        {{2027, 1, 6}, PuzzleKind::Chaos, "310S-GXTM2"},
        {{2027, 1, 7}, PuzzleKind::Classic, "22G4-2JR1P"},
        {{2027, 1, 7}, PuzzleKind::Random, "2J1T-X1FS2"},
        {{2027, 1, 7}, PuzzleKind::Chaos, "32TT-2XAZD"},
        {{2027, 1, 8}, PuzzleKind::Classic, "22ZR-DHW9Y"},
        {{2027, 1, 8}, PuzzleKind::Random, "2J6N-58E7N"},
        {{2027, 1, 8}, PuzzleKind::Chaos, "32GP-NRV2C"},
        {{2027, 1, 9}, PuzzleKind::Classic, "220W-337EV"},
        {{2027, 1, 9}, PuzzleKind::Random, "2J57-Q741F"},
        {{2027, 1, 9}, PuzzleKind::Chaos, "32A7-KX3S9"},
        {{2027, 1, 10}, PuzzleKind::Classic, "227E-G5FD5"},
        {{2027, 1, 10}, PuzzleKind::Random, "2JN4-24W96"},
        {{2027, 1, 10}, PuzzleKind::Chaos, "32D5-D3SKZ"},
        {{2000, 2, 29}, PuzzleKind::Classic, "21GV-QCDHB"},
        {{2000, 2, 29}, PuzzleKind::Random, "2HHF-KRB8D"},
        {{2000, 2, 29}, PuzzleKind::Chaos, "317Y-WV2AC"},
        {{1999, 12, 31}, PuzzleKind::Classic, "22F4-YFDMF"},
        {{1999, 12, 31}, PuzzleKind::Random, "2J5A-QH6GX"},
        {{1999, 12, 31}, PuzzleKind::Chaos, "327K-30NWD"},
        {{2100, 3, 1}, PuzzleKind::Classic, "20KM-C7K0E"},
        {{2100, 3, 1}, PuzzleKind::Random, "2GVG-WM10A"},
        {{2100, 3, 1}, PuzzleKind::Chaos, "30GR-DAR47"},
    };
    for (const auto& c : cases) {
        const PuzzleCode code = dailyCode(c.day, c.kind);
        EXPECT_EQ(formatPuzzleCode(code), c.code) << c.day.year << "-" << c.day.month << "-" << c.day.day;
        EXPECT_EQ(code.kind, c.kind);
        EXPECT_EQ(code.difficulty, dailyLevel(weekdayOf(c.day)));
    }
}

} // namespace
