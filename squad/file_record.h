#pragma once
#include <cstdio>

// Reading of the pipe-separated record files shared by players and teams.
// A line is read with fgets and a fixed limit; its fields are the runs of characters
// that end in '|' (runs of several '|' count as one separator, as strtok gives).
// What follows the last '|' (the newline, or the cut end of an over-long line) is no field.
struct riga_record {
    static constexpr int max_campi = 24;
    static constexpr int max_testo = 128;
    char testo[max_testo] = {};     // the line, split in place
    char originale[max_testo] = {}; // the line as read, newline included
    const char* campi[max_campi] = {};
    int n_campi = 0;

    // Field k (0-based), or nullptr when the line has no such field.
    const char* campo(int k) const { return k >= 0 && k < n_campi && k < max_campi ? campi[k] : nullptr; }
};

// Reads the next line (at most limite - 1 characters; limite is kept within 2 and 128)
// and splits it. Returns false at the end of the file, on a read error or on a null file.
bool leggi_riga_record(std::FILE* f, int limite, riga_record& riga);

// Splits testo in place.
void dividi_riga_record(riga_record& riga);

// atoi's reading (blanks, sign, digits up to the first non-digit; no digits gives 0),
// saturated at the int range instead of undefined behaviour.
int numero_campo(const char* testo);
