#pragma once

#include <array>

namespace vtn::TransientSeparate
{
/** The portions of an envelope, from the fastest to the slowest, as indices. */
namespace portion
{
constexpr std::size_t attack = 0, decay = 1, sustain = 2, release = 3;
}

constexpr std::size_t numPortions = 4;

template <typename Value>
using PerPortion = std::array<Value, numPortions>;
} // namespace vtn::TransientSeparate
