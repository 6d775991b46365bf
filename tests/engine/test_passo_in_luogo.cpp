// The match step in place against the by-value path it stands for. Two copies of one state step
// side by side from the same movement states: one as m = m.move_G1(p0, p1, p2, p3, m) followed by
// p0 = m.get_giocatore_G1() (move_G3 and p2 likewise), the other through the match-step helpers.
// After every step both must have printed the same bytes and hold the same records and states.
#include "cattura.h"
#include "movimento.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Where the four players of a step live.
enum class disposizione {
    schiera,    // an array beside the match: the console options and the windows
    squadra,    // another match's G1 to G4, as league play steps its fixture's players
    propri,     // the stepped match's own G1 to G4
    incrociati, // its own, G3 as the first player and G1 as the third
    terzo_G1,   // the array's, but the stepped match's own G1 as the third
};

enum class fine {
    possesso, // until a step declares possession: options 16 and 3, the windows
    arrivo,   // until a turn leaves the first player on the ball: league play
    dieci,    // ten turns wherever they lead: option 3
};

struct inseguimento {
    int x, y;           // the first player's start
    int ball_x, ball_y; // the ball for this chase
    fine f;
    bool con_G3 = false;      // each turn is a move_G1 step then a move_G3 step
    int G3_x = -1, G3_y = -1; // >= 0: the third player put there first
};

struct caso {
    const char* nome;
    disposizione d;
    bool griglie; // the first player's cell grid and the ball's
    std::vector<inseguimento> inseguimenti;
};

std::ostream& operator<<(std::ostream& o, const caso& c) {
    return o << c.nome;
}

constexpr auto possesso = fine::possesso;
constexpr auto arrivo = fine::arrivo;
constexpr auto dieci = fine::dieci;

// Chases on players that are the stepped match's own records.
const std::vector<inseguimento> su_record_propri = {
    {354, 354, 0, 0, possesso, false, 40, 70}, {499, 300, 0, 0, dieci, true}, {400, 0, 0, 0, possesso}};

const caso casi[] = {
    // The first chase runs the 45-degree diagonal, then the chases restart at (400, 0).
    {"Option16",
     disposizione::schiera,
     true,
     {{354, 354, 0, 0, possesso}, {400, 0, 0, 0, possesso}, {400, 0, 0, 0, possesso}}},
    {"Option3WithoutGridsThenAChase",
     disposizione::schiera,
     false,
     {{354, 354, 0, 0, dieci}, {354, 354, 0, 0, dieci}, {400, 0, 0, 0, possesso}}},
    // Straight runs end on the pitch edge and shorten their last step; 45-degree runs corner to corner.
    {"PitchEdges",
     disposizione::schiera,
     true,
     {{0, 0, 499, 0, possesso},
      {0, 0, 0, 499, possesso},
      {499, 499, 499, 0, possesso},
      {499, 0, 0, 0, possesso},
      {0, 0, 499, 499, possesso},
      {499, 499, 0, 0, possesso},
      {0, 499, 499, 0, possesso},
      {499, 0, 0, 499, possesso}}},
    // Lines in the four quadrants, predominant on either axis, and lines left behind mid-way.
    {"Lines",
     disposizione::schiera,
     true,
     {{10, 20, 250, 140, possesso},
      {10, 20, 140, 250, possesso},
      {490, 20, 250, 140, possesso},
      {490, 20, 360, 250, possesso},
      {10, 480, 250, 360, possesso},
      {10, 480, 140, 250, possesso},
      {499, 300, 0, 0, dieci},
      {300, 499, 0, 0, dieci},
      {-1, -1, 499, 499, dieci},
      {5, 2, 0, 0, possesso}}},
    // On the ball from the start, and steps that go on after possession.
    {"Possession", disposizione::schiera, true, {{120, 80, 120, 80, dieci}, {121, 80, 120, 80, dieci}}},
    // The GLUT view's turns after option 8's third player at (40, 70).
    {"TurnsWithMoveG3",
     disposizione::schiera,
     true,
     {{354, 354, 0, 0, arrivo, true, 40, 70},
      {499, 450, 0, 0, arrivo, true},
      {450, 499, 30, 20, possesso, true}}},
    {"League",
     disposizione::squadra,
     true,
     {{354, 354, 0, 0, arrivo, true, 40, 70},
      {499, 450, 0, 0, arrivo, true},
      {120, 499, 0, 0, arrivo, true}}},
    {"TheMatchsOwnRecords", disposizione::propri, true, su_record_propri},
    {"TheMatchsOwnRecordsCrossed", disposizione::incrociati, true, su_record_propri},
    {"TheMatchsOwnG1AsTheThird", disposizione::terzo_G1, true, su_record_propri},
};

struct mondo {
    match m;    // the match stepped
    match f;    // the fixture whose players league play steps
    human g[4]; // the player array
};

std::array<human*, 4> giocatori(mondo& w, disposizione d) {
    switch (d) {
    case disposizione::schiera:
        return {&w.g[0], &w.g[1], &w.g[2], &w.g[3]};
    case disposizione::squadra:
        return {&w.f.G1, &w.f.G2, &w.f.G3, &w.f.G4};
    case disposizione::propri:
        return {&w.m.G1, &w.m.G2, &w.m.G3, &w.m.G4};
    case disposizione::incrociati:
        return {&w.m.G3, &w.m.G2, &w.m.G1, &w.m.G4};
    case disposizione::terzo_G1:
        break;
    }
    return {&w.g[0], &w.g[1], &w.m.G1, &w.g[3]};
}

void passo_per_valore(mondo& w, disposizione d, bool G3) {
    std::array<human*, 4> p = giocatori(w, d);
    match& m = w.m;
    if (G3) {
        m = m.move_G3(*p[0], *p[1], *p[2], *p[3], m);
        *p[2] = m.get_giocatore_G3();
    } else {
        m = m.move_G1(*p[0], *p[1], *p[2], *p[3], m);
        *p[0] = m.get_giocatore_G1();
    }
}

void passo_in_luogo(mondo& w, disposizione d, bool G3) {
    if (d == disposizione::schiera) { // the options' and windows' overloads
        G3 ? passo_partita_G3(w.m, w.g) : passo_partita_G1(w.m, w.g);
        return;
    }
    std::array<human*, 4> p = giocatori(w, d);
    G3 ? passo_partita_G3(w.m, *p[0], *p[1], *p[2], *p[3])
       : passo_partita_G1(w.m, *p[0], *p[1], *p[2], *p[3]);
}

auto campi(const human& h) {
    return std::tie(h.matricola, h.contatore_letti, h.numero_nomi, h.codice_barre, h.forza, h.abilita_1,
                    h.costituzione, h.abilita_2, h.anni, h.abilita_3, h.nome_reale, h.nome, h.x, h.y, h.pos);
}
bool uguali(const human& a, const human& b) {
    return campi(a) == campi(b) && std::memcmp(a.nomi, b.nomi, sizeof a.nomi) == 0 &&
           std::memcmp(a.cognomi, b.cognomi, sizeof a.cognomi) == 0;
}

auto campi(const match& m) {
    return std::tie(m.ball, m.squadra_sotto, m.squadra_sopra, m.possesso_G1, m.possesso_G2, m.possesso_G3,
                    m.possesso_G4, m.ball_x, m.ball_y);
}
bool uguali(const match& a, const match& b) {
    return campi(a) == campi(b) && uguali(a.G1, b.G1) && uguali(a.G2, b.G2) && uguali(a.G3, b.G3) &&
           uguali(a.G4, b.G4) && std::memcmp(a.calendario, b.calendario, sizeof a.calendario) == 0;
}

auto campi(const karvo::stato_movimento& s) {
    return std::tie(s.n, s.x, s.y, s.dist, s.seno, s.cosen, s.distp, s.incr, s.incrY, s.incrX,
                    s.spectrum_player_G1_y, s.spectrum_player_G1_x, s.cont_equi_x, s.cont_equi_x_2,
                    s.cont_equi_y, s.cont_equi_y_2, s.possesso, s.linea_x, s.linea_y, s.linea_ball_x,
                    s.linea_ball_y);
}

struct stati {
    karvo::stato_movimento G1 = karvo::stato_G1(), G3 = karvo::stato_G3();
    void ripristina() const {
        karvo::stato_G1() = G1;
        karvo::stato_G3() = G3;
    }
};

// What differs between the two copies, record by record; empty when nothing does.
std::string differenze(const mondo& a, const mondo& b, const stati& attesi) {
    std::ostringstream o;
    auto giocatore = [&](const char* nome, const human& x, const human& y) {
        if (!uguali(x, y))
            o << nome << " (" << x.x << ", " << x.y << ") against (" << y.x << ", " << y.y << "); ";
    };
    giocatore("m.G1", a.m.G1, b.m.G1);
    giocatore("m.G2", a.m.G2, b.m.G2);
    giocatore("m.G3", a.m.G3, b.m.G3);
    giocatore("m.G4", a.m.G4, b.m.G4);
    if (!uguali(a.m, b.m)) o << "m; ";
    if (!uguali(a.f, b.f)) o << "the fixture; ";
    for (int i = 0; i < 4; ++i)
        giocatore(("g[" + std::to_string(i) + "]").c_str(), a.g[i], b.g[i]);
    if (campi(attesi.G1) != campi(karvo::stato_G1())) o << "move_G1's state; ";
    if (campi(attesi.G3) != campi(karvo::stato_G3())) o << "move_G3's state; ";
    return o.str();
}

// The grids the copies share, released once when the test ends.
struct griglie {
    std::vector<campo> tutte;
    ~griglie() {
        for (campo& g : tutte)
            karvo::libera_campo(g);
    }
};

// What f prints: the test's one use of the capture helper.
template <class F> std::string stampa_di(F&& f) {
    return uscita_di(f);
}

class PassoInLuogo : public testing::TestWithParam<caso> {};

TEST_P(PassoInLuogo, SameTraceRecordsAndStatesAsTheByValuePathAfterEveryStep) {
    const caso& c = GetParam();
    constexpr int turni_al_piu = 1000; // any chase ends well before: a broken one must not hang
    griglie proprie;
    mondo per_valore;
    proprie.tutte = {per_valore.m.ball, per_valore.f.ball};
    if (c.griglie)
        proprie.tutte.push_back(giocatori(per_valore, c.d)[0]->pos_generate());
    else
        per_valore.m.ball = nullptr;
    mondo in_luogo = per_valore;

    for (std::size_t k = 0; k < c.inseguimenti.size(); ++k) {
        const inseguimento& i = c.inseguimenti[k];
        for (mondo* w : {&per_valore, &in_luogo}) {
            std::array<human*, 4> p = giocatori(*w, c.d);
            if (i.x >= 0) p[0]->x = i.x, p[0]->y = i.y;
            if (i.G3_x >= 0) p[2]->x = i.G3_x, p[2]->y = i.G3_y;
            w->m.ball_x = i.ball_x;
            w->m.ball_y = i.ball_y;
            w->m.set_possesso_G1(false);
        }
        bool finita = false;
        for (int turno = 0; turno < turni_al_piu && !finita; ++turno) {
            for (bool G3 : {false, true}) {
                if (G3 && !i.con_G3) break;
                const stati prima;
                const std::string atteso = stampa_di([&] { passo_per_valore(per_valore, c.d, G3); });
                const stati attesi;
                prima.ripristina();
                const std::string visto = stampa_di([&] { passo_in_luogo(in_luogo, c.d, G3); });
                const std::string d = differenze(per_valore, in_luogo, attesi);
                ASSERT_TRUE(d.empty() && visto == atteso)
                    << "chase " << k << " turn " << turno << (G3 ? " move_G3" : " move_G1") << ": " << d
                    << "\nby value:\n"
                    << atteso << "in place:\n"
                    << visto;
            }
            const human& primo = *giocatori(per_valore, c.d)[0];
            switch (i.f) {
            case fine::possesso:
                finita = per_valore.m.possesso_palla_G1();
                break;
            case fine::arrivo:
                finita = per_valore.m.ball_x == primo.x && per_valore.m.ball_y == primo.y;
                break;
            case fine::dieci:
                finita = turno == 9;
                break;
            }
        }
        ASSERT_TRUE(finita) << "chase " << k << " did not end within " << turni_al_piu << " turns";
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, PassoInLuogo, testing::ValuesIn(casi),
                         [](const testing::TestParamInfo<caso>& i) { return std::string(i.param.nome); });

} // namespace
