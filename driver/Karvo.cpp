/*
 * Holds the game's global state and runs the console menu that drives it. main publishes the
 * player array to the team code and allocates the teams, then prints the menu, reads a number and
 * dispatches it until the number is 0, a read fails or an option ends the program. Options work on
 * the same globals, so one choice can use what an earlier one left there, while round and
 * numeri_univoci are handed over as arguments.
 */
#include "Karvo.h"
#include "Team.h"

#include "opzioni.h"
#include "ordine_avvio.h"
#include "orologio.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

// Built after the front end's objects, in this order (the constructors draw from rand()).
human a KARVO_AVVIO_STATO;
human giocatore[100] KARVO_AVVIO_STATO;
world sic_mundus_creatus_est KARVO_AVVIO_STATO;
match partita KARVO_AVVIO_STATO;
urna orcio[50] KARVO_AVVIO_STATO;
urna b KARVO_AVVIO_STATO;
// Static storage starts these pointers at null; they are filled by alloca_squadre in main.
Team* squadra[10];
Team* Pteam;

namespace {
// Text only: a row's number is not tied to the switch in main, so a new option needs both a row
// here and a case there.
const char* const righe_menu[] = {
    "inserisci numero",
    "1-Genera umani",
    "2-CARICA PARTIA (Riempi classi)",
    "3-MOVE",
    "4-SALVA",
    "5-ESCI",
    "6-Alloca array G1 fuso con case7",
    "7-creo campo per la partita",
    "8- partita con opengl",
    "9- Sorteggio ",
    "10- prove time/random ",
    "11- crea squadre",
    "12- carica squadre",
    "13- assegna giocatore a squadra",
    "14- assegna codice calendario e crea array calendario",
    "15- partite in sequenza",
    "16- prova partita senza grafica",
    "17- concatena tutto",
    "18- grafica sfml ",
    "19- test memoria",
    "20- test mondo",
    "21- funzione tempo",
    "22- test memoria allocata",
    "23- test distruggi memoria allocata",
    "24- test distruggi memoria allocata palla",
    "25- test velocit\xE0",
};

void stampa_menu() {
    for (const char* riga : righe_menu)
        std::puts(riga);
}
} // namespace

int main(int argc, char** argv) {
    static int round = 0;
    // Entries last between options. Option 14 reads ten and option 17 only the first eight, so the
    // last two stay as option 14 left them, or 0.
    int numeri_univoci[10] = {};
    int scelta = 0;

    karvo::giocatori_caricati = giocatore; // where Team::set_giocatore looks first
    alloca_squadre();
    do {
        stampa_menu();
        // Every failed read (a word, end of input, out of int range) ends the loop.
        if (!(std::cin >> scelta)) return 0;
        switch (scelta) {
        case 1:
            std::puts("Genera umani");
            a.genera_umani_10();
            break;
        case 2:
            std::puts("Riempi classi");
            giocatore[0].assegna_human(giocatore, 20);
            std::printf("prova %d\n", giocatore[0].get_forza());
            break;
        case 3:
            opzione_3(round);
            break;
        case 4:
            std::puts("SALVA");
            giocatore[0].salva_human(giocatore, 20);
            break;
        case 5:
            std::puts("FINE GIOCO");
            std::exit(0);
        case 7:
            opzione_7();
            break;
        case 8:
            opzione_8(argc, argv, round);
            break;
        case 9:
            opzione_9();
            break;
        case 10: {
            // Reseeding restarts the rand() sequence the whole program shares, so later draws
            // follow from this seed too.
            std::srand(static_cast<unsigned>(karvo::orologio()));
            // The remainder is 0 to 5, so a draw of 14 gives 2 + 1 = 3 and the result stays within
            // 1 to 6.
            int v = std::rand() % 6 + 1;
            std::printf("X %d\n", v);
            break;
        }
        case 11:
            opzione_11();
            break;
        case 12:
            opzione_12();
            break;
        case 13:
            opzione_13();
            break;
        case 14:
            // A failed read in here leaves std::cin failed, so the next menu read ends the
            // program.
            opzione_14(numeri_univoci);
            break;
        case 15:
            opzione_15(numeri_univoci);
            break;
        case 16:
            opzione_16();
            break;
        case 17:
            opzione_17(numeri_univoci);
            break;
        case 18:
            opzione_18();
            // Unlike the other options, this one does not come back to the menu once it returns.
            return 0;
        case 19:
            std::puts("caricato su memoria");
            std::printf("prova %d\n", giocatore[0].get_forza());
            break;
        case 20:
            opzione_20();
            break;
        case 21:
            opzione_21();
            break;
        case 22:
            opzione_22();
            break;
        case 23:
            giocatore[0].pos_generate();
            giocatore[0].destroy_pos_human();
            break;
        case 24:
            opzione_24();
            break;
        case 25:
            opzione_25();
            break;
        default:
            break; // 0, 6 and numbers outside the menu do nothing
        }
    } while (scelta != 0);
    return 0;
}
