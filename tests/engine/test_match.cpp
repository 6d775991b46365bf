#include "match.h"
#include "cattura.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {
void atteso_da_estrazioni(const human& g, const std::vector<int>& e, std::size_t da, const char* nome) {
    EXPECT_EQ(g.forza, e[da] % 100) << nome;
    EXPECT_EQ(g.abilita_1, e[da + 1] % 100) << nome;
    EXPECT_EQ(g.costituzione, e[da + 2] % 100) << nome;
    EXPECT_EQ(g.abilita_2, e[da + 3] % 100) << nome;
    EXPECT_EQ(g.anni, e[da + 4] % 20 + 20) << nome;
    EXPECT_EQ(g.abilita_3, e[da + 5] % 100) << nome;
    EXPECT_EQ(g.nome_reale, g.nomi[e[da + 6] % 10]) << nome;
}
} // namespace

TEST(Match, ConstructionDrawsFiftySixNumbersAndMakesAFreshBall) {
    std::srand(4321);
    std::vector<int> e;
    for (int i = 0; i < 57; ++i)
        e.push_back(std::rand());
    std::srand(4321);
    match m;
    // G1 to G4 take draws 1 to 28; the four players thrown away take 29 to 56.
    atteso_da_estrazioni(m.G1, e, 0, "G1");
    atteso_da_estrazioni(m.G2, e, 7, "G2");
    atteso_da_estrazioni(m.G3, e, 14, "G3");
    atteso_da_estrazioni(m.G4, e, 21, "G4");
    EXPECT_EQ(std::rand(), e[56]);

    EXPECT_EQ(m.get_ball_x(), 0);
    EXPECT_EQ(m.get_ball_y(), 0);
    EXPECT_FALSE(m.possesso_palla_G1() || m.possesso_palla_G2() || m.possesso_palla_G3() ||
                 m.possesso_palla_G4());
    ASSERT_NE(m.get_ball(), nullptr);
    EXPECT_EQ(m.get_ball()[3][7], 3 * 500 + 7);
    EXPECT_EQ(m.get_ball()[499][499], 249999);
    EXPECT_EQ(m.G1.pos, nullptr);
    EXPECT_EQ(m.get_G1_x(), 354);
    EXPECT_EQ(m.get_G1_y(), 354);
    EXPECT_EQ(m.squadra_sotto, nullptr);
    EXPECT_EQ(m.squadra_sopra, nullptr);
    for (int c : m.calendario)
        ASSERT_EQ(c, 0);
}

TEST(Match, GridReleasesPrintTheirLinesOnceAndLeaveNull) {
    match m;
    int r = 0;
    EXPECT_EQ(uscita_di([&] { r = m.destroy_ball(); }), std::string(68, ' ') + "palla libera\n");
    EXPECT_EQ(r, 1);
    EXPECT_EQ(m.ball, nullptr);
    // Nothing left to free: nothing printed, nothing released.
    EXPECT_EQ(uscita_di([&] { r = m.destroy_ball(); }), "");
    EXPECT_EQ(r, 0);

    m.pos_generate_G1();
    EXPECT_EQ(uscita_di([&] { r = m.destroy_pos_G1(); }), std::string(25, ' ') + "G1  ELIMINAT");
    EXPECT_EQ(r, 1);
    EXPECT_EQ(m.G1.pos, nullptr);
    EXPECT_EQ(uscita_di([&] { r = m.destroy_pos_G1(); }), "");
    EXPECT_EQ(r, 0);
}

TEST(Match, GridsAreFreshAndSharedByCopies) {
    match m;
    campo prima = m.get_ball();
    campo seconda = m.ball_generate();
    EXPECT_NE(prima, seconda);
    EXPECT_EQ(m.get_ball(), seconda);
    for (int i = 0; i < 500; i += 7)
        for (int k = 0; k < 500; k += 11)
            ASSERT_EQ(prima[i][k], seconda[i][k]);

    campo g = m.pos_generate_G1();
    EXPECT_EQ(m.G1.pos, g);
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(m.get_pos_G1(i, 0), i * 500);
    EXPECT_EQ(m.get_pos_G1(499, 499), 249999);

    match copia = m;
    EXPECT_EQ(copia.get_ball(), m.get_ball());
    EXPECT_EQ(copia.G1.pos, m.G1.pos);
    m.G1.pos[2][3] = -1; // seen through the copy: one grid, not two
    EXPECT_EQ(copia.get_pos_G1(2, 3), -1);
    m.G1.pos[2][3] = 1003;

    // Without a grid the cell number is what the grid would hold; nothing is read.
    m.destroy_pos_G1();
    EXPECT_EQ(m.get_pos_G1(7, 9), 7 * 500 + 9);
}

TEST(Match, PlayerAndSideAccessors) {
    match m;
    human h;
    h.x = 17;
    h.y = 23;
    h.forza = 61;
    human& g1 = m.set_giocatore_G1(h);
    EXPECT_EQ(&g1, &m.get_giocatore_G1());
    EXPECT_EQ(m.get_G1_x(), 17);
    EXPECT_EQ(m.get_x_giocatore_1(), 17);
    EXPECT_EQ(m.get_G1_y(), 23);
    EXPECT_EQ(m.get_giocatore_G1().forza, 61);
    m.set_G1_x(40);
    m.set_G1_y(41);
    EXPECT_EQ(m.G1.x, 40);
    EXPECT_EQ(m.G1.y, 41);

    h.x = 5;
    EXPECT_EQ(&m.set_giocatore_G3(h), &m.get_giocatore_G3());
    EXPECT_EQ(m.get_x_giocatore_3(), 5);
    h.forza = 7;
    EXPECT_EQ(&m.set_guardiano_G2(h), &m.get_guardiano_G2());
    EXPECT_EQ(m.G2.forza, 7);
    h.forza = 8;
    EXPECT_EQ(&m.set_guardiano_G4(h), &m.get_guardiano_G4());
    EXPECT_EQ(m.G4.forza, 8);

    m.set_possesso_G1(true);
    EXPECT_TRUE(m.possesso_palla_G1());
    m.set_possesso_G1(false);
    EXPECT_FALSE(m.possesso_palla_G1());

    int finti[2];
    Team* squadre[2] = {reinterpret_cast<Team*>(&finti[0]), reinterpret_cast<Team*>(&finti[1])};
    m.set_squadra_sotto(squadre);
    m.set_squadra_sopra(squadre);
    EXPECT_EQ(m.squadra_sotto, squadre[0]);
    EXPECT_EQ(m.squadra_sopra, squadre[1]);
}

TEST(Match, ModificaPrintsTheArgumentsStrength) {
    match m;
    human h;
    h.set_forza(40);
    match* r = nullptr;
    EXPECT_EQ(uscita_di([&] { r = &m.modifica(h); }), "FORZA DENTRO 40\n");
    EXPECT_EQ(r, &m);
    EXPECT_EQ(m.G1.forza, 155);
    EXPECT_EQ(m.G1.x, 120);
    EXPECT_EQ(h.forza, 40);
}
