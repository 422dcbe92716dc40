// The fixed scramble keys and the coin-record separator of the save file.
// These are tamper evidence, not secrets: they only make casual edits of "GameData.plist" show.
// Every saved profile depends on them, so they never change, and they are never logged.
#pragma once

#include <string_view>

namespace ScrambleKeys {

// Digit-string key: the coin record ("Info0") and the unlock record ("Info2").
inline constexpr std::string_view kDigitKey =
    "+&(&'4;-?'3,-<00!:&+65'<!<7$>003#7!/3*6: 2(-?3-#<-=59<:?*9<5+)-="
    "46:-<9=81!@#()7,8&) @@4!5'.'.7&2) 8%*8?91 0)(187 (/8&;(:&.+.& 38"
    "'4-51%@& +'!!?9!#/(,:,4:3&3?,'@.(<'0:@(*''2$49=3&8?<,7*';.05-649"
    "9)' 0-1-;>+-%*5?'3!3'-3>#32500:?!-$+83/,4@:).9.<.*&6 @1$%#6(*2";

// Field-list key: the progress ("Info9"), inventory ("Info8") and bonus ("Info3") records.
inline constexpr std::string_view kFieldListKey =
    "=4.>1+@ @738(99*-(#3)!3</+;4>@<9&$:=$/%2)4609> =<>.@%3';-5?=!.? "
    "&!4$2 6%2+4$2 =7>&-;6$3!$*&04>;$=.31:(1:64 (=;+4*8%(70*63?2%6&,1"
    "'83%*3=5#9)523(*87)>>(:,3&#(/-.?5%36#2982&* 7821>;75<-.7:'5,.&)("
    "3%?-9,1%-$>+6;53,54</;$54=+!(2(@,7031'>37525>'<%') :68 $())/--";

// Sits between the coin count and its mirror image; a palindrome, so a whole valid record reads
// the same backwards.
inline constexpr std::string_view kCoinSeparator = "7304037";

inline constexpr size_t kKeyLength = 254;

// Scrambled digits, ';' and '-' then stay printable and never 0 or 15.
constexpr bool holdsOnlyKeyCodes(std::string_view key)
{
    for (char c : key)
        if (c < 32 || c > 64) return false;
    return true;
}

static_assert(kDigitKey.size() == kKeyLength && holdsOnlyKeyCodes(kDigitKey));
static_assert(kFieldListKey.size() == kKeyLength && holdsOnlyKeyCodes(kFieldListKey));
static_assert(kDigitKey != kFieldListKey);

}  // namespace ScrambleKeys
