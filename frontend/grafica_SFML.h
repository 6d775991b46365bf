#pragma once
// The main window and the textures and sprites that the front end's stages share.
#include "schermo_x.h"

#include <SFML/Graphics.hpp>

#include <cstddef>
#include <optional>
#include <string>

namespace karvo {

// Loads an image only from a regular file: SFML would wait on a FIFO named like one.
bool carica_texture(sf::Texture& texture, const std::string& file, const sf::IntRect& area = sf::IntRect());

// An sf::RenderWindow that is created only when there is a display. Without one it behaves as a
// window that is not open: it has no events, drawing on it does nothing and its size is (0, 0).
class finestra_principale {
  public:
    finestra_principale() = default;
    finestra_principale(const sf::VideoMode& modo, const sf::String& titolo, sf::Uint32 stile,
                        const sf::ContextSettings& impostazioni);
    finestra_principale(const finestra_principale&) = delete;
    finestra_principale& operator=(const finestra_principale&) = delete;

    void create(const sf::VideoMode& modo, const sf::String& titolo, sf::Uint32 stile,
                const sf::ContextSettings& impostazioni);
    bool isOpen() const;
    bool pollEvent(sf::Event& evento);
    void close();
    void clear(const sf::Color& colore = sf::Color(0, 0, 0, 255));
    void draw(const sf::Drawable& oggetto, const sf::RenderStates& stati = sf::RenderStates::Default);
    void draw(const sf::Vertex* vertici, std::size_t quanti, sf::PrimitiveType tipo,
              const sf::RenderStates& stati = sf::RenderStates::Default);
    void display();
    sf::Vector2u getSize() const;

    // The SFML window, nullptr when there is no display.
    sf::RenderWindow* sfml() { return finestra_ ? &*finestra_ : nullptr; }

  private:
    std::optional<sf::RenderWindow> finestra_;
};

// An sf::Texture that exists only when there is a display; without one it stays empty: it loads
// nothing and its size is (0, 0).
class texture_principale {
  public:
    texture_principale();
    texture_principale(const texture_principale&) = delete;
    texture_principale& operator=(const texture_principale&) = delete;

    bool loadFromFile(const std::string& file, const sf::IntRect& area = sf::IntRect());
    sf::Vector2u getSize() const;

    // The SFML texture, nullptr when there is no display.
    const sf::Texture* sfml() const { return texture_ ? &*texture_ : nullptr; }

  private:
    std::optional<sf::Texture> texture_;
};

// An sf::Sprite that also takes a texture_principale; an empty one leaves it without a texture.
class sprite_principale : public sf::Sprite {
  public:
    using sf::Sprite::setTexture;
    void setTexture(const texture_principale& texture, bool reimposta_rettangolo = false);
};

} // namespace karvo

// Built before main, in this order (the main window first, open from then on when there is a display).
extern sf::Vector2<float> ampiezza;
extern sf::VideoMode video;
extern karvo::finestra_principale finestra;
extern karvo::texture_principale contenitore_sprite_texture;
extern karvo::texture_principale Herotexture;
extern karvo::texture_principale contenitore_G1;
extern karvo::sprite_principale sprite_1;
extern karvo::sprite_principale sprite_2;
extern karvo::sprite_principale Herosprite;
extern karvo::sprite_principale umano;
extern karvo::sprite_principale giocatore_G1;
extern karvo::sprite_principale palla;
extern sf::Vector2<float> posizione_hero;
extern sf::Vector2<float> posizioneG1;

// The one event record every loop of the main window polls into.
extern sf::Event evento;

// Arrow keys held in the match window, and the second set that only the unused variants read.
extern bool movimentodex;
extern bool movimentosix;
extern bool movimentoup;
extern bool movimentodown;
extern bool movimentoG1dex;
extern bool movimentoG1six;
extern bool movimentoG1up;
extern bool movimentoG1down;
