#pragma once
// How the game writes credits as money: "$ " and credits / 100 in the shortest decimal form.
#include <cstdint>
#include <string>

namespace murko {

// 1250 -> "12.5", 1200 -> "12", 5 -> "0.05", -150 -> "-1.5".
std::string dollars(std::int64_t credits);
// "$ " followed by dollars(credits).
std::string moneyText(std::int64_t credits);

}  // namespace murko
