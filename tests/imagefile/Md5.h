#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Lower-case hex MD5 of a byte range (RFC 1321).
std::string Md5Hex(const std::uint8_t* data, std::size_t size);
