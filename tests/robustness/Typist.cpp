// Adds the amounts 1, 2, 3 and so on to a report until it is killed, and prints each one that has been
// accepted. Usage: kesto_typist <program directory> <report>
#include "support/TOffscreen.h"
#include "support/TProgram.h"

#include <iostream>

int main(int argc, char** argv) {
    const TOffscreen toolkit(argc, argv);
    qputenv("KESTO_HOME", argv[1]);
    TProgram program;
    if (!program.Start() || !program.Open(argv[2]))
        return EXIT_FAILURE;
    Press("Tab Tab Tab Tab");
    for (int amount = 1;; ++amount) {
        Enter(Format("Ctrl+Ins '%d' Tab", amount));
        std::cout << amount << std::endl;
        Press("Shift+Tab");
    }
}
