#include "file_record.h"

#include <cctype>
#include <climits>
#include <cstring>

bool leggi_riga_record(std::FILE* f, int limite, riga_record& riga) {
    riga.n_campi = 0;
    if (limite > static_cast<int>(sizeof riga.testo)) limite = sizeof riga.testo;
    if (f == nullptr || std::fgets(riga.testo, limite, f) == nullptr) {
        riga.testo[0] = '\0';
        return false;
    }
    dividi_riga_record(riga);
    return true;
}

void dividi_riga_record(riga_record& riga) {
    riga.n_campi = 0;
    char* p = riga.testo;
    while (*p != '\0') {
        while (*p == '|') ++p;
        char* inizio = p;
        while (*p != '\0' && *p != '|') ++p;
        if (*p != '|') break; // the piece after the last separator
        *p++ = '\0';
        if (riga.n_campi < riga_record::max_campi) riga.campi[riga.n_campi++] = inizio;
    }
}

int numero_campo(const char* testo) {
    if (testo == nullptr) return 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(testo);
    while (std::isspace(*p)) ++p;
    bool negativo = false;
    if (*p == '+' || *p == '-') negativo = (*p++ == '-');
    long long v = 0;
    for (; std::isdigit(*p); ++p) {
        v = v * 10 + (*p - '0');
        if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
    }
    if (negativo) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    return static_cast<int>(v);
}
