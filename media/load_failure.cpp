// The once-per-file report of media that could not be loaded.
#include "media/load_failure.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

namespace {

std::set<std::string>& reportedFiles()
{
    // Built on first use, so a report made while other globals are still being constructed finds a
    // working set.
    static std::set<std::string> files;
    return files;
}

} // namespace

void reportLoadFailure(const char* fileName, const std::string& reason)
{
    const std::string name = fileName ? fileName : "";
    // The name alone decides: a second failure of the same file stays silent even when its reason
    // differs. Null and empty names count as one.
    if (!reportedFiles().insert(name).second)
        return;
    std::fprintf(stderr, "umbergrid: cannot load \"%s\": %s\n", name.c_str(), reason.c_str());
}

std::string fileAccessProblem(int errorNumber)
{
    if (errorNumber == ENOENT)
        return "file is missing";
    return std::string("cannot read the file (") + std::strerror(errorNumber) + ")";
}

void forgetReportedLoadFailures()
{
    reportedFiles().clear();
}
