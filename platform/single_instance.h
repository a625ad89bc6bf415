// One running copy of the game per player: a lock on a file of the state
// folder, held for the whole run, and the call that asks the copy holding
// it to bring its window forward.
#pragma once

enum class InstanceLock {
    Taken,         // this copy is the one that runs
    HeldElsewhere, // another copy runs with the same state folder
    Unavailable,   // no lock could be had (no folder, no locking): run anyway
};

// Takes the lock for the rest of the process's life. A copy that finds it
// held creates and changes no file.
InstanceLock takeInstanceLock();

// Asks the copy that holds the lock to come forward (it hears the signal
// SIGUSR1, on Windows a window message); false when there is none to ask.
bool askRunningCopyForward();
