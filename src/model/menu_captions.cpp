/*
 * Holds the caption tables of the menu bar and its pop-ups, each row a command id or mark with its
 * hiragana text, kanji text and accelerator suffix, and turns the frame's group and set into
 * captions. A group's set goes through PopupOfGroup to its pop-up table, through RowOfSet to its
 * row, and through SetCaptionTail to the text after the row's first line. FrameTitle joins the
 * title, the group's menu-bar caption and that tail, and FrameWindowTitle puts the result on one
 * line for the window.
 */
#include "model/menu_captions.h"

#include <algorithm>

#include "model/command_ids.h"

namespace brelio {

namespace {
// The kanji mark of the on-board menu's kana/kanji and question-font buttons.
constexpr std::int32_t kKanjiMarkBitmap = 142;
}  // namespace

// The caption texts are the menu's only source: the menu resource carries no texts.
// Kanji captions of set 5 of the six-choice pop-ups write the blanks with U+3007 (〇),
// every other caption with U+25CB (○).

// The pop-ups of the menu bar, in menu order.
const MenuCaption MenuBarCaptions[11] = {
    {kPopupMark, L"テキスト", L"テキスト", L" (&T)", 0, 1, 0},
    {kPopupMark, L"ろくたく\nもんだい\nしゅう１", L"問題集１\n六択", L" (&A)", 0, 1, 0},
    {kPopupMark, L"しんけい\nすいじゃく\nもんだい\nしゅう１", L"問題集１\n神経衰弱", L" (&B)", 0, 1, 0},
    {kPopupMark, L"ろくたく\nもんだい\nしゅう２", L"問題集２\n六択", L" (&C)", 0, 1, 0},
    {kPopupMark, L"しんけい\nすいじゃく\nもんだい\nしゅう２", L"問題集２\n神経衰弱", L" (&D)", 0, 1, 0},
    {kPopupMark, L"ろくたく\nもんだい\nしゅう３", L"問題集３\n六択", L" (&E)", 0, 1, 0},
    {kPopupMark, L"しんけい\nすいじゃく\nもんだい\nしゅう３", L"問題集３\n神経衰弱", L" (&F)", 0, 1, 0},
    {kPopupMark, L"ろくたく\nもんだい\nしゅう４", L"問題集４\n六択", L" (&G)", 0, 1, 0},
    {kPopupMark, L"しんけい\nすいじゃく\nもんだい\nしゅう４", L"問題集４\n神経衰弱", L" (&H)", 0, 1, 0},
    {kPopupMark, L"タイルゲーム", L"タイルゲーム", L" (&T)", 0, 1, 0},
    {kPopupMark, L"ヘルプ", L"ヘルプ", L" (&I)", 0, 1, 0},
};

// File pop-up.
const MenuCaption FileCaptions[13] = {
    {ID_RANKING, L"ランキング", L"ランキング", L" (&R)", 0, 1, 0},
    {kSeparatorMark, L"", L"", L"", 0, 0, 0},
    {ID_SMALL_SCREEN, L"こぶりがめん", L"こぶり画面", L" (&K)", 0, 1, 0},
    {kSeparatorMark, L"", L"", L"", 0, 0, 0},
    {ID_VOICE, L"おんせいを\nつける", L"音声をつける", L" (&V)", 0, 1, 0},
    {kSeparatorMark, L"", L"", L"", 0, 0, 0},
    {ID_KANA_KANJI, L"ひらかな\nかんじひょうじ", L"ひらかな\n漢字表示", L" (&W)", 0, 1, kKanjiMarkBitmap},
    {kSeparatorMark, L"", L"", L"", 0, 0, 0},
    {ID_QUESTION_FONT, L"しゅつだい\nフォントの\nせってい", L"出題フォント\nの設定...", L" (&F)", 0, 1, kKanjiMarkBitmap},
    {kSeparatorMark, L"", L"", L"", 0, 0, 0},
    {ID_VIEW_STATUS_BAR, L"ステータス\nバーひょうじ", L"ステータス\nバー表示", L" (&S)", 0, 1, 0},
    {kSeparatorMark, L"", L"", L"", 0, 0, 0},
    {ID_APP_EXIT, L"しゅうりょう", L"ぶれりお\n四字熟語\n終了", L" (&X)", 0, 1, 0},
};

// Six-choice quiz on question file 1 (group 0).
const MenuCaption SixChoice1Captions[13] = {
    {32783, L"ろくたく \n○○とうざい", L"六択 \n○○東西", L" (&1)", 0, 1, 0},
    {32784, L"ろくたく \n○○はくじつ", L"六択 \n○○白日", L" (&2)", 0, 1, 0},
    {32785, L"ろくたく \n○○びより", L"六択 \n○○日和", L" (&3)", 0, 1, 0},
    {32786, L"ろくたく \n○○げっぽ", L"六択 \n○○月歩", L" (&4)", 0, 1, 0},
    {32787, L"ろくたく \n○○ふうげつ", L"六択 \n○○風月", L" (&5)", 0, 1, 0},
    {32788, L"ろくたく \n○○\nきょうえい", L"六択 \n〇〇共栄", L" (&6)", 0, 1, 0},
    {kSeparatorMark, L"", L"", L"", 0, 0, 0},
    {32789, L"ろくたく \nここん○○", L"六択 \n古今○○", L" (&A)", 0, 1, 0},
    {32790, L"ろくたく \nせいてん○○", L"六択 \n青天○○", L" (&B)", 0, 1, 0},
    {32791, L"ろくたく \nこはる○○", L"六択 \n小春○○", L" (&C)", 0, 1, 0},
    {32792, L"ろくたく \nにっしん○○", L"六択 \n日進○○", L" (&D)", 0, 1, 0},
    {32793, L"ろくたく \nかちょう○○", L"六択 \n花鳥○○", L" (&E)", 0, 1, 0},
    {32794, L"ろくたく \nきょうぞん\n○○", L"六択 \n共存○○", L" (&F)", 0, 1, 0},
};

// Memory game on question file 1 (group 1).
const MenuCaption Memory1Captions[6] = {
    {32798, L"すいじゃく \nここん\nとうざい", L"神経衰弱 \n古今東西", L" (&1)", 0, 1, 0},
    {32799, L"すいじゃく \nせいてん\nはくじつ", L"神経衰弱 \n青天白日", L" (&2)", 0, 1, 0},
    {32800, L"すいじゃく \nこはるびより", L"神経衰弱 \n小春日和", L" (&3)", 0, 1, 0},
    {32801, L"すいじゃく \nにっしん\nげっぽ", L"神経衰弱 \n日進月歩", L" (&4)", 0, 1, 0},
    {32802, L"すいじゃく \nかちょう\nふうげつ", L"神経衰弱 \n花鳥風月", L" (&5)", 0, 1, 0},
    {32803, L"すいじゃく \nきょうぞん\nきょうえい", L"神経衰弱 \n共存共栄", L" (&6)", 0, 1, 0},
};

// Six-choice quiz on question file 2 (group 2).
const MenuCaption SixChoice2Captions[13] = {
    {32833, L"ろくたく \n○○せいすい", L"六択 \n○○盛衰", L" (&1)", 0, 1, 0},
    {32834, L"ろくたく \n○○ごうけん", L"六択 \n○○剛健", L" (&2)", 0, 1, 0},
    {32835, L"ろくたく \n○○いんすい", L"六択 \n○○引水", L" (&3)", 0, 1, 0},
    {32836, L"ろくたく \n○○さくご", L"六択 \n○○錯誤", L" (&4)", 0, 1, 0},
    {32837, L"ろくたく \n○○おうほう", L"六択 \n○○応報", L" (&5)", 0, 1, 0},
    {32838, L"ろくたく \n○○うどく", L"六択 \n〇〇雨読", L" (&6)", 0, 1, 0},
    {kSeparatorMark, L"", L"", L"", 0, 0, 0},
    {32839, L"ろくたく \nえいこ○○", L"六択 \n栄枯○○", L" (&A)", 0, 1, 0},
    {32840, L"ろくたく \nしつじつ○○", L"六択 \n質実○○", L" (&B)", 0, 1, 0},
    {32841, L"ろくたく \nがでん○○", L"六択 \n我田○○", L" (&C)", 0, 1, 0},
    {32842, L"ろくたく \nしこう○○", L"六択 \n試行○○", L" (&D)", 0, 1, 0},
    {32843, L"ろくたく \nいんが○○", L"六択 \n因果○○", L" (&E)", 0, 1, 0},
    {32844, L"ろくたく \nせいこう○○", L"六択 \n晴耕○○", L" (&F)", 0, 1, 0},
};

// Memory game on question file 2 (group 3).
const MenuCaption Memory2Captions[6] = {
    {32845, L"すいじゃく \nえいこ\nせいすい", L"神経衰弱 \n栄枯盛衰", L" (&1)", 0, 1, 0},
    {32846, L"すいじゃく \nしつじつ\nごうけん", L"神経衰弱 \n質実剛健", L" (&2)", 0, 1, 0},
    {32847, L"すいじゃく \nがでん\nいんすい", L"神経衰弱 \n我田引水", L" (&3)", 0, 1, 0},
    {32848, L"すいじゃく \nしこうさくご", L"神経衰弱 \n試行錯誤", L" (&4)", 0, 1, 0},
    {32849, L"すいじゃく \nいんが\nおうほう", L"神経衰弱 \n因果応報", L" (&5)", 0, 1, 0},
    {32850, L"すいじゃく \nせいこう\nうどく", L"神経衰弱 \n晴耕雨読", L" (&6)", 0, 1, 0},
};

// Six-choice quiz on question file 3 (group 4).
const MenuCaption SixChoice3Captions[13] = {
    {32851, L"ろくたく \n○○たくしょう", L"六択 \n○○托生", L" (&1)", 0, 1, 0},
    {32852, L"ろくたく \n○○てんとう", L"六択 \n○○転倒", L" (&2)", 0, 1, 0},
    {32853, L"ろくたく \n○○どうしゅう", L"六択 \n○○同舟", L" (&3)", 0, 1, 0},
    {32854, L"ろくたく \n○○きゅうだい", L"六択 \n○○休題", L" (&4)", 0, 1, 0},
    {32855, L"ろくたく \n○○ちしん", L"六択 \n○○知新", L" (&5)", 0, 1, 0},
    {32856, L"ろくたく \n○○らんま", L"六択 \n〇〇乱麻", L" (&6)", 0, 1, 0},
    {kSeparatorMark, L"", L"", L"", 0, 0, 0},
    {32857, L"ろくたく \nいちれん○○", L"六択 \n一蓮○○", L" (&A)", 0, 1, 0},
    {32858, L"ろくたく \nほんまつ○○", L"六択 \n本末○○", L" (&B)", 0, 1, 0},
    {32859, L"ろくたく \nごえつ○○", L"六択 \n呉越○○", L" (&C)", 0, 1, 0},
    {32860, L"ろくたく \nかんわ○○", L"六択 \n閑話○○", L" (&D)", 0, 1, 0},
    {32861, L"ろくたく \nおんこ○○", L"六択 \n温故○○", L" (&E)", 0, 1, 0},
    {32862, L"ろくたく \nかいとう○○", L"六択 \n快刀○○", L" (&F)", 0, 1, 0},
};

// Memory game on question file 3 (group 5).
const MenuCaption Memory3Captions[6] = {
    {32863, L"すいじゃく \nいちれん\nたくしょう", L"神経衰弱 \n一蓮托生", L" (&1)", 0, 1, 0},
    {32864, L"すいじゃく \nほんまつ\nてんとう", L"神経衰弱 \n本末転倒", L" (&2)", 0, 1, 0},
    {32865, L"すいじゃく \nごえつ\nどうしゅう", L"神経衰弱 \n呉越同舟", L" (&3)", 0, 1, 0},
    {32866, L"すいじゃく \nかんわ\nきゅうだい", L"神経衰弱 \n閑話休題", L" (&4)", 0, 1, 0},
    {32867, L"すいじゃく \nおんこちしん", L"神経衰弱 \n温故知新", L" (&5)", 0, 1, 0},
    {32868, L"すいじゃく \nかいとう\nらんま", L"神経衰弱 \n快刀乱麻", L" (&6)", 0, 1, 0},
};

// Six-choice quiz on question file 4 (group 6).
const MenuCaption SixChoice4Captions[13] = {
    {32869, L"ろくたく \n○○かいせい", L"六択 \n○○回生", L" (&1)", 0, 1, 0},
    {32870, L"ろくたく \n○○ぼし", L"六択 \n○○暮四", L" (&2)", 0, 1, 0},
    {32871, L"ろくたく \n○○たいてん", L"六択 \n○○戴天", L" (&3)", 0, 1, 0},
    {32872, L"ろくたく \n○○さいしん", L"六択 \n○○砕身", L" (&4)", 0, 1, 0},
    {32873, L"ろくたく \n○○てんせい", L"六択 \n○○点睛", L" (&5)", 0, 1, 0},
    {32874, L"ろくたく \n○○\nばんしょう", L"六択 \n〇〇万象", L" (&6)", 0, 1, 0},
    {kSeparatorMark, L"", L"", L"", 0, 0, 0},
    {32875, L"ろくたく \nきし○○", L"六択 \n起死○○", L" (&A)", 0, 1, 0},
    {32876, L"ろくたく \nちょうさん\n○○", L"六択 \n朝三○○", L" (&B)", 0, 1, 0},
    {32877, L"ろくたく \nふぐ○○", L"六択 \n不倶○○", L" (&C)", 0, 1, 0},
    {32878, L"ろくたく \nふんこつ○○", L"六択 \n粉骨○○", L" (&D)", 0, 1, 0},
    {32879, L"ろくたく \nがりょう○○", L"六択 \n画竜○○", L" (&E)", 0, 1, 0},
    {32880, L"ろくたく \nしんら○○", L"六択 \n森羅○○", L" (&F)", 0, 1, 0},
};

// Memory game on question file 4 (group 7).
const MenuCaption Memory4Captions[6] = {
    {32881, L"すいじゃく \nきしかいせい", L"神経衰弱 \n起死回生", L" (&1)", 0, 1, 0},
    {32882, L"すいじゃく \nちょうさん\nぼし", L"神経衰弱 \n朝三暮四", L" (&2)", 0, 1, 0},
    {32883, L"すいじゃく \nふぐたいてん", L"神経衰弱 \n不倶戴天", L" (&3)", 0, 1, 0},
    {32884, L"すいじゃく \nふんこつ\nさいしん", L"神経衰弱 \n粉骨砕身", L" (&4)", 0, 1, 0},
    {32885, L"すいじゃく \nがりょう\nてんせい", L"神経衰弱 \n画竜点睛", L" (&5)", 0, 1, 0},
    {32886, L"すいじゃく \nしんら\nばんしょう", L"神経衰弱 \n森羅万象", L" (&6)", 0, 1, 0},
};

// Tile game.
const MenuCaption TileCaptions[6] = {
    {ID_TILE_SET_1, L"タイルゲーム\nもんだいしゅう１", L"タイルゲーム\n問題集１", L" (&1)", 0, 1, 0},
    {ID_TILE_SET_2, L"タイルゲーム\nもんだいしゅう２", L"タイルゲーム\n問題集２", L" (&2)", 0, 1, 0},
    {ID_TILE_SET_3, L"タイルゲーム\nもんだいしゅう３", L"タイルゲーム\n問題集３", L" (&3)", 0, 1, 0},
    {ID_TILE_SET_4, L"タイルゲーム\nもんだいしゅう４", L"タイルゲーム\n問題集４", L" (&4)", 0, 1, 0},
    {kSeparatorMark, L"", L"", L"", 0, 0, 0},
    {ID_SOLVE_TILES, L"オタスケマン\nしゅつどう", L"オタスケマン\n出動", L" (&O)", 0, 1, 0},
};

// Help pop-up.
const MenuCaption HelpCaptions[7] = {
    {ID_MANUAL, L"そうさ\nせつめいしょ", L"操作説明書", L" (&P)", 0, 1, 0},
    {kSeparatorMark, L"", L"", L"", 0, 0, 0},
    {ID_DICT_MENU, L"じしょ\nいりぐち\nひょうじ", L"辞書\n入口表示", L" (&H)", 0, 1, 0},
    {ID_DICT_KOJIEN, L"じしょ\nこうじえん", L"辞書：広辞苑", L" (&K)", 0, 1, 0},
    {ID_DICT_DAIJIRIN, L"じしょ\nだいじりん", L"辞書：大辞林", L" (&D)", 0, 1, 0},
    {kSeparatorMark, L"", L"", L"", 0, 0, 0},
    {ID_APP_ABOUT, L"バージョン\nじょうほうと\nこうしん", L"バージョン\n情報と更新", L"(&V)", 0, 1, 0},
};

// Rows 0 to 8 of the bar match pop-ups 0 to 8 of PopupCaptions, in the same order.
CaptionTable MenuBarTable() { return {MenuBarCaptions, kMenuBarRowCount}; }

// Pop-up 0 is the file pop-up, and 1 to 8 alternate six-choice and memory on question files 1 to
// 4, so the table of group g sits at g + 1 for groups 0 to 7. Each count is its array's length,
// separators included.
CaptionTable PopupCaptions(int popup) {
  switch (popup) {
    case 0: return {FileCaptions, 13};
    case 1: return {SixChoice1Captions, 13};
    case 2: return {Memory1Captions, 6};
    case 3: return {SixChoice2Captions, 13};
    case 4: return {Memory2Captions, 6};
    case 5: return {SixChoice3Captions, 13};
    case 6: return {Memory3Captions, 6};
    case 7: return {SixChoice4Captions, 13};
    case 8: return {Memory4Captions, 6};
    case kTilePopup: return {TileCaptions, 6};
    case kHelpPopup: return {HelpCaptions, 7};
    // Any other index gives a value-initialized table.
    default: return {};
  }
}

// In a six-choice pop-up row 6 is a separator, so sets 6 to 11 sit one row lower: set 7 of group 2
// is row 8, 質実○○. Memory and tile sets keep their own index, and the tile sets come before their
// separator.
int RowOfSet(int group, int set) { return IsSixChoiceGroup(group) && set >= 6 ? set + 1 : set; }

const MenuCaption* SetCaptionRow(int group, int set) {
  // SetCountOfGroup is 0 for a group outside 0 to 8, so every set of such a group gets null here.
  if (set < 0 || set >= SetCountOfGroup(group)) return nullptr;
  CaptionTable table = PopupCaptions(PopupOfGroup(group));
  // The row stays valid after the call, because the table points into namespace-scope arrays.
  return &table.rows[RowOfSet(group, set)];
}

const wchar_t* TitleText(const AppState& app) { return PickScript(app, kTitleKana, kTitleKanji); }

// Script 0 gives the hiragana text; any other value gives the kanji text.
const wchar_t* ScriptText(const MenuCaption& row, const AppState& app) {
  return PickScript(app, row.kanaText, row.kanjiText);
}

// For example, the ranking row in the kanji script gives "ランキング (&R)".
std::wstring CaptionText(const MenuCaption& row, const AppState& app) {
  return std::wstring(ScriptText(row, app)) + row.accelSuffix;
}

// Returns a pointer into `caption` itself, at the first line break with text after it, so the tail
// keeps that break: "六択 \n○○東西" gives "\n○○東西". Without such a break the whole caption comes back;
// `caption` must be zero-terminated.
const wchar_t* SetCaptionTail(const wchar_t* caption) {
  for (const wchar_t* p = caption; *p != L'\0'; ++p) {
    // A break as the very last character is passed over, so a tail is never a bare line break.
    if (*p == L'\n' && p[1] != L'\0') return p;
  }
  return caption;
}

// Gives the group's menu-bar caption in full, with its line breaks and without the accelerator
// suffix: group 1 in the kanji script is "問題集１\n神経衰弱". It is empty for a group outside 0 to 8.
std::wstring GroupCaption(const AppState& app, int group) {
  if (group < 0 || group >= kGroupCount) return {};
  return ScriptText(MenuBarCaptions[PopupOfGroup(group)], app);
}

std::wstring SetCaption(const AppState& app, int group, int set) {
  // Empty for a group or set out of range; SetCaptionRow rejects the set.
  if (group < 0 || group >= kGroupCount) return {};
  const MenuCaption* row = SetCaptionRow(group, set);
  return row != nullptr ? SetCaptionTail(ScriptText(*row, app)) : std::wstring();
}

std::wstring FrameTitle(const AppState& app, const FrameState& frame) {
  const int group = frame.Group();
  // A set of -1 for a group outside 0 to 8 makes the set caption empty as well.
  const int set = group >= 0 && group < kGroupCount ? frame.CurrentSet() : -1;
  // With kanji, group 1 and set 0 this gives the title, then " ; 問題集１\n神経衰弱 ; \n古今東西". The tail's
  // leading break becomes a second blank once FrameWindowTitle puts the title on one line.
  return std::wstring(TitleText(app)) + L" ; " + GroupCaption(app, group) + L" ; " + SetCaption(app, group, set);
}

std::wstring OnOneLine(std::wstring text) {
  // Only line feeds become blanks; every other character is kept.
  std::replace(text.begin(), text.end(), L'\n', L' ');
  return text;
}

std::wstring FrameWindowTitle(const AppState& app, const FrameState& frame) {
  // Keeps at most the first 511 characters of the one-line title; a shorter title stays whole.
  return OnOneLine(FrameTitle(app, frame)).substr(0, 511);
}

}  // namespace brelio
