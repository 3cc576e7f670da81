// kidsums_glyphs FONTS...: which characters each bundled font subset must hold. For every
// display language it lays out every text the game shows (app/game_texts.h) as the game
// will, picking each character's face from the full Noto fonts named on the command line
// (FACE_WEIGHT=FILE[:INDEX], such as cjk_jp_bold=/usr/share/fonts/.../NotoSansCJK-Bold.ttc:0),
// and prints one line per subset: its file name, the full font's file and index, and the
// characters in hexadecimal. tools/fonts/make_font_subsets.py cuts the subsets from that.
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "app/game_texts.h"
#include "platform/sdl/fonts.h"

using namespace kidsums;
using eng::sdl::Face;
using eng::sdl::FontBook;

int main(int argc, char** argv) {
  std::map<std::string, FontBook::File> full;  // by subset name without extension
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto eq = arg.find('=');
    if (eq == std::string::npos) {
      std::cerr << "kidsums_glyphs: FACE=FILE[:INDEX] wanted, not " << arg << '\n';
      return 2;
    }
    FontBook::File f;
    f.path = arg.substr(eq + 1);
    if (auto colon = f.path.rfind(':'); colon != std::string::npos) {
      f.index = std::stoi(f.path.substr(colon + 1));
      f.path.resize(colon);
    }
    full[arg.substr(0, eq)] = f;
  }
  auto stem = [](Face face, bool bold) {
    std::string name = eng::sdl::bundled_name(face, bold);
    return name.substr(0, name.rfind('.'));
  };
  FontBook::Sources sources;
  sources.system = [&](Face face, bool bold) {
    auto it = full.find(stem(face, bold));
    if (it == full.end()) return FontBook::File{};
    FontBook::File f = it->second;
    f.family = eng::sdl::family_of(face);
    return f;
  };
  sources.log = [](const std::string& text) { std::cerr << "kidsums_glyphs: " << text << '\n'; };
  FontBook book(std::move(sources));
  std::map<std::pair<Face, bool>, std::set<char32_t>> needed;
  for (DisplayLanguage lang : kAllLanguages)
    for (const std::string& text : game_texts(lang))
      for (bool bold : {false, true}) {
        std::u32string chars = eng::sdl::utf8_to_u32(text);
        std::vector<Face> faces = book.faces_for(chars, code(lang), bold);
        for (std::size_t i = 0; i < chars.size(); ++i)
          if (chars[i] > U' ') needed[{faces[i], bold}].insert(chars[i]);
      }
  for (int f = 0; f < eng::sdl::kFaceCount; ++f)
    for (bool bold : {false, true}) {
      Face face = static_cast<Face>(f);
      const FontBook::File& file = book.file(face, bold);
      // Not the subsets the list is for: the full font must be there.
      if (file.path.empty() || file.bundled) {
        std::cerr << "kidsums_glyphs: no full font for " << stem(face, bold) << '\n';
        return 2;
      }
      std::cout << eng::sdl::bundled_name(face, bold) << ' ' << file.path << ' ' << file.index;
      for (char32_t c : needed[{face, bold}]) std::cout << ' ' << std::hex << unsigned(c);
      std::cout << std::dec << '\n';
    }
  return 0;
}
