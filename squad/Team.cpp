#include "Team.h"

Team::Team() {}
