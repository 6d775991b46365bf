// Without an X display the program starts, prints its menu and runs every option that needs no window.
#include "sessione.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(SenzaDisplay, EveryOptionWithoutAWindowWorks) {
    // Each option needs no window and reads nothing more from the console.
    const char* const opzioni[] = {"1",  "2",  "3",  "4",  "7",  "9",  "10", "11",
                                   "12", "13", "16", "19", "20", "22", "23", "24"};
    std::string ingresso;
    for (const char* o : opzioni)
        ingresso += std::string(o) + "\n";
    ingresso += "0\n";
    struct caso {
        const char* descrizione;
        const char* display; // nullptr: no DISPLAY at all
    } casi[] = {{"no DISPLAY", nullptr}, {"DISPLAY naming no server", ":4242"}};
    for (const caso& c : casi) {
        opzioni_sessione o;
        o.ingresso = ingresso;
        o.risorse = true;
        o.display = c.display != nullptr;
        // Sixteen options, the world map among them: near 1 s under the sanitizers.
        o.secondi_massimi = 15;
        if (c.display != nullptr) setenv("DISPLAY", c.display, 1);
        auto e = esegui_karvo(o);
        unsetenv("DISPLAY");
        EXPECT_FALSE(e.scaduto) << c.descrizione;
        EXPECT_EQ(e.stato, 0) << c.descrizione << "\n" << e.errori;
        EXPECT_EQ(conta(e.uscita, testo_menu()), static_cast<int>(std::size(opzioni)) + 1) << c.descrizione;
        EXPECT_EQ(e.uscita.compare(0, testo_menu().size(), testo_menu()), 0) << c.descrizione;
        EXPECT_EQ(conta(e.uscita, "valore di map "), 4900) << c.descrizione;
        EXPECT_TRUE(e.esiste("C:lista.txt")) << c.descrizione;
        EXPECT_EQ(e.errori.find("X11"), std::string::npos) << c.descrizione << "\n" << e.errori;
    }
}
