#include "world.h"

#include "orologio.h"
#include "world_regole.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <random>

std::uint64_t crediti_globali = 0;
int num10;

namespace karvo::mondo {
namespace {
constexpr int non_disegnata = 30;
constexpr int soglia_rialzo = 70; // a draw above it raises a copied height by one

struct trattini_t {
    char c[79];
};
constexpr trattini_t fai_trattini() {
    trattini_t t{};
    for (char& c : t.c)
        c = '-';
    return t;
}
constexpr trattini_t trattini = fai_trattini();

// The clean-up texts run together on one line with whatever is printed next.
void annuncia(const char* testo, std::size_t n_trattini) {
    std::fputs(testo, stdout);
    std::fwrite(trattini.c, 1, n_trattini, stdout);
}

int rialzo(int r) {
    return r > soglia_rialzo ? 1 : 0;
}

// The growth's progress lines, gathered and written once a step: the bytes of one puts a line,
// without a call into stdio for each of the 1,368 lines.
class righe_progresso {
  public:
    template <std::size_t N> void riga(const char (&testo)[N]) {
        if (usati_ + N > sizeof testo_) scrivi();
        std::memcpy(testo_ + usati_, testo, N - 1);
        usati_ += N;
        testo_[usati_ - 1] = '\n';
    }
    void scrivi() {
        std::fwrite(testo_, 1, usati_, stdout);
        usati_ = 0;
    }

  private:
    char testo_[2048];
    std::size_t usati_ = 0;
};

// One closing pass: its first target is (xc + ax * j, y + ay * j), the next ones step by (dx, dy);
// the source lies at (sx, sy) from the target, and the compared cell is the previous target.
struct passo {
    int ax, ay;
    int dx, dy;
    int sx, sy;
};
constexpr passo passi_chiusura[] = {
    {0, 0, 0, 1, -1, 0},  // high x, y rising
    {0, 1, -1, 0, 0, -1}, // high y, x falling
    {-1, 1, 0, -1, 1, 0}, // low x, y falling
};

// The copy rule, inlined into the growth loops. The comparison picks between values instead of
// branching: its outcome follows the draws, so no predictor could guess it.
inline bool copia(world& w, cella bersaglio, cella sorgente, const cella* confrontata, int r) {
    const int s = w.map[sorgente.x][sorgente.y];
    if (s > num10 + 29 && r > soglia_rialzo) return false;
    int v = s + rialzo(r);
    if (confrontata != nullptr) {
        const int d = s - w.map[confrontata->x][confrontata->y];
        v = d > 1 ? s - 1 : v;
        v = d < -1 ? s + 1 : v;
    }
    w.map[bersaglio.x][bersaglio.y] = v;
    return true;
}

// Land between two cells of no land. All three tests are made at once: land and no land lie
// about evenly, so a branch on the first would be mispredicted half the time.
inline bool isolata(int valore, int prima, int dopo) {
    return (valore > 19) & (prima == 1) & (dopo == 1);
}

void estrai_crediti() {
    try {
        std::random_device dispositivo(karvo::dispositivo_crediti);
        std::mt19937_64 motore(static_cast<std::uint64_t>(dispositivo()));
        crediti_globali = motore();
    } catch (const std::exception&) {
        // The map does not depend on the credits: keep the old value and go on.
        std::puts("errore dispositivo casuale");
    }
}
} // namespace

bool regola_copia(world& w, cella bersaglio, cella sorgente, const cella* confrontata, int r) {
    return copia(w, bersaglio, sorgente, confrontata, r);
}

void chiudi_anello(world& w, int xc, int y, int j) {
    for (const passo& p : passi_chiusura) {
        const cella inizio{xc + p.ax * j, y + p.ay * j};
        for (int k = 0; k <= j; ++k) {
            const cella b{inizio.x + k * p.dx, inizio.y + k * p.dy};
            const cella precedente{b.x - p.dx, b.y - p.dy};
            const int r = std::rand() % 100;
            copia(w, b, {b.x + p.sx, b.y + p.sy}, k == 0 ? nullptr : &precedente, r);
        }
    }
}

void cresci_anelli(world& w) {
    // Counters of the ring being drawn; each generation starts them afresh so that it grows land too.
    int n = 1;
    int h = 3;
    int j = 2;
    int vb = 0;
    int centro = 0;
    int chiusura = 0; // side cells towards closing the ring
    int riga = 0;     // side cells of this line handled by copying
    righe_progresso progresso;
    for (int t = 1; t <= 35; ++t) {
        const int y = 36 - t;
        progresso.riga("procedurale 10x");
        for (int x = 35 - t; x <= 35 + t; ++x) {
            progresso.riga("procedurale 10y");
            if (t == 1) {
                w.map[x][y] = num10;
                centro = num10;
                progresso.riga("procedurale wealth");
                continue;
            }
            if (y != 35 - n) continue;
            ++chiusura;
            if (n == 1) {
                w.map[x][y] = centro + rialzo(std::rand() % 100);
            } else {
                ++riga;
                const int r = std::rand() % 100;
                if (riga == 1) {
                    // The source above is not drawn yet: take the inner ring's corner instead.
                    if (copia(w, {x, y}, {x, y + 1}, nullptr, r)) {
                        vb = w.map[x + 1][y + 1];
                        w.map[x][y] = vb + rialzo(r);
                        continue;
                    }
                } else {
                    const cella confrontata{x - 1, y};
                    copia(w, {x, y}, {x, y + 1}, &confrontata, r);
                }
            }
            if (chiusura == h) {
                chiudi_anello(w, x, y, j);
                chiusura = 0;
                ++n;
                h += 2;
                j += 2;
            }
        }
        riga = 0;
        progresso.riga("LETTURA FINE CICLO X");
        progresso.scrivi();
    }
}

void pulizia(world& w) {
    annuncia("matrix cells value 1", 79);
    for (auto& colonna : w.map)
        for (int& c : colonna)
            c = (c > 29 || c < 20) ? 1 : c;

    const char* const bordi = "matrix edge cells value 1";
    annuncia(bordi, 79);
    for (int i = 0; i < lato; ++i)
        w.map[i][0] = 1;
    annuncia(bordi, 79);
    for (int i = 0; i < lato; ++i)
        w.map[0][i] = 1;
    annuncia(bordi, 79);
    for (int i = 0; i < lato; ++i)
        w.map[lato - 1][i] = 1;
    annuncia(bordi, 79);
    for (int i = 0; i < lato; ++i)
        w.map[i][lato - 1] = 1;

    // Every border holds 1 by now and a 1 is never tested, so the loops leave the borders out.
    const char* const isolate = "check matrix cells vertical";
    annuncia(isolate, 32);
    for (int x = 0; x < lato; ++x)
        for (int y = 1; y < lato - 1; ++y)
            if (isolata(w.map[x][y], w.map[x][y + 1], w.map[x][y - 1])) w.map[x][y] = 1;
    annuncia(isolate, 32);
    for (int y = 0; y < lato; ++y)
        for (int x = 1; x < lato - 1; ++x)
            if (isolata(w.map[x][y], w.map[x + 1][y], w.map[x - 1][y])) w.map[x][y] = 1;
}
} // namespace karvo::mondo

world::world() {}

world* world::world_generate(int) {
    std::srand(static_cast<unsigned>(karvo::orologio()));
    for (auto& colonna : map)
        for (int& c : colonna)
            c = karvo::mondo::non_disegnata;
    karvo::mondo::estrai_crediti();
    // The wealth draw: its value is unused, but it moves the stream the map is drawn from.
    [[maybe_unused]] const int ricchezza = std::rand();
    num10 = 20;
    std::puts("procedurale 100");
    karvo::mondo::cresci_anelli(*this);
    karvo::mondo::pulizia(*this);
    return this;
}

void world::print_x_y() {
    for (int x = 0; x < 70; ++x)
        for (int y = 0; y < 70; ++y)
            std::printf("valore di map %i  X-%i Y-%i\n", map[x][y], x, y);
}

void world::print_global_credits() {
    std::cout << crediti_globali << std::endl;
}

void world::cancel() {
    for (auto& colonna : map)
        for (int& c : colonna)
            c = 0;
}
