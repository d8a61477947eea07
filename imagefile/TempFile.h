// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace imagefile {

// The numbers of temporary names. Each thread draws from its own, seeded from the system's random
// source, so that threads neither share state nor offer one another the same sequence.
class TempNameNumbers {
public:
    explicit TempNameNumbers(std::uint32_t seed) : m_engine(seed) {}
    std::uint16_t next() { return static_cast<std::uint16_t>(m_engine() >> 16); }
    // 64 bits for the long names.
    std::uint64_t wide() { return static_cast<std::uint64_t>(m_engine()) << 32 | m_engine(); }

private:
    std::mt19937 m_engine;
};

// Creates a new empty file (mode 0600) in the temporary folder and returns its path;
// "" when it cannot be made. Names are drawn from the calling thread's numbers: "QVRxxxx.tmp"
// (four hex digits) at first, "QVR" and sixteen hex digits ".tmp" once 64 short names were taken.
std::string MakeTempFileName();
// The same with the given numbers.
std::string MakeTempFileName(TempNameNumbers& numbers);

}  // namespace imagefile
