#pragma once
// The windowed road of option 18: karvo in a fresh folder with the assets, option 18 chosen, its main
// window found, and screenshots waited on.
#include "schermo.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

inline const char* const titolo_principale = "KARVO -Alpha Version 0.0.1.11-";

struct strada {
    xvfb x;
    std::unique_ptr<processo_karvo> k;
    unsigned long principale = 0;

    // prepara, when given, runs on the display before karvo starts.
    explicit strada(void (*prepara)(const std::string& display) = nullptr) {
        if (!x.pronto()) return;
        if (prepara != nullptr) prepara(x.display());
        opzioni_sessione o;
        o.risorse = true;
        o.ingresso = "18\n";
        k = std::make_unique<processo_karvo>(x.display(), o);
        principale = attendi_finestra(x.display(), titolo_principale, attesa);
    }
    const std::string& d() const { return x.display(); }
    void tasto(const std::string& t) { premi_tasto(d(), principale, t); }
};

// Screenshots until one satisfies the condition, within the bound; false at once when the window has
// gone, since a capture of a missing window waits for ever.
inline bool attendi_schermo(const std::string& d, unsigned long w,
                            const std::function<bool(const immagine&)>& prova, int ms = attesa) {
    return attendi_che("a screen of window " + std::to_string(w), ms, 100, [&]() -> std::optional<bool> {
        if (!finestra_esiste(d, w)) return false;
        immagine im = cattura(d, w);
        if (!im.rgb.empty() && prova(im)) return true;
        return std::nullopt;
    });
}
