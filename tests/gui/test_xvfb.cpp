#include "schermo.h"

#include <gtest/gtest.h>

// The harness itself: a private server comes up and karvo runs on it.
TEST(Xvfb, KarvoRunsOnAPrivateServer) {
    xvfb x;
    ASSERT_TRUE(x.pronto());
    opzioni_sessione o;
    o.ingresso = "0\n";
    processo_karvo k(x.display(), o);
    ASSERT_TRUE(k.attendi_fine(attesa));
    EXPECT_EQ(k.stato(), 0);
    EXPECT_EQ(k.uscita(), testo_menu());
}
