// Properties of completed draws over many seeds, on lists that hold other data around the draw.
#include "aiuti.h"
#include "cattura.h"
#include "estrazione.h"
#include "guardia.h"
#include "verifiche.h"

#include <gtest/gtest.h>

namespace {

struct blocco {
    int squadre;
    int primo_seme;
    int semi;
};

class Proprieta : public ::testing::TestWithParam<blocco> {};

std::string nome_blocco(const ::testing::TestParamInfo<blocco>& i) {
    return "seeds" + std::to_string(i.param.primo_seme) + "to" +
           std::to_string(i.param.primo_seme + i.param.semi - 1);
}

// Matchday 1 as the seed's stream gives it: each value kept once it differs from the teams placed.
urna prima_giornata(unsigned seme, int n) {
    std::srand(seme);
    urna g;
    for (int i = 0; i < n; ++i) {
        int v;
        bool gia;
        do {
            v = std::rand() % n + 1;
            gia = false;
            for (int j = 0; j < i; ++j)
                gia = gia || g.campi[j] == v;
        } while (gia);
        g.campi[i] = v;
    }
    return g;
}

TEST_P(Proprieta, CompletedDrawsKeepTheirRules) {
    const blocco b = GetParam();
    const int n = b.squadre, p = n / 2, giornate = 2 * (n - 1);
    for (int seme = b.primo_seme; seme < b.primo_seme + b.semi; ++seme) {
        rinnova_guardia();
        SCOPED_TRACE("seed " + std::to_string(seme));
        urna g[50];
        // Reserved pairs and later matchdays hold data the draw must leave alone.
        for (int m = 0; m < 50; ++m)
            for (int i = 0; i < 32; ++i)
                if (m >= giornate || i >= 20) g[m].campi[i] = 1000 + 32 * m + i;
        aiuti::fissa_seme(seme);
        const aiuti::corsa c = aiuti::disegna(n, g);
        const karvo::estrazione::esito& e = c.e;
        const std::string& uscita = c.uscita;
        ASSERT_TRUE(e.estratto);
        ASSERT_FALSE(e.interrotto); // a draw cut short has no listing to read

        verifiche::girone_completo(g, n);
        if (n == 8)
            verifiche::sedi_otto(g);
        else
            verifiche::sedi_dieci(g);
        for (int m = 0; m < 50; ++m)
            for (int i = 0; i < 32; ++i) {
                if (m >= giornate || i >= 20) {
                    ASSERT_EQ(g[m].campi[i], 1000 + 32 * m + i) << "G" << m + 1 << " field " << i;
                } else if (i >= 2 * p) {
                    ASSERT_EQ(g[m].campi[i], 0) << "G" << m + 1 << " field " << i;
                }
            }

        // Matchday 1 is the one drawn first: ten teams never draw it again, and the guard of an
        // eight-team draw has nothing to send back in these runs.
        ASSERT_EQ(e.prime_giornate, 1);
        urna attesa = prima_giornata(seme, n);
        for (int i = 0; i < 2 * p; ++i)
            EXPECT_EQ(g[0].campi[i], attesa.campi[i]) << "matchday 1 field " << i;

        std::string prima = verifiche::elenco_in_coda(uscita, g, n);
        if (n == 10) {
            EXPECT_EQ(prima, "");
        } else {
            // Traces of matchday 7 only, then one "ricreo prima" line closing them.
            EXPECT_EQ(aiuti::conta(prima, "ricreo prima\n"), 1);
            ASSERT_GE(prima.size(), 13u);
            EXPECT_EQ(prima.substr(prima.size() - 13), "ricreo prima\n");
            std::string tracce = prima.substr(0, prima.size() - 13);
            EXPECT_EQ(tracce.find('\n'), std::string::npos);
            EXPECT_EQ(tracce.size() % 10, 0u);
            EXPECT_NE(tracce.find("Errore 142"), std::string::npos);
            EXPECT_GE(tracce.size(), 10u * 8);
            ASSERT_GE(tracce.size(), 10u);
            EXPECT_EQ(tracce.substr(tracce.size() - 10), "Errore 101");
        }
        if (HasFailure()) return; // one seed says enough, and a runaway draw costs its bound
    }
}

INSTANTIATE_TEST_SUITE_P(Otto, Proprieta,
                         ::testing::Values(blocco{8, 1, 100}, blocco{8, 101, 100}, blocco{8, 201, 100},
                                           blocco{8, 1700000000, 100}),
                         nome_blocco);
INSTANTIATE_TEST_SUITE_P(Dieci, Proprieta,
                         ::testing::Values(blocco{10, 1, 50}, blocco{10, 51, 50}, blocco{10, 101, 50},
                                           blocco{10, 151, 50}, blocco{10, 201, 50},
                                           blocco{10, 1700000000, 50}),
                         nome_blocco);

} // namespace
