// Option 16's whole chase loop against its floor: a loop that takes the same steps on bare positions,
// with the same arithmetic, and prints the same trace with the same formats, but copies no record.
// Each iteration runs both on a fresh match, traces to /dev/null; "ratio" is loop time over floor
// time. The two traces are compared once, in full, before any timing.
#include "match.h"
#include "movimento.h"
#include "uscita.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// What option 16 finds in a fresh program: a new match and players, the first with its grid.
struct partita_nuova {
    match partita;
    human giocatore[4];
    partita_nuova() { giocatore[0].pos_generate(); }
    ~partita_nuova() {
        karvo::libera_campo(giocatore[0].pos);
        karvo::libera_campo(partita.ball);
    }
};

// The floor's movement state, carried from chase to chase and iteration to iteration as the step
// carries its own; both start from zero and run equally often, so they stay in step.
struct stato_pavimento {
    std::int32_t n = 0;
    std::int32_t equi_x = 0, equi_x_2 = 0, equi_y = 0, equi_y_2 = 0;
};
stato_pavimento pavimento_stato;

const char* const gradi_45[2][2] = {{"G1 x-- y-- 45 gradi %d\n", "G1 x-- y++ 45 gradi %d\n"},
                                    {"G1 x++ y-- 45 gradi %d\n", "G1 MOVE  x++ y++ 45 gradi %d\n"}};

// A step of option 16 on bare positions, with both grids there as option 16 has them: straight
// with the gait, or at 45 degrees. False on a line, which option 16 never starts.
bool passo_pavimento(stato_pavimento& s, campo palla, campo pos, int bx, int by, int& x, int& y,
                     bool& possesso) {
    if (palla[bx][by] == pos[x][y]) {
        s.n = 0;
        std::puts("possesso palla G1");
        possesso = true;
    } else if (by == y) {
        const int verso = bx > x ? 1 : -1;
        if (karvo::passo_andatura(s.equi_x, s.equi_x_2, x, verso) && verso < 0)
            std::printf("G1 MOVE orizzontale SIx%i\n", pos[x][y]);
    } else if (bx == x) {
        const int verso = by > y ? 1 : -1;
        if (karvo::passo_andatura(s.equi_y, s.equi_y_2, y, verso))
            std::printf(verso > 0 ? "G1 MOVE verticale sopra%d\n" : "G1 MOVE verticale sotto%d\n", pos[x][y]);
    } else {
        ++s.n;
        const std::int64_t dx = std::llabs(std::int64_t{bx} - x), dy = std::llabs(std::int64_t{by} - y);
        std::printf("distanza G1 a palla= %f \n", std::sqrt(static_cast<double>(dx * dx + dy * dy)));
        if (dx != dy) return false;
        const int vx = bx > x ? 1 : -1, vy = by > y ? 1 : -1;
        x += vx;
        y += vy;
        std::printf(gradi_45[vx > 0][vy > 0], pos[x][y]);
    }
    std::printf("%d %d POSIZIONE giocatore 1 fine turno \n", x, y);
    return true;
}

// Option 16's loop on the floor; the steps it took, or -1 where it met a step it cannot take.
long pavimento_16(const partita_nuova& p) {
    const campo palla = p.partita.ball, pos = p.giocatore[0].pos;
    const int bx = p.partita.ball_x, by = p.partita.ball_y;
    int x = p.giocatore[0].x, y = p.giocatore[0].y;
    long passi = 0;
    for (int i = 0; i < 1000; ++i) {
        bool possesso = false; // a fresh match's flag
        while (!possesso) {
            if (!passo_pavimento(pavimento_stato, palla, pos, bx, by, x, y, possesso)) return -1;
            std::printf("Coordinate x%i, y%i", x, y);
            ++passi;
        }
        x = 400;
        y = 0;
    }
    return passi;
}

// Whether a and b hold the same bytes from their start.
bool stessi_byte(std::FILE* a, std::FILE* b) {
    std::rewind(a);
    std::rewind(b);
    static char x[1 << 16], y[1 << 16];
    for (;;) {
        const std::size_t n = std::fread(x, 1, sizeof x, a);
        if (std::fread(y, 1, sizeof y, b) != n || std::memcmp(x, y, n) != 0) return false;
        if (n == 0) return true;
    }
}

// Runs the loop and the floor once with their traces in two files, and compares those.
bool stessa_traccia(long& passi) {
    partita_nuova a, b;
    std::FILE* vero = std::tmpfile();
    std::FILE* pavimento = std::tmpfile();
    bool uguali = false;
    if (vero != nullptr && pavimento != nullptr) {
        {
            uscita_su su_file(fileno(vero));
            prova_partita_senza_grafica(a.partita, a.giocatore);
        }
        {
            uscita_su su_file(fileno(pavimento));
            passi = pavimento_16(b);
        }
        uguali = passi > 0 && stessi_byte(vero, pavimento);
    }
    for (std::FILE* f : {vero, pavimento})
        if (f != nullptr) std::fclose(f);
    return uguali;
}

double secondi_di(std::chrono::steady_clock::time_point da) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - da).count();
}

void opzione_16_contro_pavimento(benchmark::State& stato) {
    static bool confrontate = false;
    long passi = 0;
    if (!confrontate && !stessa_traccia(passi)) {
        stato.SkipWithError("the floor does not print option 16's trace");
        return;
    }
    confrontate = true;
    double tempo_vero = 0, tempo_pavimento = 0;
    long iterazioni = 0;
    for (auto _ : stato) {
        partita_nuova a, b;
        double vero = 0, pavimento = 0;
        {
            uscita_nulla nulla;
            // Either goes first in turn, so that neither always finds the other's warm caches.
            for (int volta = 0; volta < 2; ++volta) {
                const auto inizio = std::chrono::steady_clock::now();
                if ((volta + iterazioni) % 2 == 0) {
                    prova_partita_senza_grafica(a.partita, a.giocatore);
                    std::fflush(stdout);
                    vero = secondi_di(inizio);
                } else {
                    passi = pavimento_16(b);
                    std::fflush(stdout);
                    pavimento = secondi_di(inizio);
                }
            }
        }
        stato.SetIterationTime(vero);
        tempo_vero += vero;
        tempo_pavimento += pavimento;
        ++iterazioni;
    }
    stato.counters["ratio"] = tempo_vero / tempo_pavimento;
    stato.counters["pavimento_ms"] = 1e3 * tempo_pavimento / static_cast<double>(iterazioni);
    stato.counters["passi"] = static_cast<double>(passi);
}
BENCHMARK(opzione_16_contro_pavimento)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The traces go into a full buffer whatever the report's output is, as with option 16 run into
    // a file or /dev/null.
    std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
