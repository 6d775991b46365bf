// The management menu, headless: texts, selection, browsing, the player-file readers and drawing.
#include "cattura.h"
#include "Menu2.h"

#include "Karvo.h"
#include "Team.h"
#include "sessione.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// A fresh working folder with the run folder's fonts and a player file, entered for the life of the
// fixture; four known players in giocatore and two named teams in squadra.
class GestioneTest : public testing::Test {
  protected:
    // Everything here must be in place before costruisci, because the Menu2 constructor loads the
    // fonts, reads the player file and copies values from giocatore and squadra into its texts.
    void SetUp() override {
        fs::copy(fs::path(KARVO_RUN_DIR) / "font", dir_.percorso() / "font");
        // The file's numbers differ from the records' on purpose of telling them apart: Mario has
        // 12 here but 57 in giocatore, so a test can see which source a value came from. The colon
        // is part of a plain file name in the working folder.
        scrivi("C:lista.txt", "12|34|25|Mario|1|\n13|35|26|Luigi|2|\n");
        // The values include zero, a negative number and both ends of int, so that turning them
        // into text is tested at its limits.
        const struct {
            const char* nome;
            int forza, costituzione, anni;
        } giocatori[4] = {
            {"Mario", 57, 83, 33}, {"Luigi", 7, 0, 20}, {"Anna", -5, INT_MAX, 39}, {"Zeta", INT_MIN, 99, 21}};
        for (int i = 0; i < 4; ++i) {
            std::strcpy(giocatore[i].nomi[0], giocatori[i].nome);
            giocatore[i].forza = giocatori[i].forza;
            giocatore[i].costituzione = giocatori[i].costituzione;
            giocatore[i].anni = giocatori[i].anni;
        }
        for (int i = 0; i < 2; ++i)
            squadra[i] = &squadre_[i];
        // The teams point at the fixture's own character arrays, so the names stay valid just as
        // long as the fixture does.
        squadre_[0].nome = nome_0;
        squadre_[1].nome = nome_1;
    }
    // The global pointers lead into this fixture, which is destroyed after each test. Clearing
    // them keeps later code from following a pointer to a dead Team. The giocatore records are
    // plain values and are left as they are.
    void TearDown() override {
        for (int i = 0; i < 2; ++i)
            squadra[i] = nullptr;
    }
    void scrivi(const std::string& file, const std::string& testo) {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before a menu reads it. An existing file is replaced, which lets one test try several
        // contents.
        std::ofstream(dir_.percorso() / file, std::ios::binary) << testo;
    }
    void togli(const std::string& file) { fs::remove(dir_.percorso() / file); }

    // Built on the heap: 2,005 texts and ten players.
    std::unique_ptr<Menu2> costruisci(std::string& uscita) {
        inizia_cattura();
        auto m = std::make_unique<Menu2>(1360, 768);
        uscita = fine_cattura();
        return m;
    }
    // For tests that don't look at the constructor's output; it is still captured, so it stays out
    // of the test log.
    std::unique_ptr<Menu2> costruisci() {
        std::string uscita;
        return costruisci(uscita);
    }

    // Compares the four texts of the displayed player, in the order name, forza, costituzione,
    // anni, starting at prima_riga. The last argument names the case in a failure message.
    static void mostra(const Menu2& m, const char* nome, const char* forza, const char* costituzione,
                       const char* anni, const std::string& dove) {
        const char* attesi[4] = {nome, forza, costituzione, anni};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(m.testo_giocatore[m.prima_riga + k].getString().toAnsiString(), attesi[k]) << dove;
    }

    char nome_0[16] = "RossiBianchi";
    char nome_1[16] = "VerdiNeri";

  private:
    cartella_di_lavoro dir_{"karvo-menu2"};
    Team squadre_[2];
};

struct disegni {
    // Addresses in drawing order: the tests compare them with the addresses of the menu's own
    // texts, so a copy of a text would not match.
    std::vector<const sf::Drawable*> fatti;
    void draw(const sf::Drawable& d, const sf::RenderStates& s) {
        EXPECT_EQ(s.transform, sf::Transform::Identity);
        EXPECT_EQ(s.texture, nullptr);
        EXPECT_EQ(s.blendMode, sf::BlendAlpha);
        fatti.push_back(&d);
    }
};

// Repeats s n times and gives an empty string for n = 0, which stands for "nothing printed" in the
// expected output.
std::string volte(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}
} // namespace

TEST_F(GestioneTest, TextsAreSetUpFromThePlayersAndTeamsWithTheirPlaces) {
    std::string uscita;
    auto m = costruisci(uscita);
    // The 57 comes from giocatore[0].forza, not from the file, whose first field is 12.
    EXPECT_EQ(uscita, "prova interna menu 2 giocator 57\n");
    // The layout is in fractions of the window: x is about 90.67 and one step is 38.4, so the four
    // items lie at y = 38.4, 76.8, 115.2 and 153.6.
    const float x = 1360.f / 15, passo = 768.f / 20;
    const char* voci[4] = {"Giocatori squadra", "Squadre Torneo", "Partita", "Save and Exit"};
    struct atteso {
        const sf::Text* testo;
        std::string stringa;
        sf::Vector2f posizione;
    };
    std::vector<atteso> attesi;
    for (int k = 0; k < 4; ++k)
        attesi.push_back({&m->voce_menu[k], voci[k], {x, (k + 1) * passo}});
    const char* stat[4] = {"Mario", "57", "83", "33"};
    const float xg[4] = {650, 750, 800, 850};
    for (int k = 0; k < 4; ++k)
        attesi.push_back({&m->testo_giocatore[k], stat[k], {xg[k], passo}});
    // The team name has the same place as the player's name, (650, 38.4). The two don't collide
    // because Nuovo_menu_2 and Menu_squadre each draw only one of them.
    attesi.push_back({&m->testo_squadra[0], "RossiBianchi", {650, passo}});
    for (const atteso& a : attesi) {
        EXPECT_EQ(a.testo->getString().toAnsiString(), a.stringa);
        EXPECT_EQ(a.testo->getPosition(), a.posizione) << a.stringa;
        EXPECT_EQ(a.testo->getFont(), &m->font_1) << a.stringa;
        EXPECT_EQ(a.testo->getCharacterSize(), 15u) << a.stringa;
        EXPECT_EQ(a.testo->getFillColor(), sf::Color::Green) << a.stringa;
        EXPECT_EQ(a.testo->getOrigin(), sf::Vector2f(0, 0)) << a.stringa;
    }
    // Literal values check the arithmetic above, so a wrong formula repeated in both the test and
    // the menu would still be noticed. The tolerance allows for float rounding.
    EXPECT_NEAR(m->voce_menu[0].getPosition().x, 90.67f, 0.01f);
    EXPECT_NEAR(m->voce_menu[3].getPosition().y, 153.6f, 0.01f);
    // Item 4 keeps SFML's defaults: nothing to show.
    EXPECT_TRUE(m->voce_menu[4].getString().isEmpty());
    EXPECT_EQ(m->voce_menu[4].getFont(), nullptr);
    EXPECT_TRUE(m->testo_giocatore[4].getString().isEmpty());
    EXPECT_TRUE(m->testo_squadra[1].getString().isEmpty());
    EXPECT_EQ(m->ritorna_contatore_menu(), 0);
    EXPECT_EQ(m->prima_riga, 0);
    // Mario is the name in both sources, but forza tells them apart: get_forza returns the file's
    // 12, while app_1 and app_b hold the record's 57.
    EXPECT_STREQ(m->get_stat(), "Mario");
    EXPECT_STREQ(m->get_forza(), "12");
    EXPECT_EQ(app_1, 57);
    EXPECT_STREQ(app_b, "57");
}

TEST_F(GestioneTest, SelectionRunsOverFiveItemsAndMarksOnlyOnceMoved) {
    // Read from a new sf::Text instead of being written out, since item 4 simply keeps SFML's
    // default fill colour until the selection arrives.
    const sf::Color mai = sf::Text().getFillColor(); // item 4 before the selection first reaches it
    // u: Moveup, d: Movedown; ciano -1: no item 0 to 3 is Cyan.
    struct caso {
        const char* tasti;
        // After construction no item is marked, and "u" at the top changes nothing, so both cases
        // expect -1. With "du" the selection comes back to item 0, which is now Cyan: the mark
        // depends on having moved, not on the index alone.
        int indice, ciano;
        // Item 4 is the only one whose colour has three stages: the default before it is reached,
        // Cyan while selected, and Green once left, as in "ddddu".
        sf::Color voce_4;
    } casi[] = {{"", 0, -1, mai},
                {"u", 0, -1, mai},
                {"d", 1, 1, mai},
                {"du", 0, 0, mai},
                {"ddu", 1, 1, mai},
                {"dddd", 4, -1, sf::Color::Cyan},
                {"ddddd", 4, -1, sf::Color::Cyan},
                {"ddddu", 3, 3, sf::Color::Green},
                {"ddddduuuuuu", 0, 0, sf::Color::Green}};
    for (const caso& k : casi) {
        // Built again for each case, because colours left by earlier moves would change what the
        // next case sees.
        auto m = costruisci();
        for (const char* t = k.tasti; *t != '\0'; ++t)
            *t == 'u' ? m->Moveup() : m->Movedown();
        EXPECT_EQ(m->ritorna_contatore_menu(), k.indice) << k.tasti;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(m->voce_menu[i].getFillColor(), i == k.ciano ? sf::Color::Cyan : sf::Color::Green)
                << k.tasti << " item " << i;
        EXPECT_EQ(m->voce_menu[4].getFillColor(), k.voce_4) << k.tasti;
    }
}

TEST_F(GestioneTest, BrowsingPlayersShowsTheirStatisticsAndStopsAtTheEnds) {
    // u: Moveup_g, d: Movedown_g.
    struct caso {
        const char* tasti;
        // stampe counts the moves that really happen, since each one prints once and a blocked one
        // prints nothing. "dddd" moves three times and stops at the last player, so 3; "dddu" adds
        // a step back, so 4; "duu" makes two and the third is blocked.
        int indice, stampe;
        const char *nome, *forza, *costituzione, *anni;
    } casi[] = {
        {"", 0, 0, "Mario", "57", "83", "33"},
        {"u", 0, 0, "Mario", "57", "83", "33"},
        {"d", 1, 1, "Luigi", "7", "0", "20"},
        {"dd", 2, 2, "Anna", "-5", "2147483647", "39"},
        {"ddd", 3, 3, "Zeta", "-2147483648", "99", "21"},
        {"dddd", 3, 3, "Zeta", "-2147483648", "99", "21"},
        {"dddu", 2, 4, "Anna", "-5", "2147483647", "39"},
        {"duu", 0, 2, "Mario", "57", "83", "33"},
    };
    for (const caso& k : casi) {
        auto m = costruisci();
        // Capture starts after construction, so the constructor's own trace is not counted among
        // the prints.
        inizia_cattura();
        for (const char* t = k.tasti; *t != '\0'; ++t)
            *t == 'u' ? m->Moveup_g() : m->Movedown_g();
        EXPECT_EQ(fine_cattura(), volte("contatore_human", k.stampe)) << k.tasti;
        EXPECT_EQ(m->contatore_human, k.indice) << k.tasti;
        mostra(*m, k.nome, k.forza, k.costituzione, k.anni, k.tasti);
        // The globals app_1 to app_3 follow the displayed player, also when no key was pressed, so
        // code that reads them gets the same values as the texts show.
        EXPECT_EQ(app_1, giocatore[k.indice].forza) << k.tasti;
        EXPECT_EQ(app_2, giocatore[k.indice].costituzione) << k.tasti;
        EXPECT_EQ(app_3, giocatore[k.indice].anni) << k.tasti;
        // Browsing changes the strings only.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(m->testo_giocatore[i].getFillColor(), sf::Color::Green);
            EXPECT_EQ(m->testo_giocatore[i].getCharacterSize(), 15u);
        }
        // The place is that of the second statistic at construction: a new string must not move
        // its text.
        EXPECT_EQ(m->testo_giocatore[1].getPosition(), sf::Vector2f(750, 768.f / 20));
        EXPECT_EQ(m->ritorna_contatore_menu(), 0);
    }
}

TEST_F(GestioneTest, BrowsingTeamsShowsTheirNamesSilently) {
    struct caso {
        // With two teams the index stays at 0 or 1. "dudd" goes to 1, back to 0, to 1 again, and
        // the last step is blocked.
        const char* tasti;
        int indice;
        const char* nome;
    } casi[] = {{"", 0, "RossiBianchi"}, {"u", 0, "RossiBianchi"},  {"d", 1, "VerdiNeri"},
                {"dd", 1, "VerdiNeri"},  {"du", 0, "RossiBianchi"}, {"dudd", 1, "VerdiNeri"}};
    for (const caso& k : casi) {
        auto m = costruisci();
        inizia_cattura();
        for (const char* t = k.tasti; *t != '\0'; ++t)
            *t == 'u' ? m->Moveup_team() : m->Movedown_team();
        // Unlike browsing players, browsing teams must print nothing.
        EXPECT_EQ(fine_cattura(), "") << k.tasti;
        EXPECT_EQ(m->contatore_squadra, k.indice) << k.tasti;
        EXPECT_EQ(m->testo_squadra[0].getString().toAnsiString(), k.nome) << k.tasti;
    }
}

TEST_F(GestioneTest, ATeamNeverLoadedShowsAnEmptyName) {
    // The name is cleared before the menu is built, so the constructor itself has to cope with a
    // null name.
    squadra[0]->nome = nullptr;
    auto m = costruisci();
    EXPECT_TRUE(m->testo_squadra[0].getString().isEmpty());
    m->Movedown_team();
    EXPECT_EQ(m->testo_squadra[0].getString().toAnsiString(), "VerdiNeri");
    // The team is removed while the other one is displayed; Moveup_team then returns to index 0
    // and meets the null pointer. The name must be read again at each move, otherwise this case
    // would not be noticed.
    squadra[0] = nullptr; // no team at all reads the same
    m->Moveup_team();
    EXPECT_TRUE(m->testo_squadra[0].getString().isEmpty());
}

TEST_F(GestioneTest, PlayerFileReadersTakeTheirFieldOrAnEmptyText) {
    struct caso {
        const char* descrizione;
        // The fields are forza, costituzione, anni and name, each taken only if a separator closes
        // it: "57|83|33|Mar" gives no name, while "57|83|33|" still gives 33. A run of separators
        // counts as one, so "||57||83|33|||Mario|1|" reads like the plain line. Only the first
        // line matters.
        const char* file; // nullptr: no player file
        const char *nome, *forza, *costituzione, *anni;
    } casi[] = {
        {"whole line", "57|83|33|Mario|1|\n9|9|9|Altro|2|\n", "Mario", "57", "83", "33"},
        {"no file", nullptr, "", "", "", ""},
        {"empty file", "", "", "", "", ""},
        {"empty line", "\n", "", "", "", ""},
        {"two fields", "57|83|\n", "", "57", "83", ""},
        {"three fields, no newline", "57|83|33|", "", "57", "83", "33"},
        {"a field cut off", "57|83|33|Mar", "", "57", "83", "33"},
        {"runs of separators", "||57||83|33|||Mario|1|\n", "Mario", "57", "83", "33"},
        // Only the first 49 characters are read: the name lies beyond them.
        {"long line", "1|2|3|AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA|1|\n", "", "1", "2",
         "3"},
    };
    for (const caso& k : casi) {
        if (k.file == nullptr)
            togli("C:lista.txt");
        else
            scrivi("C:lista.txt", k.file);
        std::string uscita;
        auto m = costruisci(uscita);
        // Each reader opens the file on its own and warns on its own when it is missing. The
        // constructor runs two of them, so two warnings come before its trace, and the three set
        // calls below add three more.
        const std::string avviso = k.file == nullptr ? "impossibile aprire il file.\n" : "";
        EXPECT_EQ(uscita, volte(avviso, 2) + "prova interna menu 2 giocator 57\n") << k.descrizione;
        EXPECT_STREQ(m->get_stat(), k.nome) << k.descrizione;
        EXPECT_STREQ(m->get_forza(), k.forza) << k.descrizione;
        // The values for costituzione and anni are checked only after their set calls, which is
        // when this test has them read from the file.
        inizia_cattura();
        m->set_costituzione();
        EXPECT_STREQ(m->get_costituzione(), k.costituzione) << k.descrizione;
        m->set_anni();
        EXPECT_STREQ(m->get_anni(), k.anni) << k.descrizione;
        // Reading the name a second time must give the same result, so each call starts again from
        // the beginning of the file.
        m->set_stat();
        EXPECT_STREQ(m->get_stat(), k.nome) << k.descrizione;
        EXPECT_EQ(fine_cattura(), volte(avviso, 3)) << k.descrizione;
        // The texts come from the records, whatever the file holds.
        mostra(*m, "Mario", "57", "83", "33", k.descrizione);
    }
}

// Here the chain is cour, Vazodoz, arcade. Fipp.ttf is not part of it, so removing that one leaves
// all three fonts loaded and no message.
TEST_F(GestioneTest, FontsLoadAsAChainFromCour) {
    struct caso {
        const char* manca;
        bool f1, f2, f3;
    } casi[] = {{"font/cour.ttf", false, false, false},
                {"font/Vazodoz.ttf", true, false, false},
                {"font/arcade.ttf", true, true, false},
                {"font/Fipp.ttf", true, true, true}};
    for (const caso& k : casi) {
        // Puts back the font the previous case removed. The target is relative to the working
        // folder, and overwriting must be allowed because the other fonts are still there and
        // would otherwise make the copy throw.
        fs::copy(fs::path(KARVO_RUN_DIR) / "font", "font",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        togli(k.manca);
        std::string uscita;
        auto m = costruisci(uscita);
        // font_3 is the last of the chain, so it is loaded exactly when no step failed, and f3
        // also tells whether the message is expected.
        std::string messaggio = k.f3 ? "" : "errore font non trovato";
        EXPECT_EQ(uscita, messaggio + "prova interna menu 2 giocator 57\n") << k.manca;
        EXPECT_EQ(!m->font_1.getInfo().family.empty(), k.f1) << k.manca;
        EXPECT_EQ(!m->font_2.getInfo().family.empty(), k.f2) << k.manca;
        EXPECT_EQ(!m->font_3.getInfo().family.empty(), k.f3) << k.manca;
        EXPECT_EQ(m->voce_menu[3].getString().toAnsiString(), "Save and Exit") << k.manca;
        EXPECT_EQ(m->voce_menu[3].getFont(), &m->font_1) << k.manca;
        EXPECT_EQ(m->testo_giocatore[3].getString().toAnsiString(), "33") << k.manca;
        EXPECT_EQ(m->testo_squadra[0].getCharacterSize(), 15u) << k.manca;
    }
}

// Counts the calls to std::rand without replacing it. The sequence from a fixed seed is known, so
// the position after construction shows how many numbers were taken. One more or one fewer would
// shift what all later users of the shared generator receive.
TEST_F(GestioneTest, BuildingTheMenuDrawsSeventyNumbers) {
    std::srand(4321);
    for (int i = 0; i < 70; ++i)
        std::rand();
    // This is the 71st number after the seed. If the constructor takes exactly 70, the next call
    // after it returns this same value.
    const int dopo = std::rand();
    std::srand(4321);
    auto m = costruisci();
    EXPECT_EQ(std::rand(), dopo);
}

TEST_F(GestioneTest, DrawingOperationsMakeFiveNineAndSixDraws) {
    auto m = costruisci();
    std::vector<const sf::Drawable*> voci;
    // voce_menu has five entries, so the empty item 4 is drawn too, although it shows nothing.
    for (const sf::Text& v : m->voce_menu)
        voci.push_back(&v);

    disegni d;
    m->disegna_menu(d);
    EXPECT_EQ(d.fatti, voci);

    // A new recorder for each operation, since the list only grows. The items come first, then the
    // four player texts, nine draws in all.
    disegni g;
    m->Nuovo_menu_2(g);
    auto attesi = voci;
    for (int k = 0; k < 4; ++k)
        attesi.push_back(&m->testo_giocatore[k]);
    EXPECT_EQ(g.fatti, attesi);

    disegni s;
    // The team view draws the five items again but only one team text, so six draws and no player
    // text among them.
    m->Menu_squadre(s);
    attesi = voci;
    attesi.push_back(&m->testo_squadra[0]);
    EXPECT_EQ(s.fatti, attesi);
}
