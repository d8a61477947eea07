// SPDX-License-Identifier: GPL-3.0-or-later
// A small pseudo-random generator whose sequence is the same on every machine, so a
// page rendered from a seed is the same page everywhere.
#pragma once

#include <cstdint>

namespace synth {

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next() {
        m_state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in 0 .. bound - 1 (bound > 0); the tiny bias of the modulo does not matter here.
    std::uint32_t Below(std::uint32_t bound) { return static_cast<std::uint32_t>(Next() % bound); }

private:
    std::uint64_t m_state;
};

}  // namespace synth
