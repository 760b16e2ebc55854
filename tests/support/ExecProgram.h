#pragma once

// Replaces a forked test child with a program: the arguments become its argv after the program's
// own path; a program that cannot start ends the child with 127, as a shell would.

#include <unistd.h>

#include <string>
#include <vector>

namespace orbitra::test {

[[noreturn]] inline void execProgram(const char* program, std::vector<std::string> args) {
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    execv(program, argv.data());
    _exit(127);
}

}  // namespace orbitra::test
