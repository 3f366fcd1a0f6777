/*
 * Runs AppMain while a TToolkit exists, and returns its result.
 */
#include "app/AppMain.h"
#include "platform/window/TToolkit.h"

int main(int argc, char** argv) {
    const TToolkit toolkit(argc, argv);
    return AppMain(argc, argv);
}
