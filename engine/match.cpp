/*
 * Keeps the record of a match and drives its chase steps. The movement itself is done by
 * karvo::passo_G1 and karvo::passo_G3, which change G1 in place; the passo_partita functions wrap
 * them and copy results back into the caller's players. prova_partita_senza_grafica repeats the G1
 * step until possesso_G1 is raised. The ball grid and the players' grids are plain pointers, so
 * copies of a match refer to the same cells.
 */
#include "match.h"

#include "movimento.h"

#include <cstdio>

match::match() {
    // G1 to G4 have drawn their 7 numbers each; four more players are drawn and thrown away.
    possesso_G1 = possesso_G2 = possesso_G3 = possesso_G4 = false;
    ball_x = 0;
    ball_y = 0;
    // Each throwaway player consumes 7 numbers; without the loop a match would advance the stream
    // by 28 instead of 56 and change later draws.
    for (int i = 0; i < 4; ++i)
        human scartato;
    ball_generate();
}

// A grid held before stays allocated: copies of the match may still use it.
campo match::ball_generate() {
    return ball = karvo::crea_campo();
}

int match::destroy_ball() {
    if (ball == nullptr) return 0;
    karvo::libera_campo(ball);
    std::printf("%68s", "");
    std::puts("palla libera");
    return 1;
}

campo match::get_ball() {
    return ball;
}

campo match::pos_generate_G1() {
    return G1.pos_generate();
}

int match::destroy_pos_G1() {
    if (G1.pos == nullptr) return 0;
    karvo::libera_campo(G1.pos);
    std::printf("%25sG1  ELIMINAT", "");
    return 1;
}

int match::get_pos_G1(int i, int k) {
    // With no grid, or off the pitch, cella works out the number instead of reading it.
    return karvo::cella(G1.pos, i, k);
}

human& match::set_giocatore_G1(human g) {
    return G1 = g;
}
human& match::get_giocatore_G1() {
    return G1;
}
human& match::set_guardiano_G2(human g) {
    return G2 = g;
}
human& match::get_guardiano_G2() {
    return G2;
}
human& match::set_giocatore_G3(human g) {
    return G3 = g;
}
human& match::get_giocatore_G3() {
    return G3;
}
human& match::set_guardiano_G4(human g) {
    return G4 = g;
}
human& match::get_guardiano_G4() {
    return G4;
}

int match::get_G1_x() {
    return G1.x;
}
int match::get_G1_y() {
    return G1.y;
}
int match::get_x_giocatore_1() {
    return G1.x;
}
void match::set_G1_x(int v) {
    G1.x = v;
}
void match::set_G1_y(int v) {
    G1.y = v;
}
int match::get_x_giocatore_3() {
    return G3.x;
}
int match::get_ball_x() {
    return ball_x;
}
int match::get_ball_y() {
    return ball_y;
}

void match::set_possesso_G1(bool v) {
    possesso_G1 = v;
}
bool match::possesso_palla_G1() {
    return possesso_G1;
}
bool match::possesso_palla_G2() {
    return possesso_G2;
}
bool match::possesso_palla_G3() {
    return possesso_G3;
}
bool match::possesso_palla_G4() {
    return possesso_G4;
}

void match::set_squadra_sopra(Team** squadre) {
    squadra_sopra = squadre[1];
}
void match::set_squadra_sotto(Team** squadre) {
    squadra_sotto = squadre[0];
}

match& match::modifica(human h) {
    G1 = h;
    G1.x = 120;
    G1.set_forza(155);
    // h is a separate copy, so this prints the strength passed in, not the 155 given to G1.
    std::printf("FORZA DENTRO %d\n", h.get_forza());
    return *this;
}

match& match::move_G1(human g1, human, human g3, human, match m) {
    return karvo::passo_G1(*this, g1, g3, m);
}

match& match::move_G3(human g1, human, human, human, match m) {
    return karvo::passo_G3(*this, g1, m);
}

void passo_partita_G1(match& m, human& p0, human&, human& p2, human&) {
    karvo::passo_G1(m, p0, p2, m);
    // G1 took p0 and only its position moved, unless taking p2 into G3 wrote over p0.
    if (&p0 == &m.G3) {
        p0 = m.G1;
    } else {
        p0.x = m.G1.x;
        p0.y = m.G1.y;
    }
}

void passo_partita_G3(match& m, human& p0, human&, human& p2, human&) {
    // The step moves m.G1 but p0 is not written: unless p0 is m.G1 itself, a following
    // passo_partita_G1 with the same p0 starts again from its old position.
    karvo::passo_G3(m, p0, m);
    karvo::prendi(p2, m.G3);
}

void passo_partita_G1(match& m, human* giocatori) {
    passo_partita_G1(m, giocatori[0], giocatori[1], giocatori[2], giocatori[3]);
}

void passo_partita_G3(match& m, human* giocatori) {
    passo_partita_G3(m, giocatori[0], giocatori[1], giocatori[2], giocatori[3]);
}

void prova_partita_senza_grafica(match& m, human* giocatori) {
    for (int i = 0; i < 1000; ++i) {
        // A flag already set on entry makes the first round take no step.
        while (!m.possesso_palla_G1()) {
            passo_partita_G1(m, giocatori);
            std::printf("Coordinate x%i, y%i", m.get_G1_x(), m.get_G1_y());
        }
        giocatori[0].x = 400;
        giocatori[0].y = 0;
        // Without this reset the inner loop would be skipped in every later round.
        m.set_possesso_G1(false);
    }
}
