#include "Team.h"
#include "match.h"
#include "orologio.h"
#include "urna.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

constexpr int squadre_array = 10; // the teams of a team array, and so the most numbers typed

using lettura = int (urna::*)() const;
const lettura casa_coppia[urna::coppie_usate] = {&urna::get_partita_n1_casa, &urna::get_partita_n2_casa,
                                                 &urna::get_partita_n3_casa, &urna::get_partita_n4_casa,
                                                 &urna::get_partita_n5_casa, &urna::get_partita_n6_casa,
                                                 &urna::get_partita_n7_casa, &urna::get_partita_n8_casa,
                                                 &urna::get_partita_n9_casa, &urna::get_partita_n10_casa};
const lettura fuori_coppia[urna::coppie_usate] = {&urna::get_partita_n1_fuori, &urna::get_partita_n2_fuori,
                                                  &urna::get_partita_n3_fuori, &urna::get_partita_n4_fuori,
                                                  &urna::get_partita_n5_fuori, &urna::get_partita_n6_fuori,
                                                  &urna::get_partita_n7_fuori, &urna::get_partita_n8_fuori,
                                                  &urna::get_partita_n9_fuori, &urna::get_partita_n10_fuori};

int casa(const urna& g, int k) {
    return (g.*casa_coppia[k - 1])();
}
int fuori(const urna& g, int k) {
    return (g.*fuori_coppia[k - 1])();
}

// Twice the highest pair of giornata 1 with a home team; 0 when giornata 1 is empty.
int conta_squadre(const urna& giornata_1) {
    for (int k = urna::coppie_usate; k >= 1; --k)
        if (casa(giornata_1, k) != 0) return 2 * k;
    return 0;
}

// The first team carrying this unique number; 0 marks an entry never typed, so it names no team.
Team* squadra_con_numero(Team** squadre, int numero) {
    if (numero == 0) return nullptr;
    for (int i = 0; i < squadre_array; ++i)
        if (squadre[i] != nullptr && squadre[i]->get_N_univoco() == numero) return squadre[i];
    return nullptr;
}

// The element holding the team with this calendar code; codes start at 1.
Team** squadra_con_codice(Team** squadre, int codice) {
    if (codice < 1) return nullptr;
    for (int i = 0; i < squadre_array; ++i)
        if (squadre[i] != nullptr && squadre[i]->get_codice_calendario() == codice) return &squadre[i];
    return nullptr;
}

void assegna_codice(Team** squadre, int numero, int codice) {
    if (Team* t = squadra_con_numero(squadre, numero)) t->set_codice_calendario(codice);
}

// A chase command, read as the menu reads its option; false when none could be read (a word, end of
// input, a number beyond int, which scanf's %d would silently wrap).
bool leggi_scelta(int& scelta) {
    return static_cast<bool>(std::cin >> scelta);
}

// Frees a grid this fixture made, and forgets it in the player that still holds it.
void libera_griglia(human& g, campo griglia) {
    if (g.pos == griglia) g.pos = nullptr;
    karvo::libera_campo(griglia);
}

} // namespace

void match::incontro_gironi(urna* giornate, Team** squadre, human*, int numeri_univoci[10]) {
    std::srand(static_cast<unsigned>(karvo::orologio()));
    const int numero_squadre = conta_squadre(giornate[0]);

    if (numero_squadre > 0) {
        // Codes of an earlier hand-out would let a team not typed now stand for a code.
        for (int i = 0; i < squadre_array; ++i)
            if (squadre[i] != nullptr) squadre[i]->set_codice_calendario(0);
        int codice = std::rand() % numero_squadre + 1;
        assegna_codice(squadre, numeri_univoci[0], codice);
        for (int i = 1; i < numero_squadre && i < squadre_array && numeri_univoci[i] != 0; ++i) {
            codice = codice + 1;
            if (codice > numero_squadre) codice = 1;
            assegna_codice(squadre, numeri_univoci[i], codice);
        }
    }

    int ultima = 2 * (numero_squadre - 1) - 1;
    if (numero_squadre == 0) {
        std::printf("orcio partita 1 %d\n", casa(giornate[0], 1));
        std::printf("orcio partita 2 %d\n", giornate[0].partita_n2_casa);
        ultima = 0;
    }

    // With no team count only pair 1 of giornata 1 is copied, into cells 0 and 1.
    const int coppie = numero_squadre > 0 ? numero_squadre / 2 : 1;
    for (int k = 1; k <= coppie; ++k) {
        const int colonna = 2 * (k - 1);
        for (int g = 0; g <= ultima; ++g) {
            if (k > 1 && casa(giornate[g], 1) == 0) break;
            calendario[g * numero_squadre + colonna] = casa(giornate[g], k);
        }
        for (int g = 0; g <= ultima; ++g) {
            if (k > 1 && fuori(giornate[g], 1) == 0) break;
            calendario[g * numero_squadre + colonna + 1] = fuori(giornate[g], k);
        }
    }

    if (numero_squadre == 20) return;
    for (int i = 0; i < 100; ++i)
        std::printf("array calendario %d\n", calendario[i]);
}

match& match::esegui_gironi(int* calendario_giocato, Team** squadre, human*) {
    match incontro;
    Team** casa_squadra = squadra_con_codice(squadre, calendario_giocato[0]);
    Team** fuori_squadra = squadra_con_codice(squadre, calendario_giocato[1]);
    if (casa_squadra == nullptr || fuori_squadra == nullptr)
        std::printf("nessuna squadra con codice calendario %d\n",
                    casa_squadra == nullptr ? calendario_giocato[0] : calendario_giocato[1]);
    else
        incontro.blocco_partita_palla(casa_squadra, fuori_squadra);
    karvo::libera_campo(incontro.ball);
    return *this;
}

match& match::blocco_partita_palla(Team** casa_squadra, Team** fuori_squadra) {
    match passo;
    Team& ospitante = **casa_squadra;
    Team& ospite = **fuori_squadra;
    set_giocatore_G1(ospitante.get_giocatore_prima_squadra());
    set_guardiano_G2(ospitante.get_guardiano_prima_squadra());
    set_giocatore_G3(ospite.get_giocatore_prima_squadra());
    set_guardiano_G4(ospite.get_guardiano_prima_squadra());
    const campo griglie[4] = {G1.pos_generate(), G2.pos_generate(), G3.pos_generate(), G4.pos_generate()};

    std::printf("giocatore prima squadra forza %d", ospitante.get_forza_giocatore_prima_squadra());
    std::printf("giocatore prima squadra costituzione %d",
                ospitante.get_costituzione_giocatore_prima_squadra());

    int scelta = 0;
    do {
        std::puts("inserisci numero");
        if (!leggi_scelta(scelta)) break; // nothing read: never repeat the last command
        if (scelta == 1) {
            passo_partita_G1(passo, G1, G2, G3, G4);
            std::puts("eseguito");
            passo_partita_G3(passo, G1, G2, G3, G4);
            // League play stops on arrival, before any possession call.
            if (passo.get_ball_x() == G1.x && passo.get_ball_y() == G1.y) scelta = 0;
        }
    } while (scelta != 0);

    // Nothing reads the fixture's grids once it ends.
    libera_griglia(G1, griglie[0]);
    libera_griglia(G2, griglie[1]);
    libera_griglia(G3, griglie[2]);
    libera_griglia(G4, griglie[3]);
    karvo::libera_campo(passo.ball);
    return *this;
}
