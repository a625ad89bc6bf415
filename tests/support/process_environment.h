// Setting and taking away a variable of the test process's environment, on every system the
// tests are built for (the build picks the source that fits).
#pragma once

// Sets NAME to VALUE; an existing value is kept unless REPLACE is true.
void setEnvironmentVariable(const char* name, const char* value, bool replace);

// Takes NAME out of the environment.
void unsetEnvironmentVariable(const char* name);
