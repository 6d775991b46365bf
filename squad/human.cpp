/*
 * Builds players and moves them between memory and two text files. genera_umani_10 appends ten
 * random players to the list file, assegna_human reads that same file into a caller's array, and
 * salva_human writes an array to the save file. The three agree on one field order (forza,
 * costituzione, anni, name, matricola), so a change to it must be made in them together. Names sit
 * both in the tables inside the object and in heap copies reached through nome and nome_reale.
 */
#include "human.h"

#include "accesso_file.h"
#include "file_record.h"
#include "orologio.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>

namespace {
const char pool_nomi[10][50] = {"Marco",  "Luca",    "Giovanni", "Andrea",  "Paolo",
                                "Matteo", "Stefano", "Davide",   "Roberto", "Alessio"};
const char pool_cognomi[10][50] = {"Rossi", "Bianchi", "Esposito", "Romano", "Colombo",
                                   "Ricci", "Marino",  "Greco",    "Bruno",  "Galli"};

const char* const file_giocatori = "C:lista.txt";
const char* const file_salvataggio = "C:salva.txt";

} // namespace

namespace karvo {
char* copia_testo(const char* t) {
    if (t == nullptr) t = "";
    std::size_t n = std::strlen(t) + 1;
    char* copia = static_cast<char*>(std::malloc(n));
    if (copia == nullptr) std::abort();
    std::memcpy(copia, t, n);
    return copia;
}

void conta_righe_record(std::FILE* f, int& numero_righe) {
    const int righe = conta_righe(f);
    for (int k = 0; k < righe; ++k) {
        std::cout << "codice 3-" << numero_righe << "\n";
        ++numero_righe;
        std::cout << "codice 4-" << numero_righe << "\n";
        std::cout << numero_righe << "\n";
    }
}

campo crea_campo() {
    campo griglia = new int*[lato_campo];
    for (int i = 0; i < lato_campo; ++i)
        griglia[i] = new int[lato_campo];
    for (int i = 0; i < lato_campo; ++i)
        for (int k = 0; k < lato_campo; ++k)
            griglia[i][k] = i * lato_campo + k;
    return griglia;
}

// The rows go first, since their pointers live in the outer array. Nulling the caller's grid makes
// a second call return at once.
void libera_campo(campo& griglia) {
    if (griglia == nullptr) return;
    for (int i = 0; i < lato_campo; ++i)
        delete[] griglia[i];
    delete[] griglia;
    griglia = nullptr;
}
} // namespace karvo

void human::inizializza() {
    numero_nomi = 10;
    std::memcpy(nomi, pool_nomi, sizeof nomi);
    std::memcpy(cognomi, pool_cognomi, sizeof cognomi);
    x = 354;
    y = 354;
}

// The seven draws follow a fixed order, so reordering these lines changes which values a given
// seed yields. anni falls in 20 to 39. nome_reale points into this object's own nomi, not at a
// heap copy.
human::human() {
    inizializza();
    forza = rand() % 100;
    abilita_1 = rand() % 100;
    costituzione = rand() % 100;
    abilita_2 = rand() % 100;
    anni = rand() % 20 + 20;
    abilita_3 = rand() % 100;
    nome_reale = nomi[rand() % 10];
}

// Draws nothing from rand: the figures stay 0 and nome_reale stays null whatever flag is, since
// flag only picks the message.
human::human(int flag) {
    inizializza();
    if (flag == 1)
        std::printf("ok");
    else
        std::printf("errore costruttore");
}

int human::get_forza() {
    return forza;
}
int human::set_forza(int v) {
    return forza = v;
}
int human::get_costituzione() {
    return costituzione;
}
int human::set_costituzione(int v) {
    return costituzione = v;
}
int human::get_anni() {
    return anni;
}
void human::set_anni(int v) {
    anni = v;
}
int human::get_matricola() {
    return matricola;
}
int human::set_matricola(int a, int b) {
    return matricola = a + b;
}
int human::get_codice_barre() {
    return codice_barre;
}
void human::set_codice_barre(int v) {
    codice_barre = v;
}
char human::get_nome() {
    return nome != nullptr ? nome[0] : '\0';
}
char* human::get_nome_vero() {
    return nomi[0];
}
char* human::get_nome_reale() {
    return nome_reale;
}
void human::set_nome() {
    nome = karvo::copia_testo(nome_reale);
}
void human::set_nome_reale(const char* t) {
    nome_reale = karvo::copia_testo(t);
}

campo human::pos_generate() {
    return pos = karvo::crea_campo();
}

int human::destroy_pos_human() {
    karvo::libera_campo(pos);
    return 0;
}

void human::genera_umani_10() {
    static int numero_righe = 0;
    // Seeded before the array below is built, because its constructors are what draw the numbers.
    std::srand(static_cast<unsigned>(karvo::orologio()));
    human nuovi[10];

    std::cout << "codice 1-" << numero_righe << "\n";
    std::FILE* lettura = karvo::apri_lettura(file_giocatori);
    std::cout << "codice 2-" << numero_righe << "\n";
    if (lettura != nullptr) karvo::conta_righe_record(lettura, numero_righe);
    // One past the lines found, which is the first new matricola: with 20 lines in the file it
    // becomes 21, and the ten players get 21 to 30. With no file it is 1.
    ++numero_righe;
    karvo::chiudi_lettura(lettura);
    std::cout << "finale -" << numero_righe << "\n";

    std::ostringstream righe_nuove;
    for (int p = 0; p < 10; ++p) {
        human& g = nuovi[p];
        righe_nuove << g.forza << "|" << g.costituzione << "|" << g.anni << "|";
        g.set_nome();
        righe_nuove << g.nome << "|";
        righe_nuove << g.set_matricola(numero_righe, p) << "|\n";
    }
    karvo::aggiungi_al_file(file_giocatori, righe_nuove.str());
    // Static, so it is reset for the next call, which counts the file from the start again.
    numero_righe = 0;

    std::cout << "forza" << nuovi[4].forza << "costituzione" << nuovi[5].costituzione << "anni"
              << nuovi[6].anni << "\n";
    std::cout << "forza" << nuovi[1].forza << "costituzione" << nuovi[2].costituzione << "anni"
              << nuovi[6].anni;
}

// contatore_letti on this object starts at 1 and grows by one per line read, so three lines leave
// 4 and an unopened file leaves 1. A line with fewer fields leaves the remaining members of that
// player as they were.
human* human::assegna_human(human* arr, int n) {
    contatore_letti = 1;
    std::FILE* f = karvo::apri_lettura(file_giocatori);
    if (f == nullptr) return this;
    riga_record riga;
    for (int i = 0; i < n && leggi_riga_record(f, 50, riga); ++i) {
        human& g = arr[i];
        if (const char* c = riga.campo(0)) {
            int v = numero_campo(c);
            std::printf("Giocatore Forza (numero) %d\n", v);
            g.forza = v;
            std::printf("Giocatore Forza %d\n", g.forza);
        }
        if (const char* c = riga.campo(1)) {
            int v = numero_campo(c);
            std::printf("Giocatore Costituzione(numero) %d\n", v);
            g.costituzione = v;
            std::printf("Giocatore Costituzione %d\n", g.costituzione);
        }
        if (const char* c = riga.campo(2)) {
            int v = numero_campo(c);
            std::printf("Giocatore Anni (numero)%d\n", v);
            g.anni = v;
            std::printf("Giocatore Anni %d\n", g.anni);
        }
        if (const char* c = riga.campo(3)) {
            // Only the table slot is written; the pointers nome and nome_reale are left alone.
            std::snprintf(g.nomi[0], sizeof g.nomi[0], "%s", c);
            std::printf("Giocatore Nome letto da file (la o) %s\n", c);
            std::printf("Giocatore Nome su memoria %s\n", g.nomi[0]);
        }
        if (const char* c = riga.campo(4)) {
            int v = numero_campo(c);
            std::printf("Giocatore Matricola(numero) %d\n", v);
            g.matricola = v;
            std::printf("Giocatore Matricola %d\n", g.matricola);
        }
        ++contatore_letti;
    }
    karvo::chiudi_lettura(f);
    return this;
}

// Takes the name from nomi[0], where assegna_human stores it, not from nome. The text is built
// whole first, so the file is replaced in one step; n of 0 gives an empty file.
int human::salva_human(human* arr, int n) {
    std::ostringstream righe;
    for (int i = 0; i < n; ++i)
        righe << arr[i].forza << "|" << arr[i].costituzione << "|" << arr[i].anni << "|" << arr[i].nomi[0]
              << "|" << arr[i].matricola << "|\n";
    // A save that did not reach the file is reported, not counted as done; the last one stays.
    return karvo::sostituisci_file(file_salvataggio, righe.str()) ? 1 : 0;
}

void copia_human(human a, human b) {
    b.set_forza(a.get_forza());
}
