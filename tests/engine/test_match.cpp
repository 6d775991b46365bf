/*
 * Checks a match by itself, before any step is played: what its constructor draws and clears, how
 * the ball's grid and G1's grid are made, shared and freed, and which member each accessor
 * reaches. Every test builds its own match, and the one that depends on rand() seeds it itself, so
 * no test relies on another's result. The grids are plain pointers that a copied match shares.
 * Printed text is taken through uscita_di, while return values leave its lambda through captured
 * references.
 */
#include "match.h"
#include "cattura.h"
#include "modello_giocatore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(Match, ConstructionDrawsFiftySixNumbersAndMakesAFreshBall) {
    std::srand(4321);
    estrazioni_giocatore e[8];
    for (auto& g : e)
        g = estrai_giocatore();
    // The number that follows the eight players' draws. After reseeding, the constructor must
    // leave rand() at this same point, so one draw more or fewer would shift the value compared
    // below.
    const int dopo = std::rand();
    std::srand(4321);
    match m;
    // G1 to G4 take the first four players' draws; the four thrown away take the rest.
    controlla_estrazioni(m.G1, e[0], "G1");
    controlla_estrazioni(m.G2, e[1], "G2");
    controlla_estrazioni(m.G3, e[2], "G3");
    controlla_estrazioni(m.G4, e[3], "G4");
    EXPECT_EQ(std::rand(), dopo);

    EXPECT_EQ(m.get_ball_x(), 0);
    EXPECT_EQ(m.get_ball_y(), 0);
    EXPECT_FALSE(m.possesso_palla_G1() || m.possesso_palla_G2() || m.possesso_palla_G3() ||
                 m.possesso_palla_G4());
    ASSERT_NE(m.get_ball(), nullptr);
    // A cell holds its first index times 500 plus its second, so [3][7] is 1507 and the last cell
    // is 249999.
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

    // The constructor leaves G1 without a grid, so one has to be made before there is anything to
    // release.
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
    // prima is read after the second ball_generate, so that call must leave the earlier grid
    // allocated. Strides of 7 and 11 sample 72 by 46 cells, 3312 of the 250000.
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
    // Puts the cell number back, 2 * 500 + 3.
    m.G1.pos[2][3] = 1003;

    // Without a grid the cell number is what the grid would hold; nothing is read.
    m.destroy_pos_G1();
    // Expects 3509. Only m's own pointer became null and copia still holds the freed address, so
    // the question goes to m alone.
    EXPECT_EQ(m.get_pos_G1(7, 9), 7 * 500 + 9);
}

TEST(Match, EachPlayerAccessorReachesItsOwnPlayer) {
    struct caso {
        const char* nome;
        human match::*giocatore;
        human& (match::*scrivi)(human);
        human& (match::*leggi)();
    } casi[] = {
        {"G1", &match::G1, &match::set_giocatore_G1, &match::get_giocatore_G1},
        {"G2", &match::G2, &match::set_guardiano_G2, &match::get_guardiano_G2},
        {"G3", &match::G3, &match::set_giocatore_G3, &match::get_giocatore_G3},
        {"G4", &match::G4, &match::set_guardiano_G4, &match::get_guardiano_G4},
    };
    for (const caso& c : casi) {
        // A new match for each row, so that the record written for one player cannot be found
        // again in the next round.
        match m;
        human h;
        h.x = 17;
        h.y = 23;
        h.forza = 161; // out of the drawn range: no player has it by chance
        // The setter takes h by value, so the reference it returns must be the match's member and
        // not h.
        human& scritto = (m.*c.scrivi)(h);
        EXPECT_EQ(&scritto, &(m.*c.giocatore)) << c.nome;
        EXPECT_EQ(&(m.*c.leggi)(), &(m.*c.giocatore)) << c.nome;
        for (const caso& altro : casi) {
            const human& g = m.*altro.giocatore;
            // Compares two bools: the marked record must be in the slot just written and absent
            // from the other three.
            EXPECT_EQ(g.forza == 161 && g.x == 17 && g.y == 23, altro.giocatore == c.giocatore)
                << c.nome << " seen in " << altro.nome;
        }
    }
}

TEST(Match, PositionPossessionAndSideAccessorsReadTheirOwnFields) {
    match m;
    // Six different values, so an accessor that read another of these fields would return a
    // visibly wrong number.
    m.G1.x = 11;
    m.G1.y = 12;
    m.G3.x = 31;
    m.G3.y = 32;
    m.ball_x = 41;
    m.ball_y = 42;
    EXPECT_EQ(m.get_G1_x(), 11);
    EXPECT_EQ(m.get_x_giocatore_1(), 11);
    EXPECT_EQ(m.get_G1_y(), 12);
    EXPECT_EQ(m.get_x_giocatore_3(), 31);
    EXPECT_EQ(m.get_ball_x(), 41);
    EXPECT_EQ(m.get_ball_y(), 42);
    m.set_G1_x(50);
    EXPECT_EQ(m.G1.x, 50);
    EXPECT_EQ(m.G1.y, 12);
    m.set_G1_y(51);
    EXPECT_EQ(m.G1.x, 50);
    EXPECT_EQ(m.G1.y, 51);
    EXPECT_EQ(m.G3.x, 31);
    EXPECT_EQ(m.G3.y, 32);

    bool match::*const possesso[] = {&match::possesso_G1, &match::possesso_G2, &match::possesso_G3,
                                     &match::possesso_G4};
    bool (match::*const ha_palla[])() = {&match::possesso_palla_G1, &match::possesso_palla_G2,
                                         &match::possesso_palla_G3, &match::possesso_palla_G4};
    for (int k = 0; k < 4; ++k) {
        for (auto p : possesso)
            m.*p = false;
        m.*possesso[k] = true;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ((m.*ha_palla[i])(), i == k) << "G" << k + 1 << " holds it, G" << i + 1 << " asked";
    }
    // The last round of the loop left G4 with the ball. Clearing it starts the setter check with
    // all four flags false.
    m.possesso_G4 = false;
    m.set_possesso_G1(true);
    EXPECT_TRUE(m.possesso_G1);
    EXPECT_FALSE(m.possesso_G2 || m.possesso_G3 || m.possesso_G4);
    m.set_possesso_G1(false);
    EXPECT_FALSE(m.possesso_G1);

    // These only supply two distinct addresses, and nothing here reads a Team through them. The
    // setters take the whole array: sotto keeps element 0 and sopra element 1.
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
    // A fresh match has G1 at x 354, so modifica itself has moved it.
    EXPECT_EQ(m.G1.x, 120);
    EXPECT_EQ(h.forza, 40);
}
