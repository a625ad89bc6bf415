// The entry point of Umbergrid. The game takes no command line.
#include "app/program.h"
#include "platform/platform.h"

int main(int, char**)
{
    return runProgram(platformProgramFolder());
}
