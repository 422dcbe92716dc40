// How many distinct colours a PNG holds: the tests' measure of a picture that is not blank.
#pragma once

#include <cstddef>
#include <string>

// 0 when the file cannot be read as a picture.
size_t distinctColours(const std::string& path);
