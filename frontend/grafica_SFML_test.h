#pragma once
// The movement speed test (ten timed chases of the ball from each of the start points) and the clock
// probe.
#include <ctime>
#include <functional>
#include <vector>

extern int n_test;                 // runs per start point, at most 10
extern double media[10];           // run times of the current start point, in seconds
extern double somma;               // their sum, for the mean line
extern double tempo_prova_timer_1; // the latest completed run, in seconds

// Runs the whole test in a match window of its own; returns the time of the last completed run.
double test_velocita();
// Prints the processor clock every 200 ticks or so, for ever.
[[noreturn]] void tempo();

namespace karvo {
// The processor clock that the test's runs and the probe read; tests fix it.
inline std::clock_t (*orologio_processore)() = [] { return std::clock(); };

// One start point of the walk, with the row of the table it belongs to.
struct punto_prova {
    int riga;
    int x;
    int y;
};

// The start points in walking order, each with its row of the table.
std::vector<punto_prova> punti_prova();

// The points test_velocita walks: the whole table. Only a test program points it elsewhere (a few
// cells from the ball), so that a window test sees whole start points in seconds.
inline std::vector<punto_prova> (*punti_da_percorrere)() = punti_prova;

// How a run's frame loop ended.
enum class fine_corsa { possesso, tasto_p };

// The walk over the start points once the window is set up: n_test runs a point, each run's frame loop
// given by `corsa`, with "test.txt" appended and the run times printed. P stops it. somma starts at 0, so
// a call that P ended leaves nothing in the next call's first mean. Returns tempo_prova_timer_1.
double percorri_punti(const std::vector<punto_prova>& punti,
                      const std::function<fine_corsa(int riga)>& corsa);
} // namespace karvo
