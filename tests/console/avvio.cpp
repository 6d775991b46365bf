// The start-up test: karvo comes up with its menu and ends on 0. Every test that starts karvo
// requires it (a ctest fixture), so a program that hangs or fails before its menu fails the suite
// here, within one session's bound, and those tests are not run.
#include "sessione.h"

#include <gtest/gtest.h>

TEST(Avvio, ZeroPrintsTheMenuOnceAndEnds) {
    auto e = esegui_karvo("0\n");
    EXPECT_EQ(e.stato, 0);
    EXPECT_EQ(e.uscita, testo_menu());
}
