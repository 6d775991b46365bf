#include "match.h"
#include "cattura.h"

#include <gtest/gtest.h>

#include <string>

// Without G1's grid or the ball grid (never made, or freed) a step prints what it prints with
// them. move_G1 runs with both grids, move_G3 (a fresh state of its own) without.
namespace {

struct griglie_mancanti {
    const char* nome;
    bool senza_G1;
    bool senza_palla;
};

std::ostream& operator<<(std::ostream& o, const griglie_mancanti& g) {
    return o << g.nome;
}

std::string inseguimenti(match& m, human* g, bool con_G3) {
    const int partenze[][2] = {{10, 0}, {0, 9}, {5, 5}, {5, 2}, {3, 17}, {0, 0}};
    std::string testo;
    for (const auto& p : partenze) {
        g[0].x = p[0];
        g[0].y = p[1];
        m.set_possesso_G1(false);
        for (int i = 0; i < 40 && !m.possesso_palla_G1(); ++i)
            testo += uscita_di([&] {
                if (!con_G3) return passo_partita_G1(m, g);
                m = m.move_G3(g[0], g[1], g[2], g[3], m);
                g[0] = m.get_giocatore_G1(); // the G3 step leaves the first player to its caller
            });
        EXPECT_TRUE(m.possesso_palla_G1()) << p[0] << ", " << p[1];
    }
    return testo;
}

class GriglieMancanti : public testing::TestWithParam<griglie_mancanti> {};

TEST_P(GriglieMancanti, StepsPrintWhatTheGridsWouldGive) {
    match con;
    human g_con[4];
    g_con[0].pos_generate();
    std::string atteso = inseguimenti(con, g_con, false);

    match senza;
    human g_senza[4];
    g_senza[0].pos_generate();
    if (GetParam().senza_G1) g_senza[0].destroy_pos_human();
    if (GetParam().senza_palla) {
        std::string riga = uscita_di([&] { senza.destroy_ball(); });
        ASSERT_EQ(riga, std::string(68, ' ') + "palla libera\n");
    }
    EXPECT_EQ(inseguimenti(senza, g_senza, true), atteso);
    g_con[0].destroy_pos_human();
}

INSTANTIATE_TEST_SUITE_P(Griglie, GriglieMancanti,
                         testing::Values(griglie_mancanti{"SenzaG1", true, false},
                                         griglie_mancanti{"SenzaPalla", false, true},
                                         griglie_mancanti{"SenzaEntrambe", true, true}),
                         [](const testing::TestParamInfo<griglie_mancanti>& i) {
                             return std::string(i.param.nome);
                         });

} // namespace
