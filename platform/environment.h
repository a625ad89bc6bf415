// Setting the process's environment variables, which the C library and the
// system's own calls (SDL's, the driver's) then both see. Names and values
// are UTF-8.
#pragma once

// Sets the variable; with replace false, one already set keeps its value.
void setEnvironment(const char* name, const char* value, bool replace);
void unsetEnvironment(const char* name);
