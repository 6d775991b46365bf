// The main of every test program: GoogleTest's, with the watchdog watching each test and each failure
// showing what the programs that its test ran wrote on standard error.
#include "guardia_interna.h"
#include "sessione.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    installa_guardia();
    installa_resoconto_sessioni();
    return RUN_ALL_TESTS();
}
