// The exit question, asked when the window closes or the play screen's exit
// button is used during a game, and the help picture of the menu.
#pragma once

enum class ExitAnswer { Quit = 1, GoOn = 2, ToMenu = 3 };

// The question with its three buttons: quit, go on, or leave the game for
// the menu; a closed window (no answer) goes on.
ExitAnswer askToExit();
// The help picture of the main menu, until its done button closes it.
void showHelp();
