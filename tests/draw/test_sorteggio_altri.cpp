// Two, four, six and twelve to twenty teams: the independent model, the properties of completed
// draws, the exact output, and the repeat guard's memory shared between team counts.
#include "aiuti.h"
#include "cattura.h"
#include "estrazione.h"
#include "guardia.h"
#include "modello.h"
#include "sessione.h"
#include "verifiche.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using aiuti::andata;
using aiuti::come_il_modello;
using aiuti::disegna;
using aiuti::estrai;
using aiuti::estratto;
using karvo::estrazione::valutazione;

std::string coppia(const urna& g, int k, const char* tra) {
    return std::to_string(g.coppia(k)[0]) + tra + std::to_string(g.coppia(k)[1]);
}

std::vector<int> memoria(int quanti = 100) {
    const int* c = karvo::estrazione::memoria_guardia();
    return std::vector<int>(c, c + quanti);
}

TEST(AltriNumeri, DrawsFollowTheModel) {
    struct caso {
        int squadre;
        unsigned primo, semi;
    } casi[] = {{2, 1, 20},  {4, 1, 400}, {6, 1, 60},  {6, 1700000000, 20}, {12, 1, 10},
                {14, 1, 10}, {16, 1, 10}, {18, 1, 10}, {20, 1, 10}};
    modello::sorteggio m; // one guard memory for the whole run, as in the library
    for (const caso& c : casi)
        for (unsigned seme = c.primo; seme < c.primo + c.semi; ++seme) {
            rinnova_guardia();
            SCOPED_TRACE(std::to_string(c.squadre) + " teams, seed " + std::to_string(seme));
            come_il_modello(m, c.squadre, seme);
        }
}

// The six-team P(G1, G2, G3, G4) lists twelve pairs: the checks answer it ten pointers at a time.
TEST(AltriNumeri, FastConditionsGiveTheChecksAnswers) {
    modello::sorteggio m;
    for (int n : {4, 6})
        for (unsigned seme = 1; seme <= 12; ++seme) {
            rinnova_guardia();
            SCOPED_TRACE(std::to_string(n) + " teams, seed " + std::to_string(seme));
            EXPECT_EQ(come_il_modello(m, n, seme, valutazione::confronto).e.discordanze, 0);
            come_il_modello(m, n, seme + 1000, valutazione::letterale);
        }
}

TEST(Due, TwoLinesTheSecondReversed) {
    const std::vector<int> prima = memoria();
    for (unsigned seme : {1u, 2u, 3u, 4u, 1767225600u}) {
        estratto r = estrai(2, seme);
        const int c = r.g[0].partita_n1_casa, f = r.g[0].partita_n1_fuori;
        EXPECT_EQ(std::set<int>({c, f}), std::set<int>({1, 2}));
        EXPECT_EQ(r.g[1].partita_n1_casa, f);
        EXPECT_EQ(r.g[1].partita_n1_fuori, c);
        EXPECT_EQ(r.uscita, "URNA uno andata " + coppia(r.g[0], 1, ", ") + "\nURNA uno ritorno " +
                                coppia(r.g[1], 1, ", ") + "\n");
    }
    EXPECT_EQ(memoria(), prima) << "two teams have no guard";
}

struct righe_scelte : karvo::estrazione::osservatore {
    std::vector<int> q;
    void completamento(int r) override { q.push_back(r); }
};

TEST(Quattro, EachRowCompletesARoundRobin) {
    std::set<int> viste;
    for (unsigned seme = 1; seme <= 60; ++seme) {
        SCOPED_TRACE("seed " + std::to_string(seme));
        righe_scelte o;
        estratto r = estrai(4, seme, valutazione::veloce, &o);
        ASSERT_EQ(o.q.size(), static_cast<std::size_t>(r.e.prime_giornate));
        viste.insert(o.q.back());
        verifiche::girone_completo(r.g, 4);

        // Matchday 1 printed when drawn, then the guard, then matchdays 2 to 6.
        std::vector<std::string> v = dividi_righe(r.uscita);
        ASSERT_EQ(v.size(), 3u * r.e.prime_giornate + 10);
        const std::size_t fine = v.size() - 10;
        EXPECT_EQ(v[fine - 3], "URNA prima partita  " + coppia(r.g[0], 1, ", "));
        EXPECT_EQ(v[fine - 2], "URNA prima partita  " + coppia(r.g[0], 2, ", "));
        EXPECT_EQ(v[fine - 1], "ricreo prima");
        const char* const giorni[] = {"seconda giornata", "terza giornata", "quarta giornata RITORNO",
                                      "quinta giornata RITORNO", "sesta giornata RITORNO"};
        for (int m = 2; m <= 6; ++m)
            for (int k = 1; k <= 2; ++k)
                EXPECT_EQ(v[fine + 2 * (m - 2) + k - 1], std::string("URNA ") + (k == 1 ? "uno " : "due ") +
                                                             giorni[m - 2] + " " +
                                                             coppia(r.g[m - 1], k, ", "));
        if (HasFailure()) return;
    }
    EXPECT_EQ(viste, std::set<int>({1, 2, 3, 4}));
}

TEST(Quattro, GuardRestartPrintsMatchdayOneAgain) {
    estratto primo = estrai(4, 1767225600);
    EXPECT_EQ(primo.e.prime_giornate, 1) << "the memory starts empty";
    const std::vector<int> prima_andata = andata(primo.g, 4);
    EXPECT_EQ(memoria(12), prima_andata);

    estratto secondo = estrai(4, 1767225600);
    ASSERT_EQ(secondo.e.prime_giornate, 2);
    EXPECT_NE(andata(secondo.g, 4), prima_andata);
    std::vector<std::string> a = dividi_righe(primo.uscita), b = dividi_righe(secondo.uscita);
    ASSERT_EQ(b.size(), 16u);
    // Same seed: the first pass replays the first call, is sent back, and matchday 1 is drawn again.
    EXPECT_EQ(std::vector<std::string>(b.begin(), b.begin() + 3),
              std::vector<std::string>(a.begin(), a.begin() + 3));
    EXPECT_EQ(b[3], "URNA prima partita  " + coppia(secondo.g[0], 1, ", "));
    EXPECT_EQ(b[4], "URNA prima partita  " + coppia(secondo.g[0], 2, ", "));
    EXPECT_EQ(b[5], "ricreo prima");
    EXPECT_EQ(b[6], "URNA uno seconda giornata " + coppia(secondo.g[1], 1, ", "));
    EXPECT_EQ(memoria(12), andata(secondo.g, 4));
}

// Watches the six-team draw: counters, restarts after the pair 3 checks and after the budget.
struct sei_squadre : karvo::estrazione::osservatore {
    urna* g = nullptr;
    karvo::estrazione::tentativo prima{};
    bool c_era = false, attesa_prima_giornata = false;
    int riprese_g2 = 0, riprese_budget = 0, accettati_99 = 0;
    int contatore = 0; // the budget's count at its last attempt

    void prima_giornata(const urna&) override {
        if (::testing::Test::HasFailure()) return; // a broken draw fails once, not at every attempt
        if (c_era) {
            EXPECT_TRUE(attesa_prima_giornata) << "matchday 1 drawn again without the budget running out";
        }
        attesa_prima_giornata = false;
        c_era = false;
    }
    void prova(const karvo::estrazione::tentativo& t) override {
        if (::testing::Test::HasFailure()) return;
        EXPECT_FALSE(attesa_prima_giornata);
        const bool budget = t.giornata >= 4 && !(t.giornata == 5 && t.slot == 0);
        if (!budget) {
            EXPECT_EQ(t.contatore, 0);
            EXPECT_FALSE(t.abbandonato);
        } else {
            // One counter over matchdays 4 and 5, from 1 at the first attempt of matchday 4.
            const bool primo = t.giornata == 4 && t.slot == 0 && (!c_era || prima.giornata != 4);
            EXPECT_EQ(t.contatore, primo ? 1 : contatore + 1) << "G" << t.giornata << " slot " << t.slot;
            contatore = t.contatore;
            EXPECT_EQ(t.abbandonato, t.contatore == 100);
            if (t.abbandonato) {
                EXPECT_EQ(t.ripresa, 1);
                attesa_prima_giornata = true;
                ++riprese_budget;
            }
            if (t.contatore == 99 && !t.respinto) ++accettati_99;
        }
        if (t.giornata == 5 && t.slot == 0) {
            EXPECT_FALSE(t.respinto) << "a single draw";
        }
        if (c_era && !prima.respinto && !prima.abbandonato && prima.slot == 5 &&
            (prima.giornata == 2 || prima.giornata == 3)) {
            // After pair 3 of matchday 2 or 3: back to matchday 2 exactly when it was played before.
            const int* c3 = g[prima.giornata - 1].coppia(3);
            bool giocata = false;
            for (int m = 1; m < prima.giornata; ++m)
                for (int k = 1; k <= 3; ++k) {
                    const int* c = g[m - 1].coppia(k);
                    giocata = giocata || (c3[0] == c[1] && c3[1] == c[0]) || (c3[0] == c[0] && c3[1] == c[1]);
                }
            EXPECT_EQ(t.giornata == 2 && t.slot == 0, giocata) << "after G" << prima.giornata;
            if (giocata && prima.giornata == 2) ++riprese_g2;
        }
        // Matchday 3 is drawn from p1c: its p1f is set, not drawn.
        EXPECT_FALSE(t.giornata == 3 && t.slot == 1);
        if (c_era && prima.giornata == 2 && prima.slot == 5 && t.giornata == 3) {
            EXPECT_EQ(g[2].partita_n1_fuori, g[1].partita_n3_casa);
        }
        prima = t;
        c_era = true;
    }
};

TEST(Sei, RestartsAndTheSharedBudget) {
    int g2 = 0, budget = 0, accettati_99 = 0;
    std::vector<unsigned> semi = {96, 246}; // seeds whose budget accepts its 99th attempt
    for (unsigned seme = 1; seme <= 30; ++seme)
        semi.push_back(seme);
    for (unsigned seme : semi) {
        rinnova_guardia();
        SCOPED_TRACE("seed " + std::to_string(seme));
        estratto r;
        sei_squadre o;
        o.g = r.g;
        aiuti::fissa_seme(seme);
        r.e = disegna(6, r.g, valutazione::veloce, &o).e;
        EXPECT_EQ(r.e.prime_giornate, 1 + o.riprese_budget);
        g2 += o.riprese_g2;
        budget += o.riprese_budget;
        accettati_99 += o.accettati_99;
        if (HasFailure()) return;
    }
    // Matchday 3's pair 3 check never finds a played pair once matchdays 1 and 2 are complete; the
    // observer still checks that it would send the draw back.
    EXPECT_GT(g2, 0);
    EXPECT_GT(budget, 0);
    EXPECT_GT(accettati_99, 0) << "the 99th attempt of the budget is usable";
}

TEST(Sei, CompletedDrawsAndTheirListing) {
    const char* const andata_nomi[] = {"seconda", "terza", "quarta", "quinta"};
    const char* const ritorno_nomi[] = {"SESTA", "SETTIMA", "OTTAVA", "NONA", "DECIMA"};
    for (unsigned seme = 1; seme <= 300; ++seme) {
        rinnova_guardia();
        SCOPED_TRACE("seed " + std::to_string(seme));
        estratto r;
        // Reserved pairs and later matchdays hold data the draw must leave alone; pairs 4 to 10
        // of the drawn matchdays hold leftovers it must empty.
        for (int m = 0; m < 50; ++m)
            for (int i = 0; i < 32; ++i)
                r.g[m].campi[i] = m >= 10 || i >= 20 ? 1000 + 32 * m + i : i >= 6 ? 1 + (m + i) % 6 : 0;
        aiuti::fissa_seme(seme);
        aiuti::corsa c = disegna(6, r.g);
        r.e = c.e;
        r.uscita = c.uscita;
        const urna* g = r.g;

        verifiche::girone_completo(g, 6);
        EXPECT_EQ(verifiche::sedi(g[1], 3, 0), verifiche::sedi(g[0], 3, 1)) << "home teams of G2";
        EXPECT_EQ(g[2].partita_n1_fuori, g[1].partita_n3_casa);
        for (int m = 0; m < 50; ++m)
            for (int i = 6; i < 32; ++i)
                ASSERT_EQ(g[m].campi[i], m >= 10 || i >= 20 ? 1000 + 32 * m + i : 0)
                    << "G" << m + 1 << " " << i;

        // "ricreo prima" once per completed first leg, then 15 + 3 empty + 15 lines.
        std::vector<std::string> v = dividi_righe(r.uscita);
        ASSERT_GE(v.size(), 34u);
        const std::size_t ricreo = v.size() - 33;
        for (std::size_t i = 0; i < ricreo; ++i)
            EXPECT_EQ(v[i], "ricreo prima");
        std::vector<std::string> attese;
        for (int k = 1; k <= 3; ++k)
            attese.push_back("URNA prima partita  " + coppia(g[0], k, ", "));
        for (int m = 2; m <= 5; ++m) {
            for (int k = 1; k <= 3; ++k)
                attese.push_back(std::string(andata_nomi[m - 2]) +
                                 " giornata :" + (m == 2 && k == 2 ? "  " : " ") + coppia(g[m - 1], k, "-"));
            if (m < 5) attese.push_back("");
        }
        for (int m = 6; m <= 10; ++m)
            for (int k = 1; k <= 3; ++k)
                attese.push_back(std::string("URNA ") + (k == 1 ? "uno " : "due ") + ritorno_nomi[m - 6] +
                                 " giornata RITORNO " + coppia(g[m - 1], k, ", "));
        EXPECT_EQ(std::vector<std::string>(v.begin() + static_cast<long>(ricreo), v.end()), attese);
        EXPECT_EQ(r.uscita.back(), '\n');
        if (HasFailure()) return;
    }
}

TEST(Grandi, OnlyMatchdayOneChangesAndPLinesArePrinted) {
    const char* const numeri[] = {"uno", "due",   "tre",  "quattro", "cinque",
                                  "sei", "sette", "otto", "nove",    "dieci"};
    const std::vector<int> prima = memoria();
    for (int n = 12; n <= 20; n += 2)
        for (unsigned seme : {1u, 2u, 1767225600u}) {
            SCOPED_TRACE(std::to_string(n) + " teams, seed " + std::to_string(seme));
            const int p = n / 2;
            estratto r;
            for (int m = 0; m < 50; ++m)
                for (int i = 0; i < 32; ++i)
                    r.g[m].campi[i] = 100 + 32 * m + i;
            aiuti::fissa_seme(seme);
            aiuti::corsa c = disegna(n, r.g);
            r.e = c.e;
            r.uscita = c.uscita;
            std::set<int> squadre;
            for (int i = 0; i < 2 * p; ++i)
                squadre.insert(r.g[0].campi[i]);
            EXPECT_EQ(squadre.size(), static_cast<std::size_t>(n));
            EXPECT_EQ(*squadre.begin(), 1);
            EXPECT_EQ(*squadre.rbegin(), n);
            for (int m = 0; m < 50; ++m)
                for (int i = m == 0 ? 2 * p : 0; i < 32; ++i)
                    ASSERT_EQ(r.g[m].campi[i], m == 0 && i < 20 ? 0 : 100 + 32 * m + i)
                        << "G" << m + 1 << " " << i;
            std::string atteso;
            for (int k = 1; k <= p; ++k)
                atteso += std::string("URNA ") + numeri[k - 1] + " " + coppia(r.g[0], k, ", ") + "\n";
            EXPECT_EQ(r.uscita, atteso);
            EXPECT_EQ(r.e.prime_giornate, 1);
        }
    EXPECT_EQ(memoria(), prima) << "no guard";
}

// A guarded call compares its own first leg with the first elements of the memory, whoever saved
// them, and overwrites only those.
TEST(Guardia, MemorySharedBetweenTeamCounts) {
    auto ricreo = [](const estratto& r) { return aiuti::conta(r.uscita, "ricreo prima\n"); };
    estratto otto = estrai(8, 11);
    std::vector<int> atteso = andata(otto.g, 8);
    atteso.resize(100, 0);
    EXPECT_EQ(memoria(), atteso);

    estratto quattro = estrai(4, 22);
    EXPECT_EQ(ricreo(quattro), 1);
    std::vector<int> a4 = andata(quattro.g, 4);
    std::copy(a4.begin(), a4.end(), atteso.begin());
    EXPECT_EQ(memoria(), atteso) << "elements 12 on keep the eight-team first leg";

    // Counts without a guard neither read nor write it.
    estrai(10, 33);
    estrai(2, 33);
    estrai(12, 33);
    estrai(20, 33);
    EXPECT_EQ(memoria(), atteso);

    // The first 12 elements hold this first leg: sent back once, whatever follows them.
    estratto ancora = estrai(4, 22);
    EXPECT_EQ(ricreo(ancora), 2);
    EXPECT_EQ(ancora.e.prime_giornate, 2);
    a4 = andata(ancora.g, 4);
    std::copy(a4.begin(), a4.end(), atteso.begin());
    EXPECT_EQ(memoria(), atteso);

    estratto sei = estrai(6, 44);
    EXPECT_EQ(ricreo(sei), 1);
    std::vector<int> a6 = andata(sei.g, 6);
    std::copy(a6.begin(), a6.end(), atteso.begin());
    EXPECT_EQ(memoria(), atteso) << "elements 30 on keep the eight-team first leg";

    estratto sei_ancora = estrai(6, 44);
    EXPECT_EQ(ricreo(sei_ancora), 2) << "the replayed first leg is sent back";
    EXPECT_NE(andata(sei_ancora.g, 6), a6);

    // The eight-team first leg of seed 11 no longer matches: its first 30 elements were overwritten.
    estratto otto_ancora = estrai(8, 11);
    EXPECT_EQ(ricreo(otto_ancora), 1);
    EXPECT_EQ(andata(otto_ancora.g, 8), andata(otto.g, 8));
}

} // namespace
