#pragma once
#include <cstdint>

// Set by every generation, printed by print_global_credits; nothing else reads it.
extern std::uint64_t crediti_globali;
// The land base: the centre height and, plus 29, the cap of the copy rule.
extern int num10;

namespace karvo {
// Token of the random device that draws the credits; tests point it at one that cannot open.
inline const char* dispositivo_crediti = "default";
} // namespace karvo

// The 70 x 70 world map, map[x][y]: 1 for no land, 20 to 29 for land after a generation.
class world {
  public:
    int map[70][70];

    world(); // sets nothing: a static record holds 0 until its first generation

    world* world_generate(int);
    void print_x_y();
    void print_global_credits();
    void cancel();
};
