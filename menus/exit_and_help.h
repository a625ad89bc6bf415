// The exit question, asked when the window closes or the play screen's exit
// button is used during a game, and the help picture of the menu.
#pragma once

enum class ExitAnswer { Quit = 1, GoOn = 2, ToMenu = 3 };

// The question with its three buttons: quit, go on, or leave the game for
// the menu; a closed window (no answer) goes on.
ExitAnswer askToExit();
// The help of the main menu, two pages (the rules, then every key) turned by
// their Keys and Rules buttons, until Done (or Escape) closes it.
void showHelp();
