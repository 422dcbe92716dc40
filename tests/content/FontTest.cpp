// The labels' font names resolve to installed faces, and the Hangul face covers every syllable the
// game's Korean texts use.
#include "platform/ui/FontCache.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Decodes UTF-8 into code points. It expects well-formed text, as the literals below are;
// malformed sequences are not reported.
std::vector<Uint32> codePoints(const std::string& utf8)
{
    std::vector<Uint32> out;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = utf8[i];
        // The lead byte tells the length: 110xxxxx starts two bytes, 1110xxxx three, and other
        // values from 0x80 up are taken as four.
        int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
        // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for lengths 2, 3 and 4. For
        // EA B0 80 this gives 0xA, then 0x2B0, then 0xAC00.
        Uint32 cp = length == 1 ? c : c & (0x3F >> (length - 1));
        // The bound on i + k keeps a sequence cut off at the end from reading past the string.
        for (int k = 1; k < length && i + k < utf8.size(); ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
        out.push_back(cp);
        i += size_t(length);
    }
    return out;
}

// The Korean texts of the boost descriptions, the message box and the hero's speech.
const char* const koreanTexts[] = {
    "가갑게기높는단데도동된러럭럽로를못미방보본부블사상속스승시어용위은의이자작지차출치터트하현회",
    "코인이 부족합니다 스타가 부족합니다",
    "가각간감거걱걸검게겠격결고공괜굉구군굴그극금기까께껴꿔끝나난났내너넌넣네녀놓눈느는늘니다단대더덕덩데도되될두뒤드들"
    "디때땐"
    "뜨라랑러럭레려력렸로루뤄른를리릭마말먹면모목못무문미바밥배버별보봐봤부분블비빵빼뽑뿐쁘사살상생서석섬성세소수순스시"
    "실싶썩쓰"
    "아않알앗야어언얼엄었엉에엔여역연였오온와요용우운울원위유으은을음응의이인일임있자작장적전절점정제좀좋주줄중줘지진질"
    "짜쪽차찮"
    "처청체최충취치친침캐크타탈택터테템트튼판표플필하한할함항해했행향헉혹혼확히ㅎㅜ…",
};

}  // namespace

TEST(Fonts, LabelNamesResolveAndTheHangulFaceCoversTheKoreanTexts)
{
    ASSERT_EQ(TTF_Init(), 0);
    {
        // The inner block ends the cache's life before TTF_Quit, since SDL_ttf needs its fonts
        // closed before it shuts down.
        platform::FontCache fonts;
        EXPECT_FALSE(fonts.resolve("Helvetica").empty());
        EXPECT_FALSE(fonts.resolve("Helvetica-Bold").empty());
        for (bool bold : {false, true}) {
            std::string hangul = fonts.hangulFallback(bold);
            ASSERT_FALSE(hangul.empty()) << "bold " << bold;
            TTF_Font* face = fonts.font(hangul, 25);
            ASSERT_NE(face, nullptr) << hangul;
            for (const char* text : koreanTexts) {
                for (Uint32 cp : codePoints(text)) {
                    // Spaces in the texts only separate words and are not required of the Hangul
                    // face.
                    if (cp == ' ') continue;
                    EXPECT_TRUE(TTF_GlyphIsProvided32(face, cp)) << hangul << " lacks U+" << std::hex << cp;
                }
            }
        }
        TTF_Font* latin = fonts.font(fonts.resolve("Helvetica-Bold"), 35);
        ASSERT_NE(latin, nullptr);
        // The characters are all ASCII, so the cast from char cannot turn a negative value into a
        // huge code point.
        for (char c : std::string("0123456789,.'%!?-^_ AZaz"))
            EXPECT_TRUE(TTF_GlyphIsProvided32(latin, Uint32(c))) << c;
    }
    TTF_Quit();
}
