// Setting an environment variable with POSIX setenv.
#include "tests/support/process_environment.h"

#include <cstdlib>

void setEnvironmentVariable(const char* name, const char* value, bool replace)
{
    setenv(name, value, replace ? 1 : 0);
}

void unsetEnvironmentVariable(const char* name)
{
    unsetenv(name);
}
