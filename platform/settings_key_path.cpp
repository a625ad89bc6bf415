// Key paths split into checked names.
#include "platform/settings_key_path.h"

namespace {

bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

} // namespace

bool isSafeName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (char c : name)
        if (isSeparator(c))
            return false;
    return true;
}

// Names are appended to the caller's list, which is not cleared; a refusal leaves those already
// found in it, so "a/../b" fails with "a" added.
bool splitKeyPath(const char* keyPath, std::vector<std::string>& names)
{
    if (!keyPath || isSeparator(keyPath[0]))
        return false;
    std::string name;
    for (const char* p = keyPath;; ++p) {
        // The terminator closes the last name as a separator does, so "a//b" and "a/b/" both give
        // "a" and "b".
        if (*p == '\0' || isSeparator(*p)) {
            if (!name.empty()) {
                if (!isSafeName(name))
                    return false;
                names.push_back(name);
                name.clear();
            }
            if (*p == '\0')
                break;
        } else {
            name += *p;
        }
    }
    return true;
}
