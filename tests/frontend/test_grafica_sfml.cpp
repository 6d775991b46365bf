// The front end's shared objects and the run folder's assets, headless.
#include "grafica_SFML.h"

#include "../../tools/immagini.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace fs = std::filesystem;

// The globals must still be as the program starts them: these expectations hold only if nothing
// earlier in the same process has moved a sprite or raised a movement flag.
TEST(OggettiFinestra, StartUpValuesOfTheGlobals) {
    EXPECT_EQ(ampiezza, sf::Vector2f(1360, 768));
    EXPECT_EQ(video.width, 1360u);
    EXPECT_EQ(video.height, 768u);
    EXPECT_EQ(video.bitsPerPixel, 32u);
    EXPECT_EQ(posizione_hero, sf::Vector2f(0, 0));
    EXPECT_EQ(posizioneG1, sf::Vector2f(0, 0));
    // The list holds addresses, so the loop reads the global sprites themselves and not copies. A
    // null texture means a sprite draws nothing until setTexture is called on it.
    for (const sf::Sprite* s : {&sprite_1, &sprite_2, &Herosprite, &umano, &giocatore_G1, &palla}) {
        EXPECT_EQ(s->getTexture(), nullptr);
        EXPECT_EQ(s->getPosition(), sf::Vector2f(0, 0));
    }
    for (bool f : {movimentodex, movimentosix, movimentoup, movimentodown, movimentoG1dex, movimentoG1six,
                   movimentoG1up, movimentoG1down})
        EXPECT_FALSE(f);
    // Closed is the first value of SFML's event enumeration, so an event that has never been
    // filled reads as Closed. Code must therefore look at evento only after a poll has returned
    // true.
    EXPECT_EQ(evento.type, sf::Event::Closed); // zero
    // Comparing with display_disponibile() instead of a fixed value lets the test run both with
    // and without a display.
    EXPECT_EQ(finestra.isOpen(), display_disponibile());
}

// Without a display nothing may reach SFML's window or texture code: the window is not open, the
// textures stay empty, and every call on them is harmless.
TEST(OggettiFinestra, WithoutADisplayTheWindowIsNotOpenAndTexturesStayEmpty) {
    // The skip leaves the test at once; each expectation below depends on there being no display.
    if (display_disponibile()) GTEST_SKIP() << "a display is reachable from this test";
    EXPECT_FALSE(finestra.isOpen());
    EXPECT_EQ(finestra.sfml(), nullptr);
    EXPECT_EQ(finestra.getSize(), sf::Vector2u(0, 0));
    // The event stays uninitialised: with no window, pollEvent returns false and nothing reads it.
    sf::Event e;
    EXPECT_FALSE(finestra.pollEvent(e));
    // These calls give no result to compare. The check is that the test gets past them and that
    // the window is still closed after create.
    finestra.clear(sf::Color::Black);
    finestra.draw(sprite_2);
    finestra.draw(sf::RectangleShape(sf::Vector2f(5, 5)), sf::RenderStates::Default);
    finestra.display();
    finestra.close();
    finestra.create(video, "x", sf::Style::Default, sf::ContextSettings());
    EXPECT_FALSE(finestra.isOpen());

    const std::string immagine = std::string(KARVO_RUN_DIR) + "/grafica/malaga.png";
    for (karvo::texture_principale* t : {&contenitore_sprite_texture, &Herotexture, &contenitore_G1}) {
        EXPECT_EQ(t->sfml(), nullptr);
        // Loading must report failure and leave the size at zero, so a caller can tell an empty
        // texture from a loaded one.
        EXPECT_FALSE(t->loadFromFile(immagine));
        EXPECT_EQ(t->getSize(), sf::Vector2u(0, 0));
    }
    // A sprite given an empty texture keeps a null texture pointer, so sprite_1 still has the
    // value the start-up test expects, whichever of the two runs first.
    sprite_1.setTexture(contenitore_sprite_texture);
    EXPECT_EQ(sprite_1.getTexture(), nullptr);
}

// The check goes through sf::Image, which keeps its pixels in ordinary memory and so needs no
// display.
TEST(RisorseCorsa, ImagesArePlainRectanglesInColoursOfTheirOwn) {
    std::set<std::uint32_t> colori;
    for (const auto& im : karvo::immagini::tutte) {
        sf::Image png;
        ASSERT_TRUE(png.loadFromFile(std::string(KARVO_RUN_DIR) + "/grafica/" + im.file)) << im.file;
        // The size is asserted before the pixels because getPixel does not check its coordinates:
        // an image smaller than its table entry would be read out of bounds.
        ASSERT_EQ(png.getSize(), sf::Vector2u(im.larghezza, im.altezza)) << im.file;
        // The three-argument colour has alpha 255, so a transparent pixel fails even if its red,
        // green and blue match.
        const sf::Color atteso(im.r, im.g, im.b);
        for (unsigned x = 0; x < im.larghezza; ++x)
            for (unsigned y = 0; y < im.altezza; ++y)
                ASSERT_EQ(png.getPixel(x, y), atteso) << im.file;
        EXPECT_NE(atteso, sf::Color::Cyan) << im.file;
        EXPECT_NE(atteso, sf::Color::Black) << im.file;
        // The integer packs red, green, blue and alpha, and the set drops repeats. Two images
        // sharing a colour would leave the set smaller than the table.
        colori.insert(atteso.toInteger());
    }
    EXPECT_EQ(colori.size(), std::size(karvo::immagini::tutte));
}

namespace {
// Reads the whole file as raw bytes, so two fonts can be compared by content whatever their names.
// A file that can't be opened gives an empty string, not an error.
std::string contenuto(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

TEST(RisorseCorsa, FourDifferentFontsThatLoad) {
    // The faces fonts-dejavu-core installs: the only ones a clean machine is sure to have.
    std::set<std::string> di_base;
    for (const char* nome : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf",
                             "DejaVuSansMono-Bold.ttf", "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"})
        di_base.insert(contenuto(fs::path("/usr/share/fonts/truetype/dejavu") / nome));
    std::set<std::string> contenuti;
    for (const char* nome : {"Fipp.ttf", "Vazodoz.ttf", "arcade.ttf", "cour.ttf"}) {
        const fs::path file = fs::path(KARVO_RUN_DIR) / "font" / nome;
        sf::Font f;
        EXPECT_TRUE(f.loadFromFile(file.string())) << nome;
        const std::string c = contenuto(file);
        // A set holds a value at most once, so the count is 1 when the run folder's font is byte
        // for byte one of the base faces, and 0 otherwise.
        EXPECT_EQ(di_base.count(c), 1u) << nome << " is no copy of a fonts-dejavu-core face";
        contenuti.insert(c);
    }
    // Four distinct contents prove that no font is a second copy of another under a different
    // name.
    EXPECT_EQ(contenuti.size(), 4u);
}
