// Test helper: the speed test in its own window, walking the start points of "punti.txt" in the working
// folder ("riga x y" a line) in place of the whole table, so that a test can start next to the ball.
// Prints the test's result once it returns.
#include "grafica_SFML_test.h"

#include <cstdio>
#include <fstream>
#include <vector>

namespace {
std::vector<karvo::punto_prova> punti_del_file() {
    std::vector<karvo::punto_prova> punti;
    std::ifstream file("punti.txt");
    for (karvo::punto_prova p; file >> p.riga >> p.x >> p.y;)
        punti.push_back(p);
    return punti;
}
} // namespace

int main() {
    karvo::punti_da_percorrere = punti_del_file;
    const double risultato = test_velocita();
    std::printf("\nrisultato %f\n", risultato);
    return 0;
}
