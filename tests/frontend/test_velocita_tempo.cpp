// The clock probe on a fixed clock: it runs for ever, so it runs in a child that the clock itself ends.
#include "cattura.h"
#include "grafica_SFML_test.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {
std::clock_t prossimo = 0;
std::clock_t fine = 0;

// One tick a read; past the end it stops the child with what the probe printed.
std::clock_t orologio_che_finisce() {
    if (prossimo > fine) {
        std::fflush(stdout);
        _exit(0);
    }
    return prossimo++;
}

std::string uscita_sonda(std::clock_t inizio, std::clock_t ultimo) {
    return uscita_in_figlio([&] {
        prossimo = inizio;
        fine = ultimo;
        karvo::orologio_processore = orologio_che_finisce;
        tempo();
    });
}
} // namespace

TEST(SondaOrologio, PrintsOnceTheMarkIsPassedByAHundredThenEveryTwoHundred) {
    struct caso {
        std::clock_t inizio, ultimo;
        const char* atteso;
    } casi[] = {
        {0, 99, ""},
        {0, 100, "\ntest : 100 secondi\n"},
        {0, 299, "\ntest : 100 secondi\n"},
        {0, 700, "\ntest : 100 secondi\n\ntest : 300 secondi\n\ntest : 500 secondi\n\ntest : 700 secondi\n"},
        {123456, 123856, "\ntest : 123556 secondi\n\ntest : 123756 secondi\n"},
    };
    for (const caso& c : casi)
        EXPECT_EQ(uscita_sonda(c.inizio, c.ultimo), c.atteso) << c.inizio << ".." << c.ultimo;
}
