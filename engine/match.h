#pragma once
#include "human.h"

// The match record.
class match {
  public:
    match();
};
