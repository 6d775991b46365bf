#include "Karvo.h"
#include "opzioni.h"

void opzione_8(int&, char**, int&) {}
void opzione_21() {}
void opzione_25() {}
