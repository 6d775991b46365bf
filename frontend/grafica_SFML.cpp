/*
 * Wraps SFML's window, texture and sprite so that a process without a display can make the same
 * calls and have them do nothing. The window and texture wrappers hold their SFML object in an
 * optional, filled only after display_disponibile() says yes, and their other methods test that
 * optional first. The shared globals below depend on one another in turn: the size feeds the video
 * mode, which feeds the window.
 */
#include "grafica_SFML.h"

#include "accesso_file.h"
#include "ordine_avvio.h"
#include "schermo_x.h"

namespace karvo {

finestra_principale::finestra_principale(const sf::VideoMode& modo, const sf::String& titolo,
                                         sf::Uint32 stile, const sf::ContextSettings& impostazioni) {
    create(modo, titolo, stile, impostazioni);
}

void finestra_principale::create(const sf::VideoMode& modo, const sf::String& titolo, sf::Uint32 stile,
                                 const sf::ContextSettings& impostazioni) {
    if (!display_disponibile()) return;
    // RenderWindow::create replaces the old window inside the same object, so emplace is needed
    // only while the optional is empty.
    if (finestra_)
        finestra_->create(modo, titolo, stile, impostazioni);
    else
        finestra_.emplace(modo, titolo, stile, impostazioni);
}

bool finestra_principale::isOpen() const {
    return finestra_ && finestra_->isOpen();
}

// With no window the answer is false and evento is left untouched, so a while loop polling for
// events ends at once.
bool finestra_principale::pollEvent(sf::Event& evento) {
    return finestra_ && finestra_->pollEvent(evento);
}

void finestra_principale::close() {
    if (finestra_) finestra_->close();
}

void finestra_principale::clear(const sf::Color& colore) {
    if (finestra_) finestra_->clear(colore);
}

void finestra_principale::draw(const sf::Drawable& oggetto, const sf::RenderStates& stati) {
    if (finestra_) finestra_->draw(oggetto, stati);
}

void finestra_principale::draw(const sf::Vertex* vertici, std::size_t quanti, sf::PrimitiveType tipo,
                               const sf::RenderStates& stati) {
    if (finestra_) finestra_->draw(vertici, quanti, tipo, stati);
}

void finestra_principale::display() {
    if (finestra_) finestra_->display();
}

sf::Vector2u finestra_principale::getSize() const {
    return finestra_ ? finestra_->getSize() : sf::Vector2u();
}

texture_principale::texture_principale() {
    if (display_disponibile()) texture_.emplace();
}

bool carica_texture(sf::Texture& texture, const std::string& file, const sf::IntRect& area) {
    return file_regolare(file.c_str()) && texture.loadFromFile(file, area);
}

// No display, a path that is not a regular file and a failed load all give the same false.
bool texture_principale::loadFromFile(const std::string& file, const sf::IntRect& area) {
    return texture_ && carica_texture(*texture_, file, area);
}

sf::Vector2u texture_principale::getSize() const {
    return texture_ ? texture_->getSize() : sf::Vector2u();
}

// sf::Sprite keeps a pointer to the texture, not a copy, so the texture_principale must outlive
// the sprite's use of it.
void sprite_principale::setTexture(const texture_principale& texture, bool reimposta_rettangolo) {
    if (const sf::Texture* t = texture.sfml()) sf::Sprite::setTexture(*t, reimposta_rettangolo);
}

} // namespace karvo

// Static initialisation, in this order and before the menus and the game state.
sf::Vector2<float> ampiezza KARVO_AVVIO_FINESTRA(1360, 768);
sf::VideoMode video KARVO_AVVIO_FINESTRA(static_cast<unsigned>(ampiezza.x), static_cast<unsigned>(ampiezza.y),
                                         32);
karvo::finestra_principale finestra KARVO_AVVIO_FINESTRA(video, "KARVO -Alpha Version 0.0.1.11-",
                                                         sf::Style::Default, sf::ContextSettings());
// The textures stand ahead of the sprites because destruction runs in reverse: the sprites go
// first, while the textures they point to still exist.
karvo::texture_principale contenitore_sprite_texture KARVO_AVVIO_FINESTRA;
karvo::texture_principale Herotexture KARVO_AVVIO_FINESTRA;
karvo::texture_principale contenitore_G1 KARVO_AVVIO_FINESTRA;
karvo::sprite_principale sprite_1 KARVO_AVVIO_FINESTRA;
karvo::sprite_principale sprite_2 KARVO_AVVIO_FINESTRA;
karvo::sprite_principale Herosprite KARVO_AVVIO_FINESTRA;
karvo::sprite_principale umano KARVO_AVVIO_FINESTRA;
karvo::sprite_principale giocatore_G1 KARVO_AVVIO_FINESTRA;
karvo::sprite_principale palla KARVO_AVVIO_FINESTRA;
sf::Vector2<float> posizione_hero KARVO_AVVIO_FINESTRA;
sf::Vector2<float> posizioneG1 KARVO_AVVIO_FINESTRA;

sf::Event evento;

// As statics these start false, so no direction counts as held before the first key press.
bool movimentodex;
bool movimentosix;
bool movimentoup;
bool movimentodown;
bool movimentoG1dex;
bool movimentoG1six;
bool movimentoG1up;
bool movimentoG1down;
