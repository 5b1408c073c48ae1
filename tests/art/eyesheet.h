#pragma once
// A sheet of one picture for the art tests: an eye, a red iris (#c01010) round a black pupil, in a
// 20 x 20 cell.
#include <QByteArray>

inline const QByteArray kEyeSheet =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20' viewBox='0 0 40 20'>\n"
    "<g id='eye'><rect id='eye-box' width='20' height='20' fill='none'/>\n"
    "<circle cx='10' cy='10' r='8' fill='#c01010'/><circle cx='10' cy='10' r='3' fill='#101010'/></g>\n"
    "</svg>\n";
