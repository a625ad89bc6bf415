// The priority of the calling thread: background work (the puzzle stock)
// lowers its own, so that it never takes time from the window's thread.
#pragma once

void lowerThisThreadPriority();
