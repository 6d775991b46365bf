#pragma once
#include "match.h"

#include <cstdint>

// The movement step's working state and its pieces. move_G1 and move_G3 each keep one
// stato_movimento for the whole process, shared with their match-step helpers.
namespace karvo {

struct stato_movimento {
    std::int32_t n = 0;        // diagonal calls since the last possession
    std::int64_t x = 0, y = 0; // distances to the ball at the latest line start
    double dist = 0, seno = 0, cosen = 0, distp = 0;
    double incr = 0;  // minor-axis offset per major-axis cell
    double incrY = 0; // non-zero while an x-predominant line runs
    double incrX = 0; // non-zero while a y-predominant line runs
    std::int32_t spectrum_player_G1_y = 0;
    std::int32_t spectrum_player_G1_x = 0;
    std::int32_t cont_equi_x = 0, cont_equi_x_2 = 0;
    std::int32_t cont_equi_y = 0, cont_equi_y_2 = 0;
    std::int32_t possesso = 0;

    // Where this state's latest line step left G1, and the ball it ran to: a line continues
    // only from there, so a line left behind by another chase cannot throw G1 off the pitch.
    int linea_x = 0, linea_y = 0, linea_ball_x = 0, linea_ball_y = 0;
};

// The ball as a step sees it: taken when the step starts, as the by-value match argument was.
struct palla_passo {
    campo griglia = nullptr;
    int x = 0, y = 0;
};

// Cell number of (x, y): read from the grid where there is one and (x, y) lies on it.
int cella(campo griglia, int x, int y);

// The two-then-one gait of a straight step on one axis, a and b its counters; true after a full
// 2-cell step.
bool passo_andatura(std::int32_t& a, std::int32_t& b, int& posizione, int verso);

// seno, cosen, distp and incr of a line with these distances along its major and minor axes,
// each operation rounded to double in this order; dist must already be set.
void calcola_linea(stato_movimento& s, std::int64_t maggiore, std::int64_t minore);

// One step of partita's G1 (already holding the moving player) towards the ball.
// formato_sinistra prints the cella after a 2-cell step to the left.
match& muovi_G1(stato_movimento& s, match& partita, palla_passo palla, const char* formato_sinistra);

// record = g, skipped where record already holds g byte for byte, as it does at nearly every step
// of a chase; padding that differs only costs the copy.
void prendi(human& record, const human& g);

// The states of move_G1 and move_G3.
stato_movimento& stato_G1();
stato_movimento& stato_G3();

// The step in place: move_G1 takes g1 into partita's G1 and g3 into its G3, move_G3 only g1 into
// G1; then G1 steps towards m's ball. The players and m may be partita or its records.
match& passo_G1(match& partita, const human& g1, const human& g3, const match& m);
match& passo_G3(match& partita, const human& g1, const match& m);

} // namespace karvo
