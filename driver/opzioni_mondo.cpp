#include "Karvo.h"
#include "opzioni.h"

void opzione_20() {}
