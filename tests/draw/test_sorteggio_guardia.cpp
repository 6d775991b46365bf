// The repeat guard, the attempt limits, leftover pairs and team counts that draw nothing.
#include "aiuti.h"
#include "cattura.h"
#include "estrazione.h"
#include "guardia.h"
#include "modello.h"
#include "verifiche.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using aiuti::andata;
using aiuti::disegna;

// Keeps everything up to and including the first guard line: the marker has 12 characters and its
// newline makes 13. The text must contain the marker, because without it find returns npos, the
// sum wraps round to 12 and only the first 12 characters are compared.
std::string fino_a_ricreo(const std::string& s) {
    return s.substr(0, s.find("ricreo prima\n") + 13);
}

// The clock is fixed, so both calls start the same rand() stream. The first call leaves its first
// leg in the guard's memory; the second draws that leg again, is sent back, and goes on from a
// later point of the stream, hence two first matchdays and two guard lines.
TEST(Guardia, TwoEightTeamDrawsInOneSecondEndDifferent) {
    aiuti::fissa_seme(1767225600);
    urna g[50];
    std::string prima = disegna(8, g).uscita;
    std::vector<int> prima_andata = andata(g, 8);
    EXPECT_EQ(aiuti::conta(prima, "ricreo prima\n"), 1);

    const aiuti::corsa c = disegna(8, g);
    const karvo::estrazione::esito& e = c.e;
    const std::string& seconda = c.uscita;
    EXPECT_NE(andata(g, 8), prima_andata);
    EXPECT_EQ(e.prime_giornate, 2);
    EXPECT_EQ(aiuti::conta(seconda, "ricreo prima\n"), 2);
    // The first pass replays the first call (same seed), traces included.
    EXPECT_EQ(fino_a_ricreo(seconda), fino_a_ricreo(prima));
    verifiche::girone_completo(g, 8);
    verifiche::sedi_otto(g);

    // The model follows the same two calls.
    modello::sorteggio m;
    // Run only to fill the model's own guard memory; without it the next call would not be sent
    // back.
    m.esegui(8, 1767225600);
    EXPECT_EQ(m.esegui(8, 1767225600).uscita, seconda);
}

TEST(Guardia, TenTeamsNeitherReadNorWriteTheMemory) {
    aiuti::fissa_seme(1767225600);
    urna g[50];
    disegna(8, g);
    // Copied now, since the ten-team draws below write over the same g.
    std::vector<int> otto = andata(g, 8);
    std::string dieci_1 = disegna(10, g).uscita;
    std::vector<int> dieci = andata(g, 10);
    std::string dieci_2 = disegna(10, g).uscita;
    EXPECT_EQ(andata(g, 10), dieci) << "ten teams have no guard: same second, same list";
    EXPECT_EQ(dieci_2, dieci_1);
    EXPECT_EQ(aiuti::conta(dieci_1, "ricreo prima"), 0);
    // The memory still holds the eight-team first leg, so this draw is sent back once.
    std::string otto_2 = disegna(8, g).uscita;
    EXPECT_EQ(aiuti::conta(otto_2, "ricreo prima\n"), 2);
    EXPECT_NE(andata(g, 8), otto);
}

// Checks every attempt against the limits as the draw makes it.
struct controllore : karvo::estrazione::osservatore {
    int n = 0;
    bool limite_due = false;
    // False until the first attempt has been stored in prima, which holds nothing to compare with
    // before that.
    bool c_era = false;
    karvo::estrazione::tentativo prima{};
    void prova(const karvo::estrazione::tentativo& t) override {
        if (::testing::Test::HasFailure()) return; // a broken draw fails once, not at every attempt
        // With eight teams, slot 7 of matchday 2, the last side of pair 4, is given up at the
        // second attempt; other slots at the hundredth.
        const int limite = n == 8 && t.giornata == 2 && t.slot == 7 ? 2 : 100;
        EXPECT_LE(t.contatore, limite);
        EXPECT_EQ(t.abbandonato, t.contatore == limite);
        if (c_era && prima.abbandonato) {
            // The draw goes on with the first slot of the restart matchday.
            EXPECT_EQ(t.giornata, prima.ripresa);
            EXPECT_EQ(t.slot, 0);
        }
        if (t.abbandonato && limite == 2) {
            limite_due = true;
            EXPECT_EQ(t.ripresa, 2);
        }
        if (c_era && limite == 2 && t.contatore == 2) {
            EXPECT_TRUE(prima.respinto) << "a first value that passes is taken";
        }
        // Stored last, because the checks above still need the previous attempt.
        prima = t;
        c_era = true;
    }
};

TEST(Limiti, CountersLimitsAndRestartTargetsOverManySeeds) {
    for (int n : {8, 10}) {
        bool limite_due = false;
        modello::sorteggio m;
        for (unsigned seme = 1; seme <= (n == 8 ? 100u : 20u); ++seme) {
            rinnova_guardia();
            aiuti::fissa_seme(seme);
            urna g[50];
            controllore c;
            // Set before the draw: prova picks the limit from it.
            c.n = n;
            disegna(n, g, karvo::estrazione::valutazione::veloce, &c);
            limite_due = limite_due || c.limite_due;
            rinnova_guardia();
            // Watching the draw does not change it.
            modello::risultato atteso = m.esegui(n, seme);
            // Walks the first leg as one flat list. With n = 8, i = 13 is matchday index 1,
            // position 5, so pair index 2 and side 1 (away) in the model's table.
            for (int i = 0; i < n * (n - 1); ++i)
                ASSERT_EQ(g[i / n].campi[i % n], atteso.f.g[i / n][i % n / 2][i % 2]) << "seed " << seme;
            if (HasFailure()) return;
        }
        if (n == 8) {
            EXPECT_TRUE(limite_due) << "the limit-2 slot of matchday 2 never restarted";
        }
    }
}

TEST(AvanziDiCoppie, EightTeamsAfterTenTeamsDrawAsOnACleanList) {
    modello::sorteggio m;
    for (unsigned seme = 1; seme <= 30; ++seme) {
        rinnova_guardia();
        SCOPED_TRACE("seed " + std::to_string(seme));
        urna g[50];
        aiuti::fissa_seme(seme + 5000);
        disegna(10, g);
        // Eight teams play 14 matchdays and ten play 18, so matchdays 15 to 18 must outlive the
        // second draw as the ten-team draw left them.
        std::vector<urna> ritorno_dieci(g + 14, g + 18);

        aiuti::fissa_seme(seme);
        std::string uscita = disegna(8, g).uscita;
        // The model skips the ten-team draw: that one leaves the guard's memory alone, so the two
        // memories still agree.
        modello::risultato atteso = m.esegui(8, seme);
        EXPECT_EQ(uscita, atteso.uscita);
        for (int mm = 1; mm <= 14; ++mm) {
            for (int k = 1; k <= 4; ++k) {
                EXPECT_EQ(g[mm - 1].coppia(k)[0], atteso.f.g[mm - 1][k - 1][0]);
                EXPECT_EQ(g[mm - 1].coppia(k)[1], atteso.f.g[mm - 1][k - 1][1]);
            }
            EXPECT_EQ(g[mm - 1].partita_n5_casa, 0) << "G" << mm;
            EXPECT_EQ(g[mm - 1].partita_n5_fuori, 0) << "G" << mm;
        }
        for (int mm = 15; mm <= 18; ++mm)
            for (int i = 0; i < 32; ++i)
                EXPECT_EQ(g[mm - 1].campi[i], ritorno_dieci[mm - 15].campi[i]);
        if (HasFailure()) return;
    }
}

TEST(AvanziDiCoppie, TenTeamsEmptyPairsSixToTen) {
    aiuti::fissa_seme(24);
    urna pulita[50], sporca[50];
    // Fills pairs 6 to 10 with real team numbers, 1 to 10, so that a check reading them would take
    // them for played matches and change the draw.
    for (int m = 0; m < 18; ++m)
        for (int i = 10; i < 20; ++i)
            sporca[m].campi[i] = 1 + (m + i) % 10;
    std::string a = disegna(10, pulita).uscita;
    std::string b = disegna(10, sporca).uscita;
    EXPECT_EQ(a, b);
    for (int m = 0; m < 18; ++m)
        for (int i = 0; i < 32; ++i)
            EXPECT_EQ(sporca[m].campi[i], pulita[m].campi[i]) << m << " " << i;
}

TEST(NumeroSquadre, CountsWithoutADrawChangeNothing) {
    // These tests call sorteggio directly, without the bound that disegna sets.
    aiuti::limitato l(aiuti::tetto);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, and the
    // list needs a single type.
    for (int n : {-2147483647 - 1, -2, -1, 0, 1, 3, 5, 7, 9, 11, 13, 19, 21, 22, 40, 1000000}) {
        urna g[50];
        for (int m = 0; m < 50; ++m)
            for (int i = 0; i < 32; ++i)
                g[m].campi[i] = 7 * m + i;
        std::srand(4242);
        urna* tornato = nullptr;
        std::string uscita = uscita_di([&] { tornato = g[0].sorteggio(n, g); });
        EXPECT_EQ(tornato, &g[0]) << n;
        EXPECT_EQ(uscita, "") << n;
        // Position 0 means the next three numbers are the first three after srand(4242), so the
        // call drew nothing.
        EXPECT_EQ(aiuti::posizione_flusso(4242, 10), 0) << n << ": the stream was touched";
        for (int m = 0; m < 50; ++m)
            for (int i = 0; i < 32; ++i)
                ASSERT_EQ(g[m].campi[i], 7 * m + i) << n;
    }
}

TEST(NumeroSquadre, DrawReturnsTheRecordItIsCalledOn) {
    aiuti::fissa_seme(3);
    urna g[50];
    urna io;
    urna* tornato = nullptr;
    aiuti::limitato l(aiuti::tetto);
    std::string uscita = uscita_di([&] { tornato = io.sorteggio(8, g); });
    EXPECT_EQ(tornato, &io);
    // One line for each of the four pairs of matchday 14, the last one; sorteggio returns no
    // result that would tell of a draw cut short.
    EXPECT_EQ(aiuti::conta(uscita, "sorteggio da 8 quattordicesima giornata"), 4) << "the draw did not end";
    EXPECT_NE(g[0].partita_n1_casa, 0);
    EXPECT_EQ(io.partita_n1_casa, 0);
}

} // namespace
