// Attempt limits on a scripted stream: this program replaces rand() with one that returns the
// library's own stream (random(), which rand() is in glibc) except where a test sets a value.
#include "aiuti.h"
#include "cattura.h"
#include "estrazione.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {
long chiamate = 0;
std::map<long, int> copione; // call index since the draw began -> value returned instead
} // namespace

extern "C" int rand() noexcept {
    long i = chiamate++;
    int r = static_cast<int>(random());
    auto it = copione.find(i);
    return it == copione.end() ? r : it->second;
}

namespace {

using karvo::estrazione::tentativo;

struct registro : karvo::estrazione::osservatore {
    urna* g = nullptr;
    int giornata = 0, slot = 0;
    // First visit of the watched slot: call index of its first attempt, its home team, the value
    // it accepted (0 if the visit ended in a restart).
    long primo = -1;
    int casa = 0, accettato = 0;
    bool in_visita = false, fatto = false;
    std::vector<tentativo> prove;

    void prova(const tentativo& t) override {
        prove.push_back(t);
        if (fatto || t.giornata != giornata || t.slot != slot) {
            if (in_visita) fatto = true;
            return;
        }
        if (!in_visita) {
            in_visita = true;
            primo = chiamate - 1;
            casa = g[giornata - 1].campi[slot - 1];
        }
        if (t.abbandonato) fatto = true;
        if (!t.respinto && !t.abbandonato) {
            accettato = t.valore;
            fatto = true;
        }
    }
};

registro esegui(int n, unsigned seme, urna* g, int giornata, int slot) {
    registro r;
    r.g = g;
    r.giornata = giornata;
    r.slot = slot;
    aiuti::fissa_seme(seme);
    chiamate = 0;
    uscita_di([&] { karvo::estrazione::esegui(n, g, karvo::estrazione::valutazione::veloce, &r); });
    return r;
}

// The attempt of the watched slot with the given counter, and the attempt after it.
std::pair<tentativo, tentativo> intorno(const registro& r, int contatore) {
    for (std::size_t i = 0; i + 1 < r.prove.size(); ++i)
        if (r.prove[i].giornata == r.giornata && r.prove[i].slot == r.slot &&
            r.prove[i].contatore == contatore)
            return {r.prove[i], r.prove[i + 1]};
    ADD_FAILURE() << "no attempt " << contatore;
    return {};
}

struct caso {
    int squadre, giornata, slot, limite, ripresa;
};

class Limite : public ::testing::TestWithParam<caso> {};

// Away slots whose rule has =c: their home team always fails, the value the unscripted draw
// accepted always passes (nothing else changes between attempts of one visit).
TEST_P(Limite, LastAttemptRestartsAndTheOneBeforeCanPass) {
    const caso c = GetParam();
    copione.clear();
    unsigned seme = 1;
    registro naturale;
    for (;; ++seme) {
        ASSERT_LT(seme, 200u) << "no visit of the slot that accepts a value";
        urna g[50];
        naturale = esegui(c.squadre, seme, g, c.giornata, c.slot);
        if (naturale.accettato != 0) break;
    }
    auto valore = [&](int v) { return v - 1; }; // rand() % N + 1 == v

    // Attempts 1 to limit-1 fail, the last one would pass: the draw restarts all the same.
    for (int i = 0; i < c.limite - 1; ++i)
        copione[naturale.primo + i] = valore(naturale.casa);
    copione[naturale.primo + c.limite - 1] = valore(naturale.accettato);
    urna g[50];
    registro r = esegui(c.squadre, seme, g, c.giornata, c.slot);
    auto [ultimo, dopo] = intorno(r, c.limite);
    EXPECT_EQ(ultimo.valore, naturale.accettato);
    EXPECT_FALSE(ultimo.respinto) << "the last value would pass";
    EXPECT_TRUE(ultimo.abbandonato);
    EXPECT_EQ(dopo.giornata, c.ripresa);
    EXPECT_EQ(dopo.slot, 0);
    for (int k = 1; k < c.limite; ++k)
        EXPECT_TRUE(intorno(r, k).first.respinto) << k;

    // The attempt before the last is taken when it passes.
    copione.clear();
    for (int i = 0; i < c.limite - 2; ++i)
        copione[naturale.primo + i] = valore(naturale.casa);
    copione[naturale.primo + c.limite - 2] = valore(naturale.accettato);
    urna h[50];
    registro s = esegui(c.squadre, seme, h, c.giornata, c.slot);
    auto [penultimo, seguente] = intorno(s, c.limite - 1);
    EXPECT_FALSE(penultimo.respinto);
    EXPECT_FALSE(penultimo.abbandonato);
    EXPECT_EQ(penultimo.valore, naturale.accettato);
    EXPECT_EQ(seguente.giornata * 100 + seguente.slot,
              c.slot + 1 < c.squadre ? c.giornata * 100 + c.slot + 1 : (c.giornata + 1) * 100);
}

INSTANTIATE_TEST_SUITE_P(Slot, Limite,
                         ::testing::Values(caso{8, 2, 7, 2, 2},    // G2 p4f: one usable attempt
                                           caso{8, 4, 1, 100, 2},  // G4 p1f
                                           caso{8, 5, 3, 100, 5},  // G5 p2f
                                           caso{10, 4, 1, 100, 3}, // G4 p1f
                                           caso{10, 7, 5, 100, 2}, // G7 p3f
                                           caso{10, 2, 9, 100, 2}),
                         [](const ::testing::TestParamInfo<caso>& i) {
                             return "squadre" + std::to_string(i.param.squadre) + "_G" +
                                    std::to_string(i.param.giornata) + "_slot" + std::to_string(i.param.slot);
                         });

} // namespace
