// The draw against an independent reading of its rules: same fixture lists, same output, the same
// rand() calls; and the fast evaluation of the conditions against the urna checks.
#include "aiuti.h"
#include "estrazione.h"
#include "guardia.h"
#include "modello.h"

#include <gtest/gtest.h>

namespace {

using aiuti::come_il_modello;
using aiuti::estrai;
using aiuti::estratto;
using karvo::estrazione::valutazione;

TEST(Fedelta, EightTeamsFollowTheRules) {
    modello::sorteggio m; // its guard memory follows the library's through the same calls
    for (unsigned seme = 1; seme <= 300; ++seme) {
        rinnova_guardia();
        SCOPED_TRACE("seed " + std::to_string(seme));
        come_il_modello(m, 8, seme);
    }
}

TEST(Fedelta, TenTeamsFollowTheRules) {
    modello::sorteggio m;
    // Seed 225 reaches the limit of G7 p2f.
    for (unsigned seme : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 225u, 1700000000u, 1767225600u}) {
        rinnova_guardia();
        SCOPED_TRACE("seed " + std::to_string(seme));
        come_il_modello(m, 10, seme);
    }
}

// The rand() calls of a draw, found in the seed's stream, pinned for a few seeds.
TEST(Fedelta, RandCallsArePinned) {
    struct caso {
        int squadre;
        unsigned seme;
        long estrazioni;
    } casi[] = {
        {8, 1, 234},     {8, 2, 680},      {8, 1700000000, 649},
        {10, 1, 170712}, {10, 2, 5100026}, {10, 1700000000, 351637},
    };
    for (const caso& c : casi) {
        rinnova_guardia();
        estratto r = estrai(c.squadre, c.seme);
        EXPECT_EQ(aiuti::posizione_flusso(c.seme, 20000000), r.e.estrazioni)
            << c.squadre << " teams, seed " << c.seme;
        EXPECT_EQ(r.e.estrazioni, c.estrazioni) << c.squadre << " teams, seed " << c.seme;
    }
}

// Every condition of every attempt answered both ways; the draw follows the checks' answers.
TEST(Fedelta, FastConditionsGiveTheChecksAnswers) {
    struct caso {
        int squadre;
        unsigned seme;
    } casi[] = {{8, 1},  {8, 2},  {8, 3},  {8, 4},  {8, 5},   {8, 6},   {8, 7},  {8, 8},
                {8, 9},  {8, 10}, {8, 11}, {8, 12}, {8, 13},  {8, 14},  {8, 15}, {8, 16},
                {8, 17}, {8, 18}, {8, 19}, {8, 20}, {10, 18}, {10, 24}, {10, 25}};
    modello::sorteggio m;
    for (const caso& c : casi) {
        rinnova_guardia();
        SCOPED_TRACE(std::to_string(c.squadre) + " teams, seed " + std::to_string(c.seme));
        come_il_modello(m, c.squadre, c.seme);
        // Eight teams: the same seed again, so this pass also runs through the guard's restart.
        EXPECT_EQ(come_il_modello(m, c.squadre, c.seme, valutazione::confronto).e.discordanze, 0);
    }
}

} // namespace
