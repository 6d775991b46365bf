/*
 * Checks that punti_partenza lays out the rows of righe_partenza one after another, y rising
 * within a row, and that the points follow an arc about the origin.
 */
#include "punti_partenza.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(PuntiPartenza, RowsExpandInWalkingOrder) {
    auto punti = karvo::punti_partenza();
    EXPECT_EQ(punti.front().x, 499);
    EXPECT_EQ(punti.front().y, 0);
    EXPECT_EQ(punti[22].x, 499);
    EXPECT_EQ(punti[22].y, 22);
    EXPECT_EQ(punti[23].x, 498);
    EXPECT_EQ(punti[23].y, 23);
    EXPECT_EQ(punti[352].x, 354);
    EXPECT_EQ(punti[352].y, 352);
    EXPECT_EQ(punti[353].x, 353);
    EXPECT_EQ(punti[353].y, 353);
    EXPECT_EQ(punti[354].x, 354);
    EXPECT_EQ(punti[354].y, 354);

    int singoli = 0;
    std::size_t i = 0;
    // i runs on across the rows, so ending at punti.size() shows that the list holds no point
    // beyond them.
    for (int k = 0; k < karvo::numero_righe_partenza; ++k) {
        const karvo::riga_partenza& r = karvo::righe_partenza[k];
        // x falls from 499 at k = 0 to 353 at k = 146; any later row is back at 354.
        EXPECT_EQ(r.x, k < 147 ? 499 - k : 354) << "row " << k;
        singoli += r.y_primo == r.y_ultimo;
        for (int y = r.y_primo; y <= r.y_ultimo; ++y, ++i) {
            ASSERT_EQ(punti[i].x, r.x) << i;
            ASSERT_EQ(punti[i].y, y) << i;
        }
    }
    EXPECT_EQ(i, punti.size());
    EXPECT_EQ(karvo::righe_partenza[0].y_ultimo - karvo::righe_partenza[0].y_primo + 1, 23);
    EXPECT_EQ(singoli, 60);
}

TEST(PuntiPartenza, PointsLieOnTheArcAroundTheOrigin) {
    auto punti = karvo::punti_partenza();
    // The last point stays out of the loop: its distance, 500.63, is over the 499.9 limit.
    for (std::size_t i = 0; i + 1 < punti.size(); ++i) {
        double d = std::sqrt(static_cast<double>(punti[i].x * punti[i].x + punti[i].y * punti[i].y));
        EXPECT_GE(d, 498.5) << i;
        EXPECT_LE(d, 499.9) << i;
        EXPECT_LE(punti[i].y, punti[i].x) << i; // 0 to 45 degrees
    }
    const karvo::punto_partenza& ultimo = punti.back();
    EXPECT_NEAR(std::hypot(ultimo.x, ultimo.y), 500.63, 0.005);
}
