#pragma once
// Helpers of the draw tests: a fixed clock for the draw's seed, the position of the rand() stream,
// and a whole draw with what it printed.
#include "cattura.h"
#include "estrazione.h"
#include "orologio.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <unistd.h>
#include <vector>

namespace aiuti {

inline std::time_t seme = 0;

// Every draw from now on seeds rand() with s.
inline void fissa_seme(std::time_t s) {
    seme = s;
    karvo::orologio = [] { return seme; };
}

// The number of rand() calls made since srand(s): finds where the next three numbers of the
// stream stand in the stream of s (-1 beyond limite). It takes those three numbers.
inline long posizione_flusso(unsigned s, long limite) {
    int a = std::rand(), b = std::rand(), c = std::rand();
    std::srand(s);
    int x = std::rand(), y = std::rand(), z = std::rand();
    for (long i = 0; i <= limite; ++i) {
        if (x == a && y == b && z == c) return i;
        x = y;
        y = z;
        z = std::rand();
    }
    return -1;
}

// A draw for n teams under a fixed seed: its matchdays, its result and what it printed.
struct estratto {
    urna g[50];
    karvo::estrazione::esito e;
    std::string uscita;
};

inline estratto estrai(int n, unsigned seme,
                       karvo::estrazione::valutazione modo = karvo::estrazione::valutazione::veloce,
                       karvo::estrazione::osservatore* o = nullptr) {
    estratto r;
    fissa_seme(seme);
    r.uscita = uscita_di([&] { r.e = karvo::estrazione::esegui(n, r.g, modo, o); });
    return r;
}

// The first leg in the repeat guard's flat layout.
inline std::vector<int> andata(const urna* g, int n) {
    std::vector<int> v;
    for (int m = 0; m < n - 1; ++m)
        for (int i = 0; i < n; ++i)
            v.push_back(g[m].campi[i]);
    return v;
}

inline int conta(const std::string& testo, const std::string& ago) {
    int n = 0;
    for (std::size_t p = testo.find(ago); p != std::string::npos; p = testo.find(ago, p + ago.size()))
        ++n;
    return n;
}

} // namespace aiuti
