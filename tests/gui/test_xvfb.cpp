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

// A server without GLX is no display for the windows, which are GL windows: the program starts and runs
// what needs no window, and the GLUT view is reported as on a missing display.
TEST(Xvfb, ADisplayWithoutGlxIsNoDisplay) {
    xvfb x({"-extension", "GLX"});
    ASSERT_TRUE(x.pronto());
    opzioni_sessione o;
    o.ingresso = "19\n8\n0\n";
    processo_karvo k(x.display(), o);
    ASSERT_TRUE(k.attendi_fine(attesa));
    EXPECT_EQ(k.stato(), 0);
    EXPECT_EQ(conta(k.uscita(), testo_menu()), 3) << k.uscita();
    EXPECT_NE(k.uscita().find("impossibile aprire la finestra opengl.\n"), std::string::npos) << k.uscita();
}
