// The commands of the main menu: what each of its keys, tabs, rows and
// buttons asks, by name.
#pragma once

#include <cstdint>

enum class MenuCommand : uint8_t {
    None,
    ChooseKind,  // a kind tab: the kind of the next game
    ChooseLevel, // a level row: the level of the next game
    Play,        // a new game of the kind and level chosen
    Continue,    // the kept game, back on the board
    Daily,       // today's puzzle of the kind chosen
    PlayCode,    // the code (or puzzle line) typed in the code box
    TypePuzzle,  // the entry board, to type a puzzle in
    Help,        // the help picture
    Settings,    // the settings dialog
    Statistics,  // the statistics of the kind and level chosen
    Exit,        // the program ends
};
