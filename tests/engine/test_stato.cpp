#include "inseguimento.h"
#include "cattura.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Movement states that earlier chases left behind and that no longer fit G1: every later chase
// must still stay on the pitch, between its start and the ball, and end.
namespace {

struct inseguimento {
    int x, y; // -1: from where the first player stands
    fine_inseguimento fine = fine_inseguimento::possesso;
    bool con_G3 = false;
};

struct scenario {
    const char* nome;
    void (*prepara)(match& m, human* g); // leaves the state behind, output thrown away
    std::vector<inseguimento> inseguimenti;
};

std::ostream& operator<<(std::ostream& o, const scenario& s) {
    return o << s.nome;
}

void passi(match& m, human* g, int x, int y, int n) {
    g[0].x = x;
    g[0].y = y;
    for (int i = 0; i < n; ++i)
        passo_partita_G1(m, g);
}

constexpr auto arrivo = fine_inseguimento::arrivo;
constexpr auto possesso = fine_inseguimento::possesso;

const scenario scenari[] = {
    // League play stops as soon as G1 lands on the ball: no possession call resets the line.
    {"LeagueChasesStopOnArrival",
     [](match&, human*) {},
     {{499, 450, arrivo},
      {499, 499, arrivo},
      {499, 450, arrivo},
      {450, 499, arrivo},
      {499, 300, arrivo},
      {300, 499, arrivo},
      {499, 499, arrivo},
      {498, 2, arrivo},
      {2, 498, arrivo},
      {499, 450, possesso}}},
    // ... and league turns step move_G3 on the positions that move_G1 produced.
    {"LeagueTurnsWithMoveG3",
     [](match&, human*) {},
     {{499, 450, arrivo, true},
      {499, 499, arrivo, true},
      {450, 499, arrivo, true},
      {499, 120, arrivo, true},
      {499, 450, arrivo, true},
      {120, 499, arrivo, true}}},
    {"PlacedElsewhereMidLine",
     [](match& m, human* g) { passi(m, g, 499, 450, 200); },
     {{499, 10}, {10, 499}, {499, 450}}},
    {"PlacedElsewhereMidYLine",
     [](match& m, human* g) { passi(m, g, 450, 499, 100); },
     {{10, 499}, {499, 10}}},
    // Option 3 leaves ten diagonal steps counted; the next line must still start as step 1.
    {"TenDiagonalStepsThenALine",
     [](match& m, human* g) { passi(m, g, 354, 354, 10); },
     {{499, 200}, {200, 499}, {499, 450}}},
    {"BallMovedMidLine",
     [](match& m, human* g) {
         passi(m, g, 499, 450, 100);
         m.ball_x = 499;
         m.ball_y = 499;
     },
     {{-1, -1}, {0, 0}, {250, 490}}},
    {"BallMovedMidYLine",
     [](match& m, human* g) {
         m.ball_x = 499;
         m.ball_y = 0;
         passi(m, g, 30, 499, 150);
         m.ball_x = 0;
         m.ball_y = 499;
     },
     {{-1, -1}, {499, 0}}},
};

class StatoVecchio : public testing::TestWithParam<scenario> {};

TEST_P(StatoVecchio, LaterChasesStayOnThePitchAndEnd) {
    const scenario& sc = GetParam();
    match m;
    human g[4];
    g[0].pos_generate();
    std::vector<std::string> errori;
    {
        silenzio s;
        sc.prepara(m, g);
        for (const inseguimento& i : sc.inseguimenti) {
            int x = i.x < 0 ? g[0].x : i.x;
            int y = i.y < 0 ? g[0].y : i.y;
            esito_inseguimento r = insegui(m, g, x, y, i.fine, i.con_G3);
            if (!r.errore.empty()) errori.push_back(r.errore);
        }
    }
    EXPECT_TRUE(errori.empty()) << testing::PrintToString(errori);
    g[0].destroy_pos_human();
}

INSTANTIATE_TEST_SUITE_P(Scenari, StatoVecchio, testing::ValuesIn(scenari),
                         [](const testing::TestParamInfo<scenario>& i) { return std::string(i.param.nome); });

// A line left in mid-chase whose G1 stands where the line left it goes on as the line would.
TEST(StatoVecchio, ALineResumedWhereItStoodGoesOnUnchanged) {
    match m;
    human g[4];
    g[0].pos_generate();
    std::string seguito;
    {
        silenzio s;
        passi(m, g, 5, 2, 3); // (2, 1), as the line leaves it
    }
    seguito = uscita_di([&] { passo_partita_G1(m, g); });
    EXPECT_EQ(seguito,
              "INCRy= 1.600000 \nMOVE basso six x predominate\n1 1 POSIZIONE giocatore 1 fine turno \n");
    g[0].destroy_pos_human();
}

} // namespace
