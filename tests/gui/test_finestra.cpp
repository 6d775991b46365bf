// The main window opens before main: it is there when the console menu is first printed.
#include "schermo.h"

#include <gtest/gtest.h>

TEST(FinestraPrincipale, IsOpenWithItsTitleSizeAndStyleWhenTheMenuFirstAppears) {
    xvfb x;
    ASSERT_TRUE(x.pronto());
    // No input yet: karvo prints its menu and waits for the first option.
    processo_karvo k(x.display(), opzioni_sessione{});
    ASSERT_TRUE(k.attendi_testo("inserisci numero\n", attesa)) << k.uscita();
    // One look, no waiting: the window must already be mapped.
    unsigned long id = attendi_finestra(x.display(), "KARVO -Alpha Version 0.0.1.11-", 0);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(k.uscita(), testo_menu());

    geometria g = geometria_finestra(x.display(), id);
    EXPECT_EQ(g.larghezza, 1360);
    EXPECT_EQ(g.altezza, 768);
    std::string info = comando_x(x.display(), "xwininfo -id " + std::to_string(id));
    EXPECT_NE(info.find("Depth: 24"), std::string::npos) << info; // the deepest the server offers
    // Default style: a close box (the WM_DELETE_WINDOW protocol) and a resizable frame (no fixed size).
    std::string proprieta = comando_x(x.display(), "xprop -id " + std::to_string(id));
    EXPECT_NE(proprieta.find("WM_DELETE_WINDOW"), std::string::npos) << proprieta;
    EXPECT_EQ(proprieta.find("program specified maximum size"), std::string::npos) << proprieta;

    k.scrivi("0\n");
    ASSERT_TRUE(k.attendi_fine(attesa));
    EXPECT_EQ(k.stato(), 0);
}
