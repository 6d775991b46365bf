/*
 * Builds teams from random word pairs, keeps them in a text file and loads them back, and fills a
 * team's first player from memory or from the player file. Generation appends lines of first word,
 * second word and number; loading reads those lines in order into an array of teams. The
 * nome_reale fields hold the words as drawn or read, while nome and nome_secondo are the public
 * ones, and joining them overwrites nome. Both loaders report a missing file or record to the
 * caller in no way.
 */
#include "Team.h"

#include "accesso_file.h"
#include "file_record.h"
#include "orologio.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>

namespace {
const char pool_primi[10][50] = {"Nuova",  "Nera",    "Reale",    "As",    "SS",
                                 "Bianca", "Lucente", "Atletico", "Super", "Tornado"};
// Six of the ten slots hold a single space, so many teams get a second word that shows as blank.
const char pool_secondi[10][50] = {"Speranza", "Gloria", "Gamine", "Vittoria", " ", " ", " ", " ", " ", " "};

const char* const file_squadre = "C:lista_squadre.txt";
const char* const file_giocatori = "C:lista.txt";

// Lets the name functions treat a null pointer as an empty string, which strlen and indexing need.
const char* testo(const char* t) {
    return t != nullptr ? t : "";
}

} // namespace

Team::Team() {
    // Copies the whole table, so nomi must keep the pool's layout of ten 50-byte slots for the
    // draws below to index it.
    std::memcpy(nomi, pool_primi, sizeof nomi);
    std::memcpy(nomi_secondi, pool_secondi, sizeof nomi_secondi);
}

// The result points into nomi and is not a new block, so nome_reale must not be freed as if it
// were. Call this before set_nome, which takes its text from nome_reale.
char* Team::genera_nome() {
    return nome_reale = nomi[rand() % 10];
}
char* Team::genera_nome_secondo() {
    return nome_reale_secondo = nomi_secondi[rand() % 10];
}
void Team::set_nome() {
    nome = karvo::copia_testo(nome_reale);
}
void Team::set_nome_secondo() {
    nome_secondo = karvo::copia_testo(nome_reale_secondo);
}
void Team::set_nome_reale(const char* t) {
    nome_reale = karvo::copia_testo(t);
}
void Team::set_nome_reale_secondo(const char* t) {
    nome_reale_secondo = karvo::copia_testo(t);
}
void Team::set_nome_pubblico(const char* t) {
    nome = karvo::copia_testo(t);
}
void Team::set_nome_pubblico_secondo(const char* t) {
    nome_secondo = karvo::copia_testo(t);
}

// Joins the two public words with no separator and makes nome point to the new malloc block:
// "Nera" and "Gloria" give "NeraGloria". nome_secondo stays, so a second call would add "Gloria"
// again.
char* Team::nome_completo_puntatore() {
    const char* primo = testo(nome);
    const char* secondo = testo(nome_secondo);
    std::size_t n1 = std::strlen(primo);
    std::size_t n2 = std::strlen(secondo);
    char* unito = static_cast<char*>(std::malloc(n1 + n2 + 1));
    if (unito == nullptr) std::abort();
    std::memcpy(unito, primo, n1);
    // The extra byte brings the terminator of the second word along.
    std::memcpy(unito + n1, secondo, n2 + 1);
    return nome = unito;
}

char* Team::get_nome_puntatore() {
    return nome;
}
char* Team::get_nome_2_puntatore() {
    return nome_secondo;
}
// Gives the first character only, or the null character when the name is null or empty.
char Team::get_nome() {
    return testo(nome)[0];
}
char Team::get_nome_secondo() {
    return testo(nome_secondo)[0];
}
char Team::get_nome_reale() {
    return testo(nome_reale)[0];
}

int Team::get_matricola() {
    return matricola;
}
// Returns the stored sum, which lets genera_team_10 store and write the number in one expression.
int Team::set_matricola(int a, int b) {
    return matricola = a + b;
}
int Team::get_N_univoco() {
    return N_univoco;
}
void Team::set_N_univoco(int v) {
    N_univoco = v;
}
int Team::get_codice_calendario() {
    return codice_calendario;
}
void Team::set_codice_calendario(int v) {
    codice_calendario = v;
}

void Team::set_giocatore_prima_squadra(const human& p) {
    giocatore_prima_squadra = p;
}
// Hands out the team's own player, so changes made through the reference change the team.
human& Team::get_giocatore_prima_squadra() {
    return giocatore_prima_squadra;
}
void Team::set_guardiano_prima_squadra(const human& p) {
    guardiano_prima_squadra = p;
}
human& Team::get_guardiano_prima_squadra() {
    return guardiano_prima_squadra;
}
void Team::set_forza_giocatore_prima_squadra(int v) {
    giocatore_prima_squadra.set_forza(v);
}
int Team::get_forza_giocatore_prima_squadra() {
    return giocatore_prima_squadra.get_forza();
}
void Team::set_costituzione_giocatore_prima_squadra(int v) {
    giocatore_prima_squadra.set_costituzione(v);
}
int Team::get_costituzione_giocatore_prima_squadra() {
    return giocatore_prima_squadra.get_costituzione();
}
void Team::set_anni_giocatore_prima_squadra(int v) {
    giocatore_prima_squadra.set_anni(v);
}
int Team::get_anni_giocatore_prima_squadra() {
    return giocatore_prima_squadra.get_anni();
}
void Team::set_nome_giocatore_prima_squadra(const char* t) {
    giocatore_prima_squadra.set_nome_reale(t);
}
char* Team::get_nome_giocatore_prima_squadra() {
    return giocatore_prima_squadra.get_nome_reale();
}
int Team::get_codice_giocatore_prima_squadra() {
    return giocatore_prima_squadra.get_codice_barre();
}

// Looks the id up in the loaded players first and reads the file only when none are loaded. The
// memory path copies a whole record; the file path sets five fields and leaves the rest of the
// player as it was.
void Team::set_giocatore(int id) {
    human* caricati = karvo::giocatori_caricati;
    // A non-zero matricola in element 0 is what marks the array as loaded.
    if (caricati != nullptr && caricati[0].matricola != 0) {
        // From memory: the first loaded record with the id; none, nothing copied.
        for (int i = 0; i < karvo::giocatori_in_memoria; ++i) {
            if (caricati[i].matricola == id) {
                giocatore_prima_squadra = caricati[i];
                return;
            }
        }
        // Once players are loaded, an unknown id ends here without trying the file, and the
        // current player stays.
        return;
    }

    // Set before the file is opened, so the player carries the requested id even when the file or
    // the id is missing.
    giocatore_prima_squadra.set_codice_barre(id);
    std::FILE* f = karvo::apri_lettura(file_giocatori);
    if (f == nullptr) return;
    riga_record riga;
    bool trovato = false;
    // trovato is tested before the next read, so riga still holds the matching line after the loop
    // and the fields below come from it.
    while (!trovato && leggi_riga_record(f, 50, riga)) {
        // A line without an id field cannot be the one searched for.
        if (const char* c = riga.campo(4)) {
            int v = numero_campo(c);
            std::printf("valore della o %d\n", v);
            trovato = v == id;
        }
        std::printf("stringa %s\n", riga.originale);
    }
    karvo::chiudi_lettura(f);
    if (!trovato) return; // the file ended before the id: only the barcode holds it

    // The matching line has all five fields.
    int v = numero_campo(riga.campo(0));
    std::printf("valore forza %d\n", v);
    set_forza_giocatore_prima_squadra(v);
    // Reads the value back from the player, so the trace shows what was stored beside what was
    // parsed.
    std::printf("valore finale della forza g p squadra %d\n", get_forza_giocatore_prima_squadra());
    v = numero_campo(riga.campo(1));
    std::printf("valore costituzione %d\n", v);
    set_costituzione_giocatore_prima_squadra(v);
    std::printf("valore finale costituzione %d\n", get_costituzione_giocatore_prima_squadra());
    set_anni_giocatore_prima_squadra(numero_campo(riga.campo(2)));
    std::printf("valore finale anni %d\n", get_anni_giocatore_prima_squadra());
    std::printf("valore nome %s\n", riga.campo(3));
    giocatore_prima_squadra.set_nome_reale(riga.campo(3));
    std::printf("valore nome %s\n", giocatore_prima_squadra.get_nome_reale());
    giocatore_prima_squadra.set_codice_barre(numero_campo(riga.campo(4)));
    std::printf("valore codice a barre %d\n", giocatore_prima_squadra.get_codice_barre());
}

// Appends nine teams to the file, numbered on from the lines it already has: with 9 lines there,
// the new ones get 10 to 18.
void Team::genera_team_10() {
    static int numero_righe = 0;
    // Reseeds the generator for the whole program; two calls at the same clock reading draw the
    // same words.
    std::srand(static_cast<unsigned>(karvo::orologio()));
    // All ten are built (50,190 draws) before any name is drawn; the first stays unused.
    std::unique_ptr<Team> nuove[10];
    for (auto& t : nuove)
        t.reset(new Team);

    std::cout << "codice 1-" << numero_righe << "\n";
    // A missing file of teams counts as empty without a word.
    if (std::FILE* lettura = karvo::apri_lettura(file_squadre, false)) {
        std::cout << "codice 2-" << numero_righe << "\n";
        karvo::conta_righe_record(lettura, numero_righe);
        karvo::chiudi_lettura(lettura);
        std::cout << "finale -" << numero_righe << "\n";
    }

    // The names are drawn whatever becomes of the append, so the stream moves on as it would have.
    std::ostringstream righe_nuove;
    // Starting at 1 makes the first new number the line count plus one. Each pass adds a line such
    // as "Nera|Gloria|10|".
    for (int p = 1; p < 10; ++p) {
        Team& t = *nuove[p];
        t.genera_nome();
        t.set_nome();
        righe_nuove << t.nome << "|";
        t.genera_nome_secondo();
        t.set_nome_secondo();
        righe_nuove << t.nome_secondo << "|";
        righe_nuove << t.set_matricola(numero_righe, p) << "|\n";
    }
    // All nine lines go out in a single append, after the reading handle has been closed.
    karvo::aggiungi_al_file(file_squadre, righe_nuove.str());
    // The counter is static, so without this a later call that cannot open the file would number
    // from the old count.
    numero_righe = 0;
}

// Loads one line into each team in file order, so arr must hold n valid pointers. The line
// "Nera|Gloria|10|" leaves nome_reale "Nera", nome "NeraGloria" and N_univoco 10.
void Team::assegna_Team(Team** arr, int n) {
    std::FILE* f = karvo::apri_lettura(file_squadre);
    if (f == nullptr) return;
    riga_record riga;
    // Stops at the end of the file; the teams after the last line keep their values.
    for (int i = 0; i < n && leggi_riga_record(f, 50, riga); ++i) {
        Team& t = *arr[i];
        // A missing word counts as empty, so the name of an earlier load cannot join this one.
        const char* primo = riga.campo(0);
        t.set_nome_reale(primo);
        t.set_nome_pubblico(primo);
        // The traces are skipped for a missing word because printf must not get a null pointer for
        // %s.
        if (primo != nullptr) {
            std::printf(" valore nome reale %s\n", t.nome_reale);
            std::printf(" valore nome pubblico %s\n", t.nome);
        }
        const char* secondo = riga.campo(1);
        t.set_nome_reale_secondo(secondo);
        t.set_nome_pubblico_secondo(secondo);
        if (secondo != nullptr) {
            std::printf(" valore nome reale secondo %s\n", t.nome_reale_secondo);
            std::printf(" valore nome pubblico secondo %s\n", t.nome_secondo);
        }
        // The number goes to N_univoco, not to matricola, and a line without one leaves the
        // earlier value.
        if (const char* c = riga.campo(2)) {
            int v = numero_campo(c);
            std::printf(" valore NUMERO UNIVOCO%d\n", v);
            t.set_N_univoco(v);
        }
        // Must follow both public setters, since it joins what they have just stored; nome_reale
        // keeps the first word alone.
        t.nome_completo_puntatore();
    }
    karvo::chiudi_lettura(f);
}
