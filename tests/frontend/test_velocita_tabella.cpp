// The speed test's start points, against what the table is known to hold.
#include "grafica_SFML_test.h"
#include "punti_partenza.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

using karvo::punto_prova;

namespace {
// Distance from (0, 0). The squares are summed as int, which is ample here: (354, 354) gives
// 250632, whose root is 500.631601.
double distanza(const punto_prova& p) {
    return std::sqrt(static_cast<double>(p.x * p.x + p.y * p.y));
}
// Rounds to six decimals as text, so irrational distances can be compared exactly with literals.
std::string sei_decimali(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%f", v);
    return buf;
}
} // namespace

TEST(TabellaPartenze, RowsAndPointsAsTheTestWalksThem) {
    const std::vector<punto_prova> punti = karvo::punti_prova();
    ASSERT_EQ(punti.size(), 355u);

    std::map<int, int> per_riga;
    for (std::size_t i = 0; i < punti.size(); ++i) {
        const punto_prova& p = punti[i];
        EXPECT_EQ(p.y, static_cast<int>(i)) << "every y once, in order";
        // A row's x falls by one per row from 499, except in row 147, where the rule would give
        // 352 and the table holds 354.
        EXPECT_EQ(p.x, p.riga == 147 ? 354 : 499 - p.riga) << i;
        if (i > 0) {
            // The row may stay or rise by one, so with 0 first and 147 last no row number is
            // skipped.
            EXPECT_TRUE(p.riga == punti[i - 1].riga || p.riga == punti[i - 1].riga + 1) << i;
        }
        EXPECT_GE(p.x, 353);
        EXPECT_LE(p.x, 499);
        ++per_riga[p.riga];
    }
    ASSERT_EQ(per_riga.size(), 148u);
    EXPECT_EQ(per_riga.begin()->first, 0);
    EXPECT_EQ(per_riga.rbegin()->first, 147);
    int singoli = 0, piu_lunga = 0;
    for (const auto& [riga, quanti] : per_riga) {
        singoli += quanti == 1;
        // The strict comparison keeps the earliest row on a tie. Row 0 is already in the map, so
        // this lookup inserts nothing during the iteration.
        if (quanti > per_riga[piu_lunga]) piu_lunga = riga;
    }
    EXPECT_EQ(singoli, 60);
    EXPECT_EQ(piu_lunga, 0);
    EXPECT_EQ(per_riga[0], 23);

    // The last three stand alone: (354, 352), (353, 353), (354, 354).
    const punto_prova ultimi[] = {{145, 354, 352}, {146, 353, 353}, {147, 354, 354}};
    // Indices 352 to 354 are within range because the size was asserted to be 355 above.
    for (int k = 0; k < 3; ++k) {
        const punto_prova& p = punti[352 + k];
        EXPECT_EQ(p.riga, ultimi[k].riga);
        EXPECT_EQ(p.x, ultimi[k].x);
        EXPECT_EQ(p.y, ultimi[k].y);
    }
    EXPECT_EQ(punti.front().x, 499);
    EXPECT_EQ(punti.front().y, 0);
}

TEST(TabellaPartenze, DistancesFromTheBall) {
    const std::vector<punto_prova> punti = karvo::punti_prova();
    ASSERT_EQ(punti.size(), 355u);
    EXPECT_EQ(sei_decimali(distanza(punti.front())), "499.000000");
    EXPECT_EQ(sei_decimali(distanza(punti.back())), "500.631601");
    // The bound i + 1 leaves out the last point, whose distance of 500.63 lies above the 499.9
    // limit.
    for (std::size_t i = 0; i + 1 < punti.size(); ++i) {
        EXPECT_GE(distanza(punti[i]), 498.5) << i;
        EXPECT_LE(distanza(punti[i]), 499.9) << i;
        EXPECT_LE(punti[i].y, punti[i].x) << "within 45 degrees";
    }
}

TEST(TabellaPartenze, EngineTableExpandsToTheSamePoints) {
    const auto punti = karvo::punti_partenza();
    const std::vector<punto_prova> prova = karvo::punti_prova();
    ASSERT_EQ(prova.size(), punti.size());
    for (std::size_t i = 0; i < punti.size(); ++i) {
        EXPECT_EQ(prova[i].x, punti[i].x) << i;
        EXPECT_EQ(prova[i].y, punti[i].y) << i;
        // The row number indexes the engine's table directly, so both tables must keep the same
        // row order.
        const karvo::riga_partenza& r = karvo::righe_partenza[prova[i].riga];
        EXPECT_EQ(r.x, punti[i].x) << i;
        EXPECT_GE(punti[i].y, r.y_primo) << i;
        EXPECT_LE(punti[i].y, r.y_ultimo) << i;
    }
}
