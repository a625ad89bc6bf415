// Measures a puzzle solver the way a program feeding it one puzzle at a time
// sees it: starts the solver once, then for every puzzle writes its line to
// the solver's standard input and waits for the answer line, timing each
// round trip. Prints the median, 90th percentile and longest time.
//
// Usage: bench_solver_round_trip PUZZLES LABEL PROGRAM [ARGUMENT...]
//   PUZZLES  a file of puzzle lines (81 characters, row by row)
//   LABEL    the name printed before the times
//   PROGRAM  a solver that answers every input line with one output line
//
// Output: LABEL puzzles median_ms p90_ms max_ms
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Solver {
    pid_t pid = -1;
    int input = -1;  // the solver's standard input
    int output = -1; // the solver's standard output
};

Solver startSolver(char** arguments)
{
    int toChild[2], fromChild[2];
    Solver solver;
    if (pipe(toChild) != 0 || pipe(fromChild) != 0)
        return solver;
    solver.pid = fork();
    if (solver.pid == 0) {
        dup2(toChild[0], 0);
        dup2(fromChild[1], 1);
        close(toChild[1]);
        close(fromChild[0]);
        execvp(arguments[0], arguments);
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    solver.input = toChild[1];
    solver.output = fromChild[0];
    return solver;
}

bool writeAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads until a newline arrives; false at the end of the output.
bool readAnswer(int fd)
{
    char buffer[4096];
    while (true) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        if (std::find(buffer, buffer + n, '\n') != buffer + n)
            return true;
    }
}

double at(const std::vector<double>& sorted, double share)
{
    const auto index = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_solver_round_trip PUZZLES LABEL PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    std::ifstream file(argv[1]);
    std::vector<std::string> puzzles;
    for (std::string line; std::getline(file, line);)
        if (!line.empty())
            puzzles.push_back(line + "\n");
    Solver solver = startSolver(argv + 3);
    if (solver.pid < 0 || puzzles.empty()) {
        std::fprintf(stderr, "bench_solver_round_trip: no puzzles or no solver\n");
        return 1;
    }
    std::vector<double> times;
    for (const std::string& puzzle : puzzles) {
        const auto start = std::chrono::steady_clock::now();
        if (!writeAll(solver.input, puzzle) || !readAnswer(solver.output)) {
            std::fprintf(stderr, "bench_solver_round_trip: %s stopped answering\n", argv[2]);
            return 1;
        }
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    close(solver.input);
    close(solver.output);
    waitpid(solver.pid, nullptr, 0);
    std::sort(times.begin(), times.end());
    std::printf("%s %zu %.3f %.3f %.3f\n", argv[2], times.size(), at(times, 0.5), at(times, 0.9), times.back());
    return 0;
}
