#pragma once
// The GLUT test view: one 500 x 500 window in which the input callbacks plot points straight away.

// Coordinates that the keys plotted last: 0-1 player one, 2-3 player three, 4-5 the ball.
extern int var_opengl[60];

void prova_unica();                             // creates the window and its projection
void Karvo(int x, int y);                       // one point at window position (x, y), y downwards
void mio(int button, int state, int x, int y);  // mouse callback
void tastiera(unsigned char key, int x, int y); // keyboard callback

// Kept from the first version of the view; only disegna is registered (freeglut needs a display callback).
void disegna();
void dimenzioni();
void figura();
void idle();

namespace karvo {
// glutInit on a copy of the command line, but only while GLUT is not initialised: freeglut refuses a
// second call, and allows a new one once its main loop has returned. argv itself is left as it is.
void avvia_glut(int argc, const char* const* argv);
// Whether glutInit can open its display: the one named by -display on the command line where given,
// DISPLAY's otherwise. freeglut ends the process when it cannot, when the display has no GLX, and when
// -display has no name after it. A -geometry with nothing after it, which freeglut also ends the
// process on, is left to it.
bool display_glut_disponibile(int argc, const char* const* argv);
} // namespace karvo
