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

// The 32 characters a code is written in, five bits apiece: the digits, then the letters without
// I, L, O and U. The position is the value, so A is 10, G is 16 and Z is 31.
constexpr char alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// Builds a code straight from its fields without checking them, so the refusal test can pass in
// versions, kinds and levels that do not exist.
PuzzleCode codeOf(PuzzleKind kind, Difficulty difficulty, uint32_t seed, int version = currentCodeVersion)
{
    PuzzleCode code;
    code.version = version;
    code.kind = kind;
    code.difficulty = difficulty;
    code.seed = seed;
    return code;
}

// Writes and rereads a code for each kind and level with four seeds: both ends of the range, 1,
// and 0x2AAAAAAA, whose alternating bits would show a shift or a lost bit between characters.
TEST(PuzzleCode, EveryKindLevelAndSeedReadsBackAsWritten)
{
    for (int kind = 0; kind < 3; ++kind)
        for (const Level& level : levels)
            for (const uint32_t seed : {0u, 1u, 0x2AAAAAAAu, largestCodeSeed}) {
                const PuzzleCode code = codeOf(static_cast<PuzzleKind>(kind), level.difficulty, seed);
                const std::string text = formatPuzzleCode(code);
                // Nine characters and the hyphen make ten. The size is asserted first because the
                // next line indexes into the text.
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
    // The seed fills six characters, the lowest five bits last. Bits 20, 10 and 0 each land at the
    // bottom of a character, giving 01-0101. Before it stand version, kind and level in four, two
    // and four bits: 0001 10 0010, cut into fives as 00011 00010, is 32. The D at the end is the
    // check character.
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

// Tries the 31 wrong characters in each of the nine places, the check character's own included,
// which makes 279 codes. Only the refusal is checked, not its reason, as a changed first character
// may also alter the version or kind.
TEST(PuzzleCode, AnyOneMistypedCharacterIsCaught)
{
    const std::string text = "2G00-0001S";
    for (std::size_t k = 0; k < text.size(); ++k) {
        // The hyphen is only punctuation to the reader and carries no value, so it is not
        // replaced.
        if (text[k] == '-')
            continue;
        for (const char* c = alphabet; *c != '\0'; ++c) {
            // Putting the same character back would give the valid code again, which must be
            // accepted.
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

// The cases follow the stages of reading: length and alphabet, then the check character, then
// version, then kind and level. The later ones are made with formatPuzzleCode so that their check
// character fits; otherwise they would be refused as mistyped and never reach the rule they are
// meant for. Kind 3 and level 15 are the largest values their two and four bits can hold.
TEST(PuzzleCode, CodesTheGameCannotPlayAreRefused)
{
    const struct {
        // A std::string and not a pointer, because some texts are temporaries returned by
        // formatPuzzleCode and must outlive the table's initialisation.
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
        // The wording is compared exactly, so a changed message must be changed here too. Version
        // 0 shares the message of a later version.
        EXPECT_EQ(reason, c.reason) << c.text;
    }
}

// Codes written by the first version with the puzzles they make. A
// generator change that makes another puzzle from one of them breaks the
// codes players have shared: the old code version must keep the old path.
const struct {
    // The first two characters show what is covered: 20 to 24 are Classic from Easy to Extreme,
    // 2G, 2H, 2J, 2K and 2M the same levels of Random, and 30 to 34 those of Chaos.
    const char* code;
    // The 81 givens, with a dot for an empty cell, then a space and the 81 zone numbers. Both run
    // row by row, unlike cellIndex, which runs down the columns; the zones of a Classic line
    // therefore begin 111222333.
    const char* line;
} fixedCodes[] = {
    {"2000-0000H", "4.29817.6.73.26.9.169...8.5.2.4.71837..3.865.385.12.4751.2793.4..786.5196.4.352.. 111222333111222333111222333444555666444555666444555666777888999777888999777888999"},
    {"2H00-00019", "5.6...2.9..92.3..7....5..212.546.....9.1...5483.6.417..6..2.738....4691..2...83.. 299999911299555911222755511227755561227776661337776661333448866334444888334448888"},
    {"3200-00024", ".17..2.388...3.92.....9.2....85264....4.1.....692..1..3...6.8.5....7...992.....5. 135876469641737559468865832527248222188994357157235899493325149946617131317642687"},
    {"2300-0007Z", "..2.1.....4.....567..6........2..3.....3...6..53.87......1.683.....4..9..37.....5 111222333111222333111222333444555666444555666444555666777888999777888999777888999"},
    {"2M00-001A0", "..2...56..7...6..2......4..6......7...........3.4..........19...4.......9.57..... 888866999888666669881166229511111229551331299553333229555332277544437777444444777"},
    {"3000-00Z8Z", ".56.83.7..9837.2.19...6.317.89...746.31249..58..75..241.2.9785.64.9.2.385746.8192 855451621198947386358178255346413341688497993294896595736249767237222266117453187"},
    {"2100-1ZZZA", "....5.2.742......3.8..961..59.7.2..46.....812..2..8..9..9..743.37.185....16934.7. 111222333111222333111222333444555666444555666444555666777888999777888999777888999"},
    {"2J3N-QK8NV", ".96....81...6..3.712.3..4.5..1..563..1456...3.6..7....7....4......15.7.9.8....26. 777999966777999966757896666758888863555228883152222233155522333111144334111444444"},
    {"33XD-WT5HW", "..............7..........1....2.4......35...9...8......3.58..........9........... 666569768819148455544231345896822291569834727469839913847751222717243973736551138"},
    {"24ZZ-ZZZZB", "6..8.4..5.........9.1.2.8...3.1.7.....8....31......7...9...5..2.4..6...71.7.9..58 111222333111222333111222333444555666444555666444555666777888999777888999777888999"},
    {"2G00-0000W", "8.7.2459142895......164.38.13..759.678.4.9652.165.7.3...5768.246491.32.5574.3.819 665555222665558882665588882669998822619999942111944442111144447313337777333337777"},
    {"3100-0002H", ".17.52.388...3.92.74..9.2...385264..6.4.1.....692..1..3..76.8.5...6.1..992...875. 135876469641737559468865832527248222188994357157235899493325149946617131317642687"},
    {"2200-00040", "2..4.3.......2.4...6.....9..58.4..6.3..98.1.4.......57..5.....2.1..5.......2173.. 111222333111222333111222333444555666444555666444555666777888999777888999777888999"},
    {"2K00-000ET", "1..9.....2.....4.....3..251...7......2...........5...3............2941.......38.. 666499999666499555664499555644441555777741111877733221877333211883333221888882222"},
    {"3400-002M8", "....457.......24...8........65.........3.................................9......2 377563622999915712686458387368541335867751157298561924923194467472244186498152833"},
    {"2000-01YGW", "47.69.35.5.84.3.6...6.5.147..1.67829.572.9.1326.1.8.7..9.7..2317.3916584184.25... 111222333111222333111222333444555666444555666444555666777888999777888999777888999"},
    {"2H00-3ZZYT", ".9..8.1.4.826...494.3...8...7.194...2......71.6.3.24.51.5.4..673....7.1.....3.25. 554449999555444979555549979888844677888866677816666677112222273111322223111333333"},
    {"327B-F6HAA", "...7258....5.97124..9..47...728.3.4.5.6......69.....3..5..38..9.....1..24.7.1...8 413316189285137142269216647297866838251852355214495394896377927143673576598497854"},
    {"23TV-SMB2G", "..1..2.8.....3.....7..8..1.5.6..1...3....4..9...9..23.....1.5..2....3...6..5...9. 111222333111222333111222333444555666444555666444555666777888999777888999777888999"},
    {"2MZZ-ZZZY3", ".6......39....1....5.........7..6..18....5..6..5....49....8.................5961. 266666999226669999222673399827777333824777133824711133844441111884455155888455555"},
    {"3000-0000B", "9.864..573..8.7241.6.43.72.5..9.1436.7126.8.58435.96...12.75..4294.5.31.789..4..3 918332425834932887177144147477122471598369126375166941256635856959888336674952952"},
    {"2100-0003E", ".4..371..5.8..4.3.7391..4256..39.8.28..2..9....3...76.3.26195...9..5.3.6.6..4...9 111222333111222333111222333444555666444555666444555666777888999777888999777888999"},
    {"2J00-00067", ".9...4..73..6....8.64.3..9........76..2..5..39...26.41......6252.67..8..5.19..2.. 444447777424447711222227711266227111666999911668999333868995333868855333888555555"},
    {"3300-000NN", "8..2....5..3....4........7......2..............2..6.........7.9...............6.. 364329724872228582742595493873136316836989796914461689758546352143119127655874751"},
    {"2400-003Y4", ".5...49......7.6...1......8....1.....3.6.5...7...3.5.....2....9..5...48..46...7.1 111222333111222333111222333444555666444555666444555666777888999777888999777888999"},
    {"2G00-02XRE", "432..7.68184...253...76.4927.9235.1.8253.16..9.18.2..63...8472565.42398..48.195.7 555577766553557766333857766338877166338881169344811199448821199442222199444222299"},
    {"3100-5ZZXF", "9...23..6.8.79..344.91....7...6..17.61.43972....5.6..8256.....9..3..78...7....253 711525465967893826516837427857998329314461362535644393891947882571739185262462417"},
    {"22B1-6SSZH", "..6....931...6.4.....2.5.8.....41...8.....95131.6......5..728...79..8.3.4.1.9.5.. 111222333111222333111222333444555666444555666444555666777888999777888999777888999"},
    {"2KR9-PEGKT", "....9.1.....78..5....6......2..513....63.....8.....5.......8..6...........2...619 997776666999777764999377664889333664888333444888313224851111224555111124555552222"},
    {"34ZZ-ZZZXV", "..6.....5.9..........8.6......7.2..4...........9......3...5........3.......6..... 339231487655944442729811459558581776699634252977865389832315692316614774862813172"},
};

// Nothing seeds the random source here, so a puzzle that depended on anything besides its code
// would not match its line.
TEST(PuzzleCode, FixedCodesKeepMakingTheirPuzzles)
{
    for (const auto& fixed : fixedCodes) {
        PuzzleCode code;
        std::string reason;
        // Generating from a code that was not read would only blur the failure, so the test stops
        // at the first one refused.
        ASSERT_TRUE(readPuzzleCode(fixed.code, code, reason)) << fixed.code << ": " << reason;
        PuzzleModel model;
        generateFromCode(code, model);
        EXPECT_EQ(formatPuzzleLine(model.givens, model.zones), fixed.line) << fixed.code;
    }
}

// Making a puzzle from a shared code must neither depend on the state of the random source nor
// reset it. The source is seeded differently before each of two runs of the same code: the puzzles
// must agree, while the new codes drawn afterwards must differ.
TEST(PuzzleCode, ACodesPuzzleLeavesTheRandomSequenceGoingOn)
{
    const PuzzleCode shared = codeOf(PuzzleKind::Classic, Difficulty::Easy, 77);
    PuzzleModel first, second;
    seedRandom(1);
    generateFromCode(shared, first);
    // Drawn straight after the shared puzzle, with no seeding in between, so it shows the state in
    // which generateFromCode left the random source.
    const PuzzleCode afterFirst = newPuzzleCode(PuzzleKind::Classic, Difficulty::Easy);
    seedRandom(2);
    generateFromCode(shared, second);
    const PuzzleCode afterSecond = newPuzzleCode(PuzzleKind::Classic, Difficulty::Easy);
    EXPECT_EQ(formatPuzzleLine(first.givens, first.zones), formatPuzzleLine(second.givens, second.zones));
    // If the code's own seed were left in the random source, both runs would go on from the same
    // state and draw equal seeds here.
    EXPECT_NE(afterFirst.seed, afterSecond.seed) << "the next puzzle would repeat after every shared code";
    // A larger seed would not fit the six characters a code has for it.
    EXPECT_LE(afterFirst.seed, largestCodeSeed);
}

// Pins the conversions between date, day number and weekday at the places where they easily slip:
// the day before the epoch, the leap day of 2000, a Sunday followed by a Monday, and 2100, which
// has no leap day.
TEST(DailyPuzzle, CalendarDaysAndWeekdays)
{
    const struct {
        CalendarDay day;
        // Days since 1 January 1970, negative before it. For 1 March 2100: 130 years of 365 days
        // are 47450, the leap days from 1972 to 2096 add 32, and January and February add 59,
        // which makes 47541.
        int64_t number;
        // Monday is 0 and Sunday 6. Day 0 was a Thursday, 3, so the weekday is the remainder of
        // number + 3 by 7: 20822 + 3 = 20825 = 7 * 2975 gives 0, a Monday.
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
    // There and back from late 1967 to early 2189. The step of 13 days keeps the loop short while
    // still landing on varied days of the month.
    for (int64_t n = -800; n < 80000; n += 13)
        EXPECT_EQ(dayNumber(calendarDayOf(n)), n);
}

// Seven weekdays share five levels, so neighbouring days may be equal; only a drop from one day to
// the next is an error.
TEST(DailyPuzzle, MondayIsEasiestAndSundayHardest)
{
    EXPECT_EQ(dailyLevel(0), Difficulty::Easy);
    EXPECT_EQ(static_cast<int>(dailyLevel(6)), difficultyCount - 1);
    // Starts at 1 because each day is compared with the one before it.
    for (int weekday = 1; weekday < 7; ++weekday)
        EXPECT_LE(dailyLevel(weekday - 1), dailyLevel(weekday)) << weekday;
}

// Pins the codes themselves, so that a change in how the seed is derived from the date and kind
// does not go unnoticed: it would give another puzzle for a day already played.
TEST(DailyPuzzle, FixedDaysHaveTheirCodes)
{
    // One whole week from Monday 4 January 2027, then three scattered dates, each in the three
    // kinds. The second character of the Classic codes shows the week's levels: 0, 1, 1, 2, 2, 3,
    // 4. The kinds of one day have different seeds, not one seed under three prefixes.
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
        {{2027, 1, 9}, PuzzleKind::Classic, "230W-337EB"},
        {{2027, 1, 9}, PuzzleKind::Random, "2K57-Q741Z"},
        {{2027, 1, 9}, PuzzleKind::Chaos, "33A7-KX3SS"},
        {{2027, 1, 10}, PuzzleKind::Classic, "247E-G5FDA"},
        {{2027, 1, 10}, PuzzleKind::Random, "2MN4-24W99"},
        {{2027, 1, 10}, PuzzleKind::Chaos, "34D5-D3SKG"},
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
        // Only the day and the kind go in, and the random source is not seeded first, so the
        // expected code must follow from those two alone.
        const PuzzleCode code = dailyCode(c.day, c.kind);
        EXPECT_EQ(formatPuzzleCode(code), c.code) << c.day.year << "-" << c.day.month << "-" << c.day.day;
        EXPECT_EQ(code.kind, c.kind);
        // Ties the code to the weekday rule: 29 February 2000 was a Tuesday, weekday 1, so its
        // codes are Normal, as the 1 in 21GV shows.
        EXPECT_EQ(code.difficulty, dailyLevel(weekdayOf(c.day)));
    }
}

} // namespace
