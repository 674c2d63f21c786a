/*
 * Passes arguments and standard streams to RunOrvikDb; its result becomes the exit status.
 */
#include "OrvikDb.h"

#include <iostream>

int main(int argc, char* argv[]) {
    return RunOrvikDb(std::vector<std::string>(argv, argv + argc), std::cin, std::cout, std::cerr);
}
