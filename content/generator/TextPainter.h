// Words for the pictures: UTF-8 text rendered with SDL2_ttf in DejaVu Sans (Latin) or Nanum
// Gothic (Hangul), both found through fontconfig.
#pragma once

#include "Canvas.h"

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace contentgen {

class TextPainter {
public:
    TextPainter();
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    bool isReady() const { return !latinPath_.empty() && !hangulPath_.empty(); }

    // Lines split at '\n' and centred. Crisp pixels unless smooth; shrinks until it fits maxWidth.
    Canvas render(const std::string& text, int pixelSize, Rgba colour, bool smooth = false, int maxWidth = 0);
    // The same with a one-pixel outline (pixel text) for reading on any background.
    Canvas renderOutlined(const std::string& text, int pixelSize, Rgba colour, Rgba outline, int maxWidth = 0);

private:
    TTF_Font* font(bool hangul, int pixelSize);
    Canvas renderLine(const std::string& line, int pixelSize, Rgba colour, bool smooth);

    bool started_ = false;
    std::string latinPath_;
    std::string hangulPath_;
    std::map<std::pair<bool, int>, TTF_Font*> fonts_;
};

}  // namespace contentgen
