// The environment on Windows: the C library's copy and the system's are
// both changed (SDL reads the system's), in wide characters.
#include "platform/environment.h"

#include "platform/windows_text.h"

#include <windows.h>

#include <cstdlib>

void setEnvironment(const char* name, const char* value, bool replace)
{
    const std::wstring wideName = wideText(name);
    if (!replace && _wgetenv(wideName.c_str()))
        return;
    const std::wstring wideValue = wideText(value);
    _wputenv_s(wideName.c_str(), wideValue.c_str());
    SetEnvironmentVariableW(wideName.c_str(), wideValue.c_str());
}

void unsetEnvironment(const char* name)
{
    const std::wstring wideName = wideText(name);
    _wputenv_s(wideName.c_str(), L"");
    SetEnvironmentVariableW(wideName.c_str(), nullptr);
}
