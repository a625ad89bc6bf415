// Setting an environment variable with the C runtime of Windows.
#include "tests/support/process_environment.h"

#include <cstdlib>

void setEnvironmentVariable(const char* name, const char* value, bool replace)
{
    if (!replace && std::getenv(name) != nullptr)
        return;
    _putenv_s(name, value);
}

// An empty value takes the variable away.
void unsetEnvironmentVariable(const char* name)
{
    _putenv_s(name, "");
}
