// The GLUT view's keys without a window: what they store and which match steps they run. GL calls
// without a current context do nothing, so only the state is checked here.
#include "cattura.h"
#include "grafica.h"
#include "Karvo.h"
#include "sessione.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::vector<int> slot() {
    return std::vector<int>(var_opengl, var_opengl + 60);
}
void riempi_slot(int valore) {
    for (int& v : var_opengl)
        v = valore;
}
} // namespace

TEST(VistaGlut, SpaceStepsBothWaysAndStoresThePlayersItPlots) {
    giocatore[0].pos_generate();
    giocatore[0].x = 300;
    giocatore[0].y = 120;
    giocatore[2].x = 40;
    giocatore[2].y = 70;
    riempi_slot(-7);

    inizia_cattura();
    tastiera(' ', 10, 10);
    std::string tracce = fine_cattura();

    // Two steps, each ending with its own position trace.
    EXPECT_EQ(conta(tracce, "POSIZIONE giocatore 1 fine turno"), 2);
    // Element 0 follows the first step only; element 2 takes the G3 that step stored from it.
    EXPECT_NE(giocatore[0].x * 1000 + giocatore[0].y, 300 * 1000 + 120);
    EXPECT_EQ(var_opengl[0], giocatore[0].x);
    EXPECT_EQ(var_opengl[1], giocatore[0].y);
    EXPECT_EQ(giocatore[2].x, 40);
    EXPECT_EQ(giocatore[2].y, 70);
    EXPECT_EQ(var_opengl[2], 40);
    EXPECT_EQ(var_opengl[3], 70);
    for (int i = 4; i < 60; ++i)
        EXPECT_EQ(var_opengl[i], -7) << i;

    // A second press plots the players anew.
    inizia_cattura();
    tastiera(' ', 0, 0);
    fine_cattura();
    EXPECT_EQ(var_opengl[0], giocatore[0].x);
    EXPECT_EQ(var_opengl[1], giocatore[0].y);
    EXPECT_EQ(var_opengl[2], 40);
}

TEST(VistaGlut, PStoresTheBallCell) {
    riempi_slot(-7);
    inizia_cattura();
    tastiera('p', 1, 2);
    EXPECT_EQ(fine_cattura(), "");
    EXPECT_EQ(var_opengl[4], partita.get_ball_x());
    EXPECT_EQ(var_opengl[5], partita.get_ball_y());
    EXPECT_EQ(var_opengl[4], 0);
    EXPECT_EQ(var_opengl[5], 0);
    for (int i : {0, 1, 2, 3, 6, 59})
        EXPECT_EQ(var_opengl[i], -7) << i;
}

TEST(VistaGlut, OtherKeysDoNothing) {
    giocatore[0].pos_generate();
    riempi_slot(5);
    const std::vector<int> prima = slot();
    const int x0 = giocatore[0].x, y0 = giocatore[0].y;
    for (unsigned char tasto : {'P', 'E', '\r', '\n', 'q', '1', '\0', '\x7f', '\xE0'}) {
        inizia_cattura();
        tastiera(tasto, 250, 250);
        EXPECT_EQ(fine_cattura(), "") << int{tasto};
        EXPECT_EQ(slot(), prima) << int{tasto};
    }
    EXPECT_EQ(giocatore[0].x, x0);
    EXPECT_EQ(giocatore[0].y, y0);
    EXPECT_FALSE(partita.possesso_palla_G1());
}

TEST(VistaGlut, SpaceWithoutThePlayersGridDoesNotCrash) {
    giocatore[0].destroy_pos_human();
    ASSERT_EQ(giocatore[0].pos, nullptr);
    inizia_cattura();
    tastiera(' ', 0, 0);
    fine_cattura();
    EXPECT_EQ(var_opengl[0], giocatore[0].x);
    EXPECT_EQ(var_opengl[1], giocatore[0].y);
}

// Without a display option 8 says so and the menu comes back.
TEST(VistaGlut, OptionEightWithoutADisplayReturnsToTheMenu) {
    esito_sessione e = esegui_karvo("7\n8\n8\n0\n");
    EXPECT_EQ(e.stato, 0);
    const std::string riga = "impossibile aprire la finestra opengl.\n";
    EXPECT_EQ(e.uscita, testo_menu() + testo_menu() + riga + testo_menu() + riga + testo_menu());
}
