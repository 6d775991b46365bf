// The draw for 8 and 10 teams against the same number of bare rand() calls, seed by seed, with the
// draw's output sent to /dev/null. Counters: rand() calls and time per call (median, p99, max over
// the seeds) and the ratio of the draw's time to the bare calls' time.
#include "estrazione.h"
#include "orologio.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

std::time_t seme_corrente = 0;

double secondi(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

template <class T> T quantile(std::vector<T> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

// One iteration draws every seed once and makes each draw's count of bare rand() calls right after it.
void BM_sorteggio(benchmark::State& state) {
    const int squadre = static_cast<int>(state.range(0));
    const int semi = static_cast<int>(state.range(1));
    karvo::orologio = [] { return seme_corrente; };
    std::vector<double> t_sorteggio, t_rand, rapporti;
    std::vector<long> estrazioni;
    for (auto _ : state) {
        for (int s = 1; s <= semi; ++s) {
            seme_corrente = 1700000000 + s;
            urna g[50];
            auto a = std::chrono::steady_clock::now();
            auto e = karvo::estrazione::esegui(squadre, g);
            auto b = std::chrono::steady_clock::now();
            std::srand(static_cast<unsigned>(seme_corrente));
            for (long i = 0; i < e.estrazioni; ++i)
                benchmark::DoNotOptimize(std::rand());
            auto c = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(g);
            t_sorteggio.push_back(secondi(a, b));
            t_rand.push_back(secondi(b, c));
            rapporti.push_back(secondi(a, b) / secondi(b, c));
            estrazioni.push_back(e.estrazioni);
        }
    }
    double somma_s = 0, somma_r = 0, somma_e = 0;
    for (std::size_t i = 0; i < t_sorteggio.size(); ++i) {
        somma_s += t_sorteggio[i];
        somma_r += t_rand[i];
        somma_e += static_cast<double>(estrazioni[i]);
    }
    state.counters["rand_media"] = somma_e / static_cast<double>(estrazioni.size());
    state.counters["rand_mediana"] = static_cast<double>(quantile(estrazioni, 0.5));
    state.counters["rand_p99"] = static_cast<double>(quantile(estrazioni, 0.99));
    state.counters["rand_max"] = static_cast<double>(quantile(estrazioni, 1.0));
    state.counters["ms_mediana"] = 1e3 * quantile(t_sorteggio, 0.5);
    state.counters["ms_p99"] = 1e3 * quantile(t_sorteggio, 0.99);
    state.counters["ms_max"] = 1e3 * quantile(t_sorteggio, 1.0);
    state.counters["rapporto_totale"] = somma_s / somma_r;
    state.counters["rapporto_mediana"] = quantile(rapporti, 0.5);
    state.counters["rapporto_max"] = quantile(rapporti, 1.0);
}

// Bare rand() calls alone, 1.65 million per iteration: the average count of a ten-team draw.
void BM_rand_nudo(benchmark::State& state) {
    std::srand(1);
    for (auto _ : state)
        for (long i = 0; i < state.range(0); ++i)
            benchmark::DoNotOptimize(std::rand());
}

// The ten-team draw of one fixed seed per iteration, beside the line above.
void BM_sorteggio_dieci_seme(benchmark::State& state) {
    karvo::orologio = [] { return seme_corrente; };
    seme_corrente = static_cast<std::time_t>(state.range(0));
    long n = 0;
    for (auto _ : state) {
        urna g[50];
        n = karvo::estrazione::esegui(10, g).estrazioni;
        benchmark::DoNotOptimize(g);
    }
    state.counters["rand"] = static_cast<double>(n);
}

} // namespace

BENCHMARK(BM_sorteggio)->Args({8, 2000})->Args({10, 200})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_rand_nudo)->Arg(1650000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sorteggio_dieci_seme)->Arg(1700000000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The draw's listing and traces go to /dev/null; the benchmark's report goes to stderr.
    std::FILE* nulla = std::freopen("/dev/null", "w", stdout);
    (void)nulla;
    benchmark::Initialize(&argc, argv);
    benchmark::ConsoleReporter rapporto;
    rapporto.SetOutputStream(&std::cerr);
    rapporto.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&rapporto);
    benchmark::Shutdown();
}
