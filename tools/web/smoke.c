// Links every library of the browser edition and uses each once under node: decodes a PNG and an
// Ogg, shapes Arabic and Japanese text, finds the direction of an Arabic line and runs an
// in-memory database. Line breaks are asked of libunibreak only where the prefix has it: the
// browser edition has none (tools/web_deps.sh finds no source of it) and breaks lines with
// platform/sdl/line_breaks.cpp, so the smoke says so and passes that step.
//
//   smoke.js PNG OGG ARABIC_FONT CJK_FONT CJK_INDEX
//
// Prints a line or two per library, then a verdict, and exits 0 only when every step did what it
// should.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <fribidi.h>
#include <hb.h>
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#ifdef SMOKE_UNIBREAK
#include <linebreak.h>
#endif

static const char kArabic[] = "سلام عليكم";
static const char kJapanese[] = "こんにちは、世界";

static const char* png_path;
static const char* ogg_path;
static const char* arabic_font;
static const char* cjk_font;
static int cjk_index;

static int fail(const char* what, const char* why) {
  printf("%s: FAILED: %s\n", what, why);
  return 0;
}

static int check_sdl(void) {
  SDL_version v;
  SDL_GetVersion(&v);
  printf("SDL2 %d.%d.%d on %s\n", v.major, v.minor, v.patch, SDL_GetPlatform());
  return strcmp(SDL_GetPlatform(), "Emscripten") == 0 || fail("SDL2", "not the browser build");
}

static int check_png(void) {
  if (!(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) return fail("SDL2_image", IMG_GetError());
  SDL_Surface* s = IMG_Load(png_path);
  if (!s) return fail("SDL2_image", IMG_GetError());
  printf("SDL2_image: %s is %dx%d\n", png_path, s->w, s->h);
  int ok = s->w > 0 && s->h > 0;
  SDL_FreeSurface(s);
  return ok || fail("SDL2_image", "empty picture");
}

static int check_ogg(void) {
  if (!(Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG)) return fail("SDL2_mixer", Mix_GetError());
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return fail("SDL2_mixer", Mix_GetError());
  Mix_Chunk* c = Mix_LoadWAV(ogg_path);
  if (!c) return fail("SDL2_mixer", Mix_GetError());
  int freq, channels;
  Uint16 format;
  Mix_QuerySpec(&freq, &format, &channels);
  double seconds = (double)c->alen / (freq * channels * (SDL_AUDIO_BITSIZE(format) / 8));
  printf("SDL2_mixer: %s decoded to %u bytes, %.2f s\n", ogg_path, c->alen, seconds);
  Mix_FreeChunk(c);
  Mix_CloseAudio();
  return seconds > 0.05 || fail("SDL2_mixer", "no sound decoded");
}

typedef struct {
  unsigned glyphs;      // glyphs HarfBuzz set
  unsigned missing;     // of them, the font's "no glyph"
  unsigned contextual;  // of them, another glyph than the font's own for that character
} Shaped;

// Shapes TEXT with HarfBuzz alone; contextual forms are the sign that shaping ran.
static Shaped shape(const char* font, int index, const char* text) {
  hb_blob_t* blob = hb_blob_create_from_file(font);
  hb_face_t* face = hb_face_create(blob, index);
  hb_font_t* f = hb_font_create(face);
  hb_buffer_t* buf = hb_buffer_create();
  hb_buffer_add_utf8(buf, text, -1, 0, -1);
  hb_buffer_guess_segment_properties(buf);
  // Before shaping, each entry holds one character at its byte offset.
  hb_codepoint_t* chars = calloc(strlen(text) + 1, sizeof *chars);
  unsigned n;
  hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
  for (unsigned i = 0; i < n; i++) chars[info[i].cluster] = info[i].codepoint;
  hb_shape(f, buf, NULL, 0);
  info = hb_buffer_get_glyph_infos(buf, &n);
  Shaped r = {n, 0, 0};
  for (unsigned i = 0; i < n; i++) {
    hb_codepoint_t own;
    if (info[i].codepoint == 0)
      r.missing++;
    else if (!hb_font_get_nominal_glyph(f, chars[info[i].cluster], &own) ||
             own != info[i].codepoint)
      r.contextual++;
  }
  free(chars);
  hb_buffer_destroy(buf);
  hb_font_destroy(f);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return r;
}

// Draws TEXT with SDL_ttf, which shapes through HarfBuzz; returns the picture's width.
static int render(const char* font, int index, const char* text, const char* script,
                  TTF_Direction dir) {
  TTF_Font* f = TTF_OpenFontIndex(font, 32, index);
  if (!f) return 0;
  TTF_SetFontScriptName(f, script);
  TTF_SetFontDirection(f, dir);
  SDL_Color white = {255, 255, 255, 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, text, white);
  int w = s ? s->w : 0;
  SDL_FreeSurface(s);
  TTF_CloseFont(f);
  return w;
}

static int check_text(void) {
  if (TTF_Init() != 0) return fail("SDL2_ttf", TTF_GetError());
  int hb_major, hb_minor, hb_patch, ft_major, ft_minor, ft_patch;
  TTF_GetHarfBuzzVersion(&hb_major, &hb_minor, &hb_patch);
  TTF_GetFreeTypeVersion(&ft_major, &ft_minor, &ft_patch);
  printf("SDL2_ttf with FreeType %d.%d.%d and HarfBuzz %d.%d.%d (%s)\n", ft_major, ft_minor,
         ft_patch, hb_major, hb_minor, hb_patch, hb_version_string());
  if (hb_major == 0) return fail("SDL2_ttf", "built without HarfBuzz");
  Shaped ar = shape(arabic_font, 0, kArabic);
  Shaped ja = shape(cjk_font, cjk_index, kJapanese);
  int ar_w = render(arabic_font, 0, kArabic, "Arab", TTF_DIRECTION_RTL);
  int ja_w = render(cjk_font, cjk_index, kJapanese, "Hani", TTF_DIRECTION_LTR);
  printf("Arabic: %u glyphs, %u in joined forms, %u missing; drawn %d px wide\n", ar.glyphs,
         ar.contextual, ar.missing, ar_w);
  printf("Japanese: %u glyphs, %u missing; drawn %d px wide\n", ja.glyphs, ja.missing, ja_w);
  TTF_Quit();
  if (ar.missing || ja.missing || ja.glyphs == 0) return fail("HarfBuzz", "glyphs missing");
  if (ar.contextual == 0) return fail("HarfBuzz", "Arabic letters were not joined");
  return (ar_w > 0 && ja_w > 0) || fail("SDL2_ttf", TTF_GetError());
}

static int check_bidi(void) {
  FriBidiChar logical[64], visual[64];
  FriBidiStrIndex len = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, kArabic,
                                                   (FriBidiStrIndex)strlen(kArabic), logical);
  FriBidiParType dir = FRIBIDI_PAR_ON;
  if (!fribidi_log2vis(logical, len, &dir, visual, NULL, NULL, NULL))
    return fail("FriBidi", "log2vis failed");
  printf("FriBidi %s: %d characters, paragraph %s\n", FRIBIDI_VERSION, len,
         dir == FRIBIDI_PAR_RTL ? "right to left" : "left to right");
  return dir == FRIBIDI_PAR_RTL || fail("FriBidi", "Arabic not seen as right to left");
}

static int check_breaks(void) {
#ifdef SMOKE_UNIBREAK
  char brks[sizeof kJapanese];
  init_linebreak();
  set_linebreaks_utf8((const utf8_t*)kJapanese, strlen(kJapanese), "ja", brks);
  int allowed = 0;
  for (size_t i = 0; i < strlen(kJapanese); i++) allowed += brks[i] == LINEBREAK_ALLOWBREAK;
  printf("libunibreak: %d places to break the Japanese line\n", allowed);
  return allowed > 0 || fail("libunibreak", "no break found");
#else
  printf("libunibreak: not built (no source)\n");
  return 1;
#endif
}

static int check_sqlite(void) {
  sqlite3* db;
  if (sqlite3_open(":memory:", &db) != SQLITE_OK) return fail("SQLite", "cannot open");
  char* err = NULL;
  int ok = sqlite3_exec(db, "CREATE TABLE t(v INTEGER); INSERT INTO t VALUES (3), (4), (5);", NULL,
                        NULL, &err) == SQLITE_OK;
  sqlite3_stmt* q;
  long long sum = 0;
  if (ok && sqlite3_prepare_v2(db, "SELECT sum(v) FROM t", -1, &q, NULL) == SQLITE_OK) {
    if (sqlite3_step(q) == SQLITE_ROW) sum = sqlite3_column_int64(q, 0);
    sqlite3_finalize(q);
  }
  printf("SQLite %s: in-memory table sums to %lld\n", sqlite3_libversion(), sum);
  sqlite3_free(err);
  sqlite3_close(db);
  return sum == 12 || fail("SQLite", "wrong sum");
}

int main(int argc, char** argv) {
  if (argc != 6) {
    fprintf(stderr, "usage: smoke PNG OGG ARABIC_FONT CJK_FONT CJK_INDEX\n");
    return 2;
  }
  png_path = argv[1];
  ogg_path = argv[2];
  arabic_font = argv[3];
  cjk_font = argv[4];
  cjk_index = atoi(argv[5]);
  if (SDL_Init(SDL_INIT_AUDIO) != 0) {
    fail("SDL2", SDL_GetError());
    return 1;
  }
  int (*checks[])(void) = {check_sdl,  check_png,    check_ogg,   check_text,
                           check_bidi, check_breaks, check_sqlite};
  int ok = 1;
  for (size_t i = 0; i < sizeof checks / sizeof *checks; i++) ok &= checks[i]();
  SDL_Quit();
  printf(ok ? "smoke: all libraries work\n" : "smoke: FAILED\n");
  return ok ? 0 : 1;
}
