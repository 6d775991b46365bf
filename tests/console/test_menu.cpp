#include "sessione.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {
std::string menu_volte(int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += testo_menu();
    return s;
}
} // namespace

TEST(Menu, NumbersWithoutAnOptionReprintTheMenu) {
    for (const char* n : {"6", "26", "-1", "999"}) {
        auto e = esegui_karvo(std::string(n) + "\n0\n");
        EXPECT_EQ(e.stato, 0) << n;
        EXPECT_EQ(e.uscita, menu_volte(2)) << n;
    }
}

TEST(Menu, FailedReadsEndTheLoop) {
    // A word, empty input, end of input after a number, a number beyond int range.
    struct caso {
        const char* ingresso;
        // One menu for each number read, plus one for the read that fails: "6 6 6" gives three and
        // then a fourth at the end of input.
        int menu;
    } casi[] = {{"parola\n", 1},     {"", 1},
                {"\n\n  \n", 1},     {"6", 2},
                {"6\n", 2},          {"99999999999\n", 1},
                {"2147483648\n", 1}, {"-2147483649\n", 1},
                {"+\n", 1},          {"6 6 6", 4}};
    for (const auto& c : casi) {
        auto e = esegui_karvo(c.ingresso);
        EXPECT_EQ(e.stato, 0) << c.ingresso;
        EXPECT_FALSE(e.scaduto) << c.ingresso;
        EXPECT_EQ(e.uscita, menu_volte(c.menu)) << c.ingresso;
    }
}

TEST(Menu, TrailingLettersAreLeftForTheNextRead) {
    // "19x": option 19 runs, then the read of "x" fails and ends the loop. The lines after it tell
    // this from a menu that drops the rest of the line: that one would run 19 again.
    auto e = esegui_karvo("19x\n19\n0\n");
    EXPECT_EQ(e.stato, 0);
    EXPECT_EQ(conta(e.uscita, "caricato su memoria\n"), 1);
    EXPECT_EQ(conta(e.uscita, testo_menu()), 2);
}

TEST(Menu, OptionFivePrintsFineGiocoAndReadsNothingMore) {
    auto e = esegui_karvo("5\n19\n0\n");
    EXPECT_EQ(e.stato, 0);
    // A single menu shows that the 19 and the 0 after the 5 were never acted on.
    EXPECT_EQ(e.uscita, testo_menu() + "FINE GIOCO\n");
}

TEST(Menu, OptionNineteenShowsTheStartUpStrengthEveryRun) {
    // The first player's strength is the 8th number of the unseeded stream: `a` takes 7 before it.
    std::srand(1);
    for (int i = 0; i < 7; ++i)
        std::rand();
    std::string atteso = testo_menu() + "caricato su memoria\nprova " + std::to_string(std::rand() % 100) +
                         "\n" + testo_menu();
    // Two separate processes must show the same strength, since the start-up stream has no seed
    // from the clock.
    for (int volta = 0; volta < 2; ++volta) {
        auto e = esegui_karvo("19\n0\n");
        ASSERT_EQ(e.stato, 0);
        EXPECT_EQ(e.uscita, atteso);
    }
}

TEST(Menu, OptionTenTwiceInOneSecondThrowsTheSameNumber) {
    opzioni_sessione o;
    o.ingresso = "10\n10\n0\n";
    o.orologio = "2026-12-21 12:00:00";
    auto e = esegui_karvo(o);
    // faketime reads the clock as local time; the die is the seed's first draw.
    std::srand(static_cast<unsigned>(ora_locale(2026, 12, 21, 12)));
    // The remainder is 0 to 5, so the throw is 1 to 6.
    const std::string tiro = "X " + std::to_string(std::rand() % 6 + 1) + "\n";
    ASSERT_EQ(e.stato, 0);
    EXPECT_EQ(e.uscita, testo_menu() + tiro + testo_menu() + tiro + testo_menu());
}

TEST(Menu, SeveralOptionsOnOneLine) {
    auto e = esegui_karvo("1 2 19 0\n");
    EXPECT_EQ(e.stato, 0);
    EXPECT_EQ(conta(e.uscita, testo_menu()), 4);
    std::size_t genera = e.uscita.find("Genera umani\n");
    std::size_t riempi = e.uscita.find("Riempi classi\n");
    std::size_t memoria = e.uscita.find("caricato su memoria\n");
    EXPECT_LT(genera, riempi);
    EXPECT_LT(riempi, memoria);
    // npos is the largest size_t, so the two comparisons above already fail if either earlier text
    // is missing; only the last one needs its own check.
    EXPECT_NE(memoria, std::string::npos);
    EXPECT_TRUE(e.esiste("C:lista.txt"));
}
