#include "Karvo.h"
#include "opzioni.h"

void opzione_14(int*) {}
void opzione_15(int*) {}
void opzione_17(int*) {}
