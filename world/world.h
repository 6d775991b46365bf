#pragma once

// The 70 x 70 world map.
class world {
  public:
    world();
};
