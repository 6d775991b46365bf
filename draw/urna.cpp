#include "urna.h"

urna::urna() {}
