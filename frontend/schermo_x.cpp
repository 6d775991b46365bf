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
} // namespace

bool display_disponibile() {
    return sonda_display() != nullptr;
}

bool display_glx_disponibile(const char* nome) {
    Display* d = sonda(nome);
    int base_errori = 0, base_eventi = 0;
    return d != nullptr && glXQueryExtension(d, &base_errori, &base_eventi);
}
