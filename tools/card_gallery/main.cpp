// Renders court cards into PNG files, to look at them: not part of the game.
//
//   card_gallery [--size WIDTHxHEIGHT] [--background RRGGBB] [--out FOLDER] [CARD...|all]
//   card_gallery --list CARD
//
// CARD is a name such as king_of_diamonds; "all" (the default) renders all twelve.
// Each card is drawn fitted and centred in an image of the given size (default
// 670x1153) over the background colour (default a board green), into
// FOLDER/CARD_WIDTHxHEIGHT.png. --list prints the card's drawing list as CSV instead.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cards/card_list_csv.h"
#include "cards/court_card_picker.h"
#include "platform/cairo_canvas.h"

namespace {

struct Options {
  brelio::Size size = {670, 1153};
  brelio::Colour background = brelio::Rgb(0x2E, 0x7D, 0x32);
  std::string folder = ".";
  std::vector<std::string> cards;
  std::string listed;  // the card whose list is printed, if any
};

int Usage() {
  std::fprintf(stderr,
               "usage: card_gallery [--size WIDTHxHEIGHT] [--background RRGGBB] [--out FOLDER] [CARD...|all]\n"
               "       card_gallery --list CARD\n");
  return 2;
}

bool ParseSize(const std::string& text, brelio::Size& size) {
  int width = 0, height = 0;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &tail) != 2 || width <= 0 || height <= 0 ||
      width > 20000 || height > 20000) {
    return false;
  }
  size = {width, height};
  return true;
}

bool ParseColour(const std::string& text, brelio::Colour& colour) {
  if (text.size() != 6) return false;
  char* end = nullptr;
  const unsigned long rgb = std::strtoul(text.c_str(), &end, 16);
  if (*end != '\0') return false;
  colour = brelio::Rgb(static_cast<int>(rgb >> 16), static_cast<int>(rgb >> 8), static_cast<int>(rgb));
  return true;
}

const brelio::CourtCard* FindCard(const std::string& name) {
  for (int suit = 0; suit < brelio::kSuitCount; ++suit) {
    for (int rank = 0; rank < brelio::kCourtRankCount; ++rank) {
      const brelio::CourtCard& card = brelio::CourtCardOf(suit, rank);
      if (card.name == name) return &card;
    }
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--size" && hasValue) {
      if (!ParseSize(argv[++i], options.size)) return Usage();
    } else if (arg == "--background" && hasValue) {
      if (!ParseColour(argv[++i], options.background)) return Usage();
    } else if (arg == "--out" && hasValue) {
      options.folder = argv[++i];
    } else if (arg == "--list" && hasValue) {
      options.listed = argv[++i];
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage();
    } else {
      options.cards.push_back(arg);
    }
  }

  if (!options.listed.empty()) {
    if (!options.cards.empty()) return Usage();
    const brelio::CourtCard* card = FindCard(options.listed);
    if (card == nullptr) {
      std::fprintf(stderr, "card_gallery: no card named %s\n", options.listed.c_str());
      return 2;
    }
    std::fputs(brelio::CardListCsv(card->shapes()).c_str(), stdout);
    return 0;
  }

  std::vector<const brelio::CourtCard*> cards;
  if (options.cards.empty() || (options.cards.size() == 1 && options.cards[0] == "all")) {
    for (int suit = 0; suit < brelio::kSuitCount; ++suit) {
      for (int rank = 0; rank < brelio::kCourtRankCount; ++rank) cards.push_back(&brelio::CourtCardOf(suit, rank));
    }
  } else {
    for (const std::string& name : options.cards) {
      const brelio::CourtCard* card = FindCard(name);
      if (card == nullptr) {
        std::fprintf(stderr, "card_gallery: no card named %s\n", name.c_str());
        return 2;
      }
      cards.push_back(card);
    }
  }

  int failures = 0;
  for (const brelio::CourtCard* card : cards) {
    brelio::CairoCanvas canvas(options.size, options.background);
    card->draw(canvas, {0, 0, options.size.width, options.size.height});
    const std::string path = options.folder + "/" + std::string(card->name) + "_" +
                             std::to_string(options.size.width) + "x" + std::to_string(options.size.height) + ".png";
    if (canvas.SavePng(path)) {
      std::printf("%s\n", path.c_str());
    } else {
      std::fprintf(stderr, "card_gallery: could not write %s\n", path.c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
