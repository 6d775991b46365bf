#pragma once
#include <cstdio>

// The 500 x 500 cell grid: 500 row pointers, cell [x][y] holding x * 500 + y.
using campo = int**;

namespace karvo {
constexpr int lato_campo = 500;
campo crea_campo();                // allocated and filled
void libera_campo(campo& griglia); // releases and nulls; nothing on a null grid
// A heap copy of t (of "" for a null t); name texts are never released.
char* copia_testo(const char* t);
// The generators' line count: numero_righe goes up by one for each line of f (counted by newlines,
// see conta_righe), with the three trace lines of each.
void conta_righe_record(std::FILE* f, int& numero_righe);
} // namespace karvo

class human {
  public:
    int matricola = 0;
    int contatore_letti = 0;
    int numero_nomi = 0;
    int codice_barre = 0;
    int forza = 0;
    int abilita_1 = 0;
    int costituzione = 0;
    int abilita_2 = 0;
    int anni = 0;
    int abilita_3 = 0;
    char nomi[10][50]; // both tables are copied whole by both constructors
    char* nome_reale = nullptr;
    char cognomi[10][50];
    char* nome = nullptr;
    int x = 0;
    int y = 0;
    campo pos = nullptr;

    human();
    explicit human(int flag);

    int get_forza();
    int set_forza(int v);
    int get_costituzione();
    int set_costituzione(int v);
    int get_anni();
    void set_anni(int v);
    int get_matricola();
    int set_matricola(int a, int b);
    int get_codice_barre();
    void set_codice_barre(int v);
    char get_nome();
    char* get_nome_vero();
    char* get_nome_reale();
    void set_nome();
    void set_nome_reale(const char* t);

    campo pos_generate();
    int destroy_pos_human();

    void genera_umani_10();
    human* assegna_human(human* arr, int n);
    int salva_human(human* arr, int n); // 1; 0 when the save file cannot be opened or written

  private:
    void inizializza();
};

void copia_human(human a, human b);
