#include "Karvo.h"
#include "opzioni.h"

void alloca_squadre() {}
void opzione_11() {}
void opzione_12() {}
void opzione_13() {}
