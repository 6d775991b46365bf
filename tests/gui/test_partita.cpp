// The match window on a private X server: reached from "Partita" or from a close of the main menu,
// the pitch, G1, the ball and the coach where the mapping puts them, P, the timing line and E.
#include "strada.h"

#include "../../tools/immagini.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <regex>
#include <vector>

// Last: Xlib's macros would clash with the headers above.
#include <X11/Xlib.h>

namespace {
namespace img = karvo::immagini;

immagine::colore colore_di(const img::immagine& i) {
    return {i.r, i.g, i.b};
}

// The smallest box holding every pixel of a colour; x1 and y1 are excluded, empty when x1 == 0.
struct riquadro {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = 0, y1 = 0;
    bool operator==(const riquadro& o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
};
riquadro trova(const immagine& im, immagine::colore c) {
    riquadro r;
    for (int y = 0; y < im.altezza; ++y)
        for (int x = 0; x < im.larghezza; ++x)
            if (im.pixel(x, y) == c) {
                r.x0 = std::min(r.x0, x), r.y0 = std::min(r.y0, y);
                r.x1 = std::max(r.x1, x + 1), r.y1 = std::max(r.y1, y + 1);
            }
    return r;
}
// The box a sprite of this image covers when its origin stands on (x, y).
riquadro sprite(const img::immagine& i, int x, int y, int ox, int oy) {
    return {x - ox, y - oy, x - ox + static_cast<int>(i.larghezza), y - oy + static_cast<int>(i.altezza)};
}
std::ostream& operator<<(std::ostream& o, const riquadro& r) {
    return o << "[" << r.x0 << "," << r.y0 << " - " << r.x1 << "," << r.y1 << ")";
}

// The main menu is on the screen once "New Game" shows at (400, 100).
bool menu_disegnato(const immagine& im) {
    for (int y = 100; y < 145; ++y)
        for (int x = 400; x < 600; ++x)
            if (im.pixel(x, y).b > 200) return true;
    return false;
}

// A key held down then sends no repeated presses, which would redraw the finished match.
void senza_ripetizione(const std::string& d) {
    Display* x = XOpenDisplay(d.c_str());
    if (x == nullptr) return;
    XKeyboardControl c{};
    c.auto_repeat_mode = AutoRepeatModeOff;
    XChangeKeyboardControl(x, KBAutoRepeatMode, &c);
    XSync(x, False);
    XCloseDisplay(x);
}

// G1's places: where partita held it before the first step (a new player's (354, 354)), then after each
// step by its "movimenti partita x-.. y-.." trace.
std::vector<std::pair<int, int>> posizioni_G1(const std::string& uscita) {
    std::vector<std::pair<int, int>> p{{354, 354}};
    std::regex riga("movimenti partita x-(-?[0-9]+) y-(-?[0-9]+)\n");
    for (std::sregex_iterator i(uscita.begin(), uscita.end(), riga), fine; i != fine; ++i)
        p.emplace_back(std::stoi((*i)[1]), std::stoi((*i)[2]));
    return p;
}

const std::regex riga_tempo("\nTempo di esecuzione : [0-9.e+-]+ secondi\n");
} // namespace

TEST(Partita, PartitaOpensTheMatchWindowWithPitchG1BallAndCoach) {
    strada s(senza_ripetizione);
    ASSERT_NE(s.principale, 0u);
    // New Game, then item 2 of the management menu.
    premi_tasto(s.d(), s.principale, "Return");
    ASSERT_TRUE(s.k->attendi_testo("prova interna menu 2 giocator", attesa));
    for (const char* t : {"Down", "Down", "Return"})
        premi_tasto(s.d(), s.principale, t);
    unsigned long w = attendi_finestra(s.d(), "Partita", attesa);
    ASSERT_NE(w, 0u) << s.k->uscita().substr(0, 3000);
    geometria g = geometria_finestra(s.d(), w);
    EXPECT_EQ(g.larghezza, 1324);
    EXPECT_EQ(g.altezza, 668);
    EXPECT_FALSE(finestra_esiste(s.d(), s.principale)); // closed before the match window opened

    // Let a step run and hold Right until the coach is seen moving; then a screenshot while the match
    // goes on. The traces printed before and after it bound the step whose G1 it shows.
    ASSERT_TRUE(s.k->attendi_testo("movimenti partita", attesa));
    abbassa_tasto(s.d(), w, "Right");
    EXPECT_TRUE(attendi_schermo(
        s.d(), w, [&](const immagine& i) { return trova(i, colore_di(img::mister)).x0 > 662; }));
    alza_tasto(s.d(), w, "Right");
    const immagine::colore ciano{0, 255, 255}, nero{0, 0, 0};
    immagine im;
    std::vector<std::pair<int, int>> posizioni;
    std::size_t prima = 0;
    auto fine = std::chrono::steady_clock::now() + std::chrono::milliseconds(attesa);
    do {
        prima = posizioni_G1(s.k->uscita()).size();
        im = cattura(s.d(), w);
        posizioni = posizioni_G1(s.k->uscita());
        if (!im.rgb.empty() && trova(im, colore_di(img::giocatore)).x1 != 0 && im.pixel(600, 400) == ciano)
            break;
    } while (std::chrono::steady_clock::now() < fine);
    ASSERT_FALSE(im.rgb.empty());
    // The cyan pitch covers x 412 to 912 and y 84 to 584; the window around it is black.
    for (auto [px, py] : {std::pair{413, 85}, {910, 85}, {910, 582}, {600, 400}})
        EXPECT_EQ(im.pixel(px, py), ciano);
    for (auto [px, py] : {std::pair{411, 300}, {913, 300}, {662, 83}, {662, 585}, {50, 50}})
        EXPECT_EQ(im.pixel(px, py), nero) << px << "," << py;
    // G1, centred on its texture, on the mapped place of one of those steps.
    riquadro g1 = trova(im, colore_di(img::giocatore));
    bool al_suo_posto = false;
    for (std::size_t k = prima == 0 ? 0 : prima - 1; k < posizioni.size(); ++k) {
        auto [x, y] = posizioni[k];
        al_suo_posto |= g1 == sprite(img::giocatore, 412 + x, 584 - y, img::giocatore.larghezza / 2,
                                     img::giocatore.altezza / 2);
    }
    EXPECT_TRUE(al_suo_posto) << "G1 drawn at " << g1 << ", steps " << prima << " to " << posizioni.size();
    // The ball, origin (7, 8), on cell (0, 0) at (412, 584); the coach moved right only, from (662, 334).
    EXPECT_EQ(trova(im, colore_di(img::palla)), sprite(img::palla, 412, 584, 7, 8));
    riquadro mister = trova(im, colore_di(img::mister));
    EXPECT_GT(mister.x0, 662);
    EXPECT_EQ(mister.y0, 334);
    EXPECT_EQ(mister.y1 - mister.y0, static_cast<int>(img::mister.altezza));

    premi_tasto(s.d(), w, "p");
    ASSERT_TRUE(s.k->attendi_testo("Tempo di esecuzione : ", attesa));
    std::string uscita = s.k->uscita();
    EXPECT_TRUE(std::regex_search(uscita, riga_tempo));
    EXPECT_NE(uscita.find("PARTITA\n"), std::string::npos);
    EXPECT_EQ(uscita.find("possesso palla G1"), std::string::npos);

    // After the match every event (the press of P leaves its text event queued) redraws without G1 and
    // the ball; a press of E only redraws, its release ends the process with status 0.
    ASSERT_TRUE(attendi_schermo(s.d(), w, [&](const immagine& i) {
        return trova(i, colore_di(img::giocatore)).x1 == 0 && trova(i, colore_di(img::palla)).x1 == 0 &&
               i.pixel(600, 400) == ciano && trova(i, colore_di(img::mister)) == mister;
    }));
    abbassa_tasto(s.d(), w, "e");
    // A resize queued behind the press: its redraw, at half scale, shows the press left the process going.
    comando_x(s.d(), "xdotool windowsize " + std::to_string(w) + " 662 334");
    EXPECT_TRUE(attendi_schermo(
        s.d(), w, [&](const immagine& i) { return i.larghezza == 662 && i.pixel(300, 150) == ciano; }));
    alza_tasto(s.d(), w, "e");
    ASSERT_TRUE(s.k->attendi_fine(attesa));
    EXPECT_EQ(s.k->stato(), 0);
}

TEST(Partita, ACloseOnTheMainMenuLeadsToTheMatchWindowWhereACloseIsIgnoredUntilTheEnd) {
    strada s(senza_ripetizione);
    ASSERT_NE(s.principale, 0u);
    ASSERT_TRUE(attendi_schermo(s.d(), s.principale, menu_disegnato));
    chiudi_finestra(s.d(), s.principale);
    unsigned long w = attendi_finestra(s.d(), "Partita", attesa);
    ASSERT_NE(w, 0u);
    // Nothing was chosen or loaded: the management menu was built from the records as they stood.
    std::string uscita = s.k->uscita();
    EXPECT_EQ(uscita.find("hai premuto"), std::string::npos);
    EXPECT_NE(uscita.find("prova interna menu 2 giocator"), std::string::npos);
    esito_sessione file;
    file.cartella = s.k->cartella();
    EXPECT_FALSE(file.esiste("C:lista.txt"));

    // During the match a close changes nothing: the window stays and the steps go on.
    ASSERT_TRUE(s.k->attendi_testo("movimenti partita", attesa));
    chiudi_finestra(s.d(), w);
    const int passi = conta(s.k->uscita(), "movimenti partita");
    ASSERT_TRUE(s.k->attendi_testo("movimenti partita", attesa, passi + 1));
    EXPECT_TRUE(finestra_esiste(s.d(), w));

    // P ends the match; after it a close ends the process with status 0.
    premi_tasto(s.d(), w, "p");
    ASSERT_TRUE(s.k->attendi_testo("Tempo di esecuzione : ", attesa));
    // The process waits: the release of P, still queued, redraws without G1 and the ball.
    EXPECT_TRUE(attendi_schermo(s.d(), w, [&](const immagine& i) {
        return trova(i, colore_di(img::giocatore)).x1 == 0 && trova(i, colore_di(img::palla)).x1 == 0 &&
               i.pixel(600, 400) == immagine::colore{0, 255, 255};
    }));
    chiudi_finestra(s.d(), w);
    ASSERT_TRUE(s.k->attendi_fine(attesa));
    EXPECT_EQ(s.k->stato(), 0);
    EXPECT_TRUE(std::regex_search(s.k->uscita(), riga_tempo));
}
