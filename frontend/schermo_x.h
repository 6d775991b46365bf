#pragma once
// Probes of the X display, made before a front end opens one: SFML aborts the process without a
// display, and GLUT exits without one or without GLX. No Xlib here, whose macros (None, Status, Bool)
// clash with the SFML headers.

// Whether DISPLAY's X display can be opened and has GLX, checked once (at the main window's start) and
// kept for the run, whatever becomes of that server. SFML aborts the process when it makes a window, a
// texture or a GL context without one, and crashes on a display without GLX, so nothing of that kind may
// be built when this is false.
bool display_disponibile();
// Whether the display of that name (nullptr: DISPLAY's, as above) can be opened and has GLX. A name
// that could not be opened is tried again the next time it is asked about, and so is one whose server
// has gone since. A server found gone ends nothing here.
bool display_glx_disponibile(const char* nome);
