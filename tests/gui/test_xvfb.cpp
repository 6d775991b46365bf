#include "schermo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// karvo run to its end on a private server started with altri; its output, once it ended with status 0.
std::string fino_alla_fine(const std::vector<std::string>& altri, const std::string& ingresso) {
    xvfb x(altri);
    EXPECT_TRUE(x.pronto());
    if (!x.pronto()) return "";
    opzioni_sessione o;
    o.ingresso = ingresso;
    processo_karvo k(x.display(), o);
    EXPECT_TRUE(k.attendi_fine(attesa));
    EXPECT_EQ(k.stato(), 0);
    return k.uscita();
}
} // namespace

// The harness itself: a private server comes up and karvo runs on it.
TEST(Xvfb, KarvoRunsOnAPrivateServer) {
    EXPECT_EQ(fino_alla_fine({}, "0\n"), testo_menu());
}

// A server without GLX is no display for the windows, which are GL windows: the program starts and runs
// what needs no window, and the GLUT view is reported as on a missing display.
TEST(Xvfb, ADisplayWithoutGlxIsNoDisplay) {
    const std::string uscita = fino_alla_fine({"-extension", "GLX"}, "19\n8\n0\n");
    EXPECT_EQ(conta(uscita, testo_menu()), 3) << uscita;
    EXPECT_NE(uscita.find("impossibile aprire la finestra opengl.\n"), std::string::npos) << uscita;
}
