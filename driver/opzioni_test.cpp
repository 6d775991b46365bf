#include "Karvo.h"
#include "grafica.h"
#include "grafica_SFML.h"
#include "grafica_SFML_test.h"
#include "opzioni.h"

#include <GL/freeglut.h>
#include <cstdio>

void opzione_8(int argc, const char* const* argv, int& round) {
    // freeglut ends the process when it cannot open the display or finds no GLX there.
    if (!karvo::display_glut_disponibile(argc, argv)) {
        std::puts("impossibile aprire la finestra opengl.");
        return;
    }
    karvo::avvia_glut(argc, argv);
    prova_unica();
    giocatore[2].x = 40;
    giocatore[2].y = 70;
    passo_partita_G1(partita, giocatore);
    passo_partita_G3(partita, giocatore);
    std::printf("posizione giocatore finale X %d", giocatore[0].x);
    std::printf("posizione giocatore finale Y %d", giocatore[0].y);
    ++round;
    glutMouseFunc(mio);
    glutKeyboardFunc(tastiera);
    std::fflush(stdout); // the positions show while the window is up
    glutMainLoop();
}

void opzione_21() {
    tempo();
}

void opzione_25() {
    test_velocita();
}
