/*
 * Plays short chases call by call and compares the first player's position and the printed text
 * with tables written by hand. Each example places the ball and the player, then runs its calls in
 * order on one match, so a call starts where the previous one ended unless it gives a new start.
 * Calls go through passo_partita_G1 or passo_partita_G3, whose movement states are separate and
 * outlast a single chase. The expected straight steps count from a gait at zero, so an example
 * needs states that no earlier chase has advanced.
 */
#include "match.h"
#include "cattura.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Selects the match-step helper for a call, and with it the movement state that the call advances.
enum class operazione { G1, G3 };

struct chiamata {
    int x, y;          // G1 after the call
    const char* testo; // what the call prints; nullptr: not checked
    // A restart moves the player and clears the flag but leaves the gait counters alone. G3 calls
    // in the table give a start each time, because that step does not write the new position back
    // to g[0].
    int da_x = -1;     // >= 0: the first player is put at (da_x, da_y) and the flag cleared first
    int da_y = -1;
    operazione op = operazione::G1;
};

struct esempio {
    const char* nome;
    int ball_x, ball_y;
    int x, y;               // the first player at the start
    bool possesso_iniziale; // the flag as the first call finds it
    std::vector<chiamata> chiamate;
    bool possesso_finale;
};

// Lets a failing test show the example's name instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& o, const esempio& e) {
    return o << e.nome;
}

// Lines that several examples share.
#define POS(x, y) #x " " #y " POSIZIONE giocatore 1 fine turno \n"
// The arguments must be number literals, because # in POS turns their spelling into text. A call
// that declares possession prints the position line too.
#define POSSESSO(x, y) "possesso palla G1\n" POS(x, y)
// Values for legs of 5 and 2 in either order: 2 and 5 over the square root of 29, then 1 / cos,
// then 2 / 5 as the shift on the shorter axis for each cell of the longer one.
#define VALORI_29 "seno=0.371391\n cos=0.928477\n distp=1.077033\n incr=0.400000\n"
#define DIST_29 "distanza G1 a palla= 5.385165 \n"

std::vector<chiamata> sinistra_da(int x, int chiamate) {
    // 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 1 cells: 16 in 11 calls, then again.
    const int passi[11] = {2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 1};
    std::vector<chiamata> v;
    // The subtraction happens inside the initializer, so each entry stores the position already
    // reached: 98, 97, 95 and so on from 100. After 22 calls x is 68. Texts stay unchecked.
    for (int i = 0; i < chiamate; ++i)
        v.push_back({x -= passi[i % 11], 0, nullptr});
    return v;
}

// Arriving and possessing are separate calls: the step that reaches the ball prints only its move,
// and the next one declares possession. Numbers ending a MOVE text are the new cell, x * 500 + y,
// so (8, 0) gives 4000. On a line, the shorter axis moves by the whole part of the accumulated
// shift: from y 2, a shift of 0.8 keeps 2 and 1.2 gives 1. A two-cell step is cut by the pitch
// edge but not by the ball, so from 101 the player passes 100, lands on 99 and comes back. A cut
// step still counts as a full one in the gait.
const esempio esempi[] = {
    {"Line5_2",
     0,
     0,
     5,
     2,
     false,
     {{4, 2, DIST_29 VALORI_29 "INCRy= 0.400000 \nMOVE basso six x predominate\n" POS(4, 2)},
      {3, 2, "INCRy= 0.800000 \nMOVE basso six x predominate\n" POS(3, 2)},
      {2, 1, "INCRy= 1.200000 \nMOVE basso six x predominate\n" POS(2, 1)},
      {1, 1, "INCRy= 1.600000 \nMOVE basso six x predominate\n" POS(1, 1)},
      // Just below 2: printed as 2.000000, truncated to 1.
      {0, 1, "INCRy= 2.000000 \nMOVE basso six x predominate\n" POS(0, 1)},
      {0, 0, POS(0, 0)},
      {0, 0, POSSESSO(0, 0)}},
     true},
    {"Line2_5",
     0,
     0,
     2,
     5,
     false,
     {{2, 4, DIST_29 VALORI_29 "MOVE basso six con y predominate\n" POS(2, 4)},
      {2, 3, "MOVE basso six con y predominate\n" POS(2, 3)},
      {1, 2, "MOVE basso six con y predominate\n" POS(1, 2)},
      {1, 1, "MOVE basso six con y predominate\n" POS(1, 1)},
      {1, 0, "MOVE basso six con y predominate\n" POS(1, 0)},
      {0, 0, POS(0, 0)},
      {0, 0, POSSESSO(0, 0)}},
     true},
    {"LeftFrom10",
     0,
     0,
     10,
     0,
     false,
     {{8, 0, "G1 MOVE orizzontale SIx4000\n" POS(8, 0)},
      {7, 0, POS(7, 0)},
      {5, 0, "G1 MOVE orizzontale SIx2500\n" POS(5, 0)},
      {4, 0, POS(4, 0)},
      {2, 0, "G1 MOVE orizzontale SIx1000\n" POS(2, 0)},
      {1, 0, POS(1, 0)},
      {0, 0, POS(0, 0)}, // a 2-cell step cut short by the edge: no message
      {0, 0, POSSESSO(0, 0)}},
     true},
    // 11 calls from (100, 0) end at (84, 0) with the counters back at zero: the next 11 repeat them.
    {"GaitCycleFrom100", 0, 0, 100, 0, false, sinistra_da(100, 22), false},
    {"PassingTheBall",
     100,
     0,
     101,
     0,
     false,
     {{99, 0, "G1 MOVE orizzontale SIx49500\n" POS(99, 0)},
      {100, 0, POS(100, 0)},
      {100, 0, POSSESSO(100, 0)}},
     true},
    {"Diagonal45",
     12,
     12,
     10,
     10,
     false,
     {{11, 11, "distanza G1 a palla= 2.828427 \nG1 MOVE  x++ y++ 45 gradi 5511\n" POS(11, 11)},
      {12, 12, "distanza G1 a palla= 1.414214 \nG1 MOVE  x++ y++ 45 gradi 6012\n" POS(12, 12)},
      {12, 12, POSSESSO(12, 12)}},
     true},
    {"RightAtTheEdge", 499, 7, 498, 7, false, {{499, 7, POS(499, 7)}, {499, 7, POSSESSO(499, 7)}}, true},
    {"AlreadyOnTheBall", 0, 0, 0, 0, false, {{0, 0, POSSESSO(0, 0)}, {0, 0, POSSESSO(0, 0)}}, true},
    {"FlagAlreadySetStillMoves",
     0,
     0,
     10,
     0,
     true,
     {{8, 0, "G1 MOVE orizzontale SIx4000\n" POS(8, 0)}},
     true},
    // The first call of every diagonal case and axis, and the straight steps up and down.
    {"UpRightX",
     105,
     102,
     100,
     100,
     false,
     {{101, 100, DIST_29 VALORI_29 "INCRy= 0.400000 \nMOVE sopra dex x predominante\n" POS(101, 100)}},
     false},
    {"DownRightX",
     105,
     98,
     100,
     100,
     false,
     {{101, 100, DIST_29 "INCRy= 0.400000 \nMOVE basso dex x predominate\n" POS(101, 100)}},
     false},
    {"UpLeftX",
     95,
     102,
     100,
     100,
     false,
     {{99, 100, DIST_29 VALORI_29 "INCRy= 0.400000 \nMOVE alto six x predominate\n" POS(99, 100)}},
     false},
    {"UpRightY",
     102,
     105,
     100,
     100,
     false,
     {{100, 101, DIST_29 VALORI_29 "INCRx= 0.400000 \nMOVE alto dex y predominate\n" POS(100, 101)}},
     false},
    {"DownRightY",
     102,
     95,
     100,
     100,
     false,
     {{100, 99, DIST_29 VALORI_29 "MOVE basso dex y predominate\n" POS(100, 99)}},
     false},
    {"UpLeftY",
     98,
     105,
     100,
     100,
     false,
     {{100, 101, DIST_29 VALORI_29 "MOVE alto six y predominate\n" POS(100, 101)}},
     false},
    {"DownRight45",
     103,
     97,
     100,
     100,
     false,
     {{101, 99, "distanza G1 a palla= 4.242641 \nG1 x++ y-- 45 gradi 50599\n" POS(101, 99)}},
     false},
    {"UpLeft45",
     97,
     103,
     100,
     100,
     false,
     {{99, 101, "distanza G1 a palla= 4.242641 \nG1 x-- y++ 45 gradi 49601\n" POS(99, 101)}},
     false},
    {"Up",
     100,
     110,
     100,
     100,
     false,
     {{100, 102, "G1 MOVE verticale sopra50102\n" POS(100, 102)}, {100, 103, POS(100, 103)}},
     false},
    {"Down",
     100,
     90,
     100,
     100,
     false,
     {{100, 98, "G1 MOVE verticale sotto50098\n" POS(100, 98)}, {100, 97, POS(100, 97)}},
     false},
    {"Right", 110, 100, 100, 100, false, {{102, 100, POS(102, 100)}, {103, 100, POS(103, 100)}}, false},
    // The gait goes on from where the last chase on its axis left it, possession or not.
    {"GaitCarriedToTheNextChase",
     0,
     0,
     10,
     0,
     false,
     {{8, 0, nullptr},
      {7, 0, nullptr},
      {5, 0, nullptr},
      {4, 0, nullptr},
      {2, 0, nullptr},
      {1, 0, nullptr},
      {0, 0, nullptr},
      {0, 0, POSSESSO(0, 0)},
      {19, 0, POS(19, 0), 20, 0},
      {17, 0, "G1 MOVE orizzontale SIx8500\n" POS(17, 0)},
      {16, 0, POS(16, 0)},
      {15, 0, POS(15, 0)},
      {13, 0, "G1 MOVE orizzontale SIx6500\n" POS(13, 0)}},
     false},
    // move_G3 has a state of its own: after move_G1's first step its gait is still at zero.
    {"MoveG3OwnState",
     0,
     0,
     10,
     0,
     false,
     {{8, 0, "G1 MOVE orizzontale SIx4000\n" POS(8, 0)},
      {8, 0, "G1 MOVE orizzontale SIx4000\n" POS(8, 0), 10, 0, operazione::G3},
      {7, 0, POS(7, 0), 8, 0, operazione::G3},
      {9, 0, POS(9, 0), 10, 0},
      {7, 0, "G1 MOVE orizzontale SIx3500\n" POS(7, 0)}},
     false},
};

class Movimento : public testing::TestWithParam<esempio> {};

TEST_P(Movimento, PositionsAndTextsOfEveryCall) {
    const esempio& e = GetParam();
    match m;
    m.ball_x = e.ball_x;
    m.ball_y = e.ball_y;
    m.set_possesso_G1(e.possesso_iniziale);
    human g[4];
    g[0].x = e.x;
    g[0].y = e.y;
    g[0].pos_generate();
    // Gives the third player a position of its own, so that the check after a move_G1 step can
    // tell that the match has taken it in.
    g[2].x = 40;
    g[2].y = 70;

    for (std::size_t i = 0; i < e.chiamate.size(); ++i) {
        const chiamata& c = e.chiamate[i];
        // Needed after possession too: the flag set by the earlier chase would otherwise last to
        // the final check. GaitCarriedToTheNextChase gains the ball at its eighth call, restarts
        // at x 20 and must end with the flag false.
        if (c.da_x >= 0) {
            g[0].x = c.da_x;
            g[0].y = c.da_y;
            m.set_possesso_G1(false);
        }
        std::string testo;
        if (c.op == operazione::G1) {
            testo = uscita_di([&] { passo_partita_G1(m, g); });
            EXPECT_EQ(m.G3.x, g[2].x) << "call " << i; // move_G1 takes the third player in
            EXPECT_EQ(g[0].x, m.G1.x) << "call " << i;
            EXPECT_EQ(g[0].y, m.G1.y) << "call " << i;
        } else {
            // The array's third player is made to differ by one from the match's. After the step
            // both must hold the match's old value, which shows that the record went from the
            // match to the array and not the other way.
            const int x_G3 = m.G3.x;
            g[2].x = x_G3 + 1; // move_G3 must not take it in
            testo = uscita_di([&] { passo_partita_G3(m, g); });
            EXPECT_EQ(m.G3.x, x_G3) << "call " << i;
            EXPECT_EQ(g[2].x, x_G3) << "call " << i;
        }
        // Checked on the match for both helpers, since after a G3 step g[0] still holds the
        // starting position.
        EXPECT_EQ(m.G1.x, c.x) << "call " << i;
        EXPECT_EQ(m.G1.y, c.y) << "call " << i;
        // The null test must come first, because a std::string cannot be compared with a null
        // character pointer.
        if (c.testo != nullptr) {
            EXPECT_EQ(testo, c.testo) << "call " << i;
        }
    }
    // The flag is checked once, after the last call. FlagAlreadySetStillMoves expects it to be
    // still true, as a step away from the ball does not clear it.
    EXPECT_EQ(m.possesso_palla_G1(), e.possesso_finale);
}

// The example names become test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Esempi, Movimento, testing::ValuesIn(esempi),
                         [](const testing::TestParamInfo<esempio>& i) { return std::string(i.param.nome); });

} // namespace
