/*
 * Times generating a world and printing it, output sent to /dev/null, beside a bare rand() loop.
 */
#include "uscita.h"
#include "world.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {
// Shared by the benchmarks, so printing works on whatever state the last generation left.
world mondo;

void BM_generazione(benchmark::State& stato) {
    // Set up outside the loop, so the redirection itself is not timed.
    uscita_nulla nulla;
    for (auto _ : stato)
        benchmark::DoNotOptimize(mondo.world_generate(0));
}
BENCHMARK(BM_generazione);

// The draws that one generation makes, bare.
void BM_rand_4897(benchmark::State& stato) {
    for (auto _ : stato)
        for (int i = 0; i < 4897; ++i)
            benchmark::DoNotOptimize(std::rand());
}
BENCHMARK(BM_rand_4897);

void BM_stampa_mappa(benchmark::State& stato) {
    uscita_nulla nulla;
    for (auto _ : stato)
        mondo.print_x_y();
}
BENCHMARK(BM_stampa_mappa);
} // namespace

BENCHMARK_MAIN();
