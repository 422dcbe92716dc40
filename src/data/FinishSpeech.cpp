/*
 * Holds the remarks as English and Korean pairs in three tables, plus the leaderboard names, all
 * as constant data picked by index. The header's extern declarations give these const arrays
 * external linkage, so the include must stay. Sizes are fixed there too: a surplus row fails to
 * compile, while a missing one leaves null pointers at the end. Leaderboard order follows
 * LeaderboardIndex, with the difficulty added to the base: a boss raid at difficulty 1 is 3 + 1 =
 * 4, "skyvault.bossrd.d1".
 */
#include "data/FinishSpeech.h"

// The Korean column is kept exactly as the tables were handed over (from entry 13 on it reads
// one row behind the English one).
const SpeechEntry __randomSpeech[kRandomSpeechCount] = {
    {"Did you miss\nyour meal for the day?", "밥은 먹고 하는거야?"},
    {"Will there be;white x-mas this year?", "크리스마스에 눈이 와줄까?"},
    {"When will;the lazy developer\ngive us new characters..", "게으른 제작자가;다음 친구는 언제 보내주려나.;-_-"},
    {"...Uh;Did you see your replay?", "혹시 리플레이 봤어?;o_o?"},
    {"There is an end in skies.", "하늘엔 끝이 있더라."},
    {"Our makers built;another sky too.\nHave you been there?", "제작자들이;다른 하늘도 만들었대.\n가봤어?"},
    {"Is the Block guys\nour enemy or what.", "도대체 블럭녀석은\n적인거야 아군인거야."},
    {"This boss isn't my type.", "보스가 내 취향은 아니야"},
    {"Actually;We had Attack button\nat first.", "사실...;공격버튼을 넣었다 빼버렸지;ㅎ"},
    {"I wonder;if snowing background;would be too bright.", "눈오는 스테이지는;너무 눈부시겠지?"},
    {"Actually;Boss is part-time job.", "보스도 사실;탈을쓰고 있는 알바야."},
    {"How about a\nbattle with me.", "나랑 대결한판 할까?"},
    {"Expectably,\nyou can eat the stars.", "역시 별은 먹는거였네."},
    {"I wish parcel falls;instead of the blocks.", "하늘에서 블럭이 내리면…"},
    {"'Share' is the\none of the greatest thing;Homo sapiens can do.", "블럭말고....;택배가 내리면 좋겠는데.."},
    {"Heads go further;eyes are precious.", "공유는 지성인의 미덕."},
    {"Wanna go traveling...;let's go travel!!", "얼굴좀 뒤로.. 눈은 소중한거야."},
    {"Ah.. meat...;I need some meat items.", "여행가고 싶어, 여행가자!!"},
    {"You know that my hip burns;in the Boost mode.", "아... 고기;고기 아이템이 필요한데..!!"},
    {"", "부스트 모드땐 엉덩이 앗뜨뜨..;ㅜ.ㅜ"},
};

// Row 0 has to stay first, because it is reserved for a score of 0; new rows belong after it. The
// two languages need not split into equally many parts: row 0 has two in English ("You know", then
// the rest) and three in Korean, so parts must be counted in the language shown.
const SpeechEntry __sorrySpeech[kSorrySpeechCount] = {
    {"You know;0 point is the\nhardest to get.", "빵점이....;제일 어려운거 알지?;^^"},
    {"No worries;you know\nthis is just a show.", "걱정마 모두 연극인거야.."},
    {"You're getting better!", "점점 더 나아지고 있는데?"},
    {"Look at the score board;it's not too bad.", "순위표를 봐;썩 괜찮은 실력이야"},
    {"Think about your first try;not so bad, yes?", "처음을 생각해봐;그리 나쁘지 않지?"},
    {"You can give\nanother challenge;when you think is the end.", "끝이라고 생각될 때;다시 도전할 수 있는거야."},
    {"You've got the courage.", "넌 충분히 용감해."},
    {"Heroes are\nalways behind you.", "니 뒤에 언제나;용사들이 함께할거야."},
    {"Get new heroes;if you feel lonely.", "혼자라고 느껴질땐;뽑기를 해봐."},
    {"That was so close!!;About 1mm...", "정말 1mm차이였어 아까비.."},
    {"You know\nthat I cheer for you.", "항상 응원하는거 알고있지?"},
    {"Sometimes\nit's important;not to be\nbiased on one thing.", "어느쪽으로도 치우치지 않는게;중요할 때도 있어."},
    {"Aren't you missing things;thinking about\ngone away blocks?",
     "지나간 블럭을 생각하느라;지금을 놓치고 있지는 않나요?;?"},
};

// No row here is tied to a particular score. A remark without ";" is a single part even if it
// breaks in two: row 0 in English is one part on two lines, while its Korean text is three parts
// shown one after another.
const SpeechEntry __praiseSpeech[kPraiseSpeechCount] = {
    {"You are\nworth a fortune!", "너는;행운이 함께하는게;확실해."},
    {"I could've never;reach this far...", "나라면;절대 여기까지;오지 못했을거야."},
    {"Today'll be;the busy day for you!", "오늘도;엄청난 하루가 되겠는걸?"},
    {"You might;lose your fingerprint\nat this rate.", "이봐!;이러다;지문이 사라지겠어."},
    {"Forefinger only assists.", "검지는 거들뿐."},
    {"Golly;the real hero has came!", "헉!;진짜;용사가 나타났다."},
    {"Oh...;That was just amazing!;where in the world\nhave you been?", "어디있다;이제야 온거야?;굉장해."},
    {"Your next goal...;maybe the\nGreatest in universe?", "다음 목표는;우주최고 정도가;어울리겠는데?"},
    {"Could you be\none of our characters..?", "혹시...;게임 캐릭터가;되주실수 있나요?"},
    {"Try 'Night mode';if have sore eyes.", "눈이 침침하면;나이트 모드로 바꿔봐."},
    {"Relax a little;this one is sensitive.", "살살 다뤄줘;이녀석은;섬세하단 말야."},
};

// Eighteen characters each, as the leaderboard service expects.
const char* const __leaderboardIds[kLeaderboardCount] = {
    "skyvault.normal.d0", "skyvault.normal.d1", "skyvault.normal.d2", "skyvault.bossrd.d0",
    "skyvault.bossrd.d1", "skyvault.bossrd.d2", "skyvault.aliveblok", "skyvault.playcount",
};
