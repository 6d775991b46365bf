#include "world.h"

world::world() {}
