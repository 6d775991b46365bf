// The match step: one step, whole chases, and what a step spends on copying records, on its
// arithmetic and on its traces. The traces go to /dev/null; the report goes to the real output.
#include "match.h"
#include "movimento.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <ext/stdio_filebuf.h>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace {

struct partita_pronta {
    match m;
    human g[4];
    partita_pronta() { g[0].pos_generate(); }
    ~partita_pronta() { g[0].destroy_pos_human(); }
};

// One straight step to the left from (400, 0), the steps of option 16.
void passo_retto(benchmark::State& stato) {
    partita_pronta p;
    for (auto _ : stato) {
        p.g[0].x = 400;
        p.g[0].y = 0;
        passo_partita_G1(p.m, p.g);
    }
}
BENCHMARK(passo_retto);

// One step that starts a line: G1 put back at (499, 300) every time, so each step starts afresh.
void passo_inizio_linea(benchmark::State& stato) {
    partita_pronta p;
    for (auto _ : stato) {
        p.g[0].x = 499;
        p.g[0].y = 300;
        passo_partita_G1(p.m, p.g);
    }
}
BENCHMARK(passo_inizio_linea);

// A whole chase to possession; items are match steps.
void inseguimento(benchmark::State& stato, int x, int y) {
    partita_pronta p;
    long passi = 0;
    for (auto _ : stato) {
        p.g[0].x = x;
        p.g[0].y = y;
        p.m.set_possesso_G1(false);
        while (!p.m.possesso_palla_G1()) {
            passo_partita_G1(p.m, p.g);
            ++passi;
        }
    }
    stato.SetItemsProcessed(passi);
}
BENCHMARK_CAPTURE(inseguimento, da_400_0, 400, 0);
BENCHMARK_CAPTURE(inseguimento, linea_da_499_300, 499, 300);

// The copies alone: four players and a match by value, the match assigned back, G1 copied out.
[[gnu::noinline]] match& per_valore(match& m, human g1, human g2, human g3, human g4, match altro) {
    benchmark::DoNotOptimize(&g1);
    benchmark::DoNotOptimize(&g2);
    benchmark::DoNotOptimize(&g3);
    benchmark::DoNotOptimize(&g4);
    benchmark::DoNotOptimize(&altro);
    return m;
}
void copie(benchmark::State& stato) {
    partita_pronta p;
    for (auto _ : stato) {
        p.m = per_valore(p.m, p.g[0], p.g[1], p.g[2], p.g[3], p.m);
        p.g[0] = p.m.get_giocatore_G1();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(copie);

// The arithmetic of a line start and of its first step.
void aritmetica_linea(benchmark::State& stato) {
    karvo::stato_movimento s;
    std::int64_t x = 499, y = 300;
    for (auto _ : stato) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
        s.n = 1;
        s.dist = std::sqrt(static_cast<double>(x * x + y * y));
        karvo::calcola_linea(s, x, y);
        s.incrY = s.incr * s.n;
        int t = static_cast<int>(s.incrY);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(aritmetica_linea);

// The traces alone: those of a straight 2-cell step, and those of a line start.
void tracce_retto(benchmark::State& stato) {
    int x = 400;
    for (auto _ : stato) {
        std::printf("G1 MOVE orizzontale SIx%i\n", x * 500);
        std::printf("%d %d POSIZIONE giocatore 1 fine turno \n", x, 0);
    }
}
BENCHMARK(tracce_retto);

void tracce_inizio_linea(benchmark::State& stato) {
    karvo::stato_movimento s;
    s.dist = 583.1, s.seno = 0.51, s.cosen = 0.85, s.distp = 1.17, s.incr = 0.6;
    for (auto _ : stato) {
        std::printf("distanza G1 a palla= %f \n", s.dist);
        std::printf("seno=%f\n cos=%f\n distp=%f\n incr=%f\n", s.seno, s.cosen, s.distp, s.incr);
        std::printf("INCRy= %f \n", s.incr);
        std::puts("MOVE basso six x predominate");
        std::printf("%d %d POSIZIONE giocatore 1 fine turno \n", 498, 300);
    }
}
BENCHMARK(tracce_inizio_linea);

} // namespace

int main(int argc, char** argv) {
    std::fflush(stdout);
    int risultati = dup(1);
    int nulla = open("/dev/null", O_WRONLY);
    dup2(nulla, 1);
    close(nulla);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    __gnu_cxx::stdio_filebuf<char> buffer(risultati, std::ios::out);
    std::ostream uscita(&buffer);
    benchmark::ConsoleReporter rapporto(isatty(risultati) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                          : benchmark::ConsoleReporter::OO_Tabular);
    rapporto.SetOutputStream(&uscita);
    rapporto.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&rapporto);
    benchmark::Shutdown();
    std::fflush(stdout);
    return 0;
}
