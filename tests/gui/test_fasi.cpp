// The windowed road of option 18 on a private X server: main menu, New Game, the management menu and
// its sub-menus, World Generate with the map, E back, and the window closes stage by stage.
#include "strada.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <regex>

namespace {
struct area {
    int x0, y0, x1, y1; // x1 and y1 excluded
};

// Pixels of a text's colour family inside an area; texts are anti-aliased, so the dominant channel
// tells the colour rather than the exact value.
int conta(const immagine& im, area a, const std::function<bool(immagine::colore)>& prova) {
    int n = 0;
    for (int y = a.y0; y < a.y1 && y < im.altezza; ++y)
        for (int x = a.x0; x < a.x1 && x < im.larghezza; ++x)
            n += prova(im.pixel(x, y));
    return n;
}
bool blu(immagine::colore c) {
    return c.b > 80 && 2 * c.r < c.b && 2 * c.g < c.b;
}
bool rosso(immagine::colore c) {
    return c.r > 80 && 2 * c.g < c.r && 2 * c.b < c.r;
}
bool verde(immagine::colore c) {
    return c.g > 80 && 2 * c.r < c.g && 2 * c.b < c.g;
}
bool ciano(immagine::colore c) {
    return c.g > 80 && c.b > 80 && 2 * c.r < c.g && 2 * c.r < c.b;
}
bool acceso(immagine::colore c) {
    return c.r + c.g + c.b > 0;
}

// Main menu and management menu item areas on the 1360 x 768 window.
const area voce_new_game{400, 100, 600, 145};
const area voce_world_generate{400, 400, 500, 415};
area voce_gestione(int k) {
    return {85, 38 + 38 * k, 320, 38 + 38 * k + 24};
}
const area testo_destra{640, 35, 1100, 62}; // a player's statistics or a team's name

bool menu_principale(const immagine& im) {
    return conta(im, voce_new_game, blu) > 20;
}
bool menu_gestione(const immagine& im) {
    return conta(im, voce_gestione(0), verde) > 20 && conta(im, voce_gestione(3), verde) > 20 &&
           conta(im, voce_new_game, acceso) == 0;
}

// The process ends within the bound and maps no window before it does; false as soon as one is mapped.
bool fine_senza_finestre(processo_karvo& k, finestre_nuove& nuove) {
    return attendi_che("the end of the program", attesa, 0, [&]() -> std::optional<bool> {
        if (!nuove.mappate().empty()) return false;
        if (k.attendi_fine(100)) return nuove.mappate().empty();
        return std::nullopt;
    });
}

int righe(const std::string& testo) {
    return static_cast<int>(std::count(testo.begin(), testo.end(), '\n'));
}
} // namespace

TEST(Fasi, EnterStartsNewGameReachesTheManagementMenuAndACloseThereEndsTheProcess) {
    strada s;
    ASSERT_NE(s.principale, 0u);
    ASSERT_TRUE(attendi_schermo(s.d(), s.principale, menu_principale));
    s.tasto("Return");
    ASSERT_TRUE(s.k->attendi_testo("prova interna menu 2 giocator", attesa)) << s.k->uscita();
    ASSERT_TRUE(attendi_schermo(s.d(), s.principale, menu_gestione));

    std::string uscita = s.k->uscita();
    EXPECT_NE(uscita.find("ERRORE 0ERRORE 1hai premuto play new game\n"), std::string::npos) << uscita;
    // New Game in an empty folder: an empty "lista.txt", ten players, nine teams.
    esito_sessione file;
    file.cartella = s.k->cartella();
    EXPECT_TRUE(file.esiste("lista.txt"));
    EXPECT_EQ(file.file("lista.txt"), "");
    EXPECT_EQ(righe(file.file("C:lista.txt")), 10);
    EXPECT_EQ(righe(file.file("C:lista_squadre.txt")), 9);

    // Once the process has gone, so have its windows: a window that opens is watched for until the end.
    finestre_nuove nuove(s.d());
    ASSERT_TRUE(nuove.pronto());
    chiudi_finestra(s.d(), s.principale);
    ASSERT_TRUE(fine_senza_finestre(*s.k, nuove)) << s.k->uscita();
    EXPECT_EQ(s.k->stato(), 0);
}

TEST(Fasi, BrowsingPlayersAndTeamsKeepsTheSelection) {
    strada s;
    ASSERT_NE(s.principale, 0u);
    ASSERT_TRUE(attendi_schermo(s.d(), s.principale, menu_principale));
    s.tasto("Return");
    ASSERT_TRUE(attendi_schermo(s.d(), s.principale, menu_gestione));

    // Player statistics: the texts appear at the right; Down twice shows the third player.
    s.tasto("Return");
    ASSERT_TRUE(s.k->attendi_testo("STAT GIOCATORI\n", attesa));
    s.tasto("Down");
    s.tasto("Down");
    ASSERT_TRUE(s.k->attendi_testo("contatore_humancontatore_human", attesa)) << s.k->uscita();
    immagine terzo;
    ASSERT_TRUE(attendi_schermo(s.d(), s.principale, [&](const immagine& im) {
        terzo = im;
        return conta(im, testo_destra, verde) > 20;
    }));
    s.tasto("Return");
    ASSERT_TRUE(s.k->attendi_testo("hai premuto la 1\n", attesa));
    ASSERT_TRUE(attendi_schermo(s.d(), s.principale,
                                [](const immagine& im) { return conta(im, testo_destra, acceso) == 0; }));

    // Item 0 is still the selected one: Enter opens the statistics again, still on the third player.
    s.tasto("Return");
    ASSERT_TRUE(s.k->attendi_testo("STAT GIOCATORI\n", attesa, 2));
    ASSERT_TRUE(attendi_schermo(s.d(), s.principale, [&](const immagine& im) {
        for (int y = testo_destra.y0; y < testo_destra.y1; ++y)
            for (int x = testo_destra.x0; x < testo_destra.x1; ++x)
                if (!(im.pixel(x, y) == terzo.pixel(x, y))) return false;
        return true;
    }));
    s.tasto("Return");
    ASSERT_TRUE(s.k->attendi_testo("hai premuto la 1\n", attesa, 2));

    // Teams: Down selects item 1 (cyan), Enter shows a team's name, Enter comes back on item 1.
    s.tasto("Down");
    ASSERT_TRUE(attendi_schermo(s.d(), s.principale, [](const immagine& im) {
        return conta(im, voce_gestione(1), ciano) > 20 && conta(im, voce_gestione(0), ciano) == 0;
    }));
    s.tasto("Return");
    ASSERT_TRUE(s.k->attendi_testo("SQUADRE\n", attesa));
    ASSERT_TRUE(attendi_schermo(s.d(), s.principale,
                                [](const immagine& im) { return conta(im, testo_destra, verde) > 20; }));
    s.tasto("Down");
    s.tasto("Return");
    ASSERT_TRUE(s.k->attendi_testo("hai premuto la 2\n", attesa));
    ASSERT_TRUE(attendi_schermo(s.d(), s.principale, [](const immagine& im) {
        return conta(im, testo_destra, acceso) == 0 && conta(im, voce_gestione(1), ciano) > 20;
    }));
    EXPECT_EQ(conta(s.k->uscita(), "contatore_human"), 2); // team browsing prints nothing

    chiudi_finestra(s.d(), s.principale);
    ASSERT_TRUE(s.k->attendi_fine(attesa));
    EXPECT_EQ(s.k->stato(), 0);
}

TEST(Fasi, WorldGenerateShowsTheMapAndEBringsBackTheMainMenuOnNewGame) {
    strada s;
    ASSERT_NE(s.principale, 0u);
    ASSERT_TRUE(attendi_schermo(s.d(), s.principale, menu_principale));
    for (const char* t : {"Down", "Down", "Down"})
        s.tasto(t);
    ASSERT_TRUE(attendi_schermo(s.d(), s.principale, [](const immagine& im) {
        return conta(im, voce_world_generate, blu) > 0 && conta(im, voce_new_game, blu) == 0;
    }));
    s.tasto("Return");
    ASSERT_TRUE(s.k->attendi_testo("fine ciclo x", attesa)) << s.k->uscita().substr(0, 4000);

    // The printed map, cell by cell.
    std::map<std::pair<int, int>, int> mappa;
    std::string uscita = s.k->uscita();
    EXPECT_NE(uscita.find("ERRORE 0ERRORE 1hai premuto world_generate"), std::string::npos);
    std::regex riga("valore di map (-?[0-9]+)  X-([0-9]+) Y-([0-9]+)\n");
    for (std::sregex_iterator i(uscita.begin(), uscita.end(), riga), fine; i != fine; ++i)
        mappa[{std::stoi((*i)[2]), std::stoi((*i)[3])}] = std::stoi((*i)[1]);
    ASSERT_EQ(mappa.size(), 4900u);

    // Each square's centre shows the colour of its cell's value: dark green for 1, red to yellow for 20
    // to 29, grey for anything else.
    auto colore = [](int v) -> immagine::colore {
        if (v == 1) return {50, 120, 30};
        if (v >= 20 && v <= 29) return {255, 255 * (v - 20) / 9, 0};
        return {55, 55, 55};
    };
    immagine im;
    ASSERT_TRUE(attendi_schermo(s.d(), s.principale, [&](const immagine& i) {
        im = i;
        return i.pixel(305, 725) == colore(mappa[{0, 0}]) && i.pixel(995, 35) == colore(mappa[{69, 69}]);
    }));
    int diversi = 0;
    for (const auto& [cella, valore] : mappa) {
        auto [i, j] = cella;
        diversi += !(im.pixel(300 + 10 * i + 5, 720 - 10 * j + 5) == colore(valore));
    }
    EXPECT_EQ(diversi, 0);

    // Up, Down and Enter change nothing; E goes back to a new start stage with New Game selected.
    s.tasto("Up");
    s.tasto("Return");
    s.tasto("e");
    ASSERT_TRUE(s.k->attendi_testo("ERRORE 0ERRORE 1", attesa, 2));
    ASSERT_TRUE(attendi_schermo(s.d(), s.principale, [](const immagine& im) {
        return menu_principale(im) && conta(im, voce_world_generate, blu) == 0 &&
               conta(im, voce_world_generate, rosso) > 0 && im.pixel(305, 725) == immagine::colore{0, 0, 0};
    }));
    s.tasto("Return");
    ASSERT_TRUE(s.k->attendi_testo("hai premuto play new game\n", attesa));
    ASSERT_TRUE(attendi_schermo(s.d(), s.principale, menu_gestione));
    chiudi_finestra(s.d(), s.principale);
    ASSERT_TRUE(s.k->attendi_fine(attesa));
    EXPECT_EQ(s.k->stato(), 0);
}

TEST(Fasi, ACloseOnTheWorldMapEndsTheProcess) {
    strada s;
    ASSERT_NE(s.principale, 0u);
    ASSERT_TRUE(attendi_schermo(s.d(), s.principale, menu_principale));
    for (const char* t : {"Down", "Down", "Down", "Return"})
        s.tasto(t);
    ASSERT_TRUE(s.k->attendi_testo("fine ciclo x", attesa));
    chiudi_finestra(s.d(), s.principale);
    ASSERT_TRUE(s.k->attendi_fine(attesa));
    EXPECT_EQ(s.k->stato(), 0);
}
