/*
 * Checks the 32-int record against its raw campi array, then the flat copy of a 19-matchday list.
 * One table of accessors and indices drives the first two tests; the flat tests fill or leave
 * empty the records, call salva_andata, and give its result back to confronta_andata.
 */
#include "urna.h"

#include <gtest/gtest.h>

namespace {

using accessore = int (urna::*)() const;
struct campo_nominato {
    accessore leggi;
    int indice; // the field's place among the 32 ints
};

// Pair k's home team sits at 2 * (k - 1) and its away team right after, so pair 10 ends at 19.
const campo_nominato campi[] = {
    {&urna::get_partita_n1_casa, 0},   {&urna::get_partita_n1_fuori, 1},   {&urna::get_partita_n2_casa, 2},
    {&urna::get_partita_n2_fuori, 3},  {&urna::get_partita_n3_casa, 4},    {&urna::get_partita_n3_fuori, 5},
    {&urna::get_partita_n4_casa, 6},   {&urna::get_partita_n4_fuori, 7},   {&urna::get_partita_n5_casa, 8},
    {&urna::get_partita_n5_fuori, 9},  {&urna::get_partita_n6_casa, 10},   {&urna::get_partita_n6_fuori, 11},
    {&urna::get_partita_n7_casa, 12},  {&urna::get_partita_n7_fuori, 13},  {&urna::get_partita_n8_casa, 14},
    {&urna::get_partita_n8_fuori, 15}, {&urna::get_partita_n9_casa, 16},   {&urna::get_partita_n9_fuori, 17},
    {&urna::get_partita_n10_casa, 18}, {&urna::get_partita_n10_fuori, 19},
};

TEST(Urna, NewRecordIsEmpty) {
    urna u;
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(u.campi[i], 0) << i;
    for (const auto& c : campi)
        EXPECT_EQ((u.*c.leggi)(), 0) << c.indice;
    EXPECT_EQ(u.partita_n16_fuori, 0);
}

TEST(Urna, EachAccessorReadsItsOwnField) {
    urna u;
    // Distinct values expose an accessor that reads a neighbouring field: get_partita_n3_fuori
    // must return 105.
    for (int i = 0; i < 32; ++i)
        u.campi[i] = 100 + i;
    for (const auto& c : campi)
        EXPECT_EQ((u.*c.leggi)(), 100 + c.indice) << c.indice;
}

TEST(Urna, FlatFirstLegUsesTheTwentyTeamLayout) {
    urna g[19];
    for (int m = 1; m <= 19; ++m)
        for (int k = 1; k <= 10; ++k) {
            // No two cells share a value: matchday 2, pair 3 holds 203 and 253, expected at flat
            // elements 24 and 25.
            g[m - 1].coppia(k)[0] = 100 * m + k;
            g[m - 1].coppia(k)[1] = 100 * m + k + 50;
        }
    g[0].partita_n11_casa = 77; // reserved pairs are not part of the layout
    int piatto[381];
    piatto[380] = -1;
    EXPECT_EQ(g[0].salva_andata(piatto, g), piatto);
    for (int m = 1; m <= 19; ++m)
        for (int k = 1; k <= 10; ++k) {
            EXPECT_EQ(piatto[20 * (m - 1) + 2 * (k - 1)], 100 * m + k);
            EXPECT_EQ(piatto[20 * (m - 1) + 2 * (k - 1) + 1], 100 * m + k + 50);
        }
    EXPECT_EQ(piatto[380], -1) << "written past the 380 elements";
    EXPECT_TRUE(g[0].confronta_andata(piatto, g));

    // One element off, at the first, a middle and the last place, is a difference.
    for (int i : {0, 1, 57, 378, 379}) {
        // Element 57 is the away team of matchday 3, pair 9: 20 * 2 + 2 * 8 + 1.
        int diverso[380];
        for (int j = 0; j < 380; ++j)
            diverso[j] = piatto[j];
        diverso[i] += 1;
        EXPECT_FALSE(g[0].confronta_andata(diverso, g)) << i;
    }
}

TEST(Urna, FlatFirstLegOfEmptyRecordsIsZeros) {
    urna g[19];
    int piatto[380];
    // A cell that salva_andata left unwritten would still hold 5.
    for (int& x : piatto)
        x = 5;
    g[3].salva_andata(piatto, g);
    for (int x : piatto)
        EXPECT_EQ(x, 0);
    EXPECT_TRUE(g[3].confronta_andata(piatto, g));
}

} // namespace
