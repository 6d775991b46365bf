#include "schermo_x.h"

#include <map>
#include <optional>
#include <string>

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {
// Whether the server of the probe connection being asked has gone.
bool persa = false;

int errore_io(Display*) {
    persa = true;
    return 0;
}

void senza_uscita(Display*, void*) {}

// Whether the server has GLX; none when it has gone, and the connection is then closed. Xlib's default
// I/O error handler ends the process, so another one is set for the query alone (the GLUT and SFML
// connections keep the default); with the connection's own exit handler, set when it opened, Xlib then
// returns from the error, with a reply that is no answer.
std::optional<bool> chiedi_glx(Display* d) {
    int base_errori = 0, base_eventi = 0;
    persa = false;
    XIOErrorHandler prima = XSetIOErrorHandler(errore_io);
    const bool glx = glXQueryExtension(d, &base_errori, &base_eventi);
    XSetIOErrorHandler(prima);
    if (!persa) return glx;
    // Past the error Xlib sends nothing more on the connection, so XCloseDisplay meets no second one.
    XCloseDisplay(d);
    return std::nullopt;
}

// Probe connections stay open: a server that resets when its last client leaves (Xvfb without
// -noreset) would refuse the front end's own connection made right after a close. One for each display
// name that opened, until its server is found gone.
std::map<std::string, Display*>& aperte() {
    static auto* const aperte = new std::map<std::string, Display*>;
    return *aperte;
}
} // namespace

bool display_disponibile() {
    // SFML's windows are GL windows: on a server without GLX the first one would crash the process. Taken
    // once, as the windows are made on it; a server gone later ends SFML's own connection anyway.
    static const bool disponibile = display_glx_disponibile(nullptr);
    return disponibile;
}

bool display_glx_disponibile(const char* nome) {
    // Keyed by the name that XOpenDisplay opens: DISPLAY's for none or "".
    const std::string chiave = XDisplayName(nome);
    // A kept connection whose server has gone (one started since on the name is another server) fails
    // its query, and the name is opened afresh.
    auto tenuta = aperte().find(chiave);
    if (tenuta != aperte().end()) {
        if (std::optional<bool> glx = chiedi_glx(tenuta->second)) return *glx;
        aperte().erase(tenuta);
    }
    // XOpenDisplay waits on replies before the exit handler can be set: a server that goes in the middle
    // of it still ends the process, as it would in GLUT's own opening right after.
    Display* d = XOpenDisplay(chiave.c_str());
    if (d == nullptr) return false;
    XSetIOErrorExitHandler(d, senza_uscita, nullptr);
    std::optional<bool> glx = chiedi_glx(d);
    if (glx) aperte().emplace(chiave, d);
    return glx.value_or(false);
}
