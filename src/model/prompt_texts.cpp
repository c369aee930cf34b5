#include "model/prompt_texts.h"

#include <map>

namespace brelio {

namespace {

// The whole prompt: the status-bar text, then after a line feed the tool tip.
const std::map<int, const wchar_t*>& Prompts() {
  static const std::map<int, const wchar_t*> prompts = {
      {32827, L"メインメニューの表示・非表示\nメインメニュー表示"},
      {32828, L"ヒントを一度に表示します\nヒント全開表示"},
      {32829, L"カードを一枚ずつ表示します\nヒント一枚ずつ表示"},
      {32830, L"ヒントを常時表示します\n常時表示"},
      {32831, L"詳細メニューの表示・非表示\n詳細メニュー"},
      {32894, L"タイルゲームを開始します\nタイルゲーム開始"},
      {32798, L"レベル1の1"},
      {32802, L"レベル1の5"},
      {32891, L"出題する文字のフォントを設定します"},
      {32892, L"操作説明書を開きます"},
      {57664, L"プログラム情報、バージョン、著作権を表示します。\nバージョン情報"},
      // A backslash, not a line feed: the whole text is the status-bar prompt.
      {57665, L"アプリケーションを終了し、ファイルの保存を指示\\終了"},
      {59393, L"ステータス バーの 表示/非表示\nステータス バーの表示切り替え"},
  };
  return prompts;
}

}  // namespace

PromptText PromptOf(int commandId) {
  auto it = Prompts().find(commandId);
  if (it == Prompts().end()) return {};
  std::wstring whole = it->second;
  auto lineFeed = whole.find(L'\n');
  if (lineFeed == std::wstring::npos) return {whole, L""};
  return {whole.substr(0, lineFeed), whole.substr(lineFeed + 1)};
}

}  // namespace brelio
