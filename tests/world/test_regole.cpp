#include "cattura.h"
#include "world.h"
#include "world_regole.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {
using karvo::mondo::cella;
using karvo::mondo::lato;

world griglia;

void riempi(world& w, int v) {
    for (auto& colonna : w.map)
        for (int& c : colonna)
            c = v;
}

// Heights from 20 to 28 that differ from cell to cell, so that a wrong source or compared cell shows.
void disegno(world& w) {
    for (int x = 0; x < lato; ++x)
        for (int y = 0; y < lato; ++y)
            w.map[x][y] = 20 + (x * 7 + y * 3) % 9;
}

// A land grid of 25 with no-land borders, so that the border steps of the clean-up change nothing.
void terra_con_bordi(world& w) {
    riempi(w, 25);
    for (int i = 0; i < lato; ++i)
        w.map[i][0] = w.map[0][i] = w.map[lato - 1][i] = w.map[i][lato - 1] = 1;
}

void pulisci(world& w) {
    inizia_cattura();
    karvo::mondo::pulizia(w);
    fine_cattura();
}
} // namespace

TEST(RegolaCopia, DrawCapAndComparison) {
    num10 = 20;
    const cella bersaglio{10, 10}, sorgente{9, 10}, confrontata{10, 9};
    struct caso {
        int s, r;
        bool confronto;
        int c;      // compared cell
        int atteso; // target afterwards; it held 7 before
        bool scritto;
    } casi[] = {
        {25, 0, false, 0, 25, true},  {25, 70, false, 0, 25, true}, {25, 71, false, 0, 26, true},
        {25, 99, false, 0, 26, true}, {49, 99, false, 0, 50, true}, {50, 71, false, 0, 7, false},
        {50, 70, false, 0, 50, true}, {80, 3, false, 0, 80, true},  {50, 99, true, 10, 7, false},
        {25, 0, true, 23, 24, true},  {25, 90, true, 23, 24, true}, {25, 0, true, 24, 25, true},
        {25, 90, true, 24, 26, true}, {25, 0, true, 26, 25, true},  {25, 90, true, 26, 26, true},
        {25, 0, true, 27, 26, true},  {25, 90, true, 27, 26, true}, {25, 0, true, 25, 25, true},
        {60, 70, true, 10, 59, true}, {30, 10, true, 60, 31, true},
    };
    for (const caso& k : casi) {
        SCOPED_TRACE(testing::Message() << "s " << k.s << " r " << k.r << " c " << k.c);
        riempi(griglia, 5);
        griglia.map[bersaglio.x][bersaglio.y] = 7;
        griglia.map[sorgente.x][sorgente.y] = k.s;
        griglia.map[confrontata.x][confrontata.y] = k.c;
        EXPECT_EQ(karvo::mondo::regola_copia(griglia, bersaglio, sorgente,
                                             k.confronto ? &confrontata : nullptr, k.r),
                  k.scritto);
        EXPECT_EQ(griglia.map[bersaglio.x][bersaglio.y], k.atteso);
        EXPECT_EQ(griglia.map[sorgente.x][sorgente.y], k.s);
        EXPECT_EQ(griglia.map[confrontata.x][confrontata.y], k.c);
    }
}

TEST(RegolaCopia, CapFollowsTheLandBase) {
    num10 = 30;
    riempi(griglia, 55);
    EXPECT_TRUE(karvo::mondo::regola_copia(griglia, {1, 1}, {2, 2}, nullptr, 99));
    EXPECT_EQ(griglia.map[1][1], 56);
}

TEST(Chiusura, PassesVisitTheRingInOrder) {
    // Each pass reads cells that the passes before it wrote, so any change of order shows.
    num10 = 20;
    const int xc = 10, y = 10, j = 2;
    disegno(griglia);
    const unsigned seme = 12345;
    std::srand(seme);
    karvo::mondo::chiudi_anello(griglia, xc, y, j);
    const int dopo = std::rand();

    std::srand(seme);
    std::vector<int> su;
    for (int i = 0; i < 9; ++i)
        su.push_back(std::rand() % 100 > 70);
    EXPECT_EQ(dopo, std::rand()); // nine draws: three passes of three cells

    world atteso;
    disegno(atteso);
    int k = 0;
    auto copia = [&](cella b, cella s, const cella* c) {
        karvo::mondo::regola_copia(atteso, b, s, c, su[k++] ? 99 : 0);
    };
    for (int c = y; c <= y + j; ++c) {
        const cella prima{xc, c - 1};
        copia({xc, c}, {xc - 1, c}, c == y ? nullptr : &prima);
    }
    for (int x = xc; x >= xc - j; --x) {
        const cella prima{x + 1, y + j};
        copia({x, y + j}, {x, y + j - 1}, x == xc ? nullptr : &prima);
    }
    for (int c = y + j; c >= y; --c) {
        const cella prima{xc - j, c + 1};
        copia({xc - j, c}, {xc - j + 1, c}, c == y + j ? nullptr : &prima);
    }
    for (int x = 0; x < lato; ++x)
        for (int yy = 0; yy < lato; ++yy)
            EXPECT_EQ(griglia.map[x][yy], atteso.map[x][yy]) << x << "," << yy;
    // The corner (xc, y + j) was written twice: the high-y pass copied the high-x pass's cell below it.
    EXPECT_EQ(griglia.map[xc][y + j], griglia.map[xc][y + j - 1] + su[3]);
}

TEST(Crescita, DrawsInsideTheRingsOnly) {
    num10 = 20;
    riempi(griglia, 30);
    std::srand(99);
    inizia_cattura();
    karvo::mondo::cresci_anelli(griglia);
    fine_cattura();
    const int dopo = std::rand();
    std::srand(99);
    for (int i = 0; i < 4896; ++i)
        std::rand();
    EXPECT_EQ(dopo, std::rand());
    for (int i = 0; i < lato; ++i) {
        EXPECT_EQ(griglia.map[lato - 1][i], 30) << i;
        EXPECT_EQ(griglia.map[i][0], 30) << i;
    }
    EXPECT_EQ(griglia.map[34][35], 20);
}

TEST(Crescita, EveryLineStartsFromTheInnerCorner) {
    // The first side cell of each line takes the inner corner (x + 1, y + 1) plus its rise, so the
    // second, compared with it, copies the same corner plus only its own rise. A line count that
    // carried over from the line before would compare the second cell with an undrawn 30.
    num10 = 20;
    riempi(griglia, 30);
    const unsigned seme = 99;
    std::srand(seme);
    inizia_cattura();
    karvo::mondo::cresci_anelli(griglia);
    fine_cattura();
    std::vector<int> r;
    std::srand(seme);
    for (int i = 0; i < 4896; ++i)
        r.push_back(std::rand() % 100);
    for (int t = 3; t <= 35; ++t) {
        const int x = 36 - t, y = 36 - t;
        const int prima = 4 * ((t - 1) * (t - 1) - 1); // draws of the rings inside
        const int sopra = griglia.map[x][y + 1];
        ASSERT_LE(sopra, 49) << t; // below the cap, so the copy always writes
        EXPECT_EQ(griglia.map[x][y], sopra + (r[prima + 1] > 70)) << "step " << t;
    }
}

TEST(Pulizia, CellValuesBordersAndIsolatedCells) {
    struct impostazione {
        cella c;
        int v;
    };
    struct caso {
        const char* nome;
        std::vector<impostazione> prima, dopo;
    } casi[] = {
        {"range",
         {{{5, 5}, 30},
          {{7, 5}, 19},
          {{9, 5}, 20},
          {{11, 5}, 29},
          {{13, 5}, 0},
          {{15, 5}, -4},
          {{17, 5}, 2000}},
         {{{5, 5}, 1}, {{7, 5}, 1}, {{9, 5}, 20}, {{11, 5}, 29}, {{13, 5}, 1}, {{15, 5}, 1}, {{17, 5}, 1}}},
        {"borders",
         {{{0, 30}, 25}, {{69, 30}, 22}, {{30, 0}, 25}, {{30, 69}, 29}, {{0, 0}, 20}, {{69, 69}, 21}},
         {{{0, 30}, 1},
          {{69, 30}, 1},
          {{30, 0}, 1},
          {{30, 69}, 1},
          {{0, 0}, 1},
          {{69, 69}, 1},
          {{1, 30}, 25}}},
        {"vertical", {{{10, 9}, 1}, {{10, 11}, 1}}, {{{10, 10}, 1}, {{9, 10}, 25}, {{11, 10}, 25}}},
        {"two along y survive", {{{20, 9}, 1}, {{20, 12}, 1}}, {{{20, 10}, 25}, {{20, 11}, 25}}},
        {"horizontal", {{{29, 10}, 1}, {{31, 10}, 1}}, {{{30, 10}, 1}, {{30, 9}, 25}, {{30, 11}, 25}}},
        {"two along x survive", {{{39, 20}, 1}, {{42, 20}, 1}}, {{{40, 20}, 25}, {{41, 20}, 25}}},
        // Step 6 isolates (41, 30), which leaves (40, 30) with no land on either side along x.
        {"vertical before horizontal",
         {{{39, 30}, 1}, {{41, 29}, 1}, {{41, 31}, 1}},
         {{{41, 30}, 1}, {{40, 30}, 1}, {{42, 30}, 25}}},
        // A cell that the clean-up turns to 1 counts as no land for its neighbours.
        {"out of range is no land", {{{50, 9}, 31}, {{50, 11}, 18}}, {{{50, 10}, 1}}},
        {"border next to land", {{{1, 40}, 1}, {{1, 42}, 1}}, {{{1, 41}, 1}, {{2, 41}, 25}}},
    };
    for (const caso& k : casi) {
        SCOPED_TRACE(k.nome);
        terra_con_bordi(griglia);
        for (const auto& i : k.prima)
            griglia.map[i.c.x][i.c.y] = i.v;
        pulisci(griglia);
        for (const auto& i : k.dopo)
            EXPECT_EQ(griglia.map[i.c.x][i.c.y], i.v) << i.c.x << "," << i.c.y;
    }
}
