// The requests from outside on Windows, as the signal watcher sees them: a
// function that each handler calls, on its own thread, once its request is
// noted. Internal to the platform layer.
#pragma once

using RequestWaker = void (*)();
// Sets the function (null: none), safe while handlers run.
void setRequestWaker(RequestWaker waker);
