// The main of every test program: GoogleTest's, with the watchdog watching each test.
#include "guardia_interna.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    installa_guardia();
    return RUN_ALL_TESTS();
}
