#include "support/TOffscreen.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const TOffscreen toolkit(argc, argv);
    return RUN_ALL_TESTS();
}
