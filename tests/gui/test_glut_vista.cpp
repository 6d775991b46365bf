// Option 8 under a private X server: the GLUT view's points, its keys and its ways back to the menu.
#include "strada.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {
using pixel = std::pair<int, int>; // window column, row (downwards)

const std::string fine_menu = "25- test velocit\xE0\n";

std::set<pixel> bianchi(const immagine& im) {
    std::set<pixel> s;
    for (int y = 0; y < im.altezza; ++y)
        for (int x = 0; x < im.larghezza; ++x)
            if (im.pixel(x, y) == immagine::colore{255, 255, 255}) s.insert({x, y});
    return s;
}

// The window's white pixels once there are at least quanti, or the last ones seen when the wait ends.
std::set<pixel> attendi_bianchi(const std::string& d, unsigned long w, std::size_t quanti) {
    std::set<pixel> visti;
    attendi_schermo(d, w, [&](const immagine& im) {
        visti = bianchi(im);
        return visti.size() >= quanti;
    });
    return visti;
}

// A point of size 1 at GL (x, y) lights the pixel whose lower-left corner it is.
pixel punto_1(int x, int y) {
    return {x, 499 - y};
}
// A point of size 4 lights the 4 x 4 square around it.
std::set<pixel> punto_4(int x, int y) {
    std::set<pixel> s;
    for (int i = -2; i < 2; ++i)
        for (int k = -2; k < 2; ++k)
            s.insert({x + i, 500 - y + k});
    return s;
}

// The positions that the match steps reported, in order ("x y POSIZIONE giocatore 1 fine turno").
std::vector<pixel> posizioni(const std::string& uscita) {
    std::vector<pixel> v;
    const std::string ago = " POSIZIONE giocatore 1 fine turno";
    for (std::size_t p = uscita.find(ago); p != std::string::npos; p = uscita.find(ago, p + 1)) {
        std::size_t inizio = uscita.rfind('\n', p);
        inizio = inizio == std::string::npos ? 0 : inizio + 1;
        int x = 0, y = 0;
        if (std::sscanf(uscita.c_str() + inizio, "%d %d", &x, &y) == 2) v.push_back({x, y});
    }
    return v;
}

class VistaGlut : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(x.pronto()); }
    // The view's window, once it is up where the view places it.
    unsigned long apri(processo_karvo& k) {
        unsigned long w = attendi_finestra(x.display(), "Karvo", attesa);
        EXPECT_NE(w, 0u) << k.uscita();
        return w;
    }
    xvfb x;
};
} // namespace

TEST_F(VistaGlut, PointsFromMouseAndKeysThenEReturnsAndTheViewOpensAgain) {
    opzioni_sessione o;
    o.ingresso = "7\n8\n";
    processo_karvo k(x.display(), o);
    const std::string& d = x.display();
    unsigned long w = apri(k);
    ASSERT_NE(w, 0u);
    geometria g = geometria_finestra(d, w);
    EXPECT_EQ(g.x, 40);
    EXPECT_EQ(g.y, 40);
    EXPECT_EQ(g.larghezza, 500);
    EXPECT_EQ(g.altezza, 500);

    // Left press at (250, 100): GL (250, 400). Right and middle presses draw nothing.
    std::set<pixel> atteso = {punto_1(250, 400)};
    clic(d, w, 250, 100, 1);
    clic(d, w, 100, 300, 3);
    clic(d, w, 300, 300, 2);
    EXPECT_EQ(attendi_bianchi(d, w, 1), atteso);
    EXPECT_TRUE(finestra_esiste(d, w));

    // Space: one step of each kind, then two size-4 points; 'p' the ball at (0, 0), size 1 again.
    premi_tasto(d, w, "space");
    std::set<pixel> dopo_spazio = attendi_bianchi(d, w, 33);
    premi_tasto(d, w, "p");
    std::set<pixel> dopo_p = attendi_bianchi(d, w, 34);
    for (const char* altro : {"P", "E", "Return", "q"})
        premi_tasto(d, w, altro);
    std::set<pixel> dopo_altri = bianchi(cattura(d, w));

    premi_tasto(d, w, "e");
    ASSERT_TRUE(k.attendi_testo(fine_menu, attesa, 3)) << k.uscita();
    std::string uscita = k.uscita();
    ASSERT_EQ(uscita.rfind(testo_menu() + testo_menu(), 0), 0u);
    EXPECT_NE(uscita.find("posizione giocatore finale X "), std::string::npos);

    // Option 8's two steps, then the space bar's two: element 0 followed the third.
    std::vector<pixel> pos = posizioni(uscita);
    ASSERT_EQ(pos.size(), 4u) << uscita;
    std::set<pixel> con_spazio = atteso;
    for (const pixel& p : punto_4(pos[2].first, pos[2].second))
        con_spazio.insert(p);
    for (const pixel& p : punto_4(40, 70))
        con_spazio.insert(p);
    EXPECT_EQ(dopo_spazio, con_spazio);
    con_spazio.insert(punto_1(0, 0));
    EXPECT_EQ(dopo_p, con_spazio);
    EXPECT_EQ(dopo_altri, con_spazio);

    // A second opening: a new window, back at GL's point size 1.
    k.scrivi("8\n");
    unsigned long w2 = apri(k);
    ASSERT_NE(w2, 0u);
    clic(d, w2, 10, 10, 1);
    std::set<pixel> nuovo = {punto_1(10, 490)};
    EXPECT_EQ(attendi_bianchi(d, w2, 1), nuovo);
    premi_tasto(d, w2, "e");
    ASSERT_TRUE(k.attendi_testo(fine_menu, attesa, 4)) << k.uscita();
    k.scrivi("0\n");
    ASSERT_TRUE(k.attendi_fine(attesa));
    EXPECT_EQ(k.stato(), 0);
}

TEST_F(VistaGlut, BeforeTheGridsExistTheStepsStillRun) {
    opzioni_sessione o;
    o.ingresso = "8\n";
    processo_karvo k(x.display(), o);
    unsigned long w = apri(k);
    ASSERT_NE(w, 0u);
    premi_tasto(x.display(), w, "space");
    premi_tasto(x.display(), w, "e");
    ASSERT_TRUE(k.attendi_testo(fine_menu, attesa, 2)) << k.uscita();
    k.scrivi("0\n");
    ASSERT_TRUE(k.attendi_fine(attesa));
    EXPECT_EQ(k.stato(), 0);
    EXPECT_EQ(posizioni(k.uscita()).size(), 4u) << k.uscita();
}

// A close through the window system returns to the menu only after a right press.
TEST_F(VistaGlut, WindowCloseEndsTheProcessUnlessARightPressCameFirst) {
    for (bool destro : {true, false}) {
        opzioni_sessione o;
        o.ingresso = "7\n8\n";
        processo_karvo k(x.display(), o);
        unsigned long w = apri(k);
        ASSERT_NE(w, 0u);
        if (destro) clic(x.display(), w, 200, 200, 3);
        chiudi_finestra(x.display(), w);
        if (destro) {
            ASSERT_TRUE(k.attendi_testo(fine_menu, attesa, 3)) << k.uscita();
            k.scrivi("0\n");
        }
        ASSERT_TRUE(k.attendi_fine(attesa)) << destro;
        EXPECT_EQ(k.stato(), 0);
        EXPECT_EQ(conta(k.uscita(), fine_menu), destro ? 3 : 2);
    }
}

// The view opens on the display the command line names, and a display it cannot open, or one without
// GLX, is reported as a missing one is, with the menu going on; DISPLAY counts only where no -display
// is given, and a -display that GLUT takes as -geometry's value names none. Every opening sees the same
// command line.
TEST_F(VistaGlut, TheCommandLineChoosesTheDisplayAndOneThatCannotOpenIsReported) {
    const std::string nessuno = ":7391"; // no server listens there
    xvfb senza_glx({"-extension", "GLX"});
    ASSERT_TRUE(senza_glx.pronto());
    struct caso {
        const char* prova;
        std::string display; // DISPLAY, unset when empty
        std::vector<std::string> argomenti;
        int aperture; // views opened one after another; 0: option 8 reports it cannot
    } casi[] = {
        {"-display names a missing server", x.display(), {"-display", nessuno}, 0},
        {"-display with no name after it", x.display(), {"-display"}, 0},
        {"the last -display counts", x.display(), {"-display", x.display(), "-display", nessuno}, 0},
        {"-display names the server, DISPLAY unset", "", {"-display", x.display()}, 1},
        {"a second view on the -display named, DISPLAY unset", "", {"-display", x.display()}, 2},
        {"-display names a server without GLX, DISPLAY has it",
         x.display(),
         {"-display", senza_glx.display()},
         0},
        // GLUT takes the word after -geometry as its value, whatever it is.
        {"-geometry takes -display as its value, DISPLAY unset",
         "",
         {"-geometry", "-display", x.display()},
         0},
        {"-geometry takes -display as its value, DISPLAY has the server",
         x.display(),
         {"-geometry", "-display", nessuno},
         1},
    };
    // A row that fails ends there, and the next rows still run.
    auto riga = [&](const caso& c) {
        opzioni_sessione o;
        o.argomenti = c.argomenti;
        if (c.aperture == 0) o.ingresso = "8\n19\n0\n";
        finestre_nuove nuove(x.display());
        ASSERT_TRUE(nuove.pronto());
        processo_karvo k(c.display, o);
        for (int i = 1; i <= c.aperture; ++i) {
            // Past the menu, the main window of DISPLAY (if any) has been mapped.
            ASSERT_TRUE(k.attendi_testo(fine_menu, attesa, i)) << k.uscita();
            std::size_t prima = nuove.mappate().size();
            k.scrivi("8\n");
            unsigned long w = apri(k);
            ASSERT_NE(w, 0u);
            EXPECT_EQ(nuove.mappate().size(), prima + 1) << "not a new window";
            premi_tasto(x.display(), w, "e");
        }
        if (c.aperture > 0) {
            ASSERT_TRUE(k.attendi_testo(fine_menu, attesa, c.aperture + 1)) << k.uscita();
            k.scrivi("0\n");
        }
        ASSERT_TRUE(k.attendi_fine(attesa)) << k.uscita();
        EXPECT_EQ(k.stato(), 0) << k.uscita();
        const bool detto = k.uscita().find("impossibile aprire la finestra opengl.\n") != std::string::npos;
        EXPECT_EQ(detto, c.aperture == 0) << k.uscita();
        EXPECT_EQ(conta(k.uscita(), fine_menu), c.aperture == 0 ? 3 : c.aperture + 1) << k.uscita();
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.prova);
        riga(c);
    }
}

namespace {
// Option 8 on the display :numero, which the view opens on, then its server stopped, option 8 again, a
// new server started on the number and option 8 a third time. occupato is set when another server took
// the number before the new one could start.
void vista_su_un_server_riavviato(int numero, bool& occupato) {
    const std::string nome = ":" + std::to_string(numero);
    std::optional<xvfb> primo(std::in_place, std::vector<std::string>{nome});
    if (!primo->pronto()) {
        occupato = true;
        return;
    }
    opzioni_sessione o;
    o.argomenti = {"-display", nome};
    o.ingresso = "8\n";
    processo_karvo k("", o);
    unsigned long w = attendi_finestra(nome, "Karvo", attesa);
    ASSERT_NE(w, 0u) << k.uscita();
    premi_tasto(nome, w, "e");
    ASSERT_TRUE(k.attendi_testo(fine_menu, attesa, 2)) << k.uscita();

    primo.reset();
    k.scrivi("8\n");
    const bool detto = k.attendi_testo(fine_menu, attesa, 3);
    xvfb secondo({nome});
    if (!secondo.pronto()) {
        occupato = true;
        return;
    }
    ASSERT_TRUE(detto) << k.uscita();
    EXPECT_EQ(conta(k.uscita(), "impossibile aprire la finestra opengl.\n"), 1) << k.uscita();

    k.scrivi("8\n");
    w = attendi_finestra(nome, "Karvo", attesa);
    ASSERT_NE(w, 0u) << k.uscita();
    premi_tasto(nome, w, "e");
    ASSERT_TRUE(k.attendi_testo(fine_menu, attesa, 4)) << k.uscita();
    k.scrivi("0\n");
    ASSERT_TRUE(k.attendi_fine(attesa)) << k.uscita();
    EXPECT_EQ(k.stato(), 0) << k.uscita();
    EXPECT_EQ(conta(k.uscita(), "posizione giocatore finale X "), 2) << k.uscita();
}
} // namespace

// The display named on the command line may go and come back while the program runs: gone, it is
// reported as a missing display is and the menu goes on; back, the view opens on it again.
TEST(VistaGlutRiavvio, AServerGoneIsReportedAndOneStartedAgainOpensTheView) {
    su_un_numero_libero([](int numero) {
        bool occupato = false;
        vista_su_un_server_riavviato(numero, occupato);
        return !occupato || HasFatalFailure();
    });
}
