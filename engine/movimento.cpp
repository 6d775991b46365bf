/*
 * Moves G1 one step towards the ball. passo_G1 and passo_G3 take the given players into the match,
 * then call muovi_G1 with a state of their own that lasts for the whole process. muovi_G1 raises
 * possession when G1 is on the ball, uses the gait of passo_andatura when one coordinate already
 * agrees, and otherwise calls passo_diagonale. A diagonal chase is a line measured once and then
 * followed over many calls, so the state must remember where the line began and where its latest
 * step ended.
 */
#include "movimento.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace karvo {
namespace {

bool sul_campo(int x, int y) {
    return x >= 0 && x < lato_campo && y >= 0 && y < lato_campo;
}

// Equal cells mean equal positions, so without both grids the positions decide.
bool stessa_cella(const palla_passo& p, const human& g) {
    if (p.griglia != nullptr && g.pos != nullptr && sul_campo(p.x, p.y) && sul_campo(g.x, g.y))
        return p.griglia[p.x][p.y] == g.pos[g.x][g.y];
    return p.x == g.x && p.y == g.y;
}

// Selects only what is printed; the movement depends on vx and vy.
struct caso_diagonale {
    const char* gradi_45;       // printf, with the new cella
    const char* x_predominante; // line
    const char* y_predominante; // line
    bool valori_linea_x;        // the four values are printed at an x-predominant start
    bool stampa_incr_x;         // INCRx is printed on a y-predominant step
};

const caso_diagonale alto_destra = {"G1 MOVE  x++ y++ 45 gradi %d\n", "MOVE sopra dex x predominante",
                                    "MOVE alto dex y predominate", true, true};
const caso_diagonale basso_destra = {"G1 x++ y-- 45 gradi %d\n", "MOVE basso dex x predominate",
                                     "MOVE basso dex y predominate", false, false};
const caso_diagonale basso_sinistra = {"G1 x-- y-- 45 gradi %d\n", "MOVE basso six x predominate",
                                       "MOVE basso six con y predominate", true, false};
const caso_diagonale alto_sinistra = {"G1 x-- y++ 45 gradi %d\n", "MOVE alto six x predominate",
                                      "MOVE alto six y predominate", true, false};

void stampa_valori_linea(const stato_movimento& s) {
    std::printf("seno=%f\n cos=%f\n distp=%f\n incr=%f\n", s.seno, s.cosen, s.distp, s.incr);
}

void ricorda_linea(stato_movimento& s, const human& g, const palla_passo& p) {
    // Runs after the move, so the next call compares against where this step ended.
    s.linea_x = g.x;
    s.linea_y = g.y;
    s.linea_ball_x = p.x;
    s.linea_ball_y = p.y;
}

void passo_x_predominante(stato_movimento& s, human& g, const palla_passo& p, const caso_diagonale& caso,
                          int vx, int vy) {
    // The offset is counted from the line's start. With the ball 30 cells away in x and 10 in y,
    // incr is about 1/3: step 2 gives 0.67, cut to 0, and step 4 gives 1.33, cut to 1.
    s.incrY = s.incr * s.n;
    std::printf("INCRy= %f \n", s.incrY);
    // Stored at step 1 only; measuring each later y from it keeps the truncation from adding up.
    if (s.n == 1) s.spectrum_player_G1_y = g.y;
    g.x += vx;
    std::puts(caso.x_predominante);
    g.y = s.spectrum_player_G1_y + vy * static_cast<int>(s.incrY);
    ricorda_linea(s, g, p);
}

void passo_y_predominante(stato_movimento& s, human& g, const palla_passo& p, const caso_diagonale& caso,
                          int vx, int vy) {
    s.incrX = s.incr * s.n;
    if (caso.stampa_incr_x) std::printf("INCRx= %f \n", s.incrX);
    if (s.n == 1) s.spectrum_player_G1_x = g.x;
    g.y += vy;
    std::puts(caso.y_predominante);
    g.x = s.spectrum_player_G1_x + vx * static_cast<int>(s.incrX);
    ricorda_linea(s, g, p);
}

void passo_diagonale(stato_movimento& s, human& g, const palla_passo& p) {
    // muovi_G1 comes here only when both coordinates differ, so -1 never stands for a distance of
    // zero.
    const int vx = p.x > g.x ? 1 : -1;
    const int vy = p.y > g.y ? 1 : -1;
    const caso_diagonale& caso =
        vx > 0 ? (vy > 0 ? alto_destra : basso_destra) : (vy < 0 ? basso_sinistra : alto_sinistra);

    // A line in progress that G1 or the ball has left behind starts afresh from here.
    bool in_linea = s.incrY != 0 || s.incrX != 0;
    if (in_linea &&
        (g.x != s.linea_x || g.y != s.linea_y || p.x != s.linea_ball_x || p.y != s.linea_ball_y)) {
        // With n and the increments at zero, the code below counts this call as step 1 and
        // measures a new line.
        s.n = 0;
        s.incr = s.incrX = s.incrY = 0;
    }

    s.n = s.n + 1;
    if (s.incrY != 0) {
        passo_x_predominante(s, g, p, caso, vx, vy);
        return;
    }
    if (s.incrX != 0) {
        passo_y_predominante(s, g, p, caso, vx, vy);
        return;
    }

    // Widened before subtracting, so the difference of two ints cannot overflow.
    s.x = std::int64_t{p.x} - g.x;
    if (s.x < 0) s.x = -s.x;
    s.y = std::int64_t{p.y} - g.y;
    if (s.y < 0) s.y = -s.y;
    s.dist = std::sqrt(static_cast<double>(s.x * s.x + s.y * s.y));
    std::printf("distanza G1 a palla= %f \n", s.dist);

    // A line's first step is step 1 even when earlier chases left n behind.
    if (s.x != s.y && s.n != 1) s.n = 1;

    if (s.x > s.y) {
        calcola_linea(s, s.x, s.y);
        if (caso.valori_linea_x) stampa_valori_linea(s);
        passo_x_predominante(s, g, p, caso, vx, vy);
    } else if (s.x == s.y) {
        // Equal distances need no slope: the increments stay zero, and the next diagonal call
        // measures again.
        g.x += vx;
        g.y += vy;
        std::printf(caso.gradi_45, cella(g.pos, g.x, g.y));
    } else {
        calcola_linea(s, s.y, s.x);
        stampa_valori_linea(s);
        passo_y_predominante(s, g, p, caso, vx, vy);
    }
}

} // namespace

void prendi(human& record, const human& g) {
    if (std::memcmp(&record, &g, sizeof record) != 0) record = g;
}

bool passo_andatura(std::int32_t& a, std::int32_t& b, int& posizione, int verso) {
    // From a = b = 0 the steps are 2, 1, 2, 1, 2, 1, 2, 1, 2, then 1, 1: the fifth long step
    // brings b to 5, and this branch leaves a at 1, so another single step follows.
    if (b == 5) {
        posizione += verso;
        b = 0;
        return false;
    }
    if (a == 1) {
        posizione += verso;
        a = 0;
        return false;
    }
    ++a;
    ++b;
    int arrivo = posizione + 2 * verso;
    if (arrivo < 0 || arrivo >= lato_campo) { // the pitch edge shortens the step
        // From position 1 going down, 2 cells would reach -1, so G1 stops at 0. The counters have
        // already advanced as for a long step.
        posizione += verso;
        return false;
    }
    // A ball one cell away is passed by one; a is now 1, so the next call comes back a single
    // cell.
    posizione = arrivo;
    return true;
}

int cella(campo griglia, int x, int y) {
    if (griglia != nullptr && sul_campo(x, y)) return griglia[x][y];
    return static_cast<int>(std::int64_t{x} * lato_campo + y);
}

// Distances 4 and 3 with dist 5 and n 1 give seno 0.6, cosen 0.8, distp 1.25 and incr 0.75. n must
// be 1 here, because the step functions multiply incr by n again.
void calcola_linea(stato_movimento& s, std::int64_t maggiore, std::int64_t minore) {
    s.seno = static_cast<double>(minore) / s.dist;
    s.cosen = static_cast<double>(maggiore) / s.dist;
    s.distp = static_cast<double>(s.n) / s.cosen;
    s.incr = s.seno * s.distp;
}

match& muovi_G1(stato_movimento& s, match& partita, palla_passo palla, const char* formato_sinistra) {
    human& g = partita.G1;
    const int bx = palla.x;
    const int by = palla.y;

    if (stessa_cella(palla, g)) {
        // Ends any line in progress. The gait counters are kept, so the next straight run resumes
        // the gait where it stopped.
        s.n = 0;
        s.incr = s.incrX = s.incrY = 0;
        s.possesso = 1;
        std::puts("possesso palla G1");
    } else if (bx > g.x && by == g.y) {
        passo_andatura(s.cont_equi_x, s.cont_equi_x_2, g.x, +1);
    } else if (bx == g.x && by > g.y) {
        if (passo_andatura(s.cont_equi_y, s.cont_equi_y_2, g.y, +1))
            std::printf("G1 MOVE verticale sopra%d\n", cella(g.pos, g.x, g.y));
    } else if (bx < g.x && by == g.y) {
        if (passo_andatura(s.cont_equi_x, s.cont_equi_x_2, g.x, -1))
            std::printf(formato_sinistra, cella(g.pos, g.x, g.y));
    } else if (bx == g.x && by < g.y) {
        if (passo_andatura(s.cont_equi_y, s.cont_equi_y_2, g.y, -1))
            std::printf("G1 MOVE verticale sotto%d\n", cella(g.pos, g.x, g.y));
    } else if (bx != g.x && by != g.y) {
        passo_diagonale(s, g, palla);
    }

    if (s.possesso == 1) {
        // The step only raises this flag; lowering it is left to the caller.
        partita.possesso_G1 = true;
        s.possesso = 0;
    }
    std::printf("%d %d POSIZIONE giocatore 1 fine turno \n", g.x, g.y);
    return partita;
}

stato_movimento& stato_G1() {
    static stato_movimento s;
    return s;
}

// Kept apart from stato_G1, so alternating the two steps does not mix their lines or gait
// counters.
stato_movimento& stato_G3() {
    static stato_movimento s;
    return s;
}

match& passo_G1(match& partita, const human& g1, const human& g3, const match& m) {
    const palla_passo palla{m.ball, m.ball_x, m.ball_y};
    if (&g3 == &partita.G1) { // taking g1 first would write over g3
        const human g3_prima = g3;
        prendi(partita.G1, g1);
        prendi(partita.G3, g3_prima);
    } else {
        // G1 goes first because g1 may be partita's G3, which the next line overwrites.
        prendi(partita.G1, g1);
        prendi(partita.G3, g3);
    }
    return muovi_G1(stato_G1(), partita, palla, "G1 MOVE orizzontale SIx%i\n");
}

match& passo_G3(match& partita, const human& g1, const match& m) {
    const palla_passo palla{m.ball, m.ball_x, m.ball_y};
    prendi(partita.G1, g1);
    return muovi_G1(stato_G3(), partita, palla, "G1 MOVE orizzontale SIx%d\n");
}

} // namespace karvo
