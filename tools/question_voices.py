#!/usr/bin/env python3
"""Lists the clips the lesson joins to read a question aloud, one table line each for
tools/make_voices.sh: "path | espeak-ng voice | text | sample rate".

Per display language (code LL), under q/LL/:
- 0 ... 108: every number a question or an answer card can show in any class (the largest is
  a class-3 dividend, 12 x 9);
- the operator words and fixed phrases: plus, minus, times, divided, equals (between the
  sides), ask (ends a question: "equals what?"), what (the unknown, and the gap in a row of
  numbers), and (between the two sides of a comparison), sign (ends a comparison: "which sign
  goes between them?"), missing (starts a missing-number row);
- bank2_R and bank3_R: row R (from 0) of the word-problem bank of class 2 and 3.
The lesson's question voice (lesson/question_voice.cpp) names the same clips.
"""
import json
import re
import subprocess
import sys
from pathlib import Path

# Words at 11025 Hz; the word problems, some 550 clips of several seconds each, at 8000 Hz
# (telephone bandwidth, still clear for speech), so that all voices stay under 15 MB.
WORD_RATE = 11025
PROBLEM_RATE = 8000
HIGHEST = 108

VOICES = {"ru": "ru", "de": "de", "it": "it", "ar": "ar", "zh": "cmn-latn-pinyin", "fr": "fr",
          "pt": "pt-br", "ko": "ko", "ja": "ja", "en": "en-us"}

# Japanese is written in kana (the voice spells kanji out); Arabic fully vowelled (the voice
# drops unwritten vowels); Chinese in characters.
PHRASES = {
    "en": dict(plus="plus", minus="minus", times="times", divided="divided by", equals="equals",
               ask="equals what?", what="what", sign="Which sign goes between them?", missing="Which number is missing?"),
    "ru": dict(plus="плюс", minus="минус", times="умножить на", divided="разделить на",
               equals="равно", ask="равно сколько?", what="сколько",
               sign="Какой знак поставить между ними?", missing="Какое число пропущено?"),
    "de": dict(plus="plus", minus="minus", times="mal", divided="geteilt durch", equals="ist",
               ask="ist wie viel?", what="wie viel",
               sign="Welches Zeichen gehört dazwischen?", missing="Welche Zahl fehlt?"),
    "it": dict(plus="più", minus="meno", times="per", divided="diviso", equals="fa",
               ask="fa quanto?", what="quanto", sign="Quale segno ci va in mezzo?",
               missing="Quale numero manca?"),
    "fr": dict(plus="plus", minus="moins", times="fois", divided="divisé par", equals="égale",
               ask="égale combien ?", what="combien", sign="Quel signe va entre les deux ?",
               missing="Quel nombre manque ?"),
    "pt": dict(plus="mais", minus="menos", times="vezes", divided="dividido por",
               equals="é igual a", ask="é igual a quanto?", what="quanto",
               sign="Qual sinal vai no meio?", missing="Qual número está faltando?"),
    "zh": dict(plus="加", minus="减", times="乘以", divided="除以", equals="等于", ask="等于几？",
               what="几", sign="中间填什么符号？", missing="缺了哪个数？"),
    # "하면" ("makes") needs no particle that would change with the number before it.
    "ko": dict(plus="더하기", minus="빼기", times="곱하기", divided="나누기", equals="하면",
               ask="하면 얼마예요?", what="몇", sign="사이에 어떤 기호가 들어갈까요?",
               missing="빠진 숫자는 무엇일까요?"),
    # The voice reads kana as written: the particle は is written as it sounds, わ.
    "ja": dict(plus="たす", minus="ひく", times="かける", divided="わる", equals="わ",
               ask="わ いくつ？", what="なに", sign="あいだに はいる きごうわ どれ？",
               missing="ぬけている かずわ どれ？"),
    "ar": dict(plus="زَائِد", minus="نَاقِص", times="ضَرْب", divided="تَقْسِيم", equals="يُسَاوِي",
               ask="يُسَاوِي كَمْ؟", what="كَمْ", sign="أَيُّ إِشَارَةٍ بَيْنَهُمَا؟",
               missing="مَا الْعَدَدُ النَّاقِصُ؟"),
}
# Between the two sides of a comparison.
AND = {"en": "and", "ru": "и", "de": "und", "it": "e", "fr": "et", "pt": "e", "zh": "和",
       "ko": "하고", "ja": "と", "ar": "وَ"}

JA_DIGITS = ["ぜろ", "いち", "に", "さん", "よん", "ご", "ろく", "なな", "はち", "きゅう"]
ZH_DIGITS = "零一二三四五六七八九"


def japanese_number(n):
    """Kana as a child counts: 4 yon, 7 nana, 0 zero (the voice reads digits as shi, shichi)."""
    if n == 0:
        return JA_DIGITS[0]
    h, t, u = n // 100, n // 10 % 10, n % 10
    s = "ひゃく" if h else ""
    if t:
        s += ("" if t == 1 else JA_DIGITS[t]) + "じゅう"
    if u:
        s += JA_DIGITS[u]
    return s


def chinese_number(n):
    """Characters: the voice reads 108 as yibai ba (180) from digits."""
    if n < 10:
        return ZH_DIGITS[n]
    h, t, u = n // 100, n // 10 % 10, n % 10
    s = ""
    if h:
        s = ZH_DIGITS[h] + "百"
        if t == 0:
            return s + (ZH_DIGITS[0] + ZH_DIGITS[u] if u else "")
        return s + ZH_DIGITS[t] + "十" + (ZH_DIGITS[u] if u else "")
    return ("" if t == 1 else ZH_DIGITS[t]) + "十" + (ZH_DIGITS[u] if u else "")


def number_text(code, n):
    if code == "ja":
        return japanese_number(n)
    if code == "zh":
        return chinese_number(n)
    return str(n)  # the voice reads digits in its own language


# What a word problem says in words where the voice would misread its text.
FRACTIONS = {
    "en": {"1/12": "one twelfth", "1/3": "one third"},
    "ru": {"1/12": "одной двенадцатой", "1/3": "одной трети"},  # "в 1/12 суток"
    "de": {"1/12": "ein Zwölftel", "1/3": "ein Drittel"},
    "it": {"1/12": "un dodicesimo", "1/3": "un terzo"},
    "fr": {"1/12": "un douzième", "1/3": "un tiers"},
    "pt": {"1/12": "um doze avos", "1/3": "um terço"},
    "zh": {"1/12": "十二分之一", "1/3": "三分之一"},
    "ko": {"1/12": "12분의 1", "1/3": "3분의 1"},
    "ja": {"1/12": "じゅうにぶんの いち", "1/3": "さんぶんの いち"},
    "ar": {"1/12": "جُزْءٍ مِنِ اثْنَيْ عَشَرَ", "1/3": "ثُلُثِ"},
}
def russian_form(n, forms):
    """The noun after a number: 1 km, 2-4 km, 5-20 km (and so by the last digits)."""
    if 11 <= n % 100 <= 14:
        return forms[2]
    return forms[0] if n % 10 == 1 else forms[1] if 2 <= n % 10 <= 4 else forms[2]


def arabic_form(n, forms):
    """The plural for 3 to 10, the singular (accusative) from 11 on."""
    return forms[0] if 3 <= n <= 10 else forms[1]


# Units after a number, which the voices spell out letter by letter (kg as "kay gee").
UNITS = {
    "en": {"kg": "kilograms", "km": "kilometres", "dm": "decimetres"},
    "de": {"kg": "Kilogramm", "km": "Kilometer", "dm": "Dezimeter"},
    "fr": {"kg": "kilogrammes", "km": "kilomètres", "dm": "décimètres"},
    "it": {"kg": "chilogrammi", "km": "chilometri", "dm": "decimetri"},
    "pt": {"kg": "quilos", "km": "quilômetros", "dm": "decímetros"},
    "ko": {"kg": "킬로그램", "km": "킬로미터", "dm": "데시미터"},
    "ru": {"кг": ("килограмм", "килограмма", "килограммов"),
           "км": ("километр", "километра", "километров"),
           "дм": ("дециметр", "дециметра", "дециметров"),
           "руб": ("рубль", "рубля", "рублей")},
    "ar": {"كغ": ("كِيلُوغْرَامَاتٍ", "كِيلُوغْرَامًا"), "كم": ("كِيلُومِتْرَاتٍ", "كِيلُومِتْرًا"),
           "دسم": ("دِيسِيمِتْرَاتٍ", "دِيسِيمِتْرًا")},
}


def units_in_words(code, text):
    def say(m):
        n, unit = int(m.group(1)), UNITS[code][m.group(2)]
        if code == "ru":
            unit = russian_form(n, unit)
        elif code == "ar":
            unit = arabic_form(n, unit)
        return f"{n} {unit}"
    def alone(m):
        unit = UNITS[code][m.group(1)]
        return russian_form(5, unit) if code == "ru" else unit  # "how many km"

    names = "|".join(UNITS.get(code, {}))
    if not names:
        return text
    text = re.sub(r"(\d+)\s?(" + names + r")(?![A-Za-zА-яЁё])", say, text)
    # Alone, only where the unit is a Latin or Cyrillic abbreviation: an Arabic كم alone is
    # "how many".
    if code != "ar":
        text = re.sub(r"(?<![A-Za-zА-яЁё])(" + names + r")(?![A-Za-zА-яЁё])", alone, text)
    return text


# Arabic words the voice misreads unvowelled ("كم" as "kilometre").
ARABIC_WORDS = {"كم": "كَمْ"}
# Japanese words to kana before kakasi, where its reading is wrong for the context or it drops
# the kanji; the units in katakana; and where the particle rule below would guess wrong.
JAPANESE_WORDS = [
    ("今日", "きょう"), ("一日", "いちにち"), ("1日目", "いちにちめ"), ("2日目", "ふつかめ"),
    ("2日かん", "ふつかかん"), ("1日は", "いちにちは"), ("一週間", "いっしゅうかん"),
    ("2羽目", "にわめ"), ("羽", "わ"), ("人には", "ひとには"), ("人より", "ひとより"),
    ("入っ", "はいっ"), ("入り", "いり"), ("買っ", "かっ"), ("買い", "かい"), ("売っ", "うっ"),
    ("売店", "ばいてん"), ("何こ", "なんこ"), ("何さつ", "なんさつ"), ("何まい", "なんまい"),
    ("何本", "なんぼん"), ("何人", "なんにん"), ("問", "もん"), ("持っ", "もっ"), ("取っ", "とっ"),
    ("1つ", "ひとつ"), ("2つ", "ふたつ"), ("3つ", "みっつ"), ("8つ", "やっつ"),
    ("kg", "キログラム"), ("km", "キロメートル"), ("dm", "デシメートル"),
    # は that starts a word after a kanji, and a particle between two kana
    ("何はこ", "なんはこ"), ("人はたらい", "にんはたらい"), ("すばこは", "すばこわ"),
]


def kana_kind(c):
    if "\u3040" <= c <= "\u309f":
        return "hiragana"
    if "\u30a0" <= c <= "\u30ff":
        return "katakana"
    if "\u4e00" <= c <= "\u9fff":
        return "kanji"
    if c.isdigit():
        return "digit"
    return "other"


def japanese_particles(text):
    """The topic particle は written as it sounds (わ), so that the voice says wa, not ha. A は
    counts as the particle after a kanji, a katakana or に, で, と, or before a comma, a digit,
    a kanji or a katakana; else it starts a word (はこ, はが) and stays."""
    out = []
    for i, c in enumerate(text):
        before = text[i - 1] if i else ""
        after = text[i + 1] if i + 1 < len(text) else ""
        particle = c == "は" and before and kana_kind(before) != "digit" and before not in "、。" and (
            kana_kind(before) in ("kanji", "katakana") or before in "にでと" or
            after in "、。" or kana_kind(after) in ("digit", "kanji", "katakana"))
        out.append("わ" if particle else c)
    return "".join(out)


def spoken(code, text):
    for written, said in FRACTIONS[code].items():
        text = text.replace(written, said)
    # Before the Arabic words: after a number, كم is a kilometre, not "how many".
    text = units_in_words(code, text)
    if code == "ar":
        for written, said in ARABIC_WORDS.items():
            text = re.sub(r"(?<![\u0600-\u06ff])" + written + r"(?![\u0600-\u06ff])", said, text)
    if code == "ja":
        for written, said in JAPANESE_WORDS:
            text = text.replace(written, said)
        text = japanese_particles(text)
        text = subprocess.run(["kakasi", "-JH", "-i", "utf8", "-o", "utf8"], input=text,
                              capture_output=True, text=True, check=True).stdout.strip()
        if re.search(r"[\u4e00-\u9fff]", text):
            sys.exit(f"question_voices: kanji left in the Japanese reading: {text}")
    return text.replace("|", " ").replace("\n", " ")


def main(root):
    root = Path(root)
    for code, voice in VOICES.items():
        lines = [(str(n), number_text(code, n), WORD_RATE) for n in range(HIGHEST + 1)]
        lines += [(name, text, WORD_RATE) for name, text in PHRASES[code].items()]
        lines.append(("and", AND[code], WORD_RATE))
        for level in (2, 3):
            bank = json.loads((root / "lesson" / "banks" / f"class{level}_{code}.json").read_text())
            lines += [(f"bank{level}_{r}", spoken(code, row[0]), PROBLEM_RATE)
                      for r, row in enumerate(bank)]
        for name, text, rate in lines:
            print(f"q/{code}/{name} | {voice} | {text} | {rate}")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
