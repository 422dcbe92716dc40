// PNG pictures as the tests read them: the pixels of a file, how many colours a picture holds
// (the measure of one that is not blank) and how much two pictures differ.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // RGBA, top row first
};

// Empty when the file cannot be read as a picture.
Picture loadPicture(const std::string& path);
size_t distinctColours(const Picture& picture);
// 0 when the file cannot be read as a picture.
size_t distinctColours(const std::string& path);
// Share of pixels, 0..1, that differ between two pictures of one size (1 when the sizes differ).
double changedShare(const Picture& a, const Picture& b);

// A rectangle of a picture's pixels, origin top-left, right and bottom edges excluded.
struct PixelBox {
    int left, top, right, bottom;
};
// Share, 0..1, of the runs of one colour along the box's rows that are shorter than `shortest`
// (runs cut by the box's sides are not counted): pixel art drawn at scale n with nearest sampling
// gives runs of n, smooth sampling short runs of blended colours at every edge.
double shortRunShare(const Picture& picture, PixelBox box, int shortest);
