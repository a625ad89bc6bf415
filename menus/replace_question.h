// The question before a new game replaces a kept one: Play (or Enter) in
// the menu while the Continue button offers a kept game.
#pragma once

// Yes (Enter) starts the new game, which replaces the kept one; No
// (Escape) or a closed window keeps it.
bool askToReplaceKeptGame();
