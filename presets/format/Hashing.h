#pragma once

#include <string>
#include <string_view>

/** XXH3, 64 bits, seed 0, as lower-case hexadecimal without leading zeros.

    Users' favourites and caches hold these texts, so they must never change.
*/
[[nodiscard]] std::string hashBytes (std::string_view bytes);
