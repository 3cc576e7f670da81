#!/usr/bin/env bash
# Records the game's voice clips with espeak-ng and stores them as small
# OGG Vorbis files (mono, 22050 Hz) under assets/, named by resource path:
# the clip "yes_fr" becomes assets/yes_fr.ogg, "sound/sound3" becomes
# assets/sound/sound3.ogg.
#
# The lesson reads each question aloud from the clips under assets/q/<code>/
# (tools/question_voices.py lists them): every number a question or a card
# can show, the operator words and fixed phrases of each language, and one
# clip per word problem of each bank (lesson/banks/). Those are kept at
# lower sample rates (11025 Hz, the word problems 8000 Hz): there are some
# 1,700 of them, and all voices together must stay under 15 MB. The Arabic
# word problems are read from the bank text as it stands, unvowelled but for
# the few words the voice misreads outright, so some of their vowels are
# lost. JOBS (default 4) clips are made at a time; ONLY=q/ja/ makes only the
# clips whose paths start with that.
#
# For developers only: the resulting .ogg files are committed, so the game
# itself needs no speech engine. Re-run it after changing the table below;
# it overwrites every clip and gives the same bytes for the same input.
#
# Needs the Debian packages: espeak-ng, sox, vorbis-tools, python3, and kakasi
# (the Japanese word problems are turned into kana with it)
#   apt-get install espeak-ng sox vorbis-tools python3 kakasi
#
# Voice choices (espeak-ng 1.51):
# - Mandarin uses "cmn-latn-pinyin": the plain "cmn" voice turns the
#   characters into pinyin and then reads that pinyin as English words.
# - Japanese uses "ja", which reads kana only (kanji are spelled out as
#   "Chinese letter"), so the Japanese lines are written in hiragana and
#   katakana.
# - Arabic is written fully vowelled, since the voice drops unwritten
#   vowels, with the shadda before its vowel (the other order loses the
#   vowel); counting words end in the pause form (final "ه" instead of
#   "ة") so they sound as a child says them when counting.
# - Portuguese uses the Brazilian voice.
# Every voice gets the female "f3" variant, a little slower and higher
# than normal, to sound friendly to a young child.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/.." && pwd)
out="$root/assets"

speed=140    # words per minute (espeak-ng default 175)
pitch=60     # 0..99 (default 50)
variant=f3
# oggenc -q, -1 (smallest) .. 10. Every Vorbis file carries about 3.4 KB of
# codec set-up, so with 230 short clips the lowest setting keeps the set
# near 1.3 MB; -q 1 would give about 1.6 MB for little audible gain.
quality=-1
min_len=0.3  # seconds; every clip must last between these two
max_len=4.0

rate=22050   # the game's own voices; the question clips give theirs in the table
jobs=${JOBS:-4}
only=${ONLY:-}  # remake only the clips whose paths start with this (ONLY=q/ja/)

for cmd in espeak-ng sox soxi oggenc python3 kakasi; do
    command -v "$cmd" >/dev/null || {
        echo "make_voices: '$cmd' not found (apt-get install espeak-ng sox vorbis-tools python3 kakasi)" >&2
        exit 1
    }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# One clip per line: resource path | espeak-ng voice | text.
# Blank lines and lines starting with # are skipped.
read -r -d '' clips <<'EOF' || true
# Lesson voice prompts
zso/z      | ru              | Реши пример и выбери правильный ответ!
zso/z_g    | de              | Rechne aus und wähle die richtige Karte!
zso/z_it   | it              | Risolvi e scegli la carta giusta!
zso/z_ar   | ar              | حُلَّ وَاخْتَرِ الْبِطَاقَةَ الصَّحِيحَةَ!
zso/z_cn   | cmn-latn-pinyin | 算一算，选出正确的卡片！
zso/z_f    | fr              | Calcule et choisis la bonne carte !
zso/z_po   | pt-br           | Resolva e escolha o cartão certo!
zso/z_ko   | ko              | 문제를 풀고 맞는 카드를 골라요!
zso/z_ja   | ja              | けいさんして、ただしい カードを えらんでね！
zso/z_     | en-us           | Solve it and pick the right card!

# Right answer
yes        | ru              | Молодец! Правильно!
yes_ge     | de              | Super gemacht! Das ist richtig!
yes_it     | it              | Bravo! È giusto!
yes_ar     | ar              | أَحْسَنْتَ! إِجَابَةٌ صَحِيحَةٌ!
yes_cn     | cmn-latn-pinyin | 真棒！答对了！
yes_fr     | fr              | Bravo ! C'est juste !
yes_po     | pt-br           | Muito bem! Está certo!
yes_ko     | ko              | 잘했어요! 정답이에요!
yes_ja     | ja              | よくできました！せいかい！
yes_       | en-us           | Well done! That's right!

# Wrong answer: encouraging, never scolding
try        | ru              | Почти! Попробуй ещё раз!
try_ge     | de              | Fast! Versuch es noch einmal!
try_it     | it              | Quasi! Riprova ancora!
try_ar     | ar              | قَرِيبٌ! حَاوِلْ مَرَّةً أُخْرَى!
try_cn     | cmn-latn-pinyin | 差一点！再试一次！
try_fr     | fr              | Presque ! Essaie encore !
try_po     | pt-br           | Quase! Tente de novo!
try_ko     | ko              | 아깝다! 다시 해 봐요!
try_ja     | ja              | おしい！もういちど やってみよう！
try_       | en-us           | Not quite, try again!

# Counting, shared set (English)
sound/sound1  | en-us | one
sound/sound2  | en-us | two
sound/sound3  | en-us | three
sound/sound4  | en-us | four
sound/sound5  | en-us | five
sound/sound6  | en-us | six
sound/sound7  | en-us | seven
sound/sound8  | en-us | eight
sound/sound9  | en-us | nine
sound/sound10 | en-us | ten
sound/sound11 | en-us | eleven
sound/sound12 | en-us | twelve
sound/sound13 | en-us | thirteen
sound/sound14 | en-us | fourteen
sound/sound15 | en-us | fifteen
sound/sound16 | en-us | sixteen
sound/sound17 | en-us | seventeen
sound/sound18 | en-us | eighteen
sound/sound19 | en-us | nineteen
sound/sound20 | en-us | twenty

# Counting, Russian
lang/ru/sound/sound1  | ru | один
lang/ru/sound/sound2  | ru | два
lang/ru/sound/sound3  | ru | три
lang/ru/sound/sound4  | ru | четыре
lang/ru/sound/sound5  | ru | пять
lang/ru/sound/sound6  | ru | шесть
lang/ru/sound/sound7  | ru | семь
lang/ru/sound/sound8  | ru | восемь
lang/ru/sound/sound9  | ru | девять
lang/ru/sound/sound10 | ru | десять
lang/ru/sound/sound11 | ru | одиннадцать
lang/ru/sound/sound12 | ru | двенадцать
lang/ru/sound/sound13 | ru | тринадцать
lang/ru/sound/sound14 | ru | четырнадцать
lang/ru/sound/sound15 | ru | пятнадцать
lang/ru/sound/sound16 | ru | шестнадцать
lang/ru/sound/sound17 | ru | семнадцать
lang/ru/sound/sound18 | ru | восемнадцать
lang/ru/sound/sound19 | ru | девятнадцать
lang/ru/sound/sound20 | ru | двадцать

# Counting, German
lang/de/sound/sound1  | de | eins
lang/de/sound/sound2  | de | zwei
lang/de/sound/sound3  | de | drei
lang/de/sound/sound4  | de | vier
lang/de/sound/sound5  | de | fünf
lang/de/sound/sound6  | de | sechs
lang/de/sound/sound7  | de | sieben
lang/de/sound/sound8  | de | acht
lang/de/sound/sound9  | de | neun
lang/de/sound/sound10 | de | zehn
lang/de/sound/sound11 | de | elf
lang/de/sound/sound12 | de | zwölf
lang/de/sound/sound13 | de | dreizehn
lang/de/sound/sound14 | de | vierzehn
lang/de/sound/sound15 | de | fünfzehn
lang/de/sound/sound16 | de | sechzehn
lang/de/sound/sound17 | de | siebzehn
lang/de/sound/sound18 | de | achtzehn
lang/de/sound/sound19 | de | neunzehn
lang/de/sound/sound20 | de | zwanzig

# Counting, Italian
lang/it/sound/sound1  | it | uno
lang/it/sound/sound2  | it | due
lang/it/sound/sound3  | it | tre
lang/it/sound/sound4  | it | quattro
lang/it/sound/sound5  | it | cinque
lang/it/sound/sound6  | it | sei
lang/it/sound/sound7  | it | sette
lang/it/sound/sound8  | it | otto
lang/it/sound/sound9  | it | nove
lang/it/sound/sound10 | it | dieci
lang/it/sound/sound11 | it | undici
lang/it/sound/sound12 | it | dodici
lang/it/sound/sound13 | it | tredici
lang/it/sound/sound14 | it | quattordici
lang/it/sound/sound15 | it | quindici
lang/it/sound/sound16 | it | sedici
lang/it/sound/sound17 | it | diciassette
lang/it/sound/sound18 | it | diciotto
lang/it/sound/sound19 | it | diciannove
lang/it/sound/sound20 | it | venti

# Counting, Arabic (vowelled, pause forms)
lang/ar/sound/sound1  | ar | وَاحِدْ
lang/ar/sound/sound2  | ar | اِثْنَانْ
lang/ar/sound/sound3  | ar | ثَلَاثَهْ
lang/ar/sound/sound4  | ar | أَرْبَعَهْ
lang/ar/sound/sound5  | ar | خَمْسَهْ
lang/ar/sound/sound6  | ar | سِتَّهْ
lang/ar/sound/sound7  | ar | سَبْعَهْ
lang/ar/sound/sound8  | ar | ثَمَانِيَهْ
lang/ar/sound/sound9  | ar | تِسْعَهْ
lang/ar/sound/sound10 | ar | عَشَرَهْ
lang/ar/sound/sound11 | ar | أَحَدَ عَشَرْ
lang/ar/sound/sound12 | ar | اِثْنَا عَشَرْ
lang/ar/sound/sound13 | ar | ثَلَاثَةَ عَشَرْ
lang/ar/sound/sound14 | ar | أَرْبَعَةَ عَشَرْ
lang/ar/sound/sound15 | ar | خَمْسَةَ عَشَرْ
lang/ar/sound/sound16 | ar | سِتَّةَ عَشَرْ
lang/ar/sound/sound17 | ar | سَبْعَةَ عَشَرْ
lang/ar/sound/sound18 | ar | ثَمَانِيَةَ عَشَرْ
lang/ar/sound/sound19 | ar | تِسْعَةَ عَشَرْ
lang/ar/sound/sound20 | ar | عِشْرُونْ

# Counting, Mandarin
lang/zh/sound/sound1  | cmn-latn-pinyin | 一
lang/zh/sound/sound2  | cmn-latn-pinyin | 二
lang/zh/sound/sound3  | cmn-latn-pinyin | 三
lang/zh/sound/sound4  | cmn-latn-pinyin | 四
lang/zh/sound/sound5  | cmn-latn-pinyin | 五
lang/zh/sound/sound6  | cmn-latn-pinyin | 六
lang/zh/sound/sound7  | cmn-latn-pinyin | 七
lang/zh/sound/sound8  | cmn-latn-pinyin | 八
lang/zh/sound/sound9  | cmn-latn-pinyin | 九
lang/zh/sound/sound10 | cmn-latn-pinyin | 十
lang/zh/sound/sound11 | cmn-latn-pinyin | 十一
lang/zh/sound/sound12 | cmn-latn-pinyin | 十二
lang/zh/sound/sound13 | cmn-latn-pinyin | 十三
lang/zh/sound/sound14 | cmn-latn-pinyin | 十四
lang/zh/sound/sound15 | cmn-latn-pinyin | 十五
lang/zh/sound/sound16 | cmn-latn-pinyin | 十六
lang/zh/sound/sound17 | cmn-latn-pinyin | 十七
lang/zh/sound/sound18 | cmn-latn-pinyin | 十八
lang/zh/sound/sound19 | cmn-latn-pinyin | 十九
lang/zh/sound/sound20 | cmn-latn-pinyin | 二十

# Counting, French
lang/fr/sound/sound1  | fr | un
lang/fr/sound/sound2  | fr | deux
lang/fr/sound/sound3  | fr | trois
lang/fr/sound/sound4  | fr | quatre
lang/fr/sound/sound5  | fr | cinq
lang/fr/sound/sound6  | fr | six
lang/fr/sound/sound7  | fr | sept
lang/fr/sound/sound8  | fr | huit
lang/fr/sound/sound9  | fr | neuf
lang/fr/sound/sound10 | fr | dix
lang/fr/sound/sound11 | fr | onze
lang/fr/sound/sound12 | fr | douze
lang/fr/sound/sound13 | fr | treize
lang/fr/sound/sound14 | fr | quatorze
lang/fr/sound/sound15 | fr | quinze
lang/fr/sound/sound16 | fr | seize
lang/fr/sound/sound17 | fr | dix-sept
lang/fr/sound/sound18 | fr | dix-huit
lang/fr/sound/sound19 | fr | dix-neuf
lang/fr/sound/sound20 | fr | vingt

# Counting, Portuguese
lang/pt/sound/sound1  | pt-br | um
lang/pt/sound/sound2  | pt-br | dois
lang/pt/sound/sound3  | pt-br | três
lang/pt/sound/sound4  | pt-br | quatro
lang/pt/sound/sound5  | pt-br | cinco
lang/pt/sound/sound6  | pt-br | seis
lang/pt/sound/sound7  | pt-br | sete
lang/pt/sound/sound8  | pt-br | oito
lang/pt/sound/sound9  | pt-br | nove
lang/pt/sound/sound10 | pt-br | dez
lang/pt/sound/sound11 | pt-br | onze
lang/pt/sound/sound12 | pt-br | doze
lang/pt/sound/sound13 | pt-br | treze
lang/pt/sound/sound14 | pt-br | catorze
lang/pt/sound/sound15 | pt-br | quinze
lang/pt/sound/sound16 | pt-br | dezesseis
lang/pt/sound/sound17 | pt-br | dezessete
lang/pt/sound/sound18 | pt-br | dezoito
lang/pt/sound/sound19 | pt-br | dezenove
lang/pt/sound/sound20 | pt-br | vinte

# Counting, Korean (native numbers, as when counting things)
lang/ko/sound/sound1  | ko | 하나
lang/ko/sound/sound2  | ko | 둘
lang/ko/sound/sound3  | ko | 셋
lang/ko/sound/sound4  | ko | 넷
lang/ko/sound/sound5  | ko | 다섯
lang/ko/sound/sound6  | ko | 여섯
lang/ko/sound/sound7  | ko | 일곱
lang/ko/sound/sound8  | ko | 여덟
lang/ko/sound/sound9  | ko | 아홉
lang/ko/sound/sound10 | ko | 열
lang/ko/sound/sound11 | ko | 열하나
lang/ko/sound/sound12 | ko | 열둘
lang/ko/sound/sound13 | ko | 열셋
lang/ko/sound/sound14 | ko | 열넷
lang/ko/sound/sound15 | ko | 열다섯
lang/ko/sound/sound16 | ko | 열여섯
lang/ko/sound/sound17 | ko | 열일곱
lang/ko/sound/sound18 | ko | 열여덟
lang/ko/sound/sound19 | ko | 열아홉
lang/ko/sound/sound20 | ko | 스물

# Counting, Japanese (kana)
lang/ja/sound/sound1  | ja | いち
lang/ja/sound/sound2  | ja | に
lang/ja/sound/sound3  | ja | さん
lang/ja/sound/sound4  | ja | よん
lang/ja/sound/sound5  | ja | ご
lang/ja/sound/sound6  | ja | ろく
lang/ja/sound/sound7  | ja | なな
lang/ja/sound/sound8  | ja | はち
lang/ja/sound/sound9  | ja | きゅう
lang/ja/sound/sound10 | ja | じゅう
lang/ja/sound/sound11 | ja | じゅういち
lang/ja/sound/sound12 | ja | じゅうに
lang/ja/sound/sound13 | ja | じゅうさん
lang/ja/sound/sound14 | ja | じゅうよん
lang/ja/sound/sound15 | ja | じゅうご
lang/ja/sound/sound16 | ja | じゅうろく
lang/ja/sound/sound17 | ja | じゅうなな
lang/ja/sound/sound18 | ja | じゅうはち
lang/ja/sound/sound19 | ja | じゅうきゅう
lang/ja/sound/sound20 | ja | にじゅう
EOF

# One clip from a table line: path | voice | text [| sample rate].
make_clip() {
    local path voice text clip_rate
    IFS='|' read -r path voice text clip_rate <<<"$1"
    path=$(trim "$path")
    voice=$(trim "$voice")
    text=$(trim "$text")
    clip_rate=$(trim "${clip_rate:-$rate}")
    if [[ -z $voice || -z $text ]]; then
        echo "make_voices: bad table line for '$path'" >&2
        return 1
    fi
    local dest="$out/$path.ogg" work
    work=$(mktemp -d -p "$tmp")
    mkdir -p "$(dirname "$dest")"
    espeak-ng -v "$voice+$variant" -s "$speed" -p "$pitch" -z -w "$work/raw.wav" "$text"
    # Cut the silence at both ends, leave a short breath around the word,
    # and bring every clip to the same peak level (-R: repeatable dither).
    sox -R "$work/raw.wav" -r "$clip_rate" -c 1 -b 16 "$work/clip.wav" \
        silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse \
        pad 0.05 0.1 norm -1
    # A fixed stream serial keeps the output the same from run to run.
    local serial=$(( $(printf '%s' "$path" | cksum | cut -d' ' -f1) % 2147483647 ))
    oggenc -Q -q "$quality" -s "$serial" -o "$dest" "$work/clip.wav"
    rm -rf "$work"
    local len
    len=$(soxi -D "$dest")
    if ! awk -v l="$len" -v lo="$min_len" -v hi="$max_len" 'BEGIN { exit !(l >= lo && l <= hi) }'; then
        echo "make_voices: $path lasts ${len}s, outside ${min_len}..${max_len}s" >&2
        return 1
    fi
}
trim() { local s=$1; s=${s#"${s%%[![:space:]]*}"}; printf '%s' "${s%"${s##*[![:space:]]}"}"; }
export -f make_clip trim
export out tmp rate speed pitch variant quality min_len max_len

fail=0
# The game's voices above, then the question clips, with bounds of their own:
# a short word ("и") lasts less than a counting word, a word problem longer.
grep -v -e '^[[:space:]]*$' -e '^[[:space:]]*#' <<<"$clips" |
    awk -v only="$only" 'index($0, only) == 1' |
    xargs -r -d '\n' -n 1 -P "$jobs" bash -c 'set -euo pipefail; make_clip "$1"' _ || fail=1
min_len=0.15
max_len=30.0
python3 "$here/question_voices.py" "$root" | awk -v only="$only" 'index($0, only) == 1' |
    xargs -r -d '\n' -n 1 -P "$jobs" bash -c 'set -euo pipefail; make_clip "$1"' _ || fail=1

for dir in "$out/q"/*; do
    printf 'make_voices: %-4s %5d clips %6d KiB\n' "$(basename "$dir")" \
        "$(find "$dir" -name '*.ogg' | wc -l)" "$(( $(du -sb "$dir" | cut -f1) / 1024 ))"
done
printf 'make_voices: all voices %d KiB\n' \
    "$(( $(find "$out" -name '*.ogg' -printf '%s\n' | awk '{ s += $1 } END { print s }') / 1024 ))"
exit "$fail"
