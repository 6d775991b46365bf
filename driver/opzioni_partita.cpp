#include "Karvo.h"
#include "accesso_file.h"
#include "opzioni.h"

#include <cstdio>

// Ten match steps; the rounds run all ten whether or not the ball was reached.
void opzione_3(int& round) {
    std::puts("vecchio move");
    round = 0;
    karvo::svuota_file("partita"); // created or emptied; the rounds never use it
    std::printf("INIZIO ROUND %d \n", round + 1);
    while (round != 10) {
        std::printf("INIZIO ROUND %d \n", round + 1);
        passo_partita_G1(partita, giocatore);
        std::printf("posizione giocatore finale X %d", giocatore[0].x);
        std::printf("posizione giocatore finale Y %d", giocatore[0].y);
        ++round;
        std::printf("FINE ROUND %d \n", round);
    }
}

void opzione_7() {
    partita.ball_generate();
    giocatore[0].pos_generate();
    giocatore[2].pos_generate();
}

void opzione_16() {
    giocatore[0].pos_generate();
    prova_partita_senza_grafica(partita, giocatore);
    giocatore[0].destroy_pos_human();
}

void opzione_22() {
    partita.pos_generate_G1();
    for (int i = 0; i < 500; ++i)
        std::printf("matrice x %i\n", partita.get_pos_G1(i, 0));
    partita.destroy_pos_G1();
}

void opzione_24() {
    partita.ball_generate();
    partita.destroy_ball();
}
