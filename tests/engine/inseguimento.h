#pragma once
#include "match.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

// One chase of the ball, watched call by call.
enum class fine_inseguimento {
    possesso, // until a call declares possession (console, front ends)
    arrivo,   // until a move_G1 step lands on the ball, as league play stops
};

struct esito_inseguimento {
    int chiamate = 0;   // move_G1 calls
    std::string errore; // the first fault seen; empty when none
};

// Chases m's ball with g[0] from (x, y). Every position that a step computes (after move_G3 too,
// when with_G3) must lie on the pitch and in the rectangle between start and ball, widened by one
// cell for the gait's overshoot; the chase must end within the Chebyshev distance + 3 calls.
inline esito_inseguimento insegui(match& m, human* g, int x, int y, fine_inseguimento fine,
                                  bool con_G3 = false) {
    esito_inseguimento r;
    g[0].x = x;
    g[0].y = y;
    m.set_possesso_G1(false);
    const int bx = m.ball_x, by = m.ball_y;
    const int limite = std::max(std::abs(bx - x), std::abs(by - y)) + 3;
    auto controlla = [&](const human& h, const char* dopo) {
        std::ostringstream o;
        if (h.x < 0 || h.x > 499 || h.y < 0 || h.y > 499)
            o << "off the pitch";
        else if (h.x < std::min(x, bx) - 1 || h.x > std::max(x, bx) + 1 || h.y < std::min(y, by) - 1 ||
                 h.y > std::max(y, by) + 1)
            o << "outside the rectangle";
        else
            return true;
        o << " at (" << h.x << ", " << h.y << ") after " << dopo << " call " << r.chiamate << " from (" << x
          << ", " << y << ") to (" << bx << ", " << by << ")";
        r.errore = o.str();
        return false;
    };
    while (r.chiamate < limite) {
        if (fine == fine_inseguimento::possesso && m.possesso_palla_G1()) return r;
        ++r.chiamate;
        passo_partita_G1(m, g);
        if (!controlla(g[0], "move_G1")) return r;
        if (con_G3) {
            passo_partita_G3(m, g);
            if (!controlla(m.G1, "move_G3")) return r;
        }
        if (fine == fine_inseguimento::arrivo && g[0].x == bx && g[0].y == by) return r;
    }
    if (!(fine == fine_inseguimento::possesso && m.possesso_palla_G1())) {
        std::ostringstream o;
        o << "no end within " << limite << " calls from (" << x << ", " << y << ") to (" << bx << ", " << by
          << "), at (" << g[0].x << ", " << g[0].y << ")";
        r.errore = o.str();
    }
    return r;
}
