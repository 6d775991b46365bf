// The world-map view on the main window: every square shows the colour of the printed map value.
#include "strada.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace {
using colore = immagine::colore;

// The colour table, row by row; any value it does not list is grey.
colore colore_valore(int v) {
    const colore grigio{55, 55, 55}, verde_scuro{50, 120, 30};
    if (v == 1 || v == 30) return verde_scuro;
    if (v >= 20 && v <= 29) {
        const int verde[10] = {0, 28, 56, 85, 113, 141, 170, 198, 226, 255};
        return {255, verde[v - 20], 0};
    }
    if (v >= 31 && v <= 34) return {0, 255, 0};
    if (v >= 70 && v <= 79) return {255, 0, 255};
    if (v >= 90 && v <= 99) return {0, 255, 255};
    return grigio;
}

struct mappa {
    int valore[70][70] = {};
    bool letta[70][70] = {};
};

// The map as printed cell by cell ("valore di map %i  X-%i Y-%i"); false unless all 4,900 cells came.
bool leggi_mappa(const std::string& uscita, mappa& m) {
    const std::string chiave = "valore di map ";
    int celle = 0;
    for (std::size_t p = uscita.find(chiave); p != std::string::npos; p = uscita.find(chiave, p + 1)) {
        int v, x, y;
        if (std::sscanf(uscita.c_str() + p + chiave.size(), "%d  X-%d Y-%d", &v, &x, &y) != 3) return false;
        if (x < 0 || x >= 70 || y < 0 || y >= 70 || m.letta[x][y]) return false;
        m.valore[x][y] = v;
        m.letta[x][y] = true;
        ++celle;
    }
    return celle == 4900;
}

// First difference between the picture and the map, "" when there is none. Cell (i, j) covers
// x 300 + 10i to 309 + 10i and y 720 - 10j to 729 - 10j; around the grid the window is black.
std::string confronta(const immagine& im, const mappa& m) {
    if (im.larghezza != 1360 || im.altezza != 768)
        return "picture of " + std::to_string(im.larghezza) + "x" + std::to_string(im.altezza);
    auto scrivi = [](const colore& c) {
        return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
    };
    for (int i = 0; i < 70; ++i)
        for (int j = 0; j < 70; ++j) {
            const colore atteso = colore_valore(m.valore[i][j]);
            const int x0 = 300 + 10 * i, y0 = 720 - 10 * j;
            for (auto [dx, dy] : {std::pair{0, 0}, {9, 0}, {0, 9}, {9, 9}, {5, 5}}) {
                colore c = im.pixel(x0 + dx, y0 + dy);
                if (!(c == atteso))
                    return "cell " + std::to_string(i) + "," + std::to_string(j) + " value " +
                           std::to_string(m.valore[i][j]) + ": " + scrivi(c) + " for " + scrivi(atteso);
            }
        }
    const colore nero{0, 0, 0};
    for (int k = 0; k < 700; ++k)
        for (auto [x, y] : {std::pair{299, 30 + k}, {1000, 30 + k}, {300 + k, 29}, {300 + k, 730}})
            if (!(im.pixel(x, y) == nero))
                return "not black at " + std::to_string(x) + "," + std::to_string(y);
    return "";
}

// Every value the table names, its neighbours and some beyond, so that neighbouring squares differ.
std::string mappa_di_prova() {
    std::ostringstream s;
    for (int x = 0; x < 70; ++x)
        for (int y = 0; y < 70; ++y)
            s << (x * 70 + y * 3) % 111 - 5 << ' ';
    return s.str();
}
} // namespace

TEST(VistaMappa, ScreenshotMatchesThePrintedMapSquareBySquare) {
    xvfb x;
    ASSERT_TRUE(x.pronto());
    const std::string viewer = KARVO_VISTA_MAPPA;
    struct caso {
        const char* descrizione;
        bool da_file;
    } casi[] = {{"a generated world", false}, {"every value of the table", true}};
    for (const caso& c : casi) {
        opzioni_sessione o;
        o.risorse = true;
        if (c.da_file) o.file["mappa.txt"] = mappa_di_prova();
        processo_karvo k(x.display(), o, viewer);
        // The view is built once its last trace is out.
        ASSERT_TRUE(k.attendi_testo("fine ciclo x", attesa)) << c.descrizione;
        mappa m;
        ASSERT_TRUE(leggi_mappa(k.uscita(), m)) << c.descrizione;
        unsigned long id = attendi_finestra(x.display(), "KARVO -Alpha Version 0.0.1.11-", attesa);
        ASSERT_NE(id, 0u) << c.descrizione;
        // Frames come every few milliseconds; the first may not be on the screen yet.
        std::string differenza = "no picture";
        attendi_schermo(x.display(), id, [&](const immagine& im) {
            differenza = confronta(im, m);
            return differenza.empty();
        });
        EXPECT_EQ(differenza, "") << c.descrizione;
        chiudi_finestra(x.display(), id);
        ASSERT_TRUE(k.attendi_fine(attesa)) << c.descrizione;
        EXPECT_EQ(k.stato(), 0) << c.descrizione;
    }
}
