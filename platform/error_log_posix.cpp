// On POSIX systems the standard error stream always goes somewhere the
// player can look (the terminal, the session's journal): nothing to do.
#include "platform/error_log.h"
#include "platform/platform.h"

void platformKeepErrorLog() {}

void showFatalError(const char*) {}
