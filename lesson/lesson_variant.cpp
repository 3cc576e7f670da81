/*
 * Holds the fixed table of lesson variants and looks entries up in it. The table's order is part
 * of its contract: position n holds the type name ending in n, with NewPref at 0. Three entries
 * are Russian, so a search by language alone would be ambiguous; the gui flag separates them. Both
 * functions return references into the constant table, so callers may keep pointers to its
 * entries.
 */
#include "lesson/lesson_variant.h"

namespace kidsums {

namespace {

using L = DisplayLanguage;

// NewPref11 writes "hig" like the other scored variants.
constexpr std::array<LessonVariant, kVariantCount> kVariants = {{
    {"NewPref", L::Russian, "Вставь знак ", "Вставь пропущенное число ", "zso/z", true, true, 35,
     49, false},
    {"NewPref1", L::Russian, "Вставь знак ", "Вставь пропущенное число ", "zso/z", false, false, 20,
     30, true},
    {"NewPref2", L::Russian, "Вставь знак ", "Вставь пропущенное число ", "zso/z", false, false, 20,
     30, true},
    {"NewPref3", L::English, "Insert sign ", "Insert the missing number ", "zso/z_", true, true, 20,
     30, false},
    {"NewPref4", L::German, "Zeichen einfügen ", "Fügen Sie die fehlende Nummer ein ", "zso/z_g",
     true, true, 20, 30, false},
    {"NewPref5", L::French, "Insérer un signe ", "Insérer le numéro manquant ", "zso/z_f", true,
     true, 20, 30, false},
    {"NewPref6", L::Korean, "삽입 기호 ", "누락 된 번호를 삽입 ", "zso/z_ko", true, true, 20, 30,
     false},
    {"NewPref7", L::Japanese, "記号を挿入 ", "不足している番号を挿入 ", "zso/z_ja", true, true, 20,
     30, false},
    {"NewPref8", L::Portuguese, "Inserir sinal ", "Insira o número que falta ", "zso/z_po", true,
     true, 20, 30, false},
    {"NewPref9", L::Italian, "Inserisci segno ", "Inserire il numero mancante ", "zso/z_it", true,
     true, 20, 30, false},
    {"NewPref10", L::Arabic, "إدراج علامة ", "إدراج العدد المفقود ", "zso/z_ar", true, true, 20, 30,
     false},
    {"NewPref11", L::ChineseSimplified, "插入标志 ", "插入缺少的数 ", "zso/z_cn", true, true, 20,
     30, false},
}};

}  // namespace

const std::array<LessonVariant, kVariantCount>& lesson_variants() {
  return kVariants;
}

// Skips the GUI variants and returns the first match in table order: Russian gives NewPref at
// index 0, since NewPref1 and NewPref2 are GUI variants, and German gives NewPref4. A new language
// needs a non-GUI entry here.
const LessonVariant& scored_variant(DisplayLanguage lang) {
  for (const LessonVariant& v : kVariants)
    if (!v.gui && v.language == lang) return v;
  return kVariants[3];  // unreachable: every language has a scored variant
}

}  // namespace kidsums
