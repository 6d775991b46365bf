#include "world.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Standard output goes to /dev/null while a benchmark loop runs; the report still reaches the terminal.
class uscita_nulla {
  public:
    uscita_nulla() {
        std::fflush(stdout);
        salvata_ = dup(1);
        const int nulla = open("/dev/null", O_WRONLY);
        dup2(nulla, 1);
        close(nulla);
    }
    ~uscita_nulla() {
        std::fflush(stdout);
        dup2(salvata_, 1);
        close(salvata_);
    }
    uscita_nulla(const uscita_nulla&) = delete;
    uscita_nulla& operator=(const uscita_nulla&) = delete;

  private:
    int salvata_;
};

world mondo;

void BM_generazione(benchmark::State& stato) {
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
