/*
 * Compares a drawn list with the rules of its team count and with the text printed for it. The
 * checks are non-fatal EXPECTs, so a call goes on after a failure and the caller decides whether
 * to stop. Matchdays count from 1 in the loops and messages but are stored from g[0].
 */
#pragma once
// Properties that every completed draw for 8 or 10 teams has, checked on a fixture list.
#include "urna.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>

namespace verifiche {

// Collects one side of a matchday, lato 0 for home and 1 for away, as a set, so the order of the
// pairs does not matter.
inline std::set<int> sedi(const urna& g, int coppie, int lato) {
    std::set<int> s;
    for (int k = 1; k <= coppie; ++k)
        s.insert(g.coppia(k)[lato]);
    return s;
}

// Each first-leg matchday holds every team once; the first leg's pairs are all different; the
// return leg mirrors it.
inline void girone_completo(const urna* g, int n) {
    const int p = n / 2;
    std::set<std::pair<int, int>> viste;
    for (int m = 1; m <= n - 1; ++m) {
        std::set<int> squadre;
        for (int k = 1; k <= p; ++k) {
            const int* c = g[m - 1].coppia(k);
            squadre.insert(c[0]);
            squadre.insert(c[1]);
            // The smaller team goes first, so 3 against 5 and 5 against 3 count as one pairing.
            EXPECT_TRUE(viste.insert({std::min(c[0], c[1]), std::max(c[0], c[1])}).second)
                << "G" << m << " pair " << k << " played twice";
            // With eight teams, G1 returns as G8, stored at g[7].
            const int* r = g[m + n - 2].coppia(k);
            EXPECT_EQ(r[0], c[1]) << "return of G" << m << " pair " << k;
            EXPECT_EQ(r[1], c[0]) << "return of G" << m << " pair " << k;
        }
        // n distinct teams with least 1 and greatest n can only be 1 to n; a repeated team would
        // shrink the set.
        EXPECT_EQ(squadre.size(), static_cast<std::size_t>(n)) << "G" << m;
        EXPECT_EQ(*squadre.begin(), 1) << "G" << m;
        EXPECT_EQ(*squadre.rbegin(), n) << "G" << m;
    }
    EXPECT_EQ(viste.size(), static_cast<std::size_t>(n * (n - 1) / 2));
}

// m must be at least 2, because G(m) is compared with the matchday before it.
inline void sedi_scambiate(const urna* g, int p, int m) {
    EXPECT_EQ(sedi(g[m - 1], p, 0), sedi(g[m - 2], p, 1)) << "home teams of G" << m;
    EXPECT_EQ(sedi(g[m - 1], p, 1), sedi(g[m - 2], p, 0)) << "away teams of G" << m;
}

inline void sedi_otto(const urna* g) {
    for (int m : {3, 4, 6})
        sedi_scambiate(g, 4, m);
    EXPECT_EQ(sedi(g[6], 4, 0), sedi(g[0], 4, 0));
    EXPECT_EQ(sedi(g[6], 4, 1), sedi(g[0], 4, 1));
    EXPECT_EQ(g[3].partita_n1_fuori, g[2].partita_n4_casa);
    // G5 is tied to G4 by three slots only, not by a full swap of sides.
    const std::set<int> fuori4 = sedi(g[3], 4, 1), casa4 = sedi(g[3], 4, 0);
    EXPECT_TRUE(fuori4.count(g[4].partita_n1_casa));
    EXPECT_TRUE(fuori4.count(g[4].partita_n2_casa));
    EXPECT_TRUE(casa4.count(g[4].partita_n3_fuori));
}

inline void sedi_dieci(const urna* g) {
    for (int m : {2, 4, 6, 8})
        sedi_scambiate(g, 5, m);
    EXPECT_EQ(sedi(g[8], 5, 0), sedi(g[0], 5, 0));
    EXPECT_EQ(sedi(g[8], 5, 1), sedi(g[0], 5, 1));
}

// The output ends with the listing: one line per pair in matchday and pair order, each ending in
// the pair's "home, away"; ten teams add one empty line. Returns what precedes the listing.
inline std::string elenco_in_coda(const std::string& uscita, const urna* g, int n) {
    std::string resto = uscita;
    if (n == 10) {
        EXPECT_TRUE(resto.size() >= 2 && resto.substr(resto.size() - 2) == "\n\n")
            << "no empty line at the end";
        resto.pop_back();
    }
    const std::string testa = "sorteggio da " + std::to_string(n) + " ";
    for (int m = 2 * (n - 1); m >= 1; --m)
        for (int k = n / 2; k >= 1; --k) {
            // Skips the line's own final newline: in "a\nb\n" the search starts at 2, finds 1, and
            // the last line begins at 2.
            std::size_t inizio = resto.rfind('\n', resto.size() >= 2 ? resto.size() - 2 : 0);
            inizio = inizio == std::string::npos ? 0 : inizio + 1;
            std::string riga = resto.substr(inizio);
            std::string coda =
                std::to_string(g[m - 1].coppia(k)[0]) + ", " + std::to_string(g[m - 1].coppia(k)[1]) + "\n";
            EXPECT_EQ(riga.compare(0, testa.size(), testa), 0) << riga;
            // The separator before the pair matters: without it "12, 5" would pass for "2, 5".
            EXPECT_TRUE(
                riga.size() > coda.size() && riga.substr(riga.size() - coda.size()) == coda &&
                (riga[riga.size() - coda.size() - 1] == ' ' || riga[riga.size() - coda.size() - 1] == '\t'))
                << "G" << m << " pair " << k << ": " << riga;
            resto.erase(inizio);
        }
    return resto;
}

} // namespace verifiche
