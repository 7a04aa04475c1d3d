#pragma once
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

// DejaVu faces through SDL2_ttf, opened once per (face, pixel size, outline) and kept.
class Font {
public:
    // nullptr when no font file can be opened (logged once).
    static TTF_Font* Get(int pixelSize, FontStyle style = FontStyle::Normal, int outline = 0);
    // The file behind a style; content/fonts wins over the system DejaVu folder.
    static std::string PathFor(FontStyle style);
    // Closes every face and text rendering itself; also done at exit.
    static void CloseAll();
};

} // namespace Engine
