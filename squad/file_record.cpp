/*
 * Turns a line of a '|' separated file into an array of field pointers, and the text of a field
 * into an int. leggi_riga_record fills a caller-owned riga_record and passes it to
 * dividi_riga_record, which ends the pieces in place. campi therefore points into testo and is
 * good only until the next read into that record.
 */
#include "file_record.h"

#include <cctype>
#include <climits>
#include <cstring>

bool leggi_riga_record(std::FILE* f, int limite, riga_record& riga) {
    riga.n_campi = 0;
    riga.testo[0] = '\0';
    riga.originale[0] = '\0';
    // Below 2, fgets would return an empty line for ever without reading.
    if (limite < 2) limite = 2;
    if (limite > riga_record::max_testo) limite = riga_record::max_testo;
    if (f == nullptr || std::fgets(riga.testo, limite, f) == nullptr) {
        riga.testo[0] = '\0';
        return false;
    }
    // Copied before the split, which overwrites separators in testo.
    std::memcpy(riga.originale, riga.testo, sizeof riga.originale);
    dividi_riga_record(riga);
    return true;
}

void dividi_riga_record(riga_record& riga) {
    riga.n_campi = 0;
    riga.testo[riga_record::max_testo - 1] = '\0';
    char* p = riga.testo;
    while (*p != '\0') {
        while (*p == '|')
            ++p;
        char* inizio = p;
        while (*p != '\0' && *p != '|')
            ++p;
        if (*p != '|') break; // the piece after the last separator
        *p++ = '\0';
        if (riga.n_campi < riga_record::max_campi) riga.campi[riga.n_campi++] = inizio;
    }
}

int numero_campo(const char* testo) {
    if (testo == nullptr) return 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(testo);
    while (std::isspace(*p))
        ++p;
    bool negativo = false;
    if (*p == '+' || *p == '-') negativo = (*p++ == '-');
    // Accumulated in long long and held at INT_MAX + 1, so no digit string can overflow.
    long long v = 0;
    for (; std::isdigit(*p); ++p) {
        v = v * 10 + (*p - '0');
        if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
    }
    if (negativo) v = -v;
    // The held 2147483648 negated is exactly INT_MIN; without a minus it comes down to INT_MAX.
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    return static_cast<int>(v);
}
