#pragma once

// Runs the whole program and gives its exit code. The command line is not used.
int AppMain(int argc, char** argv);
