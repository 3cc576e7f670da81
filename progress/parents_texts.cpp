/*
 * Holds the wording of the parents' screen for each display language and turns it into finished
 * lines. A caller takes a language's texts from parents_texts() and passes a pattern with marks
 * such as {n} through fill() with the values; kind_name() supplies the value for {k}. Word order
 * and punctuation thus live in the table, and the calling code is the same for all languages. No
 * state is kept between calls.
 */
#include "progress/parents_texts.h"

#include "lesson/generators.h"

namespace kidsums::progress {

namespace {

// In the order of DisplayLanguage: ru de it ar zh fr pt ko ja en.
const PerLanguage<ParentsTexts> kTexts = {{
    {"Уголок родителей",
     "Последние 14 дней: ответы, зелёным — верные",
     "Сначала самое трудное",
     "{k}, {c} класс: {n} ответов, {p}% верно, {s} с",
     "Последние ошибки",
     "{q}  выбрано {g}, верно {r}",
     "Оценка за сегодня: {m}/10",
     "Сегодня ответов ещё нет",
     "Ответов пока нет",
     {"пропущенное число", "знаки сравнения", "вычитание", "сложение", "суммы и разности",
      "суммы трёх чисел", "умножение", "деление", "задачи", "неизвестный множитель",
      "неизвестное делимое", "неизвестное слагаемое"}},
    {"Elternecke",
     "Die letzten 14 Tage: Antworten, grün die richtigen",
     "Das Schwierigste zuerst",
     "{k}, Klasse {c}: {n} Antworten, {p} % richtig, {s} s",
     "Die letzten Fehler",
     "{q}  getippt {g}, richtig {r}",
     "Note von heute: {m}/10",
     "Heute noch keine Antworten",
     "Noch keine Antworten",
     {"fehlende Zahl", "Vergleichszeichen", "Minus", "Plus", "Plus und Minus",
      "Summen aus drei Zahlen", "Mal", "Geteilt", "Sachaufgaben", "fehlender Faktor",
      "fehlender Dividend", "fehlender Summand"}},
    {"Angolo dei genitori",
     "Ultimi 14 giorni: risposte, in verde quelle giuste",
     "Prima le più difficili",
     "{k}, classe {c}: {n} risposte, {p}% giuste, {s} s",
     "Ultimi errori",
     "{q}  scelto {g}, giusto {r}",
     "Voto di oggi: {m}/10",
     "Ancora nessuna risposta oggi",
     "Ancora nessuna risposta",
     {"numero mancante", "segni di confronto", "sottrazioni", "addizioni",
      "addizioni e sottrazioni", "somme di tre numeri", "moltiplicazioni", "divisioni", "problemi",
      "fattore mancante", "dividendo mancante", "addendo mancante"}},
    {"ركن الوالدين",
     "آخر 14 يومًا: الإجابات، والأخضر منها صحيح",
     "الأصعب أولًا",
     "{k}، الصف {c}: {n} إجابة، {p}% صحيحة، {s} ث",
     "آخر الأخطاء",
     "{q}  اختار {g}، والصحيح {r}",
     "علامة اليوم: {m}/10",
     "لا إجابات اليوم بعد",
     "لا إجابات بعد",
     {"العدد الناقص", "إشارات المقارنة", "الطرح", "الجمع", "الجمع والطرح", "جمع ثلاثة أعداد",
      "الضرب", "القسمة", "المسائل", "العامل الناقص", "المقسوم الناقص", "المضاف الناقص"}},
    {"家长角",
     "最近 14 天：答题数，绿色为答对",
     "最难的在前",
     "{k}，{c} 年级：{n} 题，答对 {p}%，{s} 秒",
     "最近的错误",
     "{q}  选了 {g}，正确 {r}",
     "今天的分数：{m}/10",
     "今天还没有答题",
     "还没有答题",
     {"缺少的数", "比较符号", "减法", "加法", "加减法", "三个数相加", "乘法", "除法", "应用题",
      "缺少的因数", "缺少的被除数", "缺少的加数"}},
    {"Coin des parents",
     "Les 14 derniers jours : réponses, en vert les bonnes",
     "Le plus difficile d’abord",
     "{k}, classe {c} : {n} réponses, {p} % justes, {s} s",
     "Dernières erreurs",
     "{q}  choisi {g}, juste {r}",
     "Note du jour : {m}/10",
     "Pas encore de réponse aujourd’hui",
     "Pas encore de réponse",
     {"nombre manquant", "signes de comparaison", "soustractions", "additions",
      "additions et soustractions", "sommes de trois nombres", "multiplications", "divisions",
      "problèmes", "facteur manquant", "dividende manquant", "terme manquant"}},
    {"Cantinho dos pais",
     "Últimos 14 dias: respostas, em verde as certas",
     "O mais difícil primeiro",
     "{k}, {c}.º ano: {n} respostas, {p}% certas, {s} s",
     "Últimos erros",
     "{q}  escolheu {g}, certo {r}",
     "Nota de hoje: {m}/10",
     "Ainda sem respostas hoje",
     "Ainda sem respostas",
     {"número que falta", "sinais de comparação", "subtração", "adição", "adição e subtração",
      "somas de três números", "multiplicação", "divisão", "problemas", "fator que falta",
      "dividendo que falta", "parcela que falta"}},
    {"부모 코너",
     "최근 14일: 답한 수, 초록색은 맞힌 답",
     "어려운 것부터",
     "{k}, {c}학년: {n}문제, {p}% 정답, {s}초",
     "최근 틀린 문제",
     "{q}  고른 답 {g}, 정답 {r}",
     "오늘의 점수: {m}/10",
     "오늘은 아직 답이 없어요",
     "아직 답이 없어요",
     {"빠진 수", "비교 기호", "뺄셈", "덧셈", "덧셈과 뺄셈", "세 수의 덧셈", "곱셈", "나눗셈",
      "문장제", "빠진 인수", "빠진 피제수", "빠진 더하는 수"}},
    {"保護者コーナー",
     "最近の 14 日：答えた数、緑は正解",
     "むずかしい順",
     "{k}（{c} 年）：{n} 問、正解 {p}%、{s} 秒",
     "最近のまちがい",
     "{q}  選んだ答え {g}、正解 {r}",
     "今日の点数：{m}/10",
     "今日はまだ答えていません",
     "まだ答えていません",
     {"あてはまる数", "くらべる記号", "ひき算", "たし算", "たし算とひき算", "3 つの数のたし算",
      "かけ算", "わり算", "文章題", "かける数さがし", "わられる数さがし", "たす数さがし"}},
    {"Parents' corner",
     "The last 14 days: answers, the green part right",
     "Hardest first",
     "{k}, class {c}: {n} answers, {p}% right, {s} s",
     "The last mistakes",
     "{q}  tapped {g}, right {r}",
     "Today's mark: {m}/10",
     "No answers today yet",
     "No answers yet",
     {"missing number", "comparison signs", "subtraction", "addition", "sums and differences",
      "sums of three numbers", "products", "divisions", "word problems", "missing factor",
      "missing dividend", "missing addend"}},
}};

}  // namespace

// The callers on the parents' screen pass the current language each time they write a text and
// hold the result no longer than that call, so a new language shows with the next text they write.
// A row's strings are matched to the fields by position, so a string added to one language has to
// be added at the same place in all of them.
const ParentsTexts& parents_texts(DisplayLanguage lang) {
  return pick(kTexts, lang);
}

// The class is needed as well as the kind, since two of the names apply to class 1 alone. The
// first two tests hold for every class.
std::string kind_name(const ParentsTexts& t, int klass, int kind) {
  using namespace lesson;
  if (kind == kMissingNumber) return t.kind_names[0];
  if (kind == kInsertSign) return t.kind_names[1];
  // Class 1's own kinds are tested before the range below, so that they get their own names even
  // if their numbers fall inside it.
  if (klass == 1 && kind == kSubtraction) return t.kind_names[2];
  if (klass == 1 && kind == kAddition) return t.kind_names[3];
  // The first four names are used above, so the range starts at index 4: kind 0 gives "sums and
  // differences" in the English row, and kind 7 gives index 11, "missing addend", the last of the
  // twelve. A kind added to the range needs a name at the matching place in every language.
  if (kind >= kSumAndDifference && kind <= kMissingAddend) return t.kind_names[4 + kind];
  // A kind without a name is shown by its number, so its row in the list still appears.
  return std::to_string(kind);
}

// Works on its own copy of the pattern, one pair after the other: "{q}  tapped {g}, right {r}"
// with "2 + 3 =", 6 and 5 gives "2 + 3 =  tapped 6, right 5". A mark may stand anywhere and more
// than once, which lets each language choose its order. A mark without a pair stays in the text,
// and a pair without a mark changes nothing.
std::string fill(std::string pattern, const std::vector<std::pair<char, std::string>>& values) {
  for (const auto& [key, value] : values) {
    // Three plain ASCII characters, which in UTF-8 cannot match the inside of a longer character,
    // so the search by bytes suits every language here.
    std::string mark = {'{', key, '}'};
    // The search goes on behind the value just put in, so a value that contains its own mark is
    // not replaced again without end.
    for (std::size_t at = pattern.find(mark); at != std::string::npos;
         at = pattern.find(mark, at + value.size()))
      pattern.replace(at, mark.size(), value);
  }
  return pattern;
}

}  // namespace kidsums::progress
