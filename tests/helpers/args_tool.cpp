// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the port-check tool: prints each argument it was given, bracketed, one a line,
// so a test sees exactly which words reached it (and that no shell split or ran anything).
// Plain C++: it runs on every host without Qt beside it.
#include <cstdio>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        std::printf("[%s]\n", argv[i]);
    return 0;
}
