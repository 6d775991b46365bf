/*
 * Checks candidate pairs for a fixture draw and copies or compares a first leg as one flat array.
 * The pair checks gather ten pointers into a local list and hand una_coppia the test to apply, so
 * null skipping and the stop at the first hit live in one place. confronta_giornata makes the same
 * comparison as compara_partite, but against whole matchdays. Apart from the constructor, the
 * methods work only through their arguments and never touch the object they are called on.
 */
#include "urna.h"

urna::urna() : campi{} {}

namespace {
constexpr int andata_giornate = 19; // the flat layout is always the twenty-team one
constexpr int andata_coppie = 10;

// Pair match: (h, a) matches (c, f) when h and a are each c or f.
inline bool stessa_coppia(const int* coppia, const int* altra) {
    // Order is ignored, so (3, 7) matches (7, 3) and a return fixture counts as the same pairing.
    // Two empty pairs, (0, 0) each, match as well.
    return (coppia[0] == altra[0] || coppia[0] == altra[1]) &&
           (coppia[1] == altra[0] || coppia[1] == altra[1]);
}

// A null pointer anywhere in a list is skipped: callers pass their pairs first, but a stray null
// must not be read through.
template <class F> bool una_coppia(int* const (&lista)[10], F&& colpisce) {
    for (int* c : lista)
        if (c != nullptr && colpisce(c)) return true;
    return false;
}
} // namespace

// Matchday m starts at index 20 * m: pair 1 of the second matchday lands at 20, and the last int
// at 20 * 18 + 19 = 379. The caller supplies 19 records and room for 380 ints; pairs 11 to 16 are
// not copied.
int* urna::salva_andata(int* andata_salvata, urna* giornate) {
    for (int m = 0; m < andata_giornate; ++m)
        for (int k = 0; k < 2 * andata_coppie; ++k)
            andata_salvata[2 * andata_coppie * m + k] = giornate[m].campi[k];
    return andata_salvata;
}

// True when the array holds the first leg in the flat twenty-team layout, false at the first difference.
bool urna::confronta_andata(int* andata_salvata, urna* giornate) {
    for (int m = 0; m < andata_giornate; ++m)
        for (int k = 0; k < 2 * andata_coppie; ++k)
            if (andata_salvata[2 * andata_coppie * m + k] != giornate[m].campi[k]) return false;
    return true;
}

// An estratto of 0 finds a pair whose home place is still empty.
bool urna::casa(int estratto, int* coppia_1, int* coppia_2, int* coppia_3, int* coppia_4, int* coppia_5,
                int* coppia_6, int* coppia_7, int* coppia_8, int* coppia_9, int* coppia_10) {
    int* const lista[10] = {coppia_1, coppia_2, coppia_3, coppia_4, coppia_5,
                            coppia_6, coppia_7, coppia_8, coppia_9, coppia_10};
    return una_coppia(lista, [&](const int* c) { return c[0] == estratto; });
}

bool urna::fuori(int estratto, int* coppia_1, int* coppia_2, int* coppia_3, int* coppia_4, int* coppia_5,
                 int* coppia_6, int* coppia_7, int* coppia_8, int* coppia_9, int* coppia_10) {
    int* const lista[10] = {coppia_1, coppia_2, coppia_3, coppia_4, coppia_5,
                            coppia_6, coppia_7, coppia_8, coppia_9, coppia_10};
    return una_coppia(lista, [&](const int* c) { return c[1] == estratto; });
}

bool urna::compara_squadre(int estratto, int* coppia_1, int* coppia_2, int* coppia_3, int* coppia_4,
                           int* coppia_5, int* coppia_6, int* coppia_7, int* coppia_8, int* coppia_9,
                           int* coppia_10) {
    int* const lista[10] = {coppia_1, coppia_2, coppia_3, coppia_4, coppia_5,
                            coppia_6, coppia_7, coppia_8, coppia_9, coppia_10};
    return una_coppia(lista, [&](const int* c) { return c[0] == estratto || c[1] == estratto; });
}

// The null skipping covers the list only; coppia itself must point at two ints. Its own pointer in
// the list gives true.
bool urna::compara_partite(int* coppia, int* coppia_1, int* coppia_2, int* coppia_3, int* coppia_4,
                           int* coppia_5, int* coppia_6, int* coppia_7, int* coppia_8, int* coppia_9,
                           int* coppia_10) {
    int* const lista[10] = {coppia_1, coppia_2, coppia_3, coppia_4, coppia_5,
                            coppia_6, coppia_7, coppia_8, coppia_9, coppia_10};
    return una_coppia(lista, [&](const int* c) { return stessa_coppia(coppia, c); });
}

bool urna::confronta_giornata(int* coppia, urna* giornata_1, urna* giornata_2, urna* giornata_3,
                              urna* giornata_4, urna* giornata_5, urna* giornata_6, urna* giornata_7,
                              urna* giornata_8, urna* giornata_9, urna* giornata_10) {
    urna* const lista[10] = {giornata_1, giornata_2, giornata_3, giornata_4, giornata_5,
                             giornata_6, giornata_7, giornata_8, giornata_9, giornata_10};
    for (urna* g : lista) {
        if (g == nullptr) continue;
        // coppia(k) counts from 1, so k = 10 reads campi[18] and campi[19]. Unfilled pairs are
        // compared too, as zeros.
        for (int k = 1; k <= coppie_usate; ++k)
            if (stessa_coppia(coppia, g->coppia(k))) return true;
    }
    return false;
}
