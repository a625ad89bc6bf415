// Running a built program with its input and output in files.
#include "tests/support/program_run.h"

#include "tests/support/shell_command.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// The program's text output, its line ends read as the system writes them.
std::string readText(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ProgramRun runProgram(const std::filesystem::path& program, const std::string& arguments,
                      const std::filesystem::path& folder, const std::string& input)
{
    std::filesystem::create_directories(folder);
    const std::filesystem::path in = folder / "in.txt", out = folder / "out.txt", err = folder / "err.txt";
    std::ofstream(in, std::ios::binary) << input;
    const std::string commandLine = quotedPath(program.string()) + " " + arguments + " <" + quotedPath(in.string())
                                    + " >" + quotedPath(out.string()) + " 2>" + quotedPath(err.string());
    ProgramRun run;
    run.status = exitStatusOf(std::system(systemCommand(commandLine).c_str()));
    run.out = readText(out);
    run.err = readText(err);
    return run;
}
