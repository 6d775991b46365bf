#include "Karvo.h"
#include "grafica_SFML_partita.h"
#include "opzioni.h"

// The windowed front end; main returns 0 as soon as it comes back.
void opzione_18() {
    Sfml_grafica();
}
