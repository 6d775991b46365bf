// The world-map view, headless: the colour table, the grid, the traces, the fonts and drawing.
#include "cattura.h"
#include "menu3.h"

#include "Karvo.h"
#include "sessione.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Each test runs in a temporary folder that holds its own copy of the fonts, so a font can be
// removed without touching the run directory. The map and the squares in world_zone are globals
// outside the fixture: they keep their values from one construction to the next, so a test that
// depends on the map's contents sets them first.
class MappaTest : public testing::Test {
  protected:
    void SetUp() override { fs::copy(fs::path(KARVO_RUN_DIR) / "font", dir_.percorso() / "font"); }
    void togli(const std::string& file) { fs::remove(dir_.percorso() / file); }

    // Only the constructor runs between the start and end of the capture, so uscita holds just
    // what building the view prints. The view lives on the heap so that a test can destroy it
    // early.
    static std::unique_ptr<menu3> costruisci(std::string& uscita) {
        inizia_cattura();
        auto m = std::make_unique<menu3>(1360, 768);
        uscita = fine_cattura();
        return m;
    }
    static std::unique_ptr<menu3> costruisci() {
        std::string uscita;
        return costruisci(uscita);
    }
    // Call this before costruisci(): the squares take their colours from the map during
    // construction, and later changes to the map do not reach them.
    static void riempi(int v) {
        for (auto& riga : sic_mundus_creatus_est.map)
            for (int& c : riga)
                c = v;
    }

  private:
    cartella_di_lavoro dir_{"karvo-menu3"};
};

// What one construction prints, fonts aside.
std::string tracce() {
    // The number printed is the outer index, so "ciclo numero 0" appears 70 times before the first
    // "fine ciclo y". That text has no newline, so the next line reads "fine ciclo yciclo numero
    // 1".
    std::string s;
    for (int i = 0; i < 70; ++i) {
        for (int j = 0; j < 70; ++j)
            s += "ciclo numero " + std::to_string(i) + "\n";
        s += "fine ciclo y";
    }
    return s + "fine ciclo x";
}
} // namespace

TEST_F(MappaTest, ValuesTakeTheColourOfTheirRowAtEveryBoundary) {
    const sf::Color grigio(55, 55, 55), verde_scuro(50, 120, 30);
    // The named colours are checked where their rows are, since other tests compare against them.
    struct caso {
        int valore;
        sf::Color colore;
        // Stays null for values whose colour has no named constant to check.
        const sf::Color* nome = nullptr;
    } casi[] = {
        {-1, grigio},
        {0, grigio},
        {1, verde_scuro, &dark_green},
        {2, grigio},
        {9, grigio},
        {10, grigio, &grey},
        {19, grigio},
        {20, sf::Color(255, 0, 0)},
        {21, {255, 28, 0}, &rosso1},
        {22, {255, 56, 0}, &rosso2},
        {23, {255, 85, 0}, &rosso3},
        {24, {255, 113, 0}, &rosso4},
        {25, {255, 141, 0}, &rosso5},
        {26, {255, 170, 0}, &rosso6},
        {27, {255, 198, 0}, &rosso7},
        {28, {255, 226, 0}, &rosso8},
        {29, {255, 255, 0}, &rosso9},
        {30, verde_scuro},
        {31, {0, 255, 0}},
        {34, {0, 255, 0}},
        {35, grigio},
        {69, grigio},
        {70, {255, 0, 255}},
        {79, {255, 0, 255}},
        {80, grigio},
        {89, grigio},
        {90, {0, 255, 255}},
        {99, {0, 255, 255}},
        {100, grigio},
        {-2147483647 - 1, grigio},
        {2147483647, grigio},
    };
    // Case n in cell (n, 0), the others left at 0: one construction checks them all.
    riempi(0);
    // Each row of the table takes one cell along the first index, so the table can have at most 70
    // rows. The check loop restarts n at 0 and walks the table in the same order, which pairs each
    // cell with its row.
    int n = 0;
    for (const caso& k : casi)
        sic_mundus_creatus_est.map[n++][0] = k.valore;
    auto m = costruisci();
    n = 0;
    for (const caso& k : casi) {
        EXPECT_EQ(world_zone[n++][0].getFillColor(), k.colore) << k.valore;
        EXPECT_EQ(karvo::colore_cella(k.valore), k.colore) << k.valore;
        if (k.nome != nullptr) {
            EXPECT_EQ(*k.nome, k.colore) << k.valore;
        }
    }
    // The last cell was left at 0, so its grey shows that the colouring reaches the far corner.
    EXPECT_EQ(world_zone[69][69].getFillColor(), grigio);
}

// The size check at the top needs a process in which no view has been built yet, because the
// squares stay configured after their view is gone.
TEST_F(MappaTest, SquaresTileTheMapFromTheBottomLeft) {
    // Before any view the squares are SFML's defaults, sized (0, 0).
    EXPECT_EQ(world_zone[12][34].getSize(), sf::Vector2f(0, 0));
    riempi(1);
    auto m = costruisci();
    // The first index moves right and the second moves up, while window y grows downwards. Cell
    // (35, 2) gives x = 300 + 35 * 10 = 650 and y = 720 - 2 * 10 = 700.
    struct caso {
        int i, j;
        float x, y;
    } casi[] = {{0, 0, 300, 720}, {69, 0, 990, 720}, {0, 69, 300, 30}, {69, 69, 990, 30}, {35, 2, 650, 700}};
    for (const caso& k : casi) {
        const sf::RectangleShape& q = world_zone[k.i][k.j];
        EXPECT_EQ(q.getPosition(), sf::Vector2f(k.x, k.y)) << k.i << "," << k.j;
        EXPECT_EQ(q.getSize(), sf::Vector2f(10, 10));
        EXPECT_EQ(q.getOrigin(), sf::Vector2f(0, 0));
        EXPECT_EQ(q.getOutlineThickness(), 0.f);
        EXPECT_EQ(q.getRotation(), 0.f);
        EXPECT_EQ(q.getScale(), sf::Vector2f(1, 1));
    }
    // No gaps, no overlaps: each square starts where its neighbour ends.
    for (int i = 0; i < 70; ++i)
        for (int j = 0; j < 70; ++j) {
            // Global bounds include the outline and the transform, so an exact 10 by 10 result
            // also rules out a stray outline, scale or rotation on each square.
            sf::FloatRect r = world_zone[i][j].getGlobalBounds();
            ASSERT_EQ(r, sf::FloatRect(300 + 10 * i, 720 - 10 * j, 10, 10)) << i << "," << j;
            ASSERT_EQ(world_zone[i][j].getFillColor(), dark_green);
        }
}

TEST_F(MappaTest, EachConstructionPrintsItsLoopTraces) {
    std::string uscita;
    auto m = costruisci(uscita);
    EXPECT_EQ(uscita, tracce());
    // The first view is still alive here, and the second construction prints the full trace again.
    auto n = costruisci(uscita);
    EXPECT_EQ(uscita, tracce());
}

TEST_F(MappaTest, FontsLoadAsAChainAndTheGridIsBuiltAnyway) {
    // f1 to f3 say which fonts must be loaded when manca is absent. A missing font also stops the
    // ones after it: without Vazodoz.ttf, font_3 stays empty although arcade.ttf is there. The
    // last row shows that these three do not need cour.ttf.
    struct caso {
        const char* manca;
        bool f1, f2, f3;
    } casi[] = {{"font/Fipp.ttf", false, false, false},
                {"font/Vazodoz.ttf", true, false, false},
                {"font/arcade.ttf", true, true, false},
                {"font/cour.ttf", true, true, true}};
    riempi(25);
    for (const caso& k : casi) {
        // Puts back the font that the previous row removed; overwriting is needed because the
        // other files are still there.
        fs::copy(fs::path(KARVO_RUN_DIR) / "font", "font",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        togli(k.manca);
        std::string uscita;
        auto m = costruisci(uscita);
        // The error text appears once however many fonts stay unloaded, and it has no newline, so
        // the first trace follows it directly.
        EXPECT_EQ(uscita, (k.f3 ? "" : "errore font non trovato") + tracce()) << k.manca;
        // A font that was not loaded has an empty family name, which serves as the test for
        // loading.
        EXPECT_EQ(!m->font_1.getInfo().family.empty(), k.f1) << k.manca;
        EXPECT_EQ(!m->font_2.getInfo().family.empty(), k.f2) << k.manca;
        EXPECT_EQ(!m->font_3.getInfo().family.empty(), k.f3) << k.manca;
        EXPECT_EQ(world_zone[69][69].getFillColor(), rosso5) << k.manca;
        EXPECT_EQ(world_zone[69][69].getSize(), sf::Vector2f(10, 10)) << k.manca;
    }
}

TEST_F(MappaTest, SelectionOnTheHiddenTextsStopsAtBothEnds) {
    // u: Moveup, d: Movedown, r/l: Moveright/Moveleft.
    const sf::Color mai = sf::Text().getFillColor();
    // A move that changes the index paints the entry it leaves red and the one it reaches blue.
    // For "dddu" the index goes 1, 2, 3, 2: entry 3 turns red again and entry 2 blue. A move past
    // either end changes neither index nor colours.
    struct caso {
        const char* tasti;
        int indice;
        sf::Color colori[4];
    } casi[] = {
        {"", 0, {mai, mai, mai, mai}},
        {"u", 0, {mai, mai, mai, mai}},
        {"rl", 0, {mai, mai, mai, mai}},
        {"d", 1, {sf::Color::Red, sf::Color::Blue, mai, mai}},
        {"ddd", 3, {sf::Color::Red, sf::Color::Red, sf::Color::Red, sf::Color::Blue}},
        {"ddddrl", 3, {sf::Color::Red, sf::Color::Red, sf::Color::Red, sf::Color::Blue}},
        {"dddu", 2, {sf::Color::Red, sf::Color::Red, sf::Color::Blue, sf::Color::Red}},
        {"duuu", 0, {sf::Color::Blue, sf::Color::Red, mai, mai}},
    };
    for (const caso& k : casi) {
        // A new view for each row, since the index and the text colours carry over from one move
        // to the next.
        auto m = costruisci();
        for (const char* t = k.tasti; *t != '\0'; ++t)
            switch (*t) {
            case 'u':
                m->Moveup();
                break;
            case 'd':
                m->Movedown();
                break;
            case 'r':
                m->Moveright();
                break;
            // Takes 'l', and also any letter without a case of its own.
            default:
                m->Moveleft();
                break;
            }
        EXPECT_EQ(m->ritorna_contatore_menu3(), k.indice) << k.tasti;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(m->voce_menu[i].getFillColor(), k.colori[i]) << k.tasti << " text " << i;
            EXPECT_TRUE(m->voce_menu[i].getString().isEmpty());
        }
    }
}

TEST_F(MappaTest, DrawingMakesOneDrawPerSquareRowByRow) {
    auto m = costruisci();
    // Stands in for the render target and records the address of each drawable, so the test can
    // tell that the global squares themselves are drawn, not copies.
    struct disegni {
        std::vector<const sf::Drawable*> fatti;
        void draw(const sf::Drawable& d, const sf::RenderStates& s) {
            EXPECT_EQ(s.transform, sf::Transform::Identity);
            EXPECT_EQ(s.texture, nullptr);
            fatti.push_back(&d);
        }
    } d;
    m->disegna_menu3(d);
    // 70 * 70 squares. This has to stop the test on failure, because the loop below indexes fatti
    // up to 4899; cell (1, 0), for example, is draw number 70.
    ASSERT_EQ(d.fatti.size(), 4900u);
    for (int i = 0; i < 70; ++i)
        for (int j = 0; j < 70; ++j)
            ASSERT_EQ(d.fatti[i * 70 + j], &world_zone[i][j]) << i << "," << j;
}

TEST_F(MappaTest, SquaresFollowTheMapOnlyAtTheNextConstruction) {
    riempi(1);
    auto m = costruisci();
    // 95 lies in the cyan range 90 to 99, so a square that followed the map at once would no
    // longer be dark green.
    riempi(95);
    EXPECT_EQ(world_zone[3][4].getFillColor(), dark_green);
    m.reset(); // destroying the view leaves the grid as configured
    EXPECT_EQ(world_zone[3][4].getFillColor(), dark_green);
    EXPECT_EQ(world_zone[3][4].getPosition(), sf::Vector2f(330, 680));
    auto n = costruisci();
    EXPECT_EQ(world_zone[3][4].getFillColor(), sf::Color::Cyan);
}
