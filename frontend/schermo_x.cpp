#include "schermo_x.h"

#include <map>
#include <string>

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {
// Probe connections stay open: a server that resets when its last client leaves (Xvfb without
// -noreset) would refuse the front end's own connection made right after a close.
Display* sonda_display() {
    static Display* const sonda = XOpenDisplay(nullptr);
    return sonda;
}

// One connection for each name that opened, kept to the end of the process.
Display* sonda(const char* nome) {
    if (nome == nullptr) return sonda_display();
    static auto* const aperte = new std::map<std::string, Display*>;
    auto trovata = aperte->find(nome);
    if (trovata != aperte->end()) return trovata->second;
    Display* d = XOpenDisplay(nome);
    if (d != nullptr) aperte->emplace(nome, d);
    return d;
}

bool ha_glx(Display* d) {
    int base_errori = 0, base_eventi = 0;
    return d != nullptr && glXQueryExtension(d, &base_errori, &base_eventi);
}
} // namespace

bool display_disponibile() {
    // SFML's windows are GL windows: on a server without GLX the first one would crash the process.
    static const bool disponibile = ha_glx(sonda_display());
    return disponibile;
}

bool display_glx_disponibile(const char* nome) {
    return ha_glx(sonda(nome));
}
