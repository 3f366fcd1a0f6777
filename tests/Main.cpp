#include "support/TOffscreen.h"

#include <gmock/gmock.h>

// The printing library never frees some of what it reads from a printer's description.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer's name
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_ppdCacheCreateWithPPD\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const TOffscreen toolkit(argc, argv);
    return RUN_ALL_TESTS();
}
