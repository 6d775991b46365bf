#include "match.h"

match::match() {}
