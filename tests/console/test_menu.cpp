#include "sessione.h"

#include <gtest/gtest.h>

namespace {
std::string menu_volte(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += testo_menu();
    return s;
}
} // namespace

TEST(Menu, ZeroPrintsTheMenuOnceAndEnds) {
    auto e = esegui_karvo("0\n");
    EXPECT_EQ(e.stato, 0);
    EXPECT_EQ(e.uscita, testo_menu());
}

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
        int menu;
    } casi[] = {{"parola\n", 1}, {"", 1}, {"\n\n  \n", 1}, {"6", 2}, {"6\n", 2}, {"99999999999\n", 1},
                {"6 6 6", 4}};
    for (const auto& c : casi) {
        auto e = esegui_karvo(c.ingresso);
        EXPECT_EQ(e.stato, 0) << c.ingresso;
        EXPECT_FALSE(e.scaduto) << c.ingresso;
        EXPECT_EQ(e.uscita, menu_volte(c.menu)) << c.ingresso;
    }
}

TEST(Menu, TrailingLettersAreLeftForTheNextRead) {
    // "19x": option 19 runs, then the read of "x" fails and ends the loop.
    auto e = esegui_karvo("19x\n");
    EXPECT_EQ(e.stato, 0);
    EXPECT_EQ(conta(e.uscita, "caricato su memoria\n"), 1);
    EXPECT_EQ(conta(e.uscita, testo_menu()), 2);
}

TEST(Menu, OptionFivePrintsFineGiocoAndReadsNothingMore) {
    auto e = esegui_karvo("5\n19\n0\n");
    EXPECT_EQ(e.stato, 0);
    EXPECT_EQ(e.uscita, testo_menu() + "FINE GIOCO\n");
}

TEST(Menu, OptionNineteenShowsTheStartUpStrengthEveryRun) {
    auto e1 = esegui_karvo("19\n0\n");
    auto e2 = esegui_karvo("19\n0\n");
    ASSERT_EQ(e1.stato, 0);
    EXPECT_EQ(e1.uscita, e2.uscita);
    std::string atteso = testo_menu() + "caricato su memoria\nprova ";
    ASSERT_EQ(e1.uscita.compare(0, atteso.size(), atteso), 0);
}

TEST(Menu, OptionTenTwiceInOneSecondThrowsTheSameNumber) {
    opzioni_sessione o;
    o.ingresso = "10\n10\n0\n";
    o.orologio = "2026-12-21 12:00:00";
    auto e = esegui_karvo(o);
    ASSERT_EQ(e.stato, 0);
    std::string m = testo_menu();
    ASSERT_EQ(conta(e.uscita, m), 3);
    std::size_t p1 = e.uscita.find("X ", m.size());
    std::size_t p2 = e.uscita.find("X ", p1 + 1 + m.size());
    ASSERT_NE(p1, std::string::npos);
    ASSERT_NE(p2, std::string::npos);
    std::string t1 = e.uscita.substr(p1, e.uscita.find('\n', p1) - p1);
    std::string t2 = e.uscita.substr(p2, e.uscita.find('\n', p2) - p2);
    EXPECT_EQ(t1, t2);
    int v = std::stoi(t1.substr(2));
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 6);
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
    EXPECT_NE(memoria, std::string::npos);
    EXPECT_TRUE(e.esiste("C:lista.txt"));
}
