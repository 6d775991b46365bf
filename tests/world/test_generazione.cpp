#include "cattura.h"
#include "orologio.h"
#include "world.h"
#include "world_regole.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {
using karvo::mondo::lato;

world mondo; // static storage: all 0 until generated, as the console's global

std::time_t seme_fisso = 1797000000;
void fissa_orologio(std::time_t seme) {
    seme_fisso = seme;
    karvo::orologio = [] { return seme_fisso; };
}

// The value that the stream seeded with seme yields at the given 1-based draw.
int estrazione(std::time_t seme, int numero) {
    std::srand(static_cast<unsigned>(seme));
    int v = 0;
    for (int i = 0; i < numero; ++i)
        v = std::rand();
    return v;
}

std::string genera(world& w) {
    inizia_cattura();
    EXPECT_EQ(w.world_generate(0), &w);
    return fine_cattura();
}

bool mappe_uguali(const world& a, const world& b) {
    return std::memcmp(a.map, b.map, sizeof a.map) == 0;
}

int celle_di_terra(const world& w) {
    int n = 0;
    for (const auto& colonna : w.map)
        for (int c : colonna)
            n += (c >= 20 && c <= 29);
    return n;
}

std::string progresso_atteso() {
    std::string s = "procedurale 100\n";
    for (int t = 1; t <= 35; ++t) {
        s += "procedurale 10x\n";
        for (int k = 0; k < 2 * t + 1; ++k)
            s += t == 1 ? "procedurale 10y\nprocedurale wealth\n" : "procedurale 10y\n";
        s += "LETTURA FINE CICLO X\n";
    }
    const std::string t79(79, '-'), t32(32, '-');
    s += "matrix cells value 1" + t79;
    for (int i = 0; i < 4; ++i)
        s += "matrix edge cells value 1" + t79;
    for (int i = 0; i < 2; ++i)
        s += "check matrix cells vertical" + t32;
    return s;
}
} // namespace

TEST(Generazione, GridBordersCentreAndDrawCount) {
    // Seeds across the whole unsigned range, the clock's own among them.
    for (std::time_t seme :
         {std::time_t{0}, std::time_t{1}, std::time_t{1797000000}, std::time_t{4294967295}}) {
        SCOPED_TRACE(seme);
        fissa_orologio(seme);
        genera(mondo);
        const int successiva = std::rand();

        int bordo = 0;
        for (int x = 0; x < lato; ++x)
            for (int y = 0; y < lato; ++y) {
                const int c = mondo.map[x][y];
                EXPECT_TRUE(c == 1 || (c >= 20 && c <= 29)) << x << "," << y << ": " << c;
                if (x == 0 || y == 0 || x == lato - 1 || y == lato - 1) bordo += (c == 1);
            }
        EXPECT_EQ(bordo, 276);
        EXPECT_EQ(mondo.map[34][35], 20);
        EXPECT_GT(celle_di_terra(mondo), 100);
        // The wealth draw and the 4,896 of the rings, nothing more.
        EXPECT_EQ(successiva, estrazione(seme, 4898));
        // The first ring's middle side cell comes from the draw right after the wealth draw.
        EXPECT_EQ(mondo.map[34][34], 20 + (estrazione(seme, 2) % 100 > 70));
        // The third ring's first side cell took its diagonal neighbour's value, so the second one
        // (the 15th draw) copies the cell above it with only the draw's rise.
        EXPECT_EQ(mondo.map[33][33], mondo.map[33][34] + (estrazione(seme, 15) % 100 > 70));
    }
}

TEST(Generazione, ProgressLinesInOrder) {
    fissa_orologio(1797000000);
    EXPECT_EQ(genera(mondo), progresso_atteso());
    // A later generation prints the same lines again.
    EXPECT_EQ(genera(mondo), progresso_atteso());
}

TEST(Generazione, SameSeedSameMapAlsoOnLaterGenerations) {
    static world primo, altro, terzo;
    fissa_orologio(1797000000);
    genera(primo);
    fissa_orologio(1797000001);
    genera(altro);
    fissa_orologio(1797000000);
    genera(terzo);
    EXPECT_FALSE(mappe_uguali(primo, altro));
    EXPECT_TRUE(mappe_uguali(primo, terzo));
    EXPECT_GT(celle_di_terra(terzo), 100);
    // Generating in place over an old map changes nothing either.
    genera(primo);
    EXPECT_TRUE(mappe_uguali(primo, terzo));
}

TEST(Generazione, FailingRandomDeviceKeepsCreditsAndTheMap) {
    static world buono;
    fissa_orologio(1797000000);
    genera(buono);

    karvo::dispositivo_crediti = "nessun-dispositivo";
    crediti_globali = 77;
    const std::string uscita = genera(mondo);
    const int successiva = std::rand();
    EXPECT_EQ(uscita, "errore dispositivo casuale\n" + progresso_atteso());
    EXPECT_EQ(crediti_globali, 77u);
    EXPECT_TRUE(mappe_uguali(mondo, buono));
    EXPECT_EQ(successiva, estrazione(1797000000, 4898));
}

TEST(Stampa, CreditsAsUnsignedDecimal) {
    inizia_cattura();
    mondo.print_global_credits();
    EXPECT_EQ(fine_cattura(), "0\n");

    crediti_globali = 18446744073709551615u;
    inizia_cattura();
    mondo.print_global_credits();
    EXPECT_EQ(fine_cattura(), "18446744073709551615\n");
}

TEST(Stampa, CellsXThenYAndCancel) {
    auto righe = [](bool zeri) {
        std::string s;
        char riga[64];
        for (int x = 0; x < lato; ++x)
            for (int y = 0; y < lato; ++y) {
                std::snprintf(riga, sizeof riga, "valore di map %i  X-%i Y-%i\n", zeri ? 0 : x * 100 - y, x,
                              y);
                s += riga;
            }
        return s;
    };
    for (int x = 0; x < lato; ++x)
        for (int y = 0; y < lato; ++y)
            mondo.map[x][y] = x * 100 - y;
    inizia_cattura();
    mondo.print_x_y();
    EXPECT_EQ(fine_cattura(), righe(false));

    mondo.cancel();
    inizia_cattura();
    mondo.print_x_y();
    EXPECT_EQ(fine_cattura(), righe(true));
}
