#pragma once
#include "human.h"

// The record of one team; always on the heap.
class Team {
  public:
    Team();
};
