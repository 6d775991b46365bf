// The main menu, headless: fonts, items, selection and drawing.
#include "cattura.h"
#include "Menu.h"
#include "sessione.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// A fresh working folder holding the run folder's fonts, entered for the life of the object.
class cartella_font {
  public:
    // dir_ is a member, so the folder is already made and entered when this body copies the fonts
    // into it. The relative names the menu opens, such as font/Fipp.ttf, then lead to the copies,
    // and a test can delete one without touching the run folder.
    cartella_font() { fs::copy(fs::path(KARVO_RUN_DIR) / "font", dir_.percorso() / "font"); }
    // The name is relative to the working folder, for example font/arcade.ttf. It has to be called
    // before the menu is built, since the fonts are loaded in the constructor.
    void togli(const std::string& file) { fs::remove(dir_.percorso() / file); }

  private:
    cartella_di_lavoro dir_{"karvo-menu"};
};

// A render target that only records what it is asked to draw.
struct disegni {
    // Addresses are kept in drawing order, so a test can tell which object was drawn and not just
    // what it looked like. The drawn objects must outlive the comparison.
    std::vector<const sf::Drawable*> fatti;
    // The menu can draw on this type although it isn't an SFML target, because only a draw with
    // this signature is needed. The states must be SFML's defaults, which proves that items are
    // placed by their own positions and not by a transform.
    void draw(const sf::Drawable& d, const sf::RenderStates& s) {
        EXPECT_EQ(s.transform, sf::Transform::Identity);
        EXPECT_EQ(s.texture, nullptr);
        EXPECT_EQ(s.shader, nullptr);
        EXPECT_EQ(s.blendMode, sf::BlendAlpha);
        fatti.push_back(&d);
    }
};

// SFML fills in the family name when a font loads, so an empty name marks a font that was never
// loaded.
bool caricato(const sf::Font& f) {
    return !f.getInfo().family.empty();
}

// Captures only what the constructor prints. The menu comes back through the parameter because the
// return value is the text, and the caller must delete it.
std::string costruisci(Menu*& m) {
    inizia_cattura();
    m = new Menu(1360, 768);
    return fine_cattura();
}
} // namespace

TEST(MenuPrincipale, ItemsAreSetUpWithTheirFontsSizesColoursAndPlaces) {
    cartella_font c;
    Menu* m;
    EXPECT_EQ(costruisci(m), "");
    // One row per item in index order. Exit uses font_3 at size 80, while items 1 and 3 share
    // font_2. Only item 0 is blue, the colour of the selected item.
    struct atteso {
        const char* testo;
        const sf::Font* font;
        unsigned dimensione;
        sf::Color colore;
        float y;
    } attesi[] = {
        {"New Game", &m->font_1, 30, sf::Color::Blue, 100},
        {"Load Game", &m->font_2, 30, sf::Color::Red, 200},
        {"Exit", &m->font_3, 80, sf::Color::Red, 300},
        {"World Generate", &m->font_2, 8, sf::Color::Red, 400},
    };
    for (int i = 0; i < 4; ++i) {
        const sf::Text& t = m->voce_menu[i];
        const atteso& a = attesi[i];
        EXPECT_EQ(t.getString().toAnsiString(), a.testo) << i;
        // Fonts are compared by address: sf::Text keeps a pointer to its font, so the items depend
        // on the fonts inside the same Menu staying alive and in place.
        EXPECT_EQ(t.getFont(), a.font) << i;
        EXPECT_EQ(t.getCharacterSize(), a.dimensione) << i;
        EXPECT_EQ(t.getFillColor(), a.colore) << i;
        EXPECT_EQ(t.getPosition(), sf::Vector2f(400, a.y)) << i;
        EXPECT_EQ(t.getOrigin(), sf::Vector2f(0, 0)) << i;
        EXPECT_EQ(t.getStyle(), sf::Text::Regular) << i;
    }
    EXPECT_EQ(m->ritorna_contatore_menu(), 0);
    EXPECT_TRUE(caricato(m->font_1) && caricato(m->font_2) && caricato(m->font_3));
    delete m;
}

// A negative width and a zero height must give the same items as the real size, so the layout
// can't depend on either argument.
TEST(MenuPrincipale, TheSizeArgumentsChangeNothing) {
    cartella_font c;
    Menu a(1360, 768), b(-3, 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(a.voce_menu[i].getString(), b.voce_menu[i].getString());
        EXPECT_EQ(a.voce_menu[i].getPosition(), b.voce_menu[i].getPosition());
        EXPECT_EQ(a.voce_menu[i].getCharacterSize(), b.voce_menu[i].getCharacterSize());
        EXPECT_EQ(a.voce_menu[i].getFillColor(), b.voce_menu[i].getFillColor());
    }
}

TEST(MenuPrincipale, SelectionMovesWithoutWrapping) {
    cartella_font c;
    // u: Moveup, d: Movedown.
    struct caso {
        // For example, "ddddddu" stops at 3 after the third step down, ignores the next three, and
        // one step up gives 2. Had the extra steps been counted or wrapped round, the result would
        // differ.
        const char* tasti;
        int indice;
    } casi[] = {{"", 0},     {"u", 0},  {"d", 1},   {"dd", 2},      {"ddd", 3},
                {"dddd", 3}, {"du", 0}, {"ddu", 1}, {"ddddddu", 2}, {"dddduuuuu", 0}};
    for (const caso& k : casi) {
        // A new menu for each case, so the selection starts from 0 again.
        Menu m(1360, 768);
        for (const char* t = k.tasti; *t != '\0'; ++t)
            *t == 'u' ? m.Moveup() : m.Movedown();
        EXPECT_EQ(m.ritorna_contatore_menu(), k.indice) << k.tasti;
        // Checking all four items proves that a move repaints both the item it leaves and the one
        // it enters, so one item alone is blue.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(m.voce_menu[i].getFillColor(), i == k.indice ? sf::Color::Blue : sf::Color::Red)
                << k.tasti << " item " << i;
    }
}

// Loading stops at the first font that fails. With Vazodoz.ttf missing, font_1 is loaded, but
// font_3 stays empty even though arcade.ttf is there, and the message appears once, not twice.
TEST(MenuPrincipale, FontsLoadAsAChainAndAFailureIsReportedOnce) {
    struct caso {
        const char* manca;
        bool f1, f2, f3;
    } casi[] = {{nullptr, true, true, true},
                {"font/Fipp.ttf", false, false, false},
                {"font/Vazodoz.ttf", true, false, false},
                {"font/arcade.ttf", true, true, false}};
    for (const caso& k : casi) {
        // The folder is made anew for each case, so a font removed for one case is back for the
        // next.
        cartella_font c;
        if (k.manca != nullptr) c.togli(k.manca);
        Menu* m;
        std::string uscita = costruisci(m);
        EXPECT_EQ(uscita, k.manca == nullptr ? "" : "errore font non trovato") << k.manca;
        EXPECT_EQ(caricato(m->font_1), k.f1) << k.manca;
        EXPECT_EQ(caricato(m->font_2), k.f2) << k.manca;
        EXPECT_EQ(caricato(m->font_3), k.f3) << k.manca;
        // The items are built the same whatever failed.
        EXPECT_EQ(m->voce_menu[2].getString().toAnsiString(), "Exit");
        // The item points at font_3 even when that font failed to load, so a missing font changes
        // what can be drawn but not how the menu is laid out.
        EXPECT_EQ(m->voce_menu[2].getFont(), &m->font_3);
        EXPECT_EQ(m->voce_menu[2].getCharacterSize(), 80u);
        EXPECT_EQ(m->voce_menu[3].getPosition(), sf::Vector2f(400, 400));
        EXPECT_EQ(m->voce_menu[0].getFillColor(), sf::Color::Blue);
        delete m;
    }
}

// Each of the four items is followed by a draw of the shared text nuovo, which makes eight. The
// order matters, because the two lists are compared element by element.
TEST(MenuPrincipale, DrawingMakesEightDrawsItemThenTheEmptyText) {
    cartella_font c;
    Menu m(1360, 768);
    disegni d;
    m.disegna_menu(d);
    std::vector<const sf::Drawable*> attesi;
    for (const sf::Text& v : m.voce_menu)
        attesi.insert(attesi.end(), {&v, &nuovo});
    EXPECT_EQ(d.fatti, attesi);
    // nuovo has neither a string nor a font, so its four draws put nothing on the screen.
    EXPECT_TRUE(nuovo.getString().isEmpty());
    EXPECT_EQ(nuovo.getFont(), nullptr);
}
