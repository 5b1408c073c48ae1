#include "lines/lines.h"

namespace murko {

Lines::Lines(Game& game)
    : winlines(std::make_unique<WinLines>(game)), viewer(std::make_unique<PaylineViewer>(game, *winlines)) {}

Lines::~Lines() = default;

}  // namespace murko
