#pragma once
// Helpers of the draw tests: a fixed clock for the draw's seed, the position of the rand() stream,
// and a whole draw, bounded, with what it printed.
#include "cattura.h"
#include "estrazione.h"
#include "guardia.h"
#include "modello.h"
#include "orologio.h"

#include <gtest/gtest.h>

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

// Far above the rand() calls of any draw the tests make (the longest takes about 11 million): a
// draw still going there has lost its way, and it takes well under a second to get there.
constexpr long tetto = 50000000;

// A draw's result and what it printed.
struct corsa {
    karvo::estrazione::esito e;
    std::string uscita;
};

// While it lives, every draw makes at most massimo rand() calls.
class limitato {
  public:
    explicit limitato(long massimo) { karvo::estrazione::massimo_estrazioni = massimo; }
    ~limitato() { karvo::estrazione::massimo_estrazioni = 0; }
    limitato(const limitato&) = delete;
    limitato& operator=(const limitato&) = delete;
};

// A draw into g that makes at most massimo rand() calls; it may stop short (e.interrotto).
inline corsa fino_a(long massimo, int n, urna* g,
                    karvo::estrazione::valutazione modo = karvo::estrazione::valutazione::veloce,
                    karvo::estrazione::osservatore* o = nullptr) {
    corsa c;
    limitato l(massimo);
    c.uscita = uscita_di([&] { c.e = karvo::estrazione::esegui(n, g, modo, o); });
    return c;
}

// A draw into g that must end within massimo rand() calls: a broken check fails here, not by timeout.
inline corsa disegna(int n, urna* g,
                     karvo::estrazione::valutazione modo = karvo::estrazione::valutazione::veloce,
                     karvo::estrazione::osservatore* o = nullptr, long massimo = tetto) {
    corsa c = fino_a(massimo, n, g, modo, o);
    EXPECT_FALSE(c.e.interrotto) << n << " teams: still drawing after " << c.e.estrazioni << " rand() calls";
    return c;
}

// A draw for n teams under a fixed seed: its matchdays, its result and what it printed.
struct estratto {
    urna g[50];
    karvo::estrazione::esito e;
    std::string uscita;
};

inline estratto estrai(int n, unsigned seme,
                       karvo::estrazione::valutazione modo = karvo::estrazione::valutazione::veloce,
                       karvo::estrazione::osservatore* o = nullptr, long massimo = tetto) {
    estratto r;
    fissa_seme(seme);
    corsa c = disegna(n, r.g, modo, o, massimo);
    r.e = c.e;
    r.uscita = c.uscita;
    return r;
}

// Same fixture list, rand() calls and output as the model's reading of the same call.
inline void uguale_al_modello(const estratto& r, const modello::risultato& atteso, int n) {
    if (r.e.interrotto) return; // it needed more rand() calls than the model: failed already
    const int giornate = n >= 12 ? 1 : 2 * (n - 1);
    for (int m = 1; m <= giornate; ++m)
        for (int k = 1; k <= n / 2; ++k) {
            ASSERT_EQ(r.g[m - 1].coppia(k)[0], atteso.f.g[m - 1][k - 1][0]) << "G" << m << " p" << k << "c";
            ASSERT_EQ(r.g[m - 1].coppia(k)[1], atteso.f.g[m - 1][k - 1][1]) << "G" << m << " p" << k << "f";
        }
    EXPECT_EQ(r.e.estrazioni, atteso.estrazioni);
    EXPECT_EQ(r.uscita, atteso.uscita);
}

// The draw against the model, which goes first: a right draw makes exactly the model's rand() calls,
// so that count bounds it, and a draw that strays stops there instead of running on.
inline estratto
come_il_modello(modello::sorteggio& m, int n, unsigned seme,
                karvo::estrazione::valutazione modo = karvo::estrazione::valutazione::veloce) {
    const modello::risultato atteso = m.esegui(n, seme);
    rinnova_guardia(); // the model's run and the draw are a unit of work each
    estratto r = estrai(n, seme, modo, nullptr, atteso.estrazioni);
    uguale_al_modello(r, atteso, n);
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
