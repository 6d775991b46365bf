#include "sessione.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {
// FNV-1a of 64 bits: one number that changes with any byte of the text.
std::uint64_t impronta(const std::string& testo) {
    std::uint64_t h = 14695981039346656037u;
    for (unsigned char c : testo) {
        h ^= c;
        h *= 1099511628211u;
    }
    return h;
}

// The value the dump prints for cell (x, y), -1 when that line does not name the cell.
int cella(const std::vector<std::string>& righe, int x, int y) {
    int v = -1, rx = -1, ry = -1;
    const std::size_t k = static_cast<std::size_t>(70 * x + y);
    if (k >= righe.size()) return -1;
    if (std::sscanf(righe[k].c_str(), "valore di map %d  X-%d Y-%d", &v, &rx, &ry) != 3) return -1;
    return rx == x && ry == y ? v : -1;
}
} // namespace

// The map of one fixed second, as worked out apart from this code, from the generator's rules and
// the C library's rand seeded with the same second.
TEST(Sessione, OptionTwentyPrintsTheMapOfTheClocksSecond) {
    // faketime reads its clock in the local zone; in UTC the seed is 1797854400 on every machine.
    setenv("TZ", "UTC0", 1);
    tzset();
    opzioni_sessione o;
    o.ingresso = "20\n0\n";
    o.orologio = "2026-12-21 12:00:00";
    auto e = esegui_karvo(o);
    ASSERT_EQ(e.stato, 0);
    const std::string& menu = testo_menu();
    ASSERT_TRUE(inizia_con(e.uscita, menu));
    ASSERT_TRUE(finisce_con(e.uscita, "\n" + menu));

    // Progress, map dump and credits line between the two menus; the dump's first line goes on
    // from the clean-up texts.
    const std::string testo = e.uscita.substr(menu.size(), e.uscita.size() - 2 * menu.size());
    const std::size_t mappa = testo.find("valore di map ");
    const std::size_t crediti = testo.rfind('\n', testo.size() - 2) + 1;
    ASSERT_NE(mappa, std::string::npos);
    ASSERT_LT(mappa, crediti);
    EXPECT_EQ(impronta(testo.substr(0, mappa)), 0x3bd425b308f2b082u) << "progress lines";
    const std::string dump = testo.substr(mappa, crediti - mappa);
    EXPECT_EQ(impronta(dump), 0xef364bd433ae6e48u) << "map dump";
    const std::string numero = testo.substr(crediti, testo.size() - 1 - crediti);
    EXPECT_FALSE(numero.empty());
    EXPECT_EQ(numero.find_first_not_of("0123456789"), std::string::npos) << numero;

    const std::vector<std::string> righe = dividi_righe(dump);
    ASSERT_EQ(righe.size(), 4900u);
    struct caso {
        int x, y, valore;
        const char* perche;
    } casi[] = {
        {34, 35, 20, "the centre"},
        {34, 34, 20, "first ring, a draw of 70 or less"},
        {35, 34, 21, "first ring, a draw above 70"},
        {32, 33, 21, "first cell of the third ring's line, from its diagonal neighbour"},
        {33, 33, 21, "copied from the cell above"},
        {45, 40, 23, "inner land"},
        {20, 20, 28, "outer land"},
        {7, 23, 29, "the highest land"},
        {1, 1, 1, "grew past 29"},
        {50, 50, 1, "still 30 after the growth"},
        {5, 23, 1, "land between no land along y"},
        {10, 23, 1, "land between no land along x only"},
        {0, 35, 1, "border"},
        {69, 69, 1, "border never drawn"},
    };
    for (const caso& c : casi)
        EXPECT_EQ(cella(righe, c.x, c.y), c.valore) << c.x << "," << c.y << ": " << c.perche;
    int terra = 0;
    for (int x = 0; x < 70; ++x)
        for (int y = 0; y < 70; ++y) {
            const int v = cella(righe, x, y);
            ASSERT_NE(v, -1) << righe[static_cast<std::size_t>(70 * x + y)];
            terra += v >= 20 && v <= 29;
        }
    EXPECT_EQ(terra, 1947);
}
