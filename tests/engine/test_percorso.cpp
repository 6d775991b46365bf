/*
 * Runs insegui from many start cells to possession and expects an empty error text. One match and
 * one set of players serve all chases of a test, so movement state left by one carries into the
 * next. After the first error the remaining chases are skipped.
 */
#include "inseguimento.h"
#include "punti_partenza.h"
#include "cattura.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
struct giocatori_con_griglia {
    human g[4];
    giocatori_con_griglia() { g[0].pos_generate(); }
    ~giocatori_con_griglia() { g[0].destroy_pos_human(); }
};
} // namespace

// Every chase runs to possession, so each starts from the state a possession leaves.
TEST(Percorso, FromACoarseGridEveryChaseStaysBetweenStartAndBall) {
    std::vector<int> assi;
    for (int v = 0; v < 500; v += 50)
        assi.push_back(v);
    // With these the axis has 13 values: 169 starts for each of the 6 balls, 1014 chases when none
    // fails.
    assi.push_back(1);
    assi.push_back(498);
    assi.push_back(499);
    const int palle[][2] = {{0, 0}, {499, 499}, {0, 499}, {499, 0}, {250, 250}, {137, 401}};

    match m;
    giocatori_con_griglia p;
    std::string errore;
    {
        silenzio s;
        for (const auto& palla : palle) {
            m.ball_x = palla[0];
            m.ball_y = palla[1];
            for (int x : assi)
                for (int y : assi)
                    if (errore.empty()) errore = insegui(m, p.g, x, y, fine_inseguimento::possesso).errore;
        }
    }
    EXPECT_EQ(errore, "");
}

TEST(Percorso, FromTheSpeedTestStartPoints) {
    match m;
    giocatori_con_griglia p;
    std::string errore;
    {
        silenzio s;
        for (const karvo::punto_partenza& q : karvo::punti_partenza())
            if (errore.empty()) errore = insegui(m, p.g, q.x, q.y, fine_inseguimento::possesso).errore;
    }
    // Checked once silenzio is gone, so a failure message reaches the real output.
    EXPECT_EQ(errore, "");
}
