/*
 * Checks the world map that option 20 prints, cell by cell, and the credits line after it.
 * leggi_dump finds a dump, verifies each line against its expected coordinates and returns the
 * text with the position just past it. The tests use that position to check what follows, or to
 * find the next dump.
 */
#include "sessione.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {
const std::string fine_pulizia = "check matrix cells vertical" + std::string(32, '-');

struct dump {
    std::string mappa; // the 4,900 lines
    std::string crediti;
    std::size_t fine = 0; // just past the credits line
};

// Reads one option-20 map dump starting at da; fails the test when its lines are not as printed.
dump leggi_dump(const std::string& uscita, std::size_t da) {
    dump d;
    std::size_t p = uscita.find(fine_pulizia + fine_pulizia, da);
    EXPECT_NE(p, std::string::npos);
    // The function returns a value, so ASSERT macros cannot be used; a failed EXPECT is followed
    // by an early return with what was read so far.
    if (p == std::string::npos) return d;
    p += 2 * fine_pulizia.size(); // the first line of the dump goes on from the clean-up texts
    const std::size_t inizio = p;
    int terra = 0;
    for (int x = 0; x < 70; ++x)
        for (int y = 0; y < 70; ++y) {
            const std::size_t a_capo = uscita.find('\n', p);
            EXPECT_NE(a_capo, std::string::npos);
            if (a_capo == std::string::npos) return d;
            const std::string riga = uscita.substr(p, a_capo + 1 - p);
            int v = -1, rx = -1, ry = -1, letti = 0;
            // %n stores how many characters were consumed and is reached only if all before it
            // matched. A mismatch leaves letti at 0, which cannot equal the length of the line.
            std::sscanf(riga.c_str(), "valore di map %i  X-%i Y-%i\n%n", &v, &rx, &ry, &letti);
            EXPECT_EQ(letti, static_cast<int>(riga.size())) << riga;
            EXPECT_EQ(rx, x) << riga;
            EXPECT_EQ(ry, y) << riga;
            EXPECT_TRUE(v == 1 || (v >= 20 && v <= 29)) << riga;
            const bool bordo = x == 0 || y == 0 || x == 69 || y == 69;
            if (bordo) {
                EXPECT_EQ(v, 1) << riga;
            }
            // The comparison adds 1 for each cell that does not hold 1, and 0 otherwise.
            terra += v != 1;
            p = a_capo + 1;
        }
    EXPECT_GT(terra, 100);
    d.mappa = uscita.substr(inizio, p - inizio);
    const std::size_t a_capo = uscita.find('\n', p);
    EXPECT_NE(a_capo, std::string::npos);
    if (a_capo == std::string::npos) return d;
    d.crediti = uscita.substr(p, a_capo - p);
    d.fine = a_capo + 1;
    EXPECT_FALSE(d.crediti.empty());
    EXPECT_EQ(d.crediti.find_first_not_of("0123456789"), std::string::npos) << d.crediti;
    // Twenty digits are enough for the largest unsigned 64-bit value, 18446744073709551615.
    EXPECT_LE(d.crediti.size(), 20u);
    return d;
}
} // namespace

TEST(Mondo, OptionTwentyDumpsTheMapThenTheCredits) {
    opzioni_sessione o;
    o.ingresso = "20\n0\n";
    o.orologio = "2026-12-21 12:00:00";
    auto e = esegui_karvo(o);
    ASSERT_EQ(e.stato, 0);
    const std::string& m = testo_menu();
    ASSERT_EQ(e.uscita.compare(0, m.size(), m), 0);
    EXPECT_EQ(e.uscita.compare(m.size(), 16, "procedurale 100\n"), 0);
    EXPECT_EQ(conta(e.uscita, "valore di map "), 4900);
    dump d = leggi_dump(e.uscita, m.size());
    const std::string prima = "valore di map 1  X-0 Y-0\n";
    EXPECT_EQ(d.mappa.compare(0, prima.size(), prima), 0);
    EXPECT_EQ(e.uscita.substr(d.fine), m);
}

TEST(Mondo, SecondGenerationInOneSecondRepeatsTheMap) {
    opzioni_sessione o;
    o.ingresso = "20\n20\n0\n";
    o.orologio = "2026-12-21 12:00:00";
    auto e = esegui_karvo(o);
    ASSERT_EQ(e.stato, 0);
    EXPECT_EQ(conta(e.uscita, testo_menu()), 3);
    dump primo = leggi_dump(e.uscita, 0);
    // Starting at primo.fine skips the first dump; starting at 0 again would compare it with
    // itself.
    dump secondo = leggi_dump(e.uscita, primo.fine);
    EXPECT_EQ(primo.mappa, secondo.mappa);
    EXPECT_EQ(conta(e.uscita, "procedurale 10y\n"), 2 * 1295);
}
