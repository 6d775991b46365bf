#pragma once

// One matchday of the fixture list.
class urna {
  public:
    urna();
};
