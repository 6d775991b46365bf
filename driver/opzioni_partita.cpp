#include "Karvo.h"
#include "opzioni.h"

void opzione_3(int&) {}
void opzione_7() {}
void opzione_16() {}
void opzione_22() {}
void opzione_24() {}
