#include "grafica_SFML_test.h"

#include "Karvo.h"
#include "Menu.h"
#include "accesso_file.h"
#include "grafica_SFML.h"
#include "grafica_SFML_partita.h"
#include "match.h"
#include "punti_partenza.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

int n_test;
double media[10];
double somma;
double tempo_prova_timer_1;

namespace {
const char* const file_prova = "test.txt";

// Each line group is appended on its own, whole, so a crash loses nothing already written.
template <typename... Valori> void aggiungi(const char* formato, Valori... valori) {
    std::string gruppo(static_cast<std::size_t>(std::snprintf(nullptr, 0, formato, valori...)), '\0');
    std::snprintf(gruppo.data(), gruppo.size() + 1, formato, valori...);
    karvo::aggiungi_al_file(file_prova, gruppo);
}

double secondi_da(std::clock_t inizio) {
    return static_cast<double>(karvo::orologio_processore() - inizio) / 1000000;
}
} // namespace

double karvo::percorri_punti(const std::vector<punto_prova>& punti,
                             const std::function<fine_corsa(int riga)>& corsa) {
    somma = 0; // a test that P ended must not carry its partial sum into the next call
    const int corse = n_test < 10 ? n_test : 10; // media holds ten
    for (const punto_prova& p : punti) {
        double distanza = std::sqrt(static_cast<double>(p.x * p.x + p.y * p.y));
        for (int i = 0; i < corse; ++i) {
            giocatore[0].x = p.x;
            giocatore[0].y = p.y;
            aggiungi("Test a X%i Y%i                                 Distanza %f: \n", p.x, p.y, distanza);
            std::clock_t inizio = orologio_processore();
            if (corsa(p.riga) == fine_corsa::tasto_p) return tempo_prova_timer_1;
            tempo_prova_timer_1 = secondi_da(inizio);
            stampa_tempo_esecuzione(tempo_prova_timer_1);
            media[i] = tempo_prova_timer_1;
            partita.set_possesso_G1(false);
            somma += media[i];
        }
        aggiungi("                         MEDIA: %f\n\n\n\n", somma / static_cast<double>(corse));
        somma = 0;
        aggiungi("test:%f \n", tempo_prova_timer_1);
    }
    return tempo_prova_timer_1;
}

void tempo() {
    std::clock_t segno = karvo::orologio_processore();
    for (;;) {
        std::clock_t ora = karvo::orologio_processore();
        if (ora > segno + 99) {
            std::cout << "\ntest : " << ora << " secondi" << std::endl;
            segno = ora + 100;
        }
    }
}

std::vector<karvo::punto_prova> karvo::punti_prova() {
    std::vector<punto_prova> punti;
    int riga = 0;
    for (const punto_partenza& p : punti_partenza()) {
        while (p.y > righe_partenza[riga].y_ultimo)
            ++riga;
        punti.push_back({riga, p.x, p.y});
    }
    return punti;
}

namespace {
// The test's match step traces: element 0 has just taken G1 back, so both lines agree.
void stampa_movimenti_prova() {
    std::printf("movimenti partita SFML x-%i y-%i\n", partita.get_G1_x(), partita.get_G1_y());
    std::printf("movimenti giocatore SFML x-%i y-%i\n", giocatore[0].x, giocatore[0].y);
    std::printf("palla x-%i y-%i", partita.get_ball_x(), partita.get_ball_y());
}

// The test steps in the first frame of the count, not the fifth.
constexpr int fotogramma_passo_prova = 1;
} // namespace

double test_velocita() {
    human locale; // built for its seven draws from rand() only
    const sf::Vector2u lato = finestra.getSize();
    Menu menu(static_cast<float>(lato.x), static_cast<float>(lato.y));
    contenitore_sprite_texture.loadFromFile("grafica/malaga.png");
    sprite_1.setTexture(contenitore_sprite_texture, false);
    sf::Clock orologio;
    oggetti_partita o;
    prepara_finestra_partita(o, false); // the test ignores a missing image, as it does the other two
    o.contatore_passi = 0;
    const bool abilita_prima_riga = true, abilita_altre_righe = true;
    giocatore[0].pos_generate();

    if (o.aperta()) {
        n_test = 10;
        auto corsa = [&](int riga) {
            const bool abilitata = riga == 0 ? abilita_prima_riga : abilita_altre_righe;
            while (abilitata && !partita.possesso_palla_G1()) {
                conta_fotogramma(o.contatore_passi, partita.possesso_palla_G1());  // count the frame
                if (gestisci_eventi_partita(o)) return karvo::fine_corsa::tasto_p; // events; P ends the test
                if (o.contatore_passi == fotogramma_passo_prova) {                 // match step on its frame
                    passo_partita_finestra();
                    stampa_movimenti_prova();
                }
                muovi_mister_fotogramma(orologio); // move the coach
                disegna_fotogramma_partita(o);     // draw the frame
            }
            return karvo::fine_corsa::possesso;
        };
        karvo::percorri_punti(karvo::punti_da_percorrere(), corsa);
    }

    if (o.finestra) o.finestra->close();
    return tempo_prova_timer_1;
}
