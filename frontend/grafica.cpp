#include "grafica.h"

#include "Karvo.h"
#include "schermo_x.h"

#include <GL/freeglut.h>
#include <cstring>
#include <string>
#include <vector>

int var_opengl[60];

namespace {
// The view's own window: 'e' destroys this one, whatever number GLUT gave it.
int finestra_vista = 0;

void punto(double x, double y) {
    glBegin(GL_POINTS);
    // The window is single-buffered, so the flush in this function is enough to show the point,
    // with no buffer swap.
    glVertex2d(x, y);
    glEnd();
    glFlush();
}
} // namespace

void karvo::avvia_glut(int argc, const char* const* argv) {
    if (glutGet(GLUT_INIT_STATE)) return;
    // glutInit takes the options it reads off the line it is given, so each opening gets a copy and
    // the next one sees the same options. It stays until the next glutInit, for what GLUT keeps of it.
    static std::vector<std::string> parole;
    static std::vector<char*> riga;
    parole.assign(argv, argv + argc);
    riga.clear();
    for (std::string& p : parole)
        riga.push_back(p.data());
    riga.push_back(nullptr);
    glutInit(&argc, riga.data());
}

bool karvo::display_glut_disponibile(int argc, const char* const* argv) {
    // Read as glutInit reads it: the last -display wins, and the word after one is its name whatever it
    // is, as the word after -geometry is that option's value.
    const char* nome = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-geometry") == 0) {
            ++i;
            continue;
        }
        if (std::strcmp(argv[i], "-display") != 0) continue;
        if (++i >= argc) return false;
        nome = argv[i];
    }
    return display_glx_disponibile(nome);
}

void prova_unica() {
    glutInitDisplayMode(GLUT_RGB | GLUT_SINGLE);
    glutInitWindowPosition(40, 40);
    glutInitWindowSize(500, 500);
    finestra_vista = glutCreateWindow("Karvo");
    // freeglut ends the process on a window without a display callback; this one only flushes, so the
    // window still shows nothing but the points the input callbacks draw.
    glutDisplayFunc(disegna);
    glMatrixMode(GL_PROJECTION);
    // glOrtho multiplies the current matrix, so it has to start from the identity.
    glLoadIdentity();
    glOrtho(0, 500, 0, 500, -1, 1);
}

void Karvo(int x, int y) {
    // Window y grows downwards and the projection's upwards: a click at (120, 40) is plotted at
    // (120, 460).
    int y_gl = 500 - y;
    punto(static_cast<double>(x), static_cast<double>(y_gl));
}

void mio(int button, int state, int x, int y) {
    if (button == GLUT_LEFT_BUTTON && state == GLUT_DOWN) Karvo(x, y);
    if (button == GLUT_RIGHT_BUTTON && state == GLUT_DOWN)
        glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
}

void tastiera(unsigned char key, int, int) {
    switch (key) {
    case ' ':
        passo_partita_G1(partita, giocatore);
        // Read before the G3 step, so the point shows player one as the G1 step left it.
        var_opengl[0] = giocatore[0].x;
        var_opengl[1] = giocatore[0].y;
        passo_partita_G3(partita, giocatore);
        var_opengl[2] = giocatore[2].x;
        var_opengl[3] = giocatore[2].y;
        glPointSize(4);
        punto(var_opengl[0], var_opengl[1]);
        glPointSize(4);
        punto(var_opengl[2], var_opengl[3]);
        break;
    case 'p':
        var_opengl[4] = partita.get_ball_x();
        var_opengl[5] = partita.get_ball_y();
        glPointSize(1);
        punto(var_opengl[4], var_opengl[5]);
        break;
    case 'e':
        // With this option glutMainLoop returns to its caller once the last window is gone;
        // freeglut's default would end the process.
        glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
        glutDestroyWindow(finestra_vista);
        finestra_vista = 0;
        break;
    default:
        break;
    }
}

void disegna() {
    glFlush();
}

void dimenzioni() {
    glPointSize(8);
    glOrtho(0, 500, 0, 500, -1, 1);
}

void figura() {
    glPointSize(8);
    glBegin(GL_POINTS);
    glVertex2d(10, 30);
    glVertex2d(50, 60);
    glEnd();
    glFlush();
}

void idle() {
    glutPostRedisplay();
}
